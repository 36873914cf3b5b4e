// The end of a crossing and of a run: the finish, the trap, the records and the wallet,
// the game-over panel, restart and home, the keys and the sound buttons.
#include "tests/games/lane-jumper/LaneJumperFixture.h"

namespace lanejumpertest {
namespace {

TEST_F(LaneJumperTest, AFinishedCrossingScoresCoversItsFloorAndStartsTheNextElsewhere) {
    StartRun();
    OnlyTrap(nullptr);
    // OnlyTrap affects later draws, not the trap already standing in the lane, so a new crossing
    // is needed to get a clear one.
    NextCrossing();
    auto floor = Current();
    const int index = floors->currentFloor;
    // A run starts at score 1, and a finished crossing adds one.
    ASSERT_TRUE(Until([&] { return gm->score == 2; }, 3));
    EXPECT_EQ(Sounds("Score"), 1);
    EXPECT_TRUE(floor->cover->ActiveSelf());
    EXPECT_NE(floors->currentFloor, index);
    EXPECT_FALSE(Current()->cover->ActiveSelf());
    // Labels are numbered from 1 and floors from 0; the text is five times the new score of 2.
    EXPECT_EQ(TextOf("Canvas/UI/Floor" + std::to_string(floors->currentFloor + 1)), "10");
    Frames(2);
    EXPECT_TRUE(Runner());
    // A finished crossing pays nothing by itself; the wallet changes when the run ends.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 0);
}

TEST_F(LaneJumperTest, TheTrapEndsTheRunOnceThePanelComesLaterAndShowsWhatWasPaid) {
    Prefs::SetInt("GamePoint", 40);
    StartRun();
    // Nothing is pressed, so the runner goes straight into the trap.
    ASSERT_TRUE(Until([&] { return gm->state == GameManagerBrastow::GameState::Fail; }, 5));
    // A run that passed no crossing pays 5 and sets the best.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 45);
    EXPECT_EQ(Prefs::GetInt("best"), 5);
    EXPECT_EQ(Sounds("Fail"), 1);
    // One frame lets the removal of the runner take effect.
    Frames(1);
    EXPECT_FALSE(Runner());
    EXPECT_FALSE(Current()->cover->ActiveSelf()) << "the floor of the end stays uncovered";
    ASSERT_TRUE(FindObjectByName("Explosion(Clone)") || FindObjectByName("Explosion"));
    // The two waits bracket the panel's delay: still hidden 1.3 s after the crash, shown by 1.6 s.
    Seconds(1.3);
    EXPECT_FALSE(Active("Canvas/GameOver"));
    Seconds(0.3);
    EXPECT_TRUE(Active("Canvas/GameOver"));
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Score"), "5");
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Best"), "BEST: 5");
    EXPECT_FALSE(FindObjectByName("Explosion(Clone)") || FindObjectByName("Explosion")) << "the effect removed itself";
    // Checked again after the panel has opened, since showing the result must not pay it a second
    // time.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 45);
}

TEST_F(LaneJumperTest, TwoTrapPartsTouchedInOneStepPayOnce) {
    StartRun();
    OnlyTrap(TrapNamed("Spikes"));
    NextCrossing();
    // The runner sets its own start position on its first frame, so it can be moved only after
    // that.
    Frames(1);
    auto r = Runner();
    const Vec3 trapAt = Current()->trap->transform().Position();
    // Between two teeth, low enough to touch both.
    r->transform().SetPosition({trapAt.x - 0.2f, trapAt.y + 0.3f, r->transform().Position().z});
    Frames(2);
    EXPECT_EQ(gm->state, GameManagerBrastow::GameState::Fail);
    // A second payment for the same crash would make this 10.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 5);
    EXPECT_EQ(Sounds("Fail"), 1);
}

TEST_F(LaneJumperTest, TheBestChangesOnlyWhenStrictlyBeaten) {
    // A run is worth five times its score: 3 gives 15, which replaces a best of 10, while a score
    // of 1 gives 5 and leaves a best of 10 alone.
    struct Case {
        int bestBefore, score, bestAfter;
    } const cases[] = {{0, 1, 5}, {5, 1, 5}, {10, 1, 10}, {10, 3, 15}, {15, 3, 15}};
    for (const Case& c : cases) {
        Prefs::SetInt("best", c.bestBefore);
        // Loads the scene anew for each case, so that GameOver always ends a run in play and finds
        // the best stored just before.
        StartRun();
        gm->score = c.score;
        gm->GameOver();
        EXPECT_EQ(Prefs::GetInt("best"), c.bestAfter) << c.bestBefore << " " << c.score;
    }
}

TEST_F(LaneJumperTest, TheWalletStopsAtItsLimit) {
    // Leaves room for 47 more points below the largest int.
    Prefs::SetInt("GamePoint", 2147483600);
    StartRun();
    // The product is 5000000000, so both the payment and the best have to be held at the limit
    // rather than wrap around.
    gm->score = 1000000000;  // 5 x score is beyond the int range
    gm->GameOver();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 2147483647);
    EXPECT_EQ(Prefs::GetInt("best"), 2147483647);
}

TEST_F(LaneJumperTest, RestartPlaysAtOnceAndHomeShowsTheStartPanel) {
    StartRun();
    ASSERT_TRUE(Until([&] { return Active("Canvas/GameOver"); }, 5));
    Click(kRestart);
    Frames(2);
    // Reads the static instances again, so that the checks below look at the managers of the
    // present scene and not at those of the ended run.
    Bind();
    EXPECT_TRUE(GlobalValueBrastow::isRestart);
    EXPECT_FALSE(Active("Canvas/StartMenu"));
    EXPECT_EQ(gm->state, GameManagerBrastow::GameState::Playing);
    // The score starts over at 1 instead of carrying on from the ended run.
    EXPECT_EQ(gm->score, 1);
    Frames(1);
    auto r = Runner();
    ASSERT_TRUE(r) << "the restarted run's first crossing";
    // Its floor's height was taken before the crossing began.
    EXPECT_NEAR(r->transform().Position().y, GroundY(*Current()) + 0.3f, 0.1f);
    EXPECT_EQ(Errors(), 0);

    ASSERT_TRUE(Until([&] { return Active("Canvas/GameOver"); }, 5));
    Click(kHome);
    Frames(2);
    Bind();
    EXPECT_FALSE(GlobalValueBrastow::isRestart);
    EXPECT_TRUE(Active("Canvas/StartMenu"));
    // Long enough to show that no run starts by itself, as it does after a restart.
    Seconds(1);
    EXPECT_FALSE(Runner());
    // Both runs ended at their first trap and were worth 5 each, so the best stayed at 5.
    EXPECT_EQ(TextOf("Canvas/StartMenu/Card/Best"), "BEST: 5");
}

TEST_F(LaneJumperTest, ExitGoesToTheHubAndTheNextVisitOpensOnTheStartPanel) {
    StartRun();
    ASSERT_TRUE(Until([&] { return Active("Canvas/GameOver"); }, 5));
    // The restart sets the static isRestart flag, which outlives the scene. If the exit left it
    // set, the next visit would skip the start panel.
    Click(kRestart);
    Frames(2);
    ASSERT_TRUE(Until([&] { return Active("Canvas/GameOver"); }, 5));
    Click(kOverExit);
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    SwitchTo("Brastow");
    EXPECT_TRUE(Active("Canvas/StartMenu"));
    Seconds(1);
    EXPECT_FALSE(Runner());
}

TEST_F(LaneJumperTest, PPausesAndResumesAndTheHubUndoesAPauseLeftBehind) {
    StartRun();
    Frames(2);
    auto r = Runner();
    Key(Key::P);
    EXPECT_EQ(Time::TimeScale(), 0);
    const float x = r->transform().Position().x;
    // The frames go on while the time scale is 0, so an unchanged position shows that the runner's
    // movement follows scaled time.
    Seconds(0.5);
    EXPECT_EQ(r->transform().Position().x, x);
    Key(Key::P);
    EXPECT_EQ(Time::TimeScale(), 1);
    Frames(3);
    EXPECT_NE(r->transform().Position().x, x);
    // Leaving while paused: the hub runs at full speed again.
    Key(Key::P);
    // Loads the hub directly, without a second press of P, so the time scale is still 0 on the way
    // out.
    Scenes::Load("MainMenu");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(LaneJumperTest, EscapeQuitsTheApp) {
    StartRun();
    Key(Key::Escape);
    EXPECT_EQ(Events("quit"), 1);
}

TEST_F(LaneJumperTest, TheSoundButtonsSwitchTheListenerTheEffectsAndTheHubFlag) {
    Load();
    auto sound = FindObjectByPath(kStartSound + std::string("/Icon"))->GetComponent<UiImage>();
    EXPECT_EQ(sound->SpriteName(), "volume-up");
    EXPECT_EQ(SoundManagerBrastow::SoundVolume(), 1);
    EXPECT_EQ(SoundManagerBrastow::MusicVolume(), 0.5f);

    Click(kStartSound);
    // Two levels are at work: the listener's volume silences everything, while the effects have a
    // volume of their own, checked next.
    EXPECT_EQ(Settings().listenerVolume, 0) << "the music goes silent too";
    EXPECT_EQ(SoundManagerBrastow::SoundVolume(), 0);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(sound->SpriteName(), "volume-off");
    EXPECT_FALSE(GlobalValueBrastow::isSound);

    Click(kStartSound);
    EXPECT_EQ(Settings().listenerVolume, 1);
    EXPECT_EQ(SoundManagerBrastow::SoundVolume(), 1) << "the effects come back with the sound";
    // The hub's flag is inverted, 0 for on, whereas isSound is true for on.
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(sound->SpriteName(), "volume-up");
    // Two presses were made, but just one of them is heard.
    EXPECT_EQ(Sounds("Click"), 1);

    // Off again, then the game-over panel's button, which shows and switches the same.
    Click(kStartSound);
    Click(kPlay);
    ASSERT_TRUE(Until([&] { return Active("Canvas/GameOver"); }, 5));
    Frames(1);  // the panel starts
    auto overIcon = FindObjectByPath(kOverSound + std::string("/Icon"))->GetComponent<UiImage>();
    // The panel's icon was not touched by the start panel's button; it takes the shared state when
    // the panel starts.
    EXPECT_EQ(overIcon->SpriteName(), "volume-off");
    Click(kOverSound);
    EXPECT_EQ(Settings().listenerVolume, 1);
    EXPECT_EQ(SoundManagerBrastow::SoundVolume(), 1);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(overIcon->SpriteName(), "volume-up");
    Click(kOverSound);
    // Leaves the listener silent on purpose, so that the full volume found in the hub can only
    // come from the change of scene.
    EXPECT_EQ(Settings().listenerVolume, 0);

    // The hub hears again: the change of subsystem restores the listener.
    Click(kOverExit);
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Settings().listenerVolume, 1);
}

TEST_F(LaneJumperTest, TheHubsFlagsMuteTheEffectsAndTheMusicFromTheStart) {
    // Both flags must be stored before the scene loads, as they are read at its start; 1 means
    // off.
    Prefs::SetInt("GameAudio", 1);
    Prefs::SetInt("GameMusic", 1);
    Load();
    EXPECT_EQ(SoundManagerBrastow::SoundVolume(), 0);
    EXPECT_EQ(SoundManagerBrastow::MusicVolume(), 0);
    // The fixture sets isSound to true before each test, so a false here comes from the stored
    // flag.
    EXPECT_FALSE(GlobalValueBrastow::isSound);
    EXPECT_EQ(FindObjectByPath(kStartSound + std::string("/Icon"))->GetComponent<UiImage>()->SpriteName(),
              "volume-off");
}

TEST_F(LaneJumperTest, ClipsAreFoundByNameAndMissingOnesAreLogged) {
    Load();
    SoundManagerBrastow::PlaySfx("Click");
    EXPECT_EQ(Sounds("Click"), 1);
    SoundManagerBrastow::PlaySfx("Nothing");
    EXPECT_TRUE(Logged("No audio found, check the name correctly"));
    SoundManagerBrastow::PlayMusic("Music");
    // One play comes from the scene's own start, the other from the call above.
    EXPECT_EQ(Sounds("Music"), 2);
    SwitchTo("MainMenu");
    // With the game's scene gone there is no manager to play the clip; the static call logs that
    // and returns.
    SoundManagerBrastow::PlaySfx("Click");
    EXPECT_TRUE(Logged("No SoundManager found"));
}

}  // namespace
}  // namespace lanejumpertest
