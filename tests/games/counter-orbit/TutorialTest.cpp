// The tutorial of players whose best is 4 or less: its four obstacles, its four stops for
// a tap on the right side, the last stop for any tap, and its hints.
#include "tests/games/counter-orbit/CounterOrbitFixture.h"

namespace counterorbittest {
namespace {

class Tutorial : public CounterOrbitTest {
protected:
    static bool Frozen() { return Time::TimeScale() == 0; }
    // The next stop of the tutorial, then the hint's fade-in (on unscaled time).
    void UntilFrozen() {
        ASSERT_TRUE(Until(Frozen, 5));
        Seconds(0.35);
        ASSERT_TRUE(Frozen());
    }
    Ref<CanvasTuto> tuto() { return FindObjectOfType<CanvasTuto>(); }
    float HintAlpha(int i) { return tuto()->textToFade[size_t(i)]->Alpha(); }
    float FrameScale(int i) { return tuto()->rectTransformToScale[size_t(i)]->transform().LocalScale().x; }
    // A tap on the wrong side changes nothing while a stop waits.
    void WrongTapDoesNothing(engine::Key key) {
        const float sideA = Side(a), sideB = Side(b), angle = a->GetRotation();
        Key(key);
        Seconds(0.2);
        EXPECT_TRUE(Frozen());
        EXPECT_EQ(Side(a), sideA);
        EXPECT_EQ(Side(b), sideB);
        EXPECT_EQ(a->GetRotation(), angle);
    }
};

TEST_F(Tutorial, ABestOfThreePlaysTheTutorialWithItsFourObstaclesAndTheDotsOutOfReach) {
    StartRun(3);
    EXPECT_TRUE(gm->isPlayingTuto);
    auto all = Obstacles();
    ASSERT_EQ(all.size(), 4u);
    struct Want {
        KqTYPE type;
        bool inside;
        int angle;
    };
    const Want want[] = {{KqTYPE::B, true, 90}, {KqTYPE::A, false, 250}, {KqTYPE::A, true, 210}, {KqTYPE::A, false, 130}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(all[i]->item.kqType, want[i].type) << i;
        EXPECT_EQ(all[i]->item.isDown, want[i].inside) << i;
        EXPECT_EQ(all[i]->item.rotation, want[i].angle) << i;
    }
    // The dots take no taps of their own, and no wave comes while the tutorial runs.
    HopA();
    HopB();
    Seconds(0.2);
    EXPECT_EQ(Sounds("Jump"), 0);
    gm->DOInstantiateObstacle();
    EXPECT_EQ(Obstacles().size(), 4u);
}

TEST_F(Tutorial, FourStopsWaitForTheSideThatAvoidsTheDangerThenAnyTapGivesFullControl) {
    StartRun(0);
    auto all = Obstacles();
    auto ob1 = all[0], ob2 = all[1], ob3 = all[2];

    // 1: dot A runs into ob1 (colour B) on the inner edge: stop for the left half.
    UntilFrozen();
    EXPECT_LE(glm::distance(Vec2(SpriteOf(a)), Vec2(ob1->sr->transform().Position())), 0.5f);
    EXPECT_FLOAT_EQ(HintAlpha(0), 1);
    EXPECT_FLOAT_EQ(FrameScale(0), 1);
    EXPECT_FLOAT_EQ(HintAlpha(1), 0);
    WrongTapDoesNothing(engine::Key::Right);
    HopA();
    EXPECT_FALSE(Frozen());
    Seconds(0.35);
    EXPECT_GT(Side(a), 0) << "A hopped out, past ob1";
    EXPECT_FLOAT_EQ(HintAlpha(0), 0);
    EXPECT_NEAR(FrameScale(0), 0.3f, 1e-4f);

    // 2: dot B runs into ob2 on the outer edge: stop for the right half; B hops in.
    UntilFrozen();
    EXPECT_LE(glm::distance(Vec2(SpriteOf(b)), Vec2(ob2->sr->transform().Position())), 0.5f);
    EXPECT_FLOAT_EQ(HintAlpha(1), 1);
    WrongTapDoesNothing(engine::Key::Left);
    HopB();
    Seconds(0.2);
    EXPECT_LT(Side(b), 0);

    // 3: then into ob3 on the inner edge: right again; B hops back out.
    UntilFrozen();
    EXPECT_LE(glm::distance(Vec2(SpriteOf(b)), Vec2(ob3->sr->transform().Position())), 0.5f);
    EXPECT_FLOAT_EQ(HintAlpha(1), 1);
    HopB();
    Seconds(0.2);
    EXPECT_GT(Side(b), 0);
    EXPECT_EQ(gm->point, 3) << "A caught the fourth obstacle on the outer edge";

    // 4: both dots outside, about to meet at 180 degrees: left; A hops in.
    UntilFrozen();
    EXPECT_LE(glm::distance(Vec2(SpriteOf(a)), Vec2(SpriteOf(b))), 1.0f);
    EXPECT_NEAR(Turn(0, a->GetRotation()), 180, 30);
    EXPECT_FLOAT_EQ(HintAlpha(0), 1);
    WrongTapDoesNothing(engine::Key::Right);
    HopA();
    Seconds(0.2);
    EXPECT_LT(Side(a), 0);

    // 5: a second later both hints, and a stop that any tap ends.
    EXPECT_FALSE(Frozen());
    Seconds(0.6);
    EXPECT_FALSE(Frozen());
    UntilFrozen();
    EXPECT_FLOAT_EQ(HintAlpha(0), 1);
    EXPECT_FLOAT_EQ(HintAlpha(1), 1);
    EXPECT_TRUE(gm->isPlayingTuto);
    Key(engine::Key::Space);  // a key of no side
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(gm->isPlayingTuto);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(HintAlpha(0), 0);
    EXPECT_FLOAT_EQ(HintAlpha(1), 0);
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(Sounds("Jump"), 4);

    // Full control: the arrows hop the dots; the next turn of A brings a wave sized by
    // the turns so far.
    HopB();
    Seconds(0.2);
    EXPECT_LT(Side(b), 0);
    HopB();
    Seconds(0.2);
    EXPECT_GT(Side(b), 0);
    for (auto& p : {a, b}) p->sr->object().GetComponent<Collider2D>()->SetEnabled(false);
    const size_t before = Obstacles().size();
    ASSERT_TRUE(Until([&] { return gm->COUNT_TURN == 3; }, 4));
    EXPECT_EQ(Obstacles().size(), before + 3);
}

TEST_F(Tutorial, OffAPhoneTheHintsNameTheArrowsOnAPhoneTheyKeepTheSceneTexts) {
    struct Case {
        PlatformKind platform;
        const char* left;
        const char* right;
    };
    for (const Case& c : {Case{PlatformKind::Desktop, "LEFT ARROW TO JUMP THE RED DOT", "RIGHT ARROW TO JUMP THE BLUE DOT"},
                          Case{PlatformKind::Android, "TAP THE LEFT HALF TO JUMP THE RED DOT",
                               "TAP THE RIGHT HALF TO JUMP THE BLUE DOT"}}) {
        Fresh();
        Platform::SetKind(c.platform);
        Load();
        EXPECT_EQ(TextOf("CanvasTuto/LeftHint/Text"), c.left);
        EXPECT_EQ(TextOf("CanvasTuto/RightHint/Text"), c.right);
        EXPECT_FLOAT_EQ(HintAlpha(0), 0) << "hidden until the tutorial needs them";
    }
}

TEST_F(Tutorial, OnAPhoneTheStopsTakeTapsOnTheirHalfOfTheScreen) {
    Platform::SetKind(PlatformKind::Android);
    StartRun(0);
    UntilFrozen();
    Tap(0.8f, 0.5f);  // the right half: wrong here
    Seconds(0.1);
    EXPECT_TRUE(Frozen());
    Tap(0.2f, 0.5f);
    EXPECT_FALSE(Frozen());
    Seconds(0.2);
    EXPECT_GT(Side(a), 0);
}

TEST_F(Tutorial, AnEndDuringTheTutorialStopsItsRoutine) {
    StartRun(0);
    gm->GameOver(Ref<Object>(&a->sr->object()), Ref<Object>(&b->sr->object()));
    Seconds(1.4);
    EXPECT_FALSE(Frozen()) << "no stop comes";
    EXPECT_FLOAT_EQ(HintAlpha(0), 0);
    EXPECT_EQ(Prefs::GetInt(Util::LAST_SCORE, -1), 0);
}

}  // namespace
}  // namespace counterorbittest
