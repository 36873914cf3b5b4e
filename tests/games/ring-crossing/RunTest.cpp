// A run of the ring cross in its real scene: the intro behind the panel, the start, the
// orbit and the leap, collecting dots and sets, and the hazards' timer, slide and orbit.
#include <algorithm>

#include "tests/games/ring-crossing/RingCrossingFixture.h"

namespace ringcrossingtest {
namespace {

class Run : public RingCrossingTest {};

TEST_F(Run, TheIntroZoomsInBehindThePanelWithTheRecords) {
    Prefs::SetInt("Vessiko_BESTSCORE", 7);
    Prefs::SetInt("Vessiko_LASTSCORE", 3);
    Load();
    auto cam = Camera::Main();
    EXPECT_LT(cam->orthographicSize, 0.05f);
    EXPECT_EQ(Text("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n 7");
    EXPECT_EQ(Text("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n 3");
    EXPECT_NE(std::find(gm->listColors.begin(), gm->listColors.end(), gm->currentMainColor()), gm->listColors.end());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // Nothing plays yet: the ball waits, the ring is not laid out, no hazard comes.
    EXPECT_FALSE(player->object().ActiveSelf());
    EXPECT_EQ(FindObjectOfType<CircleVessiko>()->object().GetComponent<LineRenderer>()->PositionCount(), 0);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
    EXPECT_TRUE(Active("ScorePanel/Menu/PlayHolder/Play"));
    EXPECT_TRUE(Hazards().empty());
    // The title stands over the menu, readable.
    auto title = FindObjectByPath("TitleCanvas/TitleHolder/Title");
    EXPECT_EQ(TextOf("TitleCanvas/TitleHolder/Title"), "Ring Cross");
    EXPECT_FLOAT_EQ(title->GetComponent<engine::Text>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(title->transform().LocalPosition().y, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Run, PlayLaysOutTheRingAndPopsTheCameraBeforeTheBallMoves) {
    Load();
    Seconds(1.3);
    Click("ScorePanel/Menu/PlayHolder/Play");
    auto cam = Camera::Main();
    EXPECT_LT(cam->orthographicSize, 2) << "the camera pops in from 0.1";
    EXPECT_EQ(Sounds("StartVoice"), 1);
    EXPECT_EQ(Text("ScorePanel/ScoreHolder/ScoreIngame"), "0");
    // The ring: 0.6 of half the visible width at the play size, drawn from 20 degrees.
    const float r = 5 * cam->Aspect() * 0.6f;
    EXPECT_FLOAT_EQ(gm->radiusBorder, r);
    auto circle = FindObjectOfType<CircleVessiko>();
    EXPECT_EQ(circle->transform().Position(), Vec3(0, 0, 98));
    auto line = circle->object().GetComponent<LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 101);
    EXPECT_NEAR(glm::distance(line->GetPosition(0), Vec3(std::sin(20 * kDeg2Rad) * r, std::cos(20 * kDeg2Rad) * r, 0)),
                0, 1e-4f);
    EXPECT_NEAR(glm::distance(line->GetPosition(100), line->GetPosition(0)), 0, 1e-4f);
    EXPECT_EQ(line->startColor, gm->currentMainColor());
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
    // The ball sits inside the line, by half its width and the line's half width.
    EXPECT_EQ(player->object().Name(), "PLAYER");
    const float inset = -player->SpriteSize() + CircleVessiko::real_width;
    EXPECT_NEAR(glm::distance(PlayerBody(), Vec3(r - inset, -inset, 2)), 0, 1e-4f);
    // A tap during the pop does nothing: the ball takes taps once the camera is in.
    const Vec3 before = PlayerBody();
    Leap();
    EXPECT_EQ(PlayerBody(), before);
    Seconds(0.3);
    PlayerCollider()->SetEnabled(false);  // the ball would collect the dots checked below
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
    // The first set: 15 dots every 24 degrees, sliding out with their colliders off.
    auto dots = Dots();
    ASSERT_EQ(dots.size(), 15u);
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(Turn(0, dots[i]->transform().EulerAngles().z), 24.0f * float(i), 1e-3f) << i;
        EXPECT_FALSE(dots[i]->_collider->Enabled()) << i;
    }
    Seconds(0.35);
    for (auto& d : dots) {
        EXPECT_TRUE(d->_collider->Enabled());
        EXPECT_NEAR(glm::length(Vec2(d->obstacleSprite->transform().Position())), r, 1e-4f);
    }
}

TEST_F(Run, TheBallOrbitsOnceIn2Point5SecondsAndLeapsStraightAcross) {
    StartUntouchableRun();
    const float a0 = AngleOf(PlayerBody()), radius = glm::length(Vec2(PlayerBody()));
    Frames(75);  // 1.25 s: half a turn
    EXPECT_NEAR(Turn(a0, AngleOf(PlayerBody())), 180, 0.5f);

    // A mouse click leaps on the desktop: to the opposite point through the centre.
    const Vec3 p = PlayerBody();
    Tap(0.3f, 0.6f);
    EXPECT_TRUE(player->is_jumping);
    ASSERT_TRUE(Until([] { return Sounds("Metal") == 1; }, 0.3));
    EXPECT_NEAR(glm::distance(PlayerBody(), Vec3(-p.x, -p.y, p.z)), 0, 0.01f);
    // It orbits on from there at the same radius.
    Frames(30);
    EXPECT_NEAR(glm::length(Vec2(PlayerBody())), radius, 1e-3f);
}

TEST_F(Run, TapsDuringALeapAndJustAfterItsLandingDoNothing) {
    StartUntouchableRun();
    Leap();
    Seconds(0.05);
    Leap();  // mid-leap
    ASSERT_TRUE(Until([] { return Sounds("Metal") >= 1; }, 0.3));
    Leap();  // landed less than 0.05 s ago
    EXPECT_TRUE(player->is_jumping);
    Seconds(0.3);
    EXPECT_EQ(Sounds("Metal"), 1);
    EXPECT_FALSE(player->is_jumping);
    Leap();
    Seconds(0.3);
    EXPECT_EQ(Sounds("Metal"), 2);
}

TEST_F(Run, SixDotsMakeAPointAndEachSetOf15BringsASetAHazardAndAColour) {
    StartUntouchableRun();
    CancelInvoke(gm.Get(), "InstantiateHazard");  // only the sets bring hazards here
    Seconds(0.35);  // the dots are out
    Collect(5);
    EXPECT_EQ(gm->point, 5);
    EXPECT_EQ(Text("ScorePanel/ScoreHolder/ScoreIngame"), "0");
    Collect(1);
    EXPECT_EQ(Text("ScorePanel/ScoreHolder/ScoreIngame"), "1");
    EXPECT_EQ(Sounds("Point"), 6);
    // A collected dot flies off and is gone once faded; it counts once.
    auto first = FindObjectsOfType<DotToCollectVessiko>().front();
    EXPECT_FALSE(first->_collider->Enabled());
    Seconds(3.5);  // the farthest dot flies about 6.5 units at 2 units a second
    EXPECT_FALSE(first);
    EXPECT_EQ(Dots().size(), 9u);

    int colourChanges = 0;
    GameManagerVessiko::OnMainColorChanged.Add(this, "count", [&](Color) { ++colourChanges; });
    Collect(8);
    EXPECT_EQ(Hazards().size(), 0u);
    Collect(1);  // the 15th dot
    EXPECT_EQ(Text("ScorePanel/ScoreHolder/ScoreIngame"), "2");
    EXPECT_EQ(Sounds("ReloadVoice"), 1);
    EXPECT_EQ(Dots().size(), 15u + 9u);  // the new set, and the last nine still flying off
    EXPECT_EQ(Hazards().size(), 1u);
    Seconds(1.1);
    EXPECT_EQ(gm->currentMainColor(), gm->listColors.front());
    EXPECT_GT(colourChanges, 50) << "the new colour fades in over a second";
    EXPECT_EQ(FindObjectOfType<CircleVessiko>()->line->startColor, gm->currentMainColor());
    EXPECT_EQ(Hazards().front()->sr->color, gm->currentMainColor());
}

// Through real contacts: a turn and a bit passes every dot of the first set, each counted
// once, and the 15th brings the next set, whose dots the ball passes while they slide out.
TEST_F(Run, OneTurnCollectsEachDotOfASetOnce) {
    StartRun();
    CancelInvoke(gm.Get(), "InstantiateHazard");
    Seconds(2.7);
    EXPECT_EQ(gm->point, 15);
    EXPECT_EQ(Sounds("Point"), 15);
    EXPECT_EQ(Sounds("ReloadVoice"), 1);
    EXPECT_FALSE(gm->isGameOver);
}

TEST_F(Run, TheHazardTimerStartsOneSecondAfterPlayAndRepeatsEveryFive) {
    StartUntouchableRun();  // 0.35 s after the start
    Seconds(0.6);
    EXPECT_EQ(Hazards().size(), 0u);
    Seconds(0.1);
    EXPECT_EQ(Hazards().size(), 1u);
    Seconds(4.9);
    EXPECT_EQ(Hazards().size(), 1u);
    Seconds(0.1);
    EXPECT_EQ(Hazards().size(), 2u);
}

TEST_F(Run, AHazardSlidesInForTwoSecondsThenOrbitsSlowerTheBiggerItIs) {
    StartUntouchableRun();
    gm->InstantiateHazard();
    auto h = Hazards().back();
    const float r = gm->radiusBorder;
    EXPECT_EQ(h->object().Name(), "HAZARD");
    EXPECT_TRUE(h->is_jumping);
    EXPECT_EQ(h->playerSprite->transform().LocalPosition(), Vec3(5 * r, 0, 10));
    const float s = h->sr->transform().LocalScale().x;
    EXPECT_GE(s, 1.2f);
    EXPECT_LT(s, 2.5f);
    EXPECT_EQ(h->sr->color, gm->currentMainColor());
    Seconds(1);
    EXPECT_TRUE(h->is_jumping);
    Seconds(1.05);
    EXPECT_FALSE(h->is_jumping);
    EXPECT_NEAR(glm::distance(h->playerSprite->transform().LocalPosition(), Vec3(r, 0, 2)), 0, 1e-4f);

    // One turn in 1.25 x size seconds: 1.5 s at 1.2, close to 3.125 s near 2.5.
    for (float size : {1.2f, 2.49f}) {
        auto still = StillHazardAt(0);
        still->sr->transform().SetLocalScale({size, size, 0});
        still->DOStart();
        Frames(30);
        EXPECT_NEAR(Turn(0, still->GetRotation()), 360.0f * 0.5f / (1.25f * size), 0.5f) << size;
    }
}

}  // namespace
}  // namespace ringcrossingtest
