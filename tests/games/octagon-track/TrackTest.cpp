// The track: the spawner and its pool, the slide-in, the trigger that recycles passed
// platforms and the shared platform colour, on the real scene headless.
#include "OctagonTrackFixture.h"

#include "engine/render/MeshRenderer.h"

namespace octagontracktest {
namespace {

TEST_F(OctagonTrackTest, TheTrackStartsStraightThenStepsOneFaceAtATimeUpToTwentyOnePlatforms) {
    Load();
    auto m = gm();
    EXPECT_EQ(int(m->listPlatform.size()), GameManager::kPoolSize);
    Frames(1);  // the spawner's first frame lays the four straight platforms
    for (int n = 1; n <= 4; ++n) {
        auto p = Platform(n);
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(FaceOf(p), 0) << n;
        EXPECT_EQ(p->Name(), std::to_string(n + 1));  // named after the count once laid
    }
    EXPECT_FALSE(Platform(5));
    Seconds(0.25);
    auto fifth = Platform(5);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(std::abs(m->positionCube), 1);
    EXPECT_NEAR(carrier().EulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(FaceOf(fifth), (m->positionCube + 8) % 8);

    Seconds(5);
    EXPECT_EQ(m->ActivePlatformCount(), 21);
    EXPECT_EQ(m->spawnCount, 22);
    for (int n = 5; n <= 21; ++n) {
        int step = (FaceOf(Platform(n)) - FaceOf(Platform(n - 1)) + 8) % 8;
        EXPECT_TRUE(step == 1 || step == 7) << "platform " << n << " steps " << step;
    }
    EXPECT_EQ(int(m->listPlatform.size()), GameManager::kPoolSize);  // the pool never grew
}

TEST_F(OctagonTrackTest, AtTheCapNothingIsLaidUntilAPlatformIsFreedAndThenTheFirstFreeOneComesBackSlidingAgain) {
    Load();
    Seconds(5);
    auto m = gm();
    const int count = m->spawnCount;
    Seconds(1);
    EXPECT_EQ(m->spawnCount, count);  // 21 active: the spawner waits

    // Free the eighth platform of the pool; the ninth on are still unused.
    Ref<Object> freed = m->listPlatform[7];
    freed->SetActive(false);
    auto slide = freed->GetComponent<AnimationCube>();
    EXPECT_FALSE(slide->cube->ActiveSelf());  // hidden with its platform
    Seconds(0.25);
    EXPECT_EQ(m->spawnCount, count + 1);
    EXPECT_TRUE(freed->ActiveInHierarchy());
    EXPECT_NEAR(freed->transform().Position().z, 2.0f * float(count), 1e-4f);
    EXPECT_EQ(freed->Name(), std::to_string(count + 1));
    // Sliding in from fifty times its resting distance, in the platform's own plane.
    const Vec3 rest = slide->position;
    Vec3 p = slide->cube->transform().LocalPosition();
    EXPECT_TRUE(slide->cube->ActiveSelf());
    EXPECT_LT(p.y, 40 * rest.y);
    EXPECT_EQ(p.z, 0.0f);

    // Reused halfway through its slide, it starts again from the far end.
    Seconds(1);
    float halfway = slide->cube->transform().LocalPosition().y;
    EXPECT_GT(halfway, 50 * rest.y);
    EXPECT_LT(halfway, rest.y);
    freed->SetActive(false);
    Seconds(0.25);
    ASSERT_TRUE(freed->ActiveInHierarchy());
    EXPECT_LT(slide->cube->transform().LocalPosition().y, halfway);
    Seconds(2.1);
    EXPECT_EQ(slide->cube->transform().LocalPosition(), rest);
    EXPECT_EQ(m->ActivePlatformCount(), 21);
}

TEST_F(OctagonTrackTest, WhenEveryPlatformIsInUseThePoolGrows) {
    Load();
    auto m = gm();
    for (auto& p : m->listPlatform) p->SetActive(true);
    Ref<Object> extra = m->GetPooledPlatform();
    ASSERT_TRUE(extra);
    EXPECT_TRUE(extra->ActiveInHierarchy());
    EXPECT_EQ(int(m->listPlatform.size()), GameManager::kPoolSize + 1);
    EXPECT_EQ(m->listPlatform.back(), extra);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(OctagonTrackTest, PassedPlatformsGoBackToThePoolAndTheTrackKeepsComing) {
    Load();
    StartRun();
    canvas()->m_point = 0;
    auto m = gm();
    Turns(4);  // platforms 5 to 8, about eight seconds of run
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Platform(1));
    EXPECT_FALSE(Platform(2));
    EXPECT_GE(m->spawnCount, 25);
    EXPECT_LE(m->ActivePlatformCount(), 21);
    EXPECT_EQ(int(m->listPlatform.size()), GameManager::kPoolSize);
    EXPECT_EQ(canvas()->m_point, 4);
}

TEST_F(OctagonTrackTest, EveryPlatformShowsTheOneSharedColourWhichCyclesAndIsResetWhenTheSceneGoes) {
    SeedGlobalRandom(4);
    Load();
    auto m = gm();
    ASSERT_GE(m->colors.size(), 2u);
    const Color rest = m->colors.front();
    EXPECT_EQ(m->platformMaterial->color(), rest);
    Frames(1);
    for (int n = 1; n <= 4; ++n) {
        auto r = Platform(n)->GetComponentInChildren<MeshRenderer>(true);
        EXPECT_EQ(r->CurrentMaterial(), m->platformMaterial) << n;  // no copy of its own
    }

    // A blend is linear over its time and ends on its target.
    const Color to = m->colors[1];
    StopRoutine(m.Get(), "ColorCycle");
    StartRoutine(m.Get(), m->DoLerp(rest, to, 3), "Blend");
    Seconds(1.5);
    Color mid = m->platformMaterial->color();
    EXPECT_NEAR(mid.r, (rest.r + to.r) / 2, 0.02f);
    EXPECT_NEAR(mid.g, (rest.g + to.g) / 2, 0.02f);
    Seconds(1.6);
    EXPECT_EQ(m->platformMaterial->color(), to);

    // The material outlives the scene: leaving puts it back to the resting colour.
    auto material = m->platformMaterial;
    SwitchTo("MainMenu");
    EXPECT_EQ(material->color(), rest);
}

TEST_F(OctagonTrackTest, TheColourCycleWaitsFiveSecondsThenBlendsToAListedColourEveryTenSeconds) {
    SeedGlobalRandom(2);
    Load();
    auto m = gm();
    auto listed = [&](const Color& c) {
        for (auto& k : m->colors)
            if (k == c) return true;
        return false;
    };
    Seconds(4.9);
    EXPECT_EQ(m->platformMaterial->color(), m->colors.front());
    int changes = 0;
    Color last = m->platformMaterial->color();
    for (int blend = 0; blend < 4; ++blend) {
        Seconds(blend == 0 ? 3.3 : 10);  // each blend has ended 3 s after it began
        Color now = m->platformMaterial->color();
        EXPECT_TRUE(listed(now)) << "blend " << blend;
        changes += now != last;
        last = now;
    }
    EXPECT_GE(changes, 1);
}

}  // namespace
}  // namespace octagontracktest
