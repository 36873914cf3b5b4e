// The tappable level objects, the camera's hit flash and shake, and the sound switch,
// on the real level scenes.
#include "tests/games/tap-physics/TapPhysicsFixture.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Collider3D.h"

namespace tapphysicstest {
namespace {

// The first tap hands the ball from its clip to the physics: the clip stops, the body is no longer
// kinematic and its velocity becomes ForceVel. ForceAdd reads false from then on.
TEST_F(TapPhysicsTest, AForceObjectIsSetOffByItsFirstTapOnly) {
    LoadScene("Assemble1", 30);
    auto ball = Get<Force>("Level/BallA");
    auto body = Get<Body3D>("Level/BallA");
    ASSERT_TRUE(Get<Animation>("Level/BallA")->IsPlaying());
    TapObject("Level/BallA");
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(ball->ForceAdd);
    EXPECT_FALSE(Get<Animation>("Level/BallA")->IsPlaying());
    EXPECT_FLOAT_EQ(Get<AudioSource>("Level/BallA")->Volume(), Force::kTappedVolume);
    EXPECT_NEAR(body->Velocity().z, ball->ForceVel.z, 0.05f);
    EXPECT_NEAR(body->Velocity().y, ball->ForceVel.y, 0.5f);  // gravity had a step or two
    EXPECT_EQ(Sounds("Launch"), 1);
    Frames(5);
    TapObject("Level/BallA");
    EXPECT_EQ(Sounds("Launch"), 1);
    // By now gravity has taken more than 0.5 off the upward speed; a second launch would have put
    // it back near ForceVel.y and failed here.
    EXPECT_LT(body->Velocity().y, ball->ForceVel.y - 0.5f);  // nothing new was set
}

// The tap comes first and must leave the crystal kinematic and the gold case standing, so the
// later break can only be put down to the ball.
TEST_F(TapPhysicsTest, ACrystalIgnoresTapsAndBreaksWhenARedBallHitsIt) {
    LoadScene("Assemble1", 30);
    TapObject("Level/BlueCrystal");
    Frames(5);
    EXPECT_TRUE(Get<Body3D>("Level/BlueCrystal")->IsKinematic());
    EXPECT_TRUE(Active("Level/GoldCase"));
    // A red ball dropped onto it.
    auto ball = Get<Body3D>("Level/BallA");
    // The clip has to stop and the body has to be dynamic before the move: a playing clip could
    // pull the ball back, and a kinematic body does not fall.
    Get<Animation>("Level/BallA")->Stop();
    ball->SetKinematic(false);
    ball->SetPosition(Pos("Level/BlueCrystal") + Vec3{0, 1.5f, 0});
    ASSERT_TRUE(Until([] { return Active("Level/BlueBurst"); }, 2));
    EXPECT_FALSE(Active("Level/GoldCase"));
    EXPECT_FALSE(Get<Body3D>("Level/BlueCrystal")->IsKinematic());
    EXPECT_FALSE(Get<Animation>("Level/BlueCrystal")->IsPlaying());
    EXPECT_EQ(Sounds("Break"), 1);
}

TEST_F(TapPhysicsTest, ACarriedObjectIsLetGoWhenTheCameraPassesItsPoint) {
    LoadScene("Assemble1", 10);
    auto carried = Object::Create("Carried");
    // Six units ahead of the camera, inside its view, so the tap can reach the sphere collider.
    carried->transform().SetPosition({0, 2.2f, CamZ() + 6});
    auto body = carried->AddComponent<Body3D>();
    body->SetConstraints(FreezePosition3D | FreezeRotation3D);
    body->SetKinematic(true);
    carried->AddComponent<SphereCollider3D>();
    carried->AddComponent<AudioSource>()->playOnAwake = false;
    auto fx = Object::Create("Flame", carried);
    auto puff = Object::Create("Puff");
    // Hidden at first, so finding it active later proves that letting go switched it on.
    puff->SetActive(false);
    auto force = carried->AddComponent<Force>();
    force->TakeAdd = true;
    force->TakeVel = {0, 0, 3};
    force->TakeRot = {0, 90, 0};
    // The release point is measured on the camera's z, not the object's: one unit of camera travel
    // from here ends the carrying.
    force->TakeEndPosition = CamZ() + 1;
    force->Cam = Cam();
    force->FxAdd = true;
    force->Fx = fx;
    force->Explosion = puff;
    force->AudioList = {Assets::Load<AudioClip>("Audio/Launch")};  // only one: index 2 is missing
    Frames(1);
    TapObject("Carried");
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(Sounds("Launch"), 1);
    // Waits until the camera is 0.1 past the point, then gives one more frame for the release to
    // be carried out.
    ASSERT_TRUE(UntilCamZ(force->TakeEndPosition + 0.1f, 5));
    Frames(1);
    EXPECT_TRUE(force->end);
    EXPECT_FALSE(force->TakeAdd);
    EXPECT_EQ(body->Constraints(), uint32_t(FreezeNone3D));
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_TRUE(puff->ActiveSelf());
    EXPECT_TRUE(Logged("no sound at index 2"));
    EXPECT_EQ(Errors(), 0);
}

// The rock moves before any tap, so being non-kinematic says nothing here; the tap shows in
// OneDoing and in the x and y velocity.
TEST_F(TapPhysicsTest, AFloatingObjectAnswersItsFirstTapOnly) {
    LoadScene("Assemble2", 30);
    auto rock = Get<NonGravity>("Level/Rock1");
    auto body = Get<Body3D>("Level/Rock1");
    EXPECT_FALSE(body->IsKinematic());  // it drifts from the start
    EXPECT_NEAR(body->Velocity().z, -1.0f, 1e-3f);
    TapObject("Level/Rock1");
    EXPECT_TRUE(rock->OneDoing);
    Vec3 after = body->Velocity();
    EXPECT_NEAR(after.x, rock->ForceVelDoing.x, 1e-3f);
    EXPECT_NEAR(after.y, rock->ForceVelDoing.y, 1e-3f);
    Frames(3);
    TapObject("Level/Rock1");
    // A push added by the second tap would change x or y. One that set the same velocity again
    // would not, and only the Knock count below would show it.
    EXPECT_NEAR(body->Velocity().x, after.x, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, after.y, 1e-3f);
    EXPECT_EQ(Sounds("Knock"), 1);
}

// Unlike the force and floating objects, the ball takes a new push from each of the two taps, and
// each one plays the sound.
TEST_F(TapPhysicsTest, TheWreckingBallAnswersEveryTapAlongItsSwing) {
    LoadScene("Assemble2", 30);
    auto rope = Get<RopeSett>("Level/Rope/Ball");
    auto body = Get<Body3D>("Level/Rope/Ball");
    EXPECT_TRUE(Active("Level/Rope/Line"));
    TapObject("Level/Rope/Ball");
    float v1 = body->Velocity().z;
    EXPECT_GT(v1, rope->AddForce.z * 0.8f);  // out from the middle: forward
    Frames(8);
    // Read just before the second tap, so the gain is measured against the speed the swing has
    // left; 0.8 allows for some loss while the tap runs.
    float before = body->Velocity().z;
    TapObject("Level/Rope/Ball");
    EXPECT_GT(body->Velocity().z, before + rope->AddForce.z * 0.8f);
    EXPECT_EQ(Sounds("Swing"), 2);
    // The line follows the joints.
    auto line = Get<LineRenderer>("Level/Rope/Line");
    ASSERT_EQ(line->PositionCount(), RopeSett::kPoints);
    EXPECT_NEAR(line->GetPosition(10).z, Pos("Level/Rope/Link10").z, 1e-4f);
}

// The count follows from the values set here: (1 - 0.2) / 0.05 = 16 steps on each axis.
TEST_F(TapPhysicsTest, AScaleBoxShrinksToItsEndScaleInSixteenSteps) {
    LoadScene("Assemble3", 30);
    auto box = Get<ScaleBox>("Level/Block");
    box->ScaleEnd = {0.2f, 0.2f, 0.2f};
    box->speedScale = 0.05f;
    Find("Level/Block")->transform().SetLocalScale({1, 1, 1});
    TapObject("Level/Block");
    EXPECT_EQ(box->Do, 1);
    EXPECT_FALSE(Get<Body3D>("Level/Block")->IsKinematic());
    EXPECT_EQ(Sounds("Pop"), 1);
    // Frames run during the tap may already have shrunk the box, so it goes back to full size
    // before the steps are counted by hand.
    Find("Level/Block")->transform().SetLocalScale({1, 1, 1});
    for (int i = 0; i < 16; ++i) box->EnginePhysicsStep();
    Vec3 s = Find("Level/Block")->transform().LocalScale();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(s[axis], 0.2f, 1e-5f);
    // Further steps must not go below ScaleEnd; the comparison after them is exact, so even a tiny
    // extra change fails.
    for (int i = 0; i < 5; ++i) box->EnginePhysicsStep();
    EXPECT_EQ(Find("Level/Block")->transform().LocalScale(), s);
    // Its glow dims too, and a second tap does nothing.
    EXPECT_LT(box->Glow->startSize, 0.5f);
    TapObject("Level/Block");
    EXPECT_EQ(Sounds("Pop"), 1);
}

// The lever and the object it moves are separate: the tap lands on the lever, the clip runs on the
// barrier, and One reads false once it is used.
TEST_F(TapPhysicsTest, ALeverPlaysItsClipOnTheBarrierOnce) {
    LoadScene("Assemble3", 30);
    TapObject("Level/Lever");
    EXPECT_TRUE(Get<Animation>("Level/Barrier")->IsPlaying("BarrierDown"));
    EXPECT_FALSE(Get<AnimSettings>("Level/Lever")->One);
    Seconds(1);
    // After a second of the clip the barrier has sunk below y = 0.
    EXPECT_LT(Pos("Level/Barrier").y, 0);
    TapObject("Level/Lever");
    EXPECT_EQ(Sounds("Lever"), 1);
}

TEST_F(TapPhysicsTest, TwoQuickHitsGiveOneFlashAndOneShakeAndALaterHitFlashesAgain) {
    LoadScene("Assemble1", 30);
    auto badly = Get<Badly>("Main Camera");
    // Puts a ball straight ahead of the camera and sends it back at 12 units a second. Clip and
    // gravity are off so that it keeps its height and meets the camera.
    auto launch = [](const std::string& path, float ahead) {
        Get<Animation>(path)->Stop();
        auto body = Get<Body3D>(path);
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetPosition({0, 2.6f, CamZ() + ahead});
        body->SetVelocity({0, 0, -12});
    };
    launch("Level/BallA", 2.0f);
    // At 12 units a second the balls need about 2 / 12 = 0.17 s and 3.5 / 12 = 0.29 s, a little
    // less as the camera advances. The second hit thus falls within the first one's flash.
    launch("Level/BallB", 3.5f);
    ASSERT_TRUE(Until([&] { return badly->BadlyNaw == 1; }, 1));
    EXPECT_TRUE(Active("Canvas/RedFon"));
    EXPECT_GT(Get<UiImage>("Canvas/RedFon")->Alpha(), 0.3f);
    Seconds(0.2);  // the second ball has arrived meanwhile
    EXPECT_EQ(Sounds("Hit"), 1);
    EXPECT_NE(Cam()->transform().LocalEulerAngles().z, 0.0f);
    // Some 0.9 s after the first hit the flash and shake must both be over, with the roll back at
    // zero.
    Seconds(0.7);
    EXPECT_EQ(badly->BadlyNaw, 0);
    EXPECT_FALSE(Active("Canvas/RedFon"));
    // Angles may read from 0 to 360, so a tiny negative roll such as -0.0005 comes back as
    // 359.9995; values over 180 are folded to negative before the comparison.
    float roll = Cam()->transform().LocalEulerAngles().z;
    EXPECT_NEAR(roll > 180 ? roll - 360 : roll, 0, 1e-3f);
    EXPECT_EQ(Sounds("Hit"), 1);

    // The next hit shows its flash although the image kept the end of the last one.
    launch("Level/BallA", 2.0f);
    ASSERT_TRUE(Until([&] { return badly->BadlyNaw == 1; }, 1));
    Frames(3);
    EXPECT_TRUE(Active("Canvas/RedFon"));
    EXPECT_EQ(Sounds("Hit"), 2);
}

// The switch is inverted: GameAudio 0 lets the effects play and 1 silences them. The music plays
// under both.
TEST_F(TapPhysicsTest, SoundEffectsFollowTheHubSwitchAndTheMusicDoesNot) {
    for (int flag : {0, 1}) {
        Prefs::SetInt("GameAudio", flag);
        LoadScene("Assemble1", 30);
        // Counts are taken before the taps and compared as differences, so sounds from the earlier
        // pass cannot affect this one.
        int launches = Sounds("Launch"), clicks = Sounds("Click");
        TapObject("Level/BallA");
        Click("Canvas/Pause");
        EXPECT_EQ(Sounds("Launch") - launches, flag == 0 ? 1 : 0) << "flag " << flag;
        EXPECT_EQ(Sounds("Click") - clicks, flag == 0 ? 1 : 0) << "flag " << flag;
        EXPECT_TRUE(Get<AudioSource>("Music")->IsPlaying());
    }
}

// OncePlay is the index into AudioList. With the list empty, index 5 only leaves a log message,
// and the tap still frees the ball.
TEST_F(TapPhysicsTest, SoundsMissingFromAListPlayNothing) {
    LoadScene("Assemble1", 30);
    auto ball = Get<Force>("Level/BallA");
    ball->AudioList.clear();
    ball->OncePlay = 5;
    TapObject("Level/BallA");
    EXPECT_FALSE(Get<Body3D>("Level/BallA")->IsKinematic());
    EXPECT_TRUE(Logged("no sound at index 5"));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace tapphysicstest
