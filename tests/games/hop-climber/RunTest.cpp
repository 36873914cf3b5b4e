// The run's start and the brick's input: the first press, hops by screen half and by
// arrow key, presses over the interface, pause and resume, the clamp at the edges.
#include <cmath>

#include "engine/core/Automation.h"
#include "tests/games/hop-climber/HopClimberFixture.h"

namespace hopclimbertest {
namespace {

// A hop replaces the velocity: this much to the side, about jumpHeight up (gravity has
// had a frame or two at it).
void ExpectHop(const Body2D& body, const BrickController& brick, int side) {
    // Gravity does not act sideways, so this part is compared almost exactly, while the upward
    // part below gets a range of 1 for what gravity has already taken.
    EXPECT_FLOAT_EQ(body.Velocity().x, brick.moveSpeed * float(side));
    EXPECT_GT(body.Velocity().y, brick.jumpHeight - 1);
    EXPECT_LE(body.Velocity().y, brick.jumpHeight + 1e-3f);
}

// Until the press the brick hangs still and no game is counted. The same press then makes the body
// dynamic, swaps the canvases, counts the game and hops.
TEST_F(HopClimberTest, TheFirstPressStartsTheRunAndIsItsFirstHop) {
    LoadGame();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(gc->currentState, GameStates::PREGAME);
    EXPECT_TRUE(Active("Canvas/PreGame"));
    EXPECT_FALSE(Active("Canvas/InGame"));
    const Vec2 start = body->Position();
    Seconds(1);
    EXPECT_EQ(body->Position(), start) << "the brick hangs still before the first press";
    EXPECT_FALSE(Prefs::HasKey(GameController::kGamesPlayed));

    Tap(0.25f, 0.6f);
    EXPECT_EQ(gc->currentState, GameStates::INGAME);
    EXPECT_EQ(body->bodyType, BodyType2D::Dynamic);
    ExpectHop(*body, *brick, -1);
    EXPECT_EQ(Sounds("Hop"), 1);
    EXPECT_FALSE(Active("Canvas/PreGame"));
    EXPECT_TRUE(Active("Canvas/InGame"));
    EXPECT_EQ(Prefs::GetInt(GameController::kGamesPlayed), 1);

    Tap(0.75f, 0.6f);
    ExpectHop(*body, *brick, 1);
    Key(engine::Key::Left);
    ExpectHop(*body, *brick, -1);
    EXPECT_EQ(Prefs::GetInt(GameController::kGamesPlayed), 1) << "one run, counted once";
    // Starting a run that is already under way must not count a second game.
    gc->StartGame();
    EXPECT_EQ(Prefs::GetInt(GameController::kGamesPlayed), 1);
}

TEST_F(HopClimberTest, ArrowKeysStartTheRunToo) {
    for (auto key : {engine::Key::Left, engine::Key::Right}) {
        LoadGame();
        // Set after the scene has loaded, so the 42 shows that the count is read when the run
        // starts and not kept from the load.
        Prefs::SetInt(GameController::kGamesPlayed, 41);
        Key(key);
        EXPECT_EQ(gc->currentState, GameStates::INGAME);
        ExpectHop(*body, *brick, key == engine::Key::Left ? -1 : 1);
        EXPECT_EQ(Prefs::GetInt(GameController::kGamesPlayed), 42);
    }
}

// The pointer's x is cut to a whole pixel before it is compared with 540: 539.9 becomes 539 and
// hops left, 540.8 becomes 540 and does nothing, 541 hops right.
TEST_F(HopClimberTest, APressHopsToItsHalfOfTheScreenAndTheMiddleDoesNothing) {
    // The screen is 1080 pixels wide: whole pixels below 540 are left, above are right.
    struct Case {
        float x;
        int side;
    } cases[] = {{10, -1}, {539.9f, -1}, {540, 0}, {540.8f, 0}, {541, 1}, {1070, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        StartRun();
        Place(0, -3);
        // A velocity no hop would give, so an ignored press shows as an unchanged 0.5 sideways
        // while gravity alone lowers the 2.
        body->SetVelocity({0.5f, 2});
        TapPixels({c.x, 900});
        if (c.side == 0) {
            EXPECT_FLOAT_EQ(body->Velocity().x, 0.5f) << "no hop: the velocity is the brick's own";
            EXPECT_LT(body->Velocity().y, 2);
        } else {
            ExpectHop(*body, *brick, c.side);
        }
    }
}

TEST_F(HopClimberTest, APressOnThePauseButtonIsTheButtonsOnly) {
    StartRun();
    Place(0, -3);
    body->SetVelocity({0.5f, 2});
    const int hops = Sounds("Hop");
    Click(kPause);
    EXPECT_EQ(Sounds("Hop"), hops) << "the pause button's press is no hop";
    // The sideways speed set above has survived, so the press reached the button and not the
    // brick.
    EXPECT_FLOAT_EQ(body->Velocity().x, 0.5f);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Active("Canvas/PauseMenu"));
}

TEST_F(HopClimberTest, APointerRestingOnThePauseButtonLeavesKeysAndTheFallAlone) {
    StartRun();
    auto at = Automation::ScreenPointOf(*Find(kPause));
    ASSERT_TRUE(at.has_value());
    Input::QueuePointerMove(*at);
    Frames(1);
    // Makes sure of the premise: if the pointer were not over the interface, the key and the fall
    // below would prove nothing.
    ASSERT_TRUE(EventSystem::IsPointerOverUI(-1));
    Key(engine::Key::Left);
    ExpectHop(*body, *brick, -1);
    ASSERT_TRUE(Until([&] { return gc->currentState == GameStates::GAMEOVER; }, 5)) << "it still falls out";
    EXPECT_EQ(Time::TimeScale(), 1);
}

// Time scale 0 stops the physics but not the frames, so presses still arrive and the brick itself
// has to ignore them. After the resume the same key hops again.
TEST_F(HopClimberTest, WhilePausedNoPressOrKeyMovesTheBrick) {
    StartRun();
    Key(engine::Key::Escape);
    ASSERT_EQ(Time::TimeScale(), 0);
    ASSERT_TRUE(Active("Canvas/PauseMenu"));
    const Vec2 at = body->Position();
    const int hops = Sounds("Hop");
    Tap(0.2f, 0.8f);
    Key(engine::Key::Left);
    Key(engine::Key::Right);
    Seconds(1);
    EXPECT_EQ(body->Position(), at);
    EXPECT_EQ(Sounds("Hop"), hops);

    Click(kResume);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Active("Canvas/PauseMenu"));
    Key(engine::Key::Left);
    ExpectHop(*body, *brick, -1);
}

// Escape works before the start and during the run, but not once the run is over, when stopping
// the time would also hold up what follows the end.
TEST_F(HopClimberTest, ThePausedPreGameDoesNotStartAndTheBackKeyPausesOnlyBeforeTheEnd) {
    LoadGame();
    Key(engine::Key::Escape);
    EXPECT_EQ(Time::TimeScale(), 0);
    Key(engine::Key::Right);
    EXPECT_EQ(gc->currentState, GameStates::PREGAME) << "no start at time scale 0";
    Click(kResume);
    Key(engine::Key::Right);
    ASSERT_EQ(gc->currentState, GameStates::INGAME);

    brick->Dead();
    ASSERT_EQ(gc->currentState, GameStates::GAMEOVER);
    Key(engine::Key::Escape);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Active("Canvas/PauseMenu"));
}

TEST_F(HopClimberTest, TheBrickStaysInsideTheScreensWidth) {
    // The view is 10.8 units wide at every shape, the brick 0.8.
    StartRun();
    // The limit is for the brick's centre: half the view less half the brick, 5.4 - 0.4 = 5.0.
    EXPECT_NEAR(brick->maxWidth, 5.0f, 0.01f);
    for (auto key : {engine::Key::Right, engine::Key::Left}) {
        const float side = key == engine::Key::Left ? -1.0f : 1.0f;
        // Starts 0.4 inside the limit, so a short push outwards reaches the edge.
        Place(4.6f * side, -3);
        float reached = 0;
        for (int i = 0; i < 6; ++i) {
            Key(key);
            Place(body->Position().x, -3);  // kept on screen
            // Replaces the hop's velocity with a purely sideways push, since Place() has just
            // zeroed it.
            body->SetVelocity({brick->moveSpeed * side, 0});
            Frames(10);
            // Held at the edge (at most one physics step past it before the next frame's clamp).
            EXPECT_LE(std::abs(body->Position().x), brick->maxWidth + brick->moveSpeed / 60);
            // Keeps the furthest point reached. Without it the upper bound above would also hold
            // for a brick that never got to the edge.
            reached = std::max(reached, std::abs(body->Position().x));
        }
        EXPECT_NEAR(reached, brick->maxWidth, brick->moveSpeed / 60);
    }
    // The run must still be going, or the clamp would have been measured on a brick that no longer
    // takes input.
    EXPECT_EQ(gc->currentState, GameStates::INGAME);
}

}  // namespace
}  // namespace hopclimbertest
