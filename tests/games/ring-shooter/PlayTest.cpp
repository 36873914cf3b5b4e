// The play of the ring shooter in its real scene: the ring and the queue, shots, the
// target, a won and a lost level, the turns of the ring and the pulses of its dots.
#include <algorithm>

#include "engine/physics2d/Physics2D.h"
#include "games/ring-shooter/LevelManagerJx.h"
#include "tests/games/ring-shooter/RingShooterFixture.h"

namespace {

using namespace ringshootertest;

class Play : public RingShooterTest {
protected:
    void StartOn(int level, int unlocked = -1) {
        Prefs::SetInt("LEVEL_PLAYED", level);
        Prefs::SetInt("LEVEL", unlocked < 0 ? level : unlocked);
        StartGame();
    }
    Ref<Object> Container() { return FindObjectByPath("ContainerParent/Container"); }
    float ContainerAngle() { return Container()->transform().EulerAngles().z; }
    std::vector<float> Turns(int level, int turns);
    void ShootsOnceATap(PlatformKind kind);
};

TEST_F(Play, AFreshInstallStartsOnLevelOne) {
    StartGame();
    EXPECT_EQ(Prefs::GetInt("LEVEL", -1), 1);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED", -1), 1);
    EXPECT_EQ(TextOf("Canvas/Header/LevelText"), "Level 1 / 1200");
    EXPECT_EQ(TextOf("Canvas/Header/PointsText"), "Points: 1");
    for (const char* b : {"Canvas/Header/Previous", "Canvas/Header/Next"}) {
        EXPECT_FALSE(ButtonAt(b)->Interactable()) << b;
        EXPECT_EQ(ImageColor(b), Color::Clear()) << b;
    }
    EXPECT_EQ(Settings().gravity2d, Vec2(0, 0));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(gm->Level, 1);
    EXPECT_TRUE(RingDots().empty());
    EXPECT_EQ(gm->Dots.size(), 6u);
    EXPECT_TRUE(gm->isGameOver && !gm->canShoot) << "a tenth of a second passes before the first shot";
    UntilPlaying();
}

TEST_F(Play, TheLevelIsLaidOutFromTheCamera) {
    StartOn(5);
    auto cam = Camera::Main();
    EXPECT_EQ(cam->transform().Position(), Vec3(0, 0, -10));
    const float o = cam->orthographicSize, m = std::min(2 * o * cam->Aspect(), 2 * o);
    EXPECT_FLOAT_EQ(gm->positionTouchBorder, 0.3f * m);
    EXPECT_FLOAT_EQ(gm->GetPositionYTarget(), 0.425f * m);
    EXPECT_FLOAT_EQ(gm->sizeDot, 1.1f * gm->Dots[0]->DotSprite->WorldBounds().Size().x);
    // The queue hangs below the ring, one dot size apart, front first.
    ASSERT_EQ(gm->Dots.size(), 5u);
    for (size_t k = 0; k < gm->Dots.size(); ++k) {
        Vec3 p = gm->Dots[k]->transform().Position();
        EXPECT_NEAR(p.y, -float(k + 1) * gm->sizeDot - gm->GetPositionYTarget(), 1e-4f);
        EXPECT_FLOAT_EQ(p.z, -0.1f);
        EXPECT_FALSE(gm->Dots[k]->collide->Enabled());
        EXPECT_TRUE(gm->Dots[k]->rigid->IsDynamic());
    }
    // Six ring dots, evenly spaced on the ring, kinematic, the last one made at the bottom.
    auto ring = RingDots();
    ASSERT_EQ(ring.size(), 6u);
    std::vector<float> angles;
    for (auto& d : ring) {
        Vec3 p = d->transform().Position();
        EXPECT_NEAR(glm::length(Vec2(p)), gm->positionTouchBorder, 1e-3f);
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_TRUE(d->rigid->IsKinematic() && d->collide->Enabled());
        angles.push_back(std::atan2(p.y, p.x) * kRad2Deg);
    }
    std::sort(angles.begin(), angles.end());
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 60, 0.5f);
    // The target sits just above the top edge.
    auto target = FindObjectByPath("SpriteCircle");
    float width = gm->destroyerCollider->WorldBounds().Size().x;
    EXPECT_NEAR(target->transform().Position().y, width / 2 + o + 1, 1e-4f);
    EXPECT_NE(gm->destroyerCollider->object().Name().find("DestroyerCollider"), std::string::npos);
}

TEST_F(Play, SixTapsWinLevelOneAndPayIt) {
    Prefs::SetInt("GamePoint", 10);
    StartGame();
    UntilPlaying();
    for (int i = 0; i < 6; ++i) {
        Shoot();
        Seconds(0.25);
    }
    Seconds(1.5);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 11);
    EXPECT_EQ(Sounds("Beep"), 6u);
    EXPECT_EQ(Sounds("Success"), 1u);
    EXPECT_EQ(Prefs::GetInt("GAMEOVER_COUNT"), 1);
    // On to level 2: both keys, the texts, previous offered, next not.
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 2);
    EXPECT_EQ(TextOf("Canvas/Header/LevelText"), "Level 2 / 1200");
    EXPECT_TRUE(ButtonAt("Canvas/Header/Previous")->Interactable());
    EXPECT_EQ(ImageColor("Canvas/Header/Previous"), gm->currentKqColor().colorBright);
    EXPECT_FALSE(ButtonAt("Canvas/Header/Next")->Interactable());
    EXPECT_EQ(gm->Level, 2);
    EXPECT_EQ(RingDots().size(), 2u);
    EXPECT_EQ(Camera::Main()->transform().Position(), Vec3(0, 0, -10));
}

// Two taps are at least two frames apart; shots that close must not touch each other.
TEST_F(Play, ShotsAsFastAsTapsComeNeverTouchEachOther) {
    StartGame();
    UntilPlaying();
    for (int i = 0; i < 6; ++i) Shoot();
    Seconds(1.5);
    EXPECT_EQ(Sounds("Fail"), 0u);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 1);
}

TEST_F(Play, AWinPaysTheLevelNumberAndIsSilentWithSoundOff) {
    Prefs::SetInt("GameAudio", 1);
    StartOn(37);
    UntilPlaying();
    ClearRing();
    ASSERT_EQ(gm->Dots.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        Shoot();
        Seconds(0.2);
    }
    Seconds(1.5);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 37);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 38);
    EXPECT_EQ(Sounds("Beep") + Sounds("Success") + Sounds("Fail"), 0u);
}

TEST_F(Play, TapsThatDoNotShoot) {
    StartGame();
    // During the first tenth of a second of a level.
    Tap(0.5f, 0.6f);
    EXPECT_EQ(gm->Dots.size(), 6u);
    UntilPlaying();
    // In the top tenth and in the right tenth of the screen (where the buttons are).
    for (auto [x, y] : {std::pair{0.5f, 0.05f}, {0.5f, 0.099f}, {0.95f, 0.5f}, {0.91f, 0.95f}}) {
        Tap(x, y);
        EXPECT_EQ(gm->Dots.size(), 6u) << x << ", " << y;
    }
    Tap(0.89f, 0.11f);
    EXPECT_EQ(gm->Dots.size(), 5u) << "just outside both bands";
    // Once the level is over.
    gm->isGameOver = true;
    Tap(0.5f, 0.6f);
    EXPECT_EQ(gm->Dots.size(), 5u);
    EXPECT_EQ(Sounds("Beep"), 1u);
}

// On a phone the start of the first touch shoots; elsewhere a press of the left button.
// A pointer held down shoots once.
void Play::ShootsOnceATap(PlatformKind kind) {
    Platform::SetKind(kind);
    StartGame();
    UntilPlaying();
    Shoot();
    EXPECT_EQ(gm->Dots.size(), 5u);
    Input::QueuePointerDown({540, 700});
    Seconds(0.3);
    EXPECT_EQ(gm->Dots.size(), 4u);
    Input::QueuePointerUp();
    Frames(1);
    Platform::SetKind(PlatformKind::Desktop);
}

TEST_F(Play, ATapShootsOnAPhone) { ShootsOnceATap(PlatformKind::Android); }
TEST_F(Play, AClickShootsOnTheDesktop) { ShootsOnceATap(PlatformKind::Desktop); }

TEST_F(Play, TheQueueMovesUpAfterEachShot) {
    StartGame();
    UntilPlaying();
    auto slot = [&](size_t k) { return -float(k + 1) * gm->sizeDot - gm->GetPositionYTarget(); };  // k from 0
    Shoot();
    ASSERT_EQ(gm->Dots.size(), 5u);
    Seconds(0.1);
    auto front = gm->Dots[0];
    float between = front->transform().Position().y;
    EXPECT_TRUE(between > slot(1) + 0.01f && between < slot(0) - 0.01f) << "on its way up one slot";
    // A quick second tap first puts the queue into its slots, then shoots the front dot.
    Vec2 p{0.5f * 1080, 0.4f * 1920};
    Input::QueuePointerMove(p);
    Input::QueuePointerDown(p);
    Frames(1);
    ASSERT_EQ(gm->Dots.size(), 4u);
    EXPECT_EQ(gm->lastShoots.back(), front);
    EXPECT_NEAR(front->transform().Position().y, slot(0), 1e-4f);
    Input::QueuePointerUp();
    Seconds(0.35);
    for (size_t k = 0; k < gm->Dots.size(); ++k) EXPECT_NEAR(gm->Dots[k]->transform().Position().y, slot(k), 1e-4f);
    // The shots fly straight up, with the speed the impulse gives their mass.
    EXPECT_TRUE(front->isMoving && front->collide->Enabled());
    EXPECT_NEAR(front->rigid->Velocity().y, DotManagerJx::kShotImpulse / front->rigid->Mass(), 1e-3f);
    EXPECT_FLOAT_EQ(front->rigid->Velocity().x, 0);
}

TEST_F(Play, AShotThatTouchesTheRingLosesTheLevel) {
    Prefs::SetInt("GAMEOVER_COUNT", 9);
    StartOn(5);
    UntilPlaying();
    auto theme = gm->currentKqColor();
    Shoot();  // the last ring dot was made at the bottom, in the shot's way
    for (int i = 0; i < 30 && !gm->isGameOver; ++i) Frames(1);
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_FALSE(gm->success);
    EXPECT_EQ(Sounds("Fail"), 1u);
    auto shot = gm->lastShoots.back();
    EXPECT_EQ(shot->rigid->Velocity(), Vec2(0, 0));
    EXPECT_FALSE(gm->sequence.IsActive()) << "the ring stops";
    float angle = ContainerAngle();
    Frames(5);
    EXPECT_FLOAT_EQ(ContainerAngle(), angle);
    EXPECT_FALSE(gm->canShoot);
    EXPECT_EQ(Prefs::GetInt("GAMEOVER_COUNT"), 0) << "the counter wraps at its cycle of 10";
    // A later arrival at the target is counted but cannot win.
    gm->countDespawner = gm->numberDotsToCreate() - 1;
    gm->OnDespawnedDotOnTarget(Ref<Object>(&gm->Dots.front()->object()));
    EXPECT_FALSE(gm->success);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 0);
    // After the shake the same level is built again, in the same theme.
    Seconds(0.5);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 5);
    EXPECT_EQ(gm->Level, 5);
    EXPECT_EQ(gm->Dots.size(), 5u);
    EXPECT_EQ(RingDots().size(), 6u);
    EXPECT_EQ(gm->currentKqColor(), theme);
    EXPECT_EQ(Camera::Main()->transform().Position(), Vec3(0, 0, -10));
    EXPECT_TRUE(gm->canShoot && !gm->isGameOver);
}

// Each turn of the ring, in degrees (counter-clockwise positive), over `turns` turns.
std::vector<float> Play::Turns(int level, int turns) {
    StartOn(level);
    std::vector<float> each;
    float last = ContainerAngle(), turned = 0;
    uint64_t current = gm->sequence.Id();
    for (int f = 0; f < 60 * 16 * turns && int(each.size()) < turns; ++f) {
        Frames(1);
        float a = ContainerAngle();
        turned += DeltaAngle(last, a);
        last = a;
        if (gm->sequence.Id() != current) {  // a turn ended and the next began
            current = gm->sequence.Id();
            each.push_back(turned);
            turned = 0;
        }
    }
    return each;
}

TEST_F(Play, OddLevelsTurnCounterClockwiseByAtMost519Degrees) {
    auto turns = Turns(5, 3);
    ASSERT_EQ(turns.size(), 3u);
    for (float t : turns) EXPECT_TRUE(t > 0 && t < 519.5f) << t;
}

TEST_F(Play, EvenLevelsTurnClockwiseByAtLeast360Degrees) {
    auto turns = Turns(2, 3);
    ASSERT_EQ(turns.size(), 3u);
    for (float t : turns) EXPECT_TRUE(t < -359.5f && t > -879.5f) << t;
}

// Levels above 600 are back-and-forth, but each turn is followed at once by a new one.
TEST_F(Play, BackAndForthLevelsStillTurnOneWay) {
    auto turns = Turns(601, 2);
    ASSERT_EQ(turns.size(), 2u);
    for (float t : turns) EXPECT_TRUE(t > 0 && t < 519.5f) << t;
}

TEST_F(Play, RingDotsOfLevelSixPulse) {
    StartOn(6);
    auto ring = RingDots();
    ASSERT_EQ(ring.size(), 5u);
    Ref<Object> dot(&ring[0]->object());
    auto distance = [&] { return glm::length(Vec2(dot->transform().Position())); };
    const float d0 = gm->positionTouchBorder;  // where the dots were made (they already moved once)
    // In to half the distance, a pause of 2 s, out beyond the start, a pause of 1 s, again.
    std::vector<std::pair<char, int>> phases;  // '-' shrinking, '=' still, '+' growing, with frame counts
    float last = d0;
    for (int f = 0; f < 60 * 9; ++f) {
        Frames(1);
        float d = distance();
        char k = d < last - 1e-5f ? '-' : d > last + 1e-5f ? '+' : '=';
        if (phases.empty() || phases.back().first != k) phases.push_back({k, 0});
        ++phases.back().second;
        last = d;
        if (k == '=' && phases.size() == 2) {
            EXPECT_LT(d, d0 / 2);
        }
        if (k == '=' && phases.size() == 4) {
            EXPECT_GT(d, d0);
        }
    }
    ASSERT_GE(phases.size(), 5u);
    EXPECT_EQ(phases[0].first, '-');
    EXPECT_EQ(phases[1].first, '=');
    EXPECT_NEAR(phases[1].second, 120, 2);
    EXPECT_EQ(phases[2].first, '+');
    EXPECT_EQ(phases[3].first, '=');
    EXPECT_NEAR(phases[3].second, 60, 2);
    EXPECT_EQ(phases[4].first, '-');
    // A lost level stops the pulses.
    gm->GameOver();
    float still = distance();
    Frames(10);
    EXPECT_FLOAT_EQ(distance(), still);
}

TEST_F(Play, LevelsPastTheListPlayTheLastOneAgain) {
    Prefs::SetInt("LEVEL_PLAYED", 1350);
    Prefs::SetInt("LEVEL", 1350);
    StartGame();
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 1200);
    EXPECT_EQ(gm->Level, 1200);
    EXPECT_EQ(TextOf("Canvas/Header/LevelText"), "Level 1200 / 1200");
    // Winning the last level pays it and replays it.
    UntilPlaying();
    ClearRing();
    for (int i = 0; i < 5; ++i) {
        Shoot();
        Seconds(0.2);
    }
    Seconds(1.2);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 1200);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 1200);
    EXPECT_EQ(gm->Level, 1200);
    EXPECT_EQ(gm->Dots.size(), 5u);
    EXPECT_FALSE(ButtonAt("Canvas/Header/Next")->Interactable());
}

TEST_F(Play, PauseStopsTimeAndResumeRestartsIt) {
    StartGame();
    App::Get().SetPaused(true);
    EXPECT_EQ(Time::TimeScale(), 0);
    App::Get().SetPaused(false);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

}  // namespace
