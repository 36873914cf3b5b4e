// Frame animations: the library of sequences and the players that swap a quad's texture.
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

class FrameAnimations : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameControllerFace::Unplug();
        Load("FrameworkTest");
        AnimationBox::LoadAnimations();
        AnimationController::Create();
        quad = GamePullController::CreateImage();
    }
    std::shared_ptr<Texture> Shown() const { return quad->GetComponent<Renderer>()->material()->mainTexture; }
    // Compares texture pointers, not names, and gives -1 when the quad shows none of the
    // sequence's frames.
    int ShownIndex(const ObjectAnimation& a) const {
        for (size_t i = 0; i < a.textures->size(); ++i)
            if ((*a.textures)[i] == Shown()) return int(i);
        return -1;
    }
    Ref<Object> quad;
};

TEST_F(FrameAnimations, SequencesLoadOncePerRunFromTheirFolders) {
    // SetUp has loaded them already, so this second call must leave ten sequences, not twenty.
    AnimationBox::LoadAnimations();
    ASSERT_EQ(AnimationBox::animations_.size(), 10u);
    EXPECT_EQ(AnimationBox::names[7], "BtnStartOnButtonUp");
    EXPECT_EQ(AnimationBox::names[8], "BtnStartOnButtonDown");
    for (const auto& seq : AnimationBox::animations_) {
        EXPECT_EQ(seq->textures->size(), 4u) << seq->name;
        for (const auto& t : *seq->textures) EXPECT_TRUE(t) << seq->name;
    }
    EXPECT_FALSE(AnimationBox::GetAnimation("Nothing"));
    AnimationBox::Load("Nothing");  // a missing folder: a sequence without frames
    EXPECT_TRUE(AnimationBox::GetAnimation("Nothing")->textures->empty());
}

TEST_F(FrameAnimations, OnePassSpreadOverADuration) {
    // A negative rate is the length of the whole pass in seconds: four frames over 0.3 s, or 0.075
    // s each.
    auto a = ObjectAnimation::Create("BtnStartOnButtonUp", quad, -0.3f, false);
    EXPECT_FLOAT_EQ(a->FPS, 4 / 0.3f);
    EXPECT_EQ(a->textures, AnimationBox::GetAnimation("BtnStartOnButtonUp")->textures);  // shared
    int ended = 0;
    a->Play(-1, [&] { ++ended; });
    std::vector<int> shown{ShownIndex(*a)};
    // Each 0.1 s step outlasts a frame, so three steps show frames 1, 2 and 3; the fourth ends the
    // pass, calls the handler and leaves frame 3 on the quad.
    for (int i = 0; i < 4; ++i) {
        AnimationController::Update(0.1f);
        shown.push_back(ShownIndex(*a));
        EXPECT_EQ(ended, i == 3 ? 1 : 0) << "step " << i + 1;
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 3}));
    AnimationController::Update(0.1f);
    EXPECT_EQ(ended, 1);
}

TEST_F(FrameAnimations, AtMostOneStepPerUpdateAndZeroStepsNeverRun) {
    auto a = ObjectAnimation::Create("HeroWalk", quad, 10, false);
    a->Play(-2, {});  // endless
    // At 10 frames per second a whole second spans ten frames, yet the player moves on by one.
    AnimationController::Update(1.0f);
    EXPECT_EQ(a->currentTexture, 1);
    a->Play(0, [] { FAIL() << "never ends"; });
    EXPECT_EQ(ShownIndex(*a), 0);
    for (int i = 0; i < 5; ++i) AnimationController::Update(0.5f);
    EXPECT_EQ(ShownIndex(*a), 0);
    a->Stop();
    EXPECT_EQ(a->slidesCount, 0);
}

TEST_F(FrameAnimations, UnknownNamesKeepTheFramesAndRemovalsWaitForTheStep) {
    auto a = ObjectAnimation::Create("HeroRun", quad, 4, false);
    auto frames = a->textures;
    a->Load("Nothing at all", 4);
    EXPECT_TRUE(Logged("No animation 'Nothing at all'"));
    EXPECT_EQ(a->textures, frames);
    a->SetTexture(2);
    auto before = Shown();
    a->SetTexture(9);  // past the frames: no change
    EXPECT_EQ(Shown(), before);

    // A player removed before a step still runs in it; it is gone after.
    auto b = ObjectAnimation::Create("HeroRun", quad, 100, false);
    // A frame lasts 0.25 s for a and 0.01 s for b, so a 0.5 s step is long enough to advance both.
    a->Play(-2, {});
    b->Play(-2, {});
    a->Destroy();
    AnimationController::Update(0.5f);
    EXPECT_EQ(a->currentTexture, 1);
    EXPECT_EQ(b->currentTexture, 1);
    AnimationController::Update(0.5f);
    EXPECT_EQ(a->currentTexture, 1);
    EXPECT_EQ(b->currentTexture, 2);
}

}  // namespace
}  // namespace frameworktest
