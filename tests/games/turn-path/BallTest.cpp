// The ball, the camera and the sound of the turn path in the real scene: the frozen first
// second, the presses, the walls, the point pick-up and the door, the forward-only camera,
// the sound manager's switches and names, and random presses that never win a level.
#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Material.h"
#include "tests/games/turn-path/TurnPathFixture.h"

namespace turnpathtest {
namespace {

class Ball : public TurnPathTest {
protected:
    // Drops the height, for checks where settling on the tiles must not count as movement.
    Vec3 Horizontal(Vec3 v) const { return {v.x, 0, v.z}; }
    Color BallColor() const { return ball->object().GetComponent<Renderer>()->material()->GetColor(); }
};

TEST_F(Ball, TheBallIsFrozenForItsFirstSecondAndAPressOnThePanelTurnsNothing) {
    Load();
    const Vec3 start = BallPos();
    EXPECT_TRUE(BallBody().IsKinematic());
    const float s = ball->speed;
    EXPECT_NEAR(s, 0.1f, 1e-6f) << "per physics step of 0.01 s";
    // A plain click, not Play(): the run starts here while the ball is still frozen, whereas
    // presses straight after Play() do turn it.
    Click(kPlay);
    ASSERT_EQ(gm->state, State::Playing);
    Press();
    Seconds(0.5);
    EXPECT_EQ(ball->moving, Vec3(-s, 0, s));
    EXPECT_EQ(Sounds("Turn"), 0);
    EXPECT_NEAR(glm::length(BallPos() - start), 0, 1e-4f);
    ASSERT_TRUE(Until([&] { return ball->allowMoving; }, 1));
    EXPECT_FALSE(BallBody().IsKinematic());
    Seconds(0.2);
    const Vec3 run = BallPos() - start;
    EXPECT_LT(run.x, -0.5f);
    EXPECT_NEAR(run.x, -run.z, 1e-3f) << "along the left diagonal";
    EXPECT_NEAR(run.y, 0, 0.01f) << "carried by the tiles";

    // On the start panel the ball is free but waits, and presses change nothing.
    ResetStatics();
    Load();
    Seconds(1.2);
    ASSERT_TRUE(ball->allowMoving);
    const Vec3 waiting = BallPos();
    Press();
    Seconds(0.3);
    EXPECT_EQ(ball->moving, Vec3(-ball->speed, 0, ball->speed));
    EXPECT_NEAR(glm::length(Horizontal(BallPos() - waiting)), 0, 1e-3f);
    EXPECT_EQ(Sounds("Turn"), 0);
}

TEST_F(Ball, PressesSendTheBallForwardsToTheRightThenToTheLeft) {
    Load();
    Play();
    const float s = ball->speed;
    Press();
    EXPECT_EQ(ball->moving, Vec3(s, 0, s));
    EXPECT_TRUE(ball->allowCreatePath);
    Press();
    EXPECT_EQ(ball->moving, Vec3(-s, 0, s));
    Press();
    EXPECT_EQ(ball->moving, Vec3(s, 0, s));
    EXPECT_EQ(Sounds("Turn"), 3);
}

// Walls stand across the middle of their tile on either diagonal: the ball turns back there.
TEST_F(Ball, TheBallBouncesAtTheWallsOfBothDiagonals) {
    // Level 2 has two branches, so the loop meets one wall on the left diagonal and then one on
    // the right.
    Prefs::SetInt("levelHighest", 2);
    Load();
    Play();
    for (int bounce = 0; bounce < 2; ++bounce) {
        SCOPED_TRACE(bounce);
        // Held before the bounce, because branching moves the finished segment to listPathOld and
        // listPath then fills with the next one.
        const Ref<Object> wall = cp->listPath.back();
        ASSERT_TRUE(Until([&] { return ball->moving.z < 0; }, 3));
        // At the bounce currentPos is the tile the next segment grows from; that is where the ball
        // has to turn.
        const Vec3 branch = cp->currentPos;
        // The ball's centre should turn back a little short of the tile's middle, where the wall
        // stands; a distance near 0 would mean it had gone into the wall.
        const float along = glm::length(Horizontal(BallPos() - wall->transform().Position()));
        EXPECT_GT(along, 0.15f);
        EXPECT_LT(along, 0.4f);
        EXPECT_EQ(Sounds("HitWall"), bounce + 1);
        TurnAt(branch);
        // Counts down from the level's number: 2 at the start, 1 after the first branch is taken,
        // 0 after the second. The first tile's marker plays the sound but doesn't lower the count.
        ASSERT_TRUE(Until([&] { return GlobalValueFendry::levelPlayingPathLeft == 1 - bounce; }, 1))
            << "a correct turn";
        EXPECT_EQ(Sounds("CorrectTurn"), bounce + 2) << "and the first tile's, taken on the panel";
        // The next round reads the new segment's last tile as its wall, so the segment must be
        // complete first.
        ASSERT_TRUE(Until([&] { return !cp->isCreating; }, 2));
    }
}

TEST_F(Ball, APointPickUpRecoloursTheBallByItsListOrKeepsItsColour) {
    for (bool colours : {true, false}) {
        SCOPED_TRACE(colours);
        ResetStatics();
        // Loaded without running a frame, so the rate and the colour list can be changed before
        // the generator and the ball start. A rate of 100 makes the point tile certain.
        LoadScene("Fendry", 0);
        FindObjectOfType<CreatePlatform>()->rateCreatePoint = 100;
        auto b = FindObjectOfType<PlayerController>();
        if (!colours) b->randomColor.clear();
        const std::vector<Color> list = b->randomColor;
        Frames(1);
        Bind();
        const Color before = BallColor();
        const int picked = Sounds("CollectPoint");
        Play();
        ASSERT_TRUE(Until([&] { return Sounds("CollectPoint") == picked + 1; }, 2));
        Frames(1);
        if (colours)
            EXPECT_TRUE(std::find(list.begin(), list.end(), BallColor()) != list.end());
        else
            EXPECT_EQ(BallColor(), before);
        const auto fx = FindObjectByName("PointFx");
        ASSERT_TRUE(fx);
        EXPECT_TRUE(fx->GetComponent<AutoDestroy>());
        // createPointAt counts tiles from 1 and listPath from 0, so a point at tile 4 is
        // listPath[3]. This has to be read before the first bounce replaces the list.
        const auto tile = cp->listPath[size_t(cp->createPointAt - 1)];  // on the first segment
        EXPECT_FALSE(tile->GetComponent<turn_path::Platform>()->Point) << "the pick-up is taken";
        Seconds(1.1);
        EXPECT_FALSE(FindObjectByName("PointFx")) << "the effect goes after its second";
        EXPECT_EQ(Errors(), 0);
    }
}

TEST_F(Ball, TheDoorEndsTheRunWithItsEffect) {
    Load();
    Play();
    PlaySteadily();
    ASSERT_FALSE(ball->object().ActiveSelf());
    const auto fx = FindObjectByName("FinishFx");
    ASSERT_TRUE(fx);
    // By now listPath is the last segment, whose final entry is the tile with the door; the effect
    // must appear at the door itself.
    const auto door = cp->listPath.back()->FindChild("Door");
    EXPECT_NEAR(glm::length(fx->transform().Position() - door->transform().Position()), 0, 1e-4f);
    EXPECT_EQ(Sounds("Finish"), 1);
}

TEST_F(Ball, TheCameraFollowsTheBallForwardsOnly) {
    Load();
    auto cam = FindObjectByPath("Main Camera");
    const Vec3 start = cam->transform().Position();
    Play();
    float lastZ = start.z, behind = 0;
    bool bounced = false;
    // No press is made, so within these 150 frames the ball reaches the first wall and rolls back.
    for (int f = 0; f < 150; ++f) {
        Frames(1);
        const Vec3 p = cam->transform().Position();
        EXPECT_GE(p.z, lastZ - 1e-5f);
        EXPECT_FLOAT_EQ(p.x, start.x);
        EXPECT_FLOAT_EQ(p.y, start.y);
        lastZ = p.z;
        behind = BallPos().z - p.z;
        bounced = bounced || ball->moving.z < 0;
    }
    // Without a spell of backward movement the loop's forward-only checks would prove nothing.
    EXPECT_TRUE(bounced) << "the ball came back towards the camera, which held";
    EXPECT_GT(lastZ, start.z + 2);
    EXPECT_LT(behind, 18);
}

TEST_F(Ball, TheSoundManagerFollowsTheHubsSwitches) {
    struct Case {
        int audio, music;
        float effects, musicVolume;
    };
    // Both switches are inverted, 0 for on and 1 for off, and independent: {1, 0} silences the
    // effects and leaves the music at full volume.
    for (const Case& c : {Case{0, 0, 1, 1}, Case{1, 0, 0, 1}, Case{0, 1, 1, 0}, Case{1, 1, 0, 0}}) {
        SCOPED_TRACE(c.audio * 10 + c.music);
        ResetStatics();
        Prefs::SetInt("GameAudio", c.audio);
        Prefs::SetInt("GameMusic", c.music);
        Load();
        auto sm = SoundManagerFendry::instance;
        ASSERT_TRUE(sm);
        EXPECT_FLOAT_EQ(SoundManagerFendry::SoundVolume(), c.effects);
        EXPECT_FLOAT_EQ(SoundManagerFendry::MusicVolume(), c.musicVolume);
        EXPECT_TRUE(sm->musicAudio->loop);
        // Switched-off music still plays, at volume 0.
        EXPECT_TRUE(sm->musicAudio->IsPlaying());
        EXPECT_EQ(sm->musicAudio->clip->name, "Music");
        EXPECT_FALSE(sm->soundFx->playOnAwake);
    }
    // The sound button leaves the music switch alone.
    Click("Canvas/StartMenu/SoundButton");
    // The last round left both switches at 1, so this single click brings the effects back to 1
    // while the music stays at 0.
    EXPECT_EQ(Prefs::GetInt("GameMusic"), 1);
    EXPECT_FLOAT_EQ(SoundManagerFendry::MusicVolume(), 0);
    EXPECT_FLOAT_EQ(SoundManagerFendry::SoundVolume(), 1);
}

TEST_F(Ball, EffectsArePlayedByNameAndMissingOnesAreLogged) {
    Load();
    const int starts = Sounds("Start");
    SoundManagerFendry::PlaySfx("Start");
    EXPECT_EQ(Sounds("Start"), starts + 1);
    SoundManagerFendry::PlaySfx("Nothing");
    EXPECT_TRUE(Logged("No audio found, check the name correctly"));
    SoundManagerFendry::PlayMusic("Music");
    EXPECT_EQ(Sounds("Music"), 2) << "the looping music and the one-shot";
    SoundManagerFendry::instance.Reset();
    SoundManagerFendry::PlaySfx("Start");
    EXPECT_TRUE(Logged("No SoundManager found"));
    EXPECT_EQ(Sounds("Start"), starts + 1);
    EXPECT_EQ(Errors(), 0);
}

// Random presses (a press in about one frame of eight) never bring the ball to the door.
TEST_F(Ball, RandomPressesDoNotWinALevel) {
    // One generator with a fixed seed serves all the runs: its sequence carries on from run to
    // run, and a failure can be repeated.
    Rng rng(11);
    int wins = 0;
    for (int run = 0; run < 12; ++run) {
        ResetStatics();
        Load();
        Play();
        for (int f = 0; f < 600 && InPlay(); ++f) {
            if (rng.Next(8) == 0) Press();
            else Frames(1);
        }
        // The door deactivates the ball, while a fall leaves it active, so this counts wins alone.
        wins += !ball->object().ActiveSelf();
    }
    EXPECT_EQ(wins, 0);
}

}  // namespace
}  // namespace turnpathtest
