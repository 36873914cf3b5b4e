// The run of a level (camera travel, the two finishes, the glide and the end table), the
// level list's tiles and the pause, continue and reload buttons, on the real scenes.
#include "tests/games/tap-physics/TapPhysicsFixture.h"

#include "engine/audio/AudioSource.h"

namespace tapphysicstest {
namespace {

// ---- camera travel ----

TEST_F(TapPhysicsTest, TheCameraAdvancesBySpeedPlusTheCurveOnlyInsideItsStretch) {
    LoadScene("Assemble1");
    auto travel = Get<CamAnim>("Main Camera");
    travel->speed = 0.05f;
    travel->EndDistance = 10;
    travel->OtherDistance = -20;  // the stretch is z in (20, 30)
    travel->AnimSpeed = AnimationCurve::Linear(0, 0.1f, 1, 0.3f);
    struct Case {
        float z, next;
    };
    for (Case c : {Case{5, 0.05f + 0.1f},  // before the stretch: the curve at 0
                   Case{25, 0.05f + 0.2f}, Case{29, 0.05f + 0.28f},
                   Case{40, 0.05f + 0.1f}}) {  // past it: the curve at 0 again
        Cam()->transform().SetPosition({0, 2.6f, c.z - travel->DoubleSpeed});
        travel->EnginePhysicsStep();
        EXPECT_NEAR(CamZ(), c.z, 1e-4f);
        EXPECT_NEAR(travel->DoubleSpeed, c.next, 1e-4f) << "at z " << c.z;
    }
    travel->Go = true;
    travel->EnginePhysicsStep();
    EXPECT_FLOAT_EQ(travel->DoubleSpeed, 0.05f);

    // Through the engine: each step moves the camera by the advance the last one set.
    float before = CamZ(), step = travel->DoubleSpeed;
    Time::SetFixedDeltaTime(1.0f / 60);
    Frames(1);
    EXPECT_NEAR(CamZ() - before, step, 1e-4f);
}

TEST_F(TapPhysicsTest, RotateRollsTheCameraByTheReserveAndStops) {
    LoadScene("Assemble1");
    auto travel = Get<CamAnim>("Main Camera");
    travel->ReservRotate = 3;
    travel->RotateSpeed = 1;
    travel->Rotate();
    EXPECT_EQ(travel->PuskReserve, 1);
    for (int i = 0; i < 4; ++i) travel->EnginePhysicsStep();
    EXPECT_EQ(travel->PuskReserve, 0);
    EXPECT_NEAR(Cam()->transform().LocalEulerAngles().z, 3, 1e-3f);
    travel->EnginePhysicsStep();
    EXPECT_NEAR(Cam()->transform().LocalEulerAngles().z, 3, 1e-3f);
}

// ---- the finishes ----

TEST_F(TapPhysicsTest, AFinishStoresTheProgressPaysOnceAndGlidesToTheEndTable) {
    LoadScene("Assemble1");
    Won()->NewAssembleL = 3;
    Find("Gate/Field")->SetActive(false);  // the gate is open
    Find("Level/GoldBurst")->SetActive(true);
    ASSERT_TRUE(UntilEnd());
    EXPECT_EQ(Won()->process, 1);
    EXPECT_EQ(Missed()->process, 0);
    EXPECT_FALSE(Get<CamAnim>("Main Camera")->Enabled());
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_FALSE(Active("Canvas/Hud"));
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 150);
    EXPECT_EQ(Prefs::GetInt("AssembleL"), 3);
    EXPECT_TRUE(Prefs::HasKey("AssembleRecord1"));

    // The glide: slower every step, to a stop short of ReserveDist; then the table fills.
    float lastSpeed = 1e9f;
    for (int i = 0; i < 300 && Won()->process == 1; ++i) {
        Frames(1);
        EXPECT_LE(Won()->Speed, lastSpeed + 1e-6f);
        EXPECT_GT(Won()->Speed, 0);
        lastSpeed = Won()->Speed;
    }
    EXPECT_EQ(Won()->process, 2);
    EXPECT_LT(CamZ(), Won()->ReserveDist);
    EXPECT_TRUE(Active("Canvas/EndTable"));
    EXPECT_TRUE(Active("Salut"));
    ASSERT_TRUE(Until([] { return Won()->process == 3; }, 2));
    EXPECT_FLOAT_EQ(Won()->Table->Alpha(), 1);
    EXPECT_GE(Won()->Table->FillAmount(), 0.99f);
    float stop = CamZ();
    Frames(30);
    EXPECT_FLOAT_EQ(CamZ(), stop);

    // The camera meeting the trigger again pays nothing more.
    Cam()->transform().SetPosition({0, 2.6f, Pos("Finish").z + Won()->Dist - 20});
    Frames(2);
    Cam()->transform().SetPosition({0, 2.6f, stop});
    Frames(2);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 150);

    // A replay pays again and leaves the progress as it is.
    LoadScene("Assemble1");
    Won()->NewAssembleL = 3;
    Find("Gate/Field")->SetActive(false);
    Find("Level/GoldBurst")->SetActive(true);
    ASSERT_TRUE(UntilEnd());
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 300);
    EXPECT_EQ(Prefs::GetInt("AssembleL"), 3);
}

TEST_F(TapPhysicsTest, AClosedGateStopsTheCameraInFrontOfItWithNothingPaid) {
    LoadScene("Assemble2");
    Prefs::SetInt("GamePoint", 20);
    ASSERT_TRUE(UntilEnd());
    EXPECT_EQ(Won()->process, 0);
    EXPECT_EQ(Missed()->process, 1);
    ASSERT_TRUE(Until([] { return Missed()->process == 3; }, 3));
    EXPECT_TRUE(Active("Canvas/MissedTable"));
    EXPECT_FALSE(Active("Canvas/EndTable"));
    EXPECT_LT(CamZ(), Pos("Gate/Field").z - 0.5f);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 20);
    EXPECT_EQ(Prefs::GetInt("AssembleL"), 0);
    // Its retry reloads the level.
    Click("Canvas/MissedTable/Card/Retry");
    ASSERT_TRUE(Until([] { return CamZ() < 1; }, 3));
    EXPECT_EQ(Scenes::ActiveName(), "Assemble2");
}

TEST_F(TapPhysicsTest, TheWalletPaymentCannotOverflow) {
    LoadScene("Assemble1");
    Prefs::SetInt("GamePoint", 2147483000);
    Won()->NewAssembleL = 1 << 30;  // x 50 is past the int range
    Find("Gate/Field")->SetActive(false);
    ASSERT_TRUE(UntilEnd());
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 2147483647);
}

// ---- the level list ----

TEST_F(TapPhysicsTest, TheListStoresItsDefaultAndPaintsOpenAndLockedTiles) {
    auto sprite = [](int tile) { return Get<UiImage>("Canvas/Levels/Tile" + std::to_string(tile))->SpriteName(); };
    struct Case {
        int stored;  // -1: no key yet
        const char *tile1, *tile2, *tile3;
    };
    for (Case c : {Case{-1, "Open1", "Locked2", "Locked3"}, Case{2, "Open1", "Open2", "Open3"},
                   Case{1, "Open1", "Open2", "Locked3"}}) {
        if (c.stored < 0) Prefs::DeleteKey("AssembleL");
        else Prefs::SetInt("AssembleL", c.stored);
        LoadScene("AssembleLevels", 5);
        // With no key the list stores its own value (0) first.
        EXPECT_TRUE(Prefs::HasKey("AssembleL"));
        EXPECT_EQ(Prefs::GetInt("AssembleL"), c.stored < 0 ? 0 : c.stored);
        EXPECT_EQ(sprite(1), c.tile1) << "stored " << c.stored;
        EXPECT_EQ(sprite(2), c.tile2) << "stored " << c.stored;
        EXPECT_EQ(sprite(3), c.tile3) << "stored " << c.stored;
    }

    // A locked tile does nothing.
    Click("Canvas/Levels/Tile3");
    Frames(60);
    EXPECT_EQ(Scenes::ActiveName(), "AssembleLevels");
    EXPECT_FALSE(Active("Canvas/Loading"));
    EXPECT_EQ(Sounds("Click"), 0);

    // An open one fades the screen and the music, then loads its level.
    auto music = Get<AudioSource>("Music");
    Click("Canvas/Levels/Tile2");
    EXPECT_TRUE(Active("Canvas/Loading"));
    EXPECT_TRUE(Active("Canvas/Fade"));
    EXPECT_EQ(Sounds("Click"), 1);
    Frames(10);
    EXPECT_LT(music->Volume(), 1);
    ASSERT_TRUE(Until([] { return Scenes::ActiveName() == "Assemble2"; }, 3));
}

TEST_F(TapPhysicsTest, ATileWithNoSceneNameLoadsNothing) {
    Prefs::SetInt("AssembleL", 9);
    LoadScene("AssembleLevels", 5);
    Get<BaseOpen>("Canvas/Levels/Tile3")->LevelsList = 7;
    Click("Canvas/Levels/Tile3");
    Frames(90);
    EXPECT_EQ(Scenes::ActiveName(), "AssembleLevels");
    EXPECT_TRUE(Logged("no scene name for level 7"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TapPhysicsTest, TheListsBackButtonReturnsToTheHub) {
    LoadScene("AssembleLevels");
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

// ---- pause, continue, reload ----

TEST_F(TapPhysicsTest, PauseFadesTheTableInThenStopsTimeAndContinueUndoesIt) {
    LoadScene("Assemble1");
    Time::SetFixedDeltaTime(1.0f / 60);  // one step a frame, to count them
    auto pause = Get<PauseGame>("Canvas/Pause");
    auto table = Get<UiImage>("Canvas/PauseTable/Card");
    auto music = Get<AudioSource>("Music");
    Frames(30);
    EXPECT_FALSE(Active("Canvas/Black1"));  // the start's fade from black is over

    Click("Canvas/Pause");  // down, then up: one step after the tap
    EXPECT_EQ(pause->NoLoop, 1);
    EXPECT_TRUE(Active("Canvas/PauseTable"));
    EXPECT_TRUE(Active("Main Camera/ColliderNoTap"));
    // A second tap during the fade changes nothing.
    Click("Canvas/Pause");
    EXPECT_EQ(pause->NoLoop, 1);
    EXPECT_EQ(Sounds("Click"), 1);

    // About ten steps (a step a frame here) of fading, then time stops.
    int steps = int(std::lround(table->Alpha() * 10));  // those since the first click
    while (Time::TimeScale() > 0 && steps < 20) {
        Frames(1);
        ++steps;
    }
    EXPECT_GE(steps, 10);
    EXPECT_LE(steps, 12);
    EXPECT_FLOAT_EQ(table->Alpha(), 1);
    EXPECT_FLOAT_EQ(music->Pitch(), 0);
    EXPECT_EQ(pause->NoLoop, 0);
    float z = CamZ();
    Frames(30);
    EXPECT_FLOAT_EQ(CamZ(), z);

    // While paused a tap on the level reaches the blocker, not the ball behind it, and the
    // pause button ignores taps while its table is shown.
    ASSERT_TRUE(Get<Body3D>("Level/BallA")->IsKinematic());
    TapObject("Level/BallA");
    EXPECT_TRUE(Get<Body3D>("Level/BallA")->IsKinematic());
    Click("Canvas/Pause");
    EXPECT_EQ(pause->NoLoop, 0);

    Click("Canvas/PauseTable/Card/Continue");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Active("Main Camera/ColliderNoTap"));
    ASSERT_TRUE(Until([] { return !Active("Canvas/PauseTable"); }, 1));
    EXPECT_FLOAT_EQ(music->Pitch(), 1);
    EXPECT_FLOAT_EQ(Get<UiImage>("Canvas/Pause")->Alpha(), 1);
    Frames(10);
    EXPECT_GT(CamZ(), z);
    // And it pauses again.
    Click("Canvas/Pause");
    EXPECT_EQ(pause->NoLoop, 1);
}

TEST_F(TapPhysicsTest, RestartAndTheOtherExitsFadeToBlackThenLoadByName) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (Case c : {Case{"Restart", "Assemble1"}, Case{"Levels", "AssembleLevels"}, Case{"Home", "MainMenu"}}) {
        LoadScene("Assemble1", 30);
        Click("Canvas/Pause");
        ASSERT_TRUE(Until([] { return Time::TimeScale() == 0; }, 1));
        Click(std::string("Canvas/PauseTable/Card/") + c.button);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << c.button;
        Frames(2);
        EXPECT_TRUE(Active("Canvas/Black1"));
        EXPECT_TRUE(Active("Canvas/Black2"));
        ASSERT_TRUE(Until([&] { return Scenes::ActiveName() == c.scene && (c.scene != std::string("Assemble1") ||
                                                                           CamZ() < 1); }, 3))
            << c.button;
    }
}

TEST_F(TapPhysicsTest, TheMusicFadesInToItsVolume) {
    LoadScene("Assemble1", 0);
    auto music = Get<AudioSource>("Music");
    Frames(2);
    EXPECT_NEAR(music->Volume(), 0.02f, 1e-4f);
    Frames(200);
    EXPECT_FLOAT_EQ(music->Volume(), 1);
    EXPECT_FALSE(Get<PauseGame>("Canvas/Pause")->NoLoopMus);
}

TEST_F(TapPhysicsTest, AnExitToAnUnknownSceneStaysPut) {
    LoadScene("Assemble1", 30);
    Get<PauseGame>("Canvas/PauseTable/Card/Restart")->NameLevel = "NoSuchScene";
    Click("Canvas/Pause");
    ASSERT_TRUE(Until([] { return Time::TimeScale() == 0; }, 1));
    Click("Canvas/PauseTable/Card/Restart");
    Frames(60);
    EXPECT_EQ(Scenes::ActiveName(), "Assemble1");
    EXPECT_TRUE(Logged("there is no scene \"NoSuchScene\""));
    EXPECT_EQ(Errors(), 0);
}

// ---- the continue panel ----

TEST_F(TapPhysicsTest, TheContinuePanelShowsOnlyWhenSaveFlightReadsOne) {
    for (int flight : {0, 1}) {
        Prefs::SetInt("SaveFlight", flight);
        LoadScene("Assemble1", 0);
        auto holder = Object::Create("ContinuePanel");
        auto table = Object::Create("Table", holder);
        table->AddComponent<UiImage>()->SetAlpha(0);
        table->SetActive(false);
        auto panel = holder->AddComponent<StartPanel>();
        panel->Table = table;
        panel->TableRT = table->GetComponent<UiImage>();
        panel->Cam = Cam();
        Frames(2);
        EXPECT_TRUE(Logged("Wher&"));
        Seconds(0.6);
        EXPECT_EQ(table->ActiveSelf(), flight == 1);
        EXPECT_EQ(Cam()->Layer(), flight == 1 ? 2 : 0);
        if (flight == 1) {
            ASSERT_TRUE(Until([] { return Time::TimeScale() == 0; }, 1));
            EXPECT_FLOAT_EQ(panel->TableRT->Alpha(), 1);
            Time::SetTimeScale(1);
        }
    }
}

}  // namespace
}  // namespace tapphysicstest
