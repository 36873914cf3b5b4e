// A run of the counter orbit in its real scene: the intro behind the panel, the start,
// the orbits, the hops and the input of the desktop and of a phone.
#include "tests/games/counter-orbit/CounterOrbitFixture.h"

namespace counterorbittest {
namespace {

class Run : public CounterOrbitTest {};

TEST_F(Run, TheIntroZoomsInBehindThePanelWithTheRecordsAndTheEngineSettings) {
    Prefs::SetInt(Util::BEST_SCORE, 7);
    Prefs::SetInt(Util::LAST_SCORE, 3);
    Load();
    // The first frame replaces the panel's wording ("Best\n 7") with its own.
    EXPECT_EQ(Text("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n7");
    EXPECT_EQ(Text("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n3");
    EXPECT_LT(Camera::Main()->orthographicSize, 0.05f);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 3.0f / 60);
    // Nothing plays yet: the dots wait, there is no ring.
    EXPECT_FALSE(a->object().ActiveSelf());
    EXPECT_FALSE(b->object().ActiveSelf());
    EXPECT_FALSE(FindObjectOfType<Circle>());
    EXPECT_EQ(TextOf("TitleCanvas/Title"), "Counter Orbit");
    Seconds(1.3);
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 5);
    EXPECT_TRUE(Active("ScorePanel/Menu/PlayHolder/Play"));
    EXPECT_TRUE(Obstacles().empty());
    Click("ScorePanel/Menu/PlayHolder/Play");
    EXPECT_FALSE(Active("TitleCanvas/Title")) << "the title leaves with the menu";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Run, PlayLaysOutTheRingAndBothDotsOnItsEdgesBeforeTheCameraPops) {
    Load();
    Play();
    auto cam = Camera::Main();
    EXPECT_LT(cam->orthographicSize, 2) << "the camera pops in from 0.1";
    EXPECT_EQ(Text("ScorePanel/ScoreHolder/ScoreIngame"), "0");
    // The ring: 0.6 of half the visible width at the play size, drawn from 20 degrees,
    // closed by repeating its first two points, 1.2 wide, in the ring colour.
    const float r = 5 * cam->Aspect() * 0.6f;
    EXPECT_FLOAT_EQ(gm->radiusBorder, r);
    auto circle = FindObjectOfType<Circle>();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->transform().Position(), Vec3(0, 0, 98));
    auto line = circle->object().GetComponent<LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 202);
    EXPECT_NEAR(glm::distance(line->GetPosition(0), Vec3(std::sin(20 * kDeg2Rad) * r, std::cos(20 * kDeg2Rad) * r, 0)),
                0, 1e-4f);
    EXPECT_NEAR(glm::distance(line->GetPosition(200), line->GetPosition(0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(line->GetPosition(201), line->GetPosition(1)), 0, 1e-4f);
    EXPECT_FLOAT_EQ(line->startWidth, 1.2f);
    EXPECT_EQ(line->material()->color(), gm->circleColor);
    // The dots on the line at angle 0: A on the inner edge, B on the outer one, each
    // sprite flush with its edge.
    for (auto& p : {a, b}) {
        EXPECT_TRUE(p->object().ActiveSelf());
        EXPECT_EQ(p->playerSprite->transform().Position(), Vec3(r, 0, 2));
        const float w = p->jumpWidth();
        EXPECT_GT(w, 0);
        EXPECT_NEAR(w + 0.5f * p->sr->WorldBounds().Size().x, 0.6f, 1e-4f);
    }
    EXPECT_NEAR(Side(a), -a->jumpWidth(), 1e-4f);
    EXPECT_NEAR(Side(b), b->jumpWidth(), 1e-4f);
    EXPECT_EQ(a->sr->color, gm->playerColorA);
    EXPECT_EQ(b->sr->color, gm->playerColorB);
    // Taps during the pop do nothing; the dots stand still until it is over.
    HopA();
    HopB();
    Seconds(0.2);
    EXPECT_NEAR(Side(a), -a->jumpWidth(), 1e-4f);
    EXPECT_NEAR(Turn(0, AngleOf(SpriteOf(a))), 0, 1e-3f);
    EXPECT_EQ(Sounds("Jump"), 0);
}

TEST_F(Run, TheDotsTurnOppositeWaysInEightSecondsAndPassEachOtherSafelyOnOppositeEdges) {
    StartEmptyRun();
    const float a0 = AngleOf(SpriteOf(a)), b0 = AngleOf(SpriteOf(b));
    EXPECT_NEAR(a0, 22.5f, 1) << "half a second at 45 degrees a second";
    EXPECT_NEAR(b0, -22.5f, 1);
    Seconds(2);  // a quarter turn
    EXPECT_NEAR(Turn(a0, AngleOf(SpriteOf(a))), 90, 0.5f);
    EXPECT_NEAR(Turn(AngleOf(SpriteOf(b)), b0), 90, 0.5f);
    Seconds(1.5);  // they meet at 180 degrees, A inside, B outside
    EXPECT_NEAR(Turn(0, AngleOf(SpriteOf(a))), 180, 1);
    EXPECT_NEAR(Turn(0, AngleOf(SpriteOf(b))), 180, 1);
    Seconds(0.5);
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(gm->COUNT_TURN, 2);
    Seconds(3.6);  // dot A has completed its first turn
    EXPECT_EQ(gm->COUNT_TURN, 3);
}

// Which key moves which dot on the desktop: each dot keeps to its own side's key.
TEST_F(Run, EachArrowHopsOnlyItsOwnDotAndOtherKeysNeither) {
    struct Case {
        engine::Key key;
        bool movesA, movesB;
    };
    for (const Case& c : {Case{engine::Key::Left, true, false}, Case{engine::Key::Right, false, true},
                          Case{engine::Key::Space, false, false}, Case{engine::Key::Up, false, false}}) {
        StartEmptyRun();
        const float sideA = Side(a), sideB = Side(b);
        Key(c.key);
        Seconds(0.15);
        EXPECT_EQ(Side(a) * sideA < 0, c.movesA) << int(c.key);
        EXPECT_EQ(Side(b) * sideB < 0, c.movesB) << int(c.key);
        EXPECT_EQ(Sounds("Jump"), int(c.movesA) + int(c.movesB)) << int(c.key);
        Fresh();
    }
    // A mouse click off a phone is a touch of no direction: nothing hops.
    StartEmptyRun();
    Tap(0.2f, 0.7f);
    Seconds(0.15);
    EXPECT_EQ(Sounds("Jump"), 0);
}

TEST_F(Run, AHopCrossesTheLineInATenthOfASecondAndATapMidHopTurnsItBack) {
    StartEmptyRun();
    const float w = a->jumpWidth();
    HopA();  // the key's down frame starts the hop
    Seconds(0.1);
    EXPECT_NEAR(Side(a), w, 1e-3f) << "inside to outside";
    HopA();
    Seconds(0.1);
    EXPECT_NEAR(Side(a), -w, 1e-3f) << "and back";
    // Mid-hop, the current offset decides: a tap a frame into the hop finds the dot still
    // inside, so it sends it out as well; the first hop is not stopped.
    a->OnTouchDown(TouchDirection::left);
    Frames(1);
    ASSERT_LT(Side(a), 0);
    a->OnTouchDown(TouchDirection::left);
    Seconds(0.2);
    EXPECT_NEAR(Side(a), w, 1e-3f);
    // Two frames into a hop back in, the dot has just crossed the middle: the next tap
    // sends it out again.
    HopA();
    ASSERT_LT(Side(a), 0);
    HopA();
    Seconds(0.2);
    EXPECT_NEAR(Side(a), w, 1e-3f);
    EXPECT_EQ(Sounds("Jump"), 6);
}

TEST_F(Run, OnAPhoneTheScreenHalfOfANewTouchPicksTheDot) {
    Platform::SetKind(PlatformKind::Android);
    StartEmptyRun();
    int ups = 0;
    InputTouch::OnTouchedUp.Add(this, "count", [&] { ++ups; });
    Tap(0.3f, 0.6f);
    Seconds(0.15);
    EXPECT_GT(Side(a), 0) << "left half: dot A";
    EXPECT_GT(Side(b), 0);
    Tap(0.7f, 0.2f);
    Seconds(0.15);
    EXPECT_LT(Side(b), 0) << "right half: dot B";
    EXPECT_GT(Side(a), 0);
    EXPECT_EQ(ups, 2);
    // The arrows are no input on a phone.
    HopA();
    Seconds(0.15);
    EXPECT_GT(Side(a), 0);
}

}  // namespace
}  // namespace counterorbittest
