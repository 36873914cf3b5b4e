// The tunnel's parts on their own: the speed and gap formulas, the obstacles (shape,
// motion, the hit test and its named message), the camera follower and the ray test that
// keeps a fast body from passing through thin colliders.
#include <cmath>
#include <set>

#include "engine/render/Camera.h"
#include "tests/games/tunnel-turn/TunnelTurnFixture.h"

namespace tunnelturntest {
namespace {

// Counts the named trigger message (it is no contact listener, so the engine's own trigger
// callbacks never reach it).
class MessageCounter : public Component {
public:
    int count = 0;
    Ref<Collider3D> last;
    static void Describe(TypeBuilder<MessageCounter>& t) { t.Method("OnTriggerEnter", &MessageCounter::Enter); }
    void Enter(Ref<Collider3D> other) {
        ++count;
        last = other;
    }
};

class Parts : public TunnelTurnTest {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            auto scope = Types().Owner(121, "tunnel-turn-test");
            Types().Add<MessageCounter>("Test.MessageCounter");
            registered = true;
        }
        TunnelTurnTest::SetUp();
        Load();
    }

    // A box collider far from the tunnel (x = 100 and on), solid or a trigger.
    static Ref<Object> Wall(const std::string& name, float x, float thickness, bool trigger) {
        Ref<Object> o = Object::Create(name);
        o->transform().SetPosition({x, 0, 0});
        auto box = o->AddComponent<BoxCollider3D>();
        box->SetSize({thickness, 4, 4});
        box->SetTrigger(trigger);
        return o;
    }
    // A dynamic ball of radius 0.25 without gravity, flying along +x.
    static Ref<Body3D> Ball(const std::string& name, float x, float speed, bool guarded) {
        Ref<Object> o = Object::Create(name);
        o->transform().SetPosition({x, 0, 0});
        o->AddComponent<SphereCollider3D>()->SetRadius(0.25f);
        auto body = o->AddComponent<Body3D>();
        body->SetUseGravity(false);
        body->SetVelocity({speed, 0, 0});
        if (guarded) o->AddComponent<DontGoThroughThings>();
        return body;
    }
};

TEST_F(Parts, SpeedAndGapFollowThePoints) {
    struct Case {
        int point;
        float speed, wait;
    };
    for (const Case& c : {Case{0, 0.5f, 2}, Case{5, 0.5f + std::pow(5.0f, 1.2f) / 10, 1.5f},
                          Case{10, 2.0849f, 1}, Case{13, 0.5f + std::pow(13.0f, 1.2f) / 10, 2.0f - 1.3f},
                          Case{14, 0.5f + std::pow(14.0f, 1.2f) / 10, 2.0f / 3}, Case{20, 4.1411f, 2.0f / 3},
                          Case{200, 0.5f + std::pow(200.0f, 1.2f) / 10, 2.0f / 3}}) {
        SCOPED_TRACE(c.point);
        gm()->_point = c.point;
        EXPECT_NEAR(gm()->_scrollSpeed(), c.speed, 1e-3);
        EXPECT_NEAR(gm()->WaitBetweenObstacles(), c.wait, 1e-5);
    }
    EXPECT_EQ(GameManager::StoredScore(7), 105);
    EXPECT_EQ(GameManager::StoredScore(0), 0);
    EXPECT_EQ(GameManager::StoredScore(200000000), 2147483647) << "held at the int range";
}

TEST_F(Parts, ObstaclesComeAtTheRunsGapAndSpeed) {
    StartRun();
    ASSERT_EQ(Obstacles().size(), 1u);
    Ref<ObstacleLogic> first = Obstacles().front();
    EXPECT_EQ(first->object().Parent(), gm()->spawnPoint);
    EXPECT_GE(first->ShownShape(), 0);
    // 10 x the speed a second toward the camera: 5 at no points.
    const float z = Z(first);
    Frames(6);
    EXPECT_NEAR(z - Z(first), 0.5f, 1e-3);
    // At 14 points, 28.6 a second; and from there on a new obstacle every 2/3 s (and the
    // frame the routine waits after it).
    gm()->player->SetActive(false);  // no hits meanwhile
    gm()->_point = 14;
    const float before = Z(first);
    Frames(6);
    EXPECT_NEAR(before - Z(first), gm()->_scrollSpeed(), 1e-3);
    const size_t count = Obstacles().size();
    ASSERT_TRUE(Until([&] { return Obstacles().size() > count; }, 3));
    int frames = 0;
    ASSERT_TRUE(Until([&] { return ++frames, Obstacles().size() > count + 1; }, 3));
    EXPECT_GE(frames, 40);
    EXPECT_LE(frames, 43);
}

TEST_F(Parts, AnObstacleShowsOneShapeAndASingleShapeAlways) {
    for (int children : {1, 4}) {
        SCOPED_TRACE(children);
        for (int round = 0; round < 8; ++round) {
            Ref<Object> root = Object::Create("Obstacle");
            root->SetActive(false);
            for (int i = 0; i < children; ++i) Object::Create("Shape" + std::to_string(i), root);
            auto logic = root->AddComponent<ObstacleLogic>();
            logic->behindPlayer = true;
            root->SetActive(true);
            int shown = 0;
            for (int i = 0; i < children; ++i) shown += root->Child(i)->ActiveSelf();
            EXPECT_EQ(shown, 1);
            EXPECT_FALSE(logic->behindPlayer);
            if (children == 1) {
                EXPECT_EQ(logic->ShownShape(), 0);
            }
            DestroyImmediate(root);
        }
    }
    // The real template: every one of its shapes comes up.
    std::set<int> shapes;
    auto tmpl = gm()->obstacleParentTemplate;
    for (int i = 0; i < 60; ++i) {
        Ref<Object> o = Instantiate(*tmpl);
        shapes.insert(o->GetComponent<ObstacleLogic>()->ShownShape());
        DestroyImmediate(o);
    }
    EXPECT_EQ(int(shapes.size()), tmpl->Root().ChildCount());
}

TEST_F(Parts, OnlyAPlayerNamedColliderHitsAnObstacle) {
    StartRun();
    gm()->player->SetActive(false);
    struct Case {
        const char* name;
        bool hits;
    };
    for (const Case& c : {Case{"Ball", false}, Case{"player", false}, Case{"ThePlayer2", true}}) {
        SCOPED_TRACE(c.name);
        // A stand-in ball inside the middle of a block of the first obstacle.
        auto block = Obstacles().front()->object().GetComponentInChildren<ObstacleCollisionDetection>();
        ASSERT_TRUE(block);
        Ref<Object> ball = Object::Create(c.name);
        ball->AddComponent<SphereCollider3D>()->SetRadius(0.5f);
        auto body = ball->AddComponent<Body3D>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        ball->transform().SetPosition(block->transform().Position());
        Frames(2);
        EXPECT_EQ(gm()->isGameOver, c.hits);
        EXPECT_EQ(bool(FindObjectByName("Explosion")), c.hits);
        if (c.hits) {
            EXPECT_EQ(FindObjectByName("Explosion")->transform().Position(), ball->transform().Position());
        }
        DestroyImmediate(ball);
    }
}

TEST_F(Parts, TheTriggerMessageRunsTheHitTest) {
    StartRun();
    auto block = Obstacles().front()->object().GetComponentInChildren<ObstacleCollisionDetection>();
    Ref<Collider3D> ball = gm()->player->GetComponent<Collider3D>();
    block->object().SendMessage("OnTriggerEnter", Arg(Ref<Component>(ball)));
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_TRUE(FindObjectByName("Explosion"));
}

TEST_F(Parts, TheCameraKeepsElevenUnitsBehindOnTheAxis) {
    Ref<Object> target = Object::Create("Target");
    target->transform().SetPosition({3, -2, 40});
    auto follow = Camera::Main()->object().GetComponent<FollowCube>();
    follow->toFollow = target;
    Frames(2);
    EXPECT_EQ(Camera::Main()->transform().Position(), Vec3(0, 0, 29));
}

// 60 units a second is 0.6 a step of 0.01 s: more than the ball's size and a thin wall's.
TEST_F(Parts, AFastBodyStopsAtAThinWallAndFliesFreeElsewhere) {
    Wall("Thin", 110, 0.05f, false);
    auto guarded = Ball("Guarded", 100, 60, true);
    auto free = Ball("Free", 100, 60, false);
    free->transform().SetPosition({100, 10, 0});  // past the wall's height: nothing in its way
    auto open = Ball("Open", 100, 60, true);
    open->transform().SetPosition({100, -10, 0});
    Seconds(0.5);
    EXPECT_LT(guarded->Position().x, 110.0f) << "put back before the wall";
    EXPECT_GT(guarded->Position().x, 109.0f);
    // Its own collider is no wall to it: in the open it keeps its speed.
    EXPECT_NEAR(open->Position().x, free->Position().x, 0.01f);
    EXPECT_GT(open->Position().x, 125.0f);
}

TEST_F(Parts, ASkippedTriggerGetsTheMessageWithTheBodysCollider) {
    Ref<Object> gate = Wall("Gate", 110, 0.05f, true);
    auto counter = gate->AddComponent<MessageCounter>();
    auto fast = Ball("Fast", 100, 60, true);
    Seconds(0.4);
    ASSERT_GT(fast->Position().x, 112.0f) << "a trigger does not stop it";
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(counter->last, fast->object().GetComponent<Collider3D>());
}

TEST_F(Parts, ABodyMovingLessThanItsSmallestHalfSizeCastsNoRay) {
    Ref<Object> gate = Wall("Gate", 101, 0.05f, true);
    auto counter = gate->AddComponent<MessageCounter>();
    auto slow = Ball("Slow", 100, 20, true);  // 0.2 a step, half-size 0.25
    Seconds(0.3);
    ASSERT_GT(slow->Position().x, 102.0f);
    EXPECT_EQ(counter->count, 0);
    auto guard = slow->object().GetComponent<DontGoThroughThings>();
    EXPECT_NEAR(guard->minimumExtent, 0.25f, 1e-4);
    EXPECT_NEAR(guard->partialExtent, 0.225f, 1e-4);
}

}  // namespace
}  // namespace tunnelturntest
