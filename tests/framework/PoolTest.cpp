// The typed pools: running names, reuse and parking, restarts and pre-creation.
#include "engine/physics3d/Body3D.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

class Pools : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // This must come before the load. The game builds its background, button and blocks while
        // the scene starts, which would use up the first running numbers and put its objects into
        // the history that these tests check.
        GameControllerFace::Unplug();  // pools only: no game takes objects first
        Load("FrameworkTest");
    }
    static int Number(const Ref<Object>& o, const std::string& prefix) {
        return std::stoi(o->Name().substr(prefix.size()));
    }
};

TEST_F(Pools, RunningNumbersRiseAcrossScenes) {
    // GetId hands out the current number of a key and then raises it. The counters are not reset
    // by a scene start, so the third call gives 2 although a load lies between.
    EXPECT_EQ(GamePullController::GetId("k"), 0);
    EXPECT_EQ(GamePullController::GetId("k"), 1);
    Load("FrameworkTest");
    EXPECT_EQ(GamePullController::GetId("k"), 2);
}

TEST_F(Pools, AButtonIsAnImageRenamedAndComesBackAsAnImage) {
    Ref<Object> image = GamePullController::CreateImage();
    Ref<Object> button = GamePullController::CreateButton();
    EXPECT_EQ(image->Name(), "GUIImage0");
    EXPECT_EQ(button->Name(), "GUIButton0");
    EXPECT_EQ(GamePullController::CreateImage()->Name(), "GUIImage2");  // the button took image number 1
    EXPECT_TRUE(GamePullController::history.Contains(button));
    // The object goes back to the image pool, not to one of its own, and leaves the history. The
    // next CreateImage therefore returns this very object under an image name.
    GamePullController::DestroyButton(button);
    EXPECT_FALSE(GamePullController::history.Contains(button));
    Ref<Object> again = GamePullController::CreateImage();
    EXPECT_EQ(again, button);
    // Numbers 0, 1 and 2 were used up above, and a reused object takes a new number as well.
    EXPECT_EQ(again->Name(), "GUIImage3");
    // Buttons are recognised by name, so an image that kept its old button name would still be
    // treated as a button.
    EXPECT_FALSE(GUIController::IsButtonName(again->Name()));
    EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(Pools, ParkingIsLastInFirstOutAndASecondReturnOnlyWarns) {
    Ref<Object> a = GamePullController::CreateBlock(), b = GamePullController::CreateBlock();
    GamePullController::DestroyBlock(a);
    GamePullController::DestroyBlock(b);
    // The second return must not store the object twice, or two later calls would hand out the
    // same block. The pool therefore still holds 2 entries.
    GamePullController::DestroyBlock(b);
    EXPECT_EQ(LogCount("Pull already has '" + b->Name() + "' inside", LogLevel::Warning), 1);
    EXPECT_EQ(PullController::pull.Find("Block")->size(), 2u);
    EXPECT_EQ(GamePullController::CreateBlock(), b);
    EXPECT_EQ(GamePullController::CreateBlock(), a);
    // Reuse takes numbers too: a and b were made as 0 and 1 and came back as 2 and 3, so the first
    // new block is number 4.
    EXPECT_EQ(GamePullController::CreateBlock()->Name(), "Block4");  // a fresh one from the template
}

TEST_F(Pools, ARestartParksEveryRecordedObjectAndResetsQuads) {
    Ref<Object> quad = GamePullController::CreateImageAlpha();
    auto r = quad->GetComponent<Renderer>();
    r->material()->SetColor("_Color", Color(1, 0, 0, 0.3f));
    r->material()->SetTextureScale("_MainTex", {2, 3});
    r->material()->SetTextureOffset("_MainTex", {0.5f, 0.5f});
    Ref<Object> block = GamePullController::CreateBlock();
    block->AddComponent<Body3D>();
    Ref<Object> text = GamePullController::CreateText();
    Ref<Object> player = GamePullController::CreatePlayer(1);
    // The name joins the kind "Player1" and the running number 0.
    EXPECT_EQ(player->Name(), "Player10");
    Ref<Object> sound = GamePullController::CreateAudio();
    EXPECT_FALSE(GamePullController::history.Contains(sound));  // the audio controller returns its own

    // Destroy works through the history: each recorded object is deactivated, moved to the parking
    // spot, turned flat and put back into its pool. The sound was never recorded and so stays
    // active.
    GamePullController::Destroy();
    Frames(1);
    EXPECT_TRUE(GamePullController::history.empty());
    for (const auto& o : {quad, block, text, player}) {
        EXPECT_FALSE(o->ActiveSelf()) << o->Name();
        EXPECT_EQ(o->transform().Position(), Vec3(0, -10, 0)) << o->Name();
        EXPECT_TRUE(ApproxEqual(o->transform().EulerAngles(), Vec3(90, 0, 0))) << o->Name();
    }
    EXPECT_TRUE(sound->ActiveSelf());
    // The body added above is stripped on return, so the next user of the block does not inherit
    // its physics.
    EXPECT_FALSE(block->GetComponent<Body3D>());
    EXPECT_EQ(GamePullController::CreateImageAlpha(), quad);
    // Only the alpha is reset, from 0.3 to 1, while the red stays. Texture scale and offset return
    // to their neutral values, so a reused quad shows its whole texture.
    EXPECT_EQ(r->material()->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(r->material()->GetTextureScale("_MainTex"), Vec2(1, 1));
    EXPECT_EQ(r->material()->GetTextureOffset("_MainTex"), Vec2(0, 0));
    EXPECT_EQ(GamePullController::CreatePlayer(1), player);

    // A new factory (the next scene start) starts from empty pools.
    GamePullController::DestroyBlock(block);
    // A temporary is enough, because the constructor clears the shared static pools. The block
    // parked just before is forgotten, and the next call makes a new one.
    GamePullController{};
    EXPECT_NE(GamePullController::CreateBlock(), block);
}

TEST_F(Pools, PreorderFillsPoolsThroughAliases) {
    int made = 0;
    // An entry gives a name, a count and a callback that runs once per object made. Aliases decide
    // the pool: buttons land among the images and button letters among the letters. An unknown
    // name is logged and skipped, and a count of 0 creates no pool at all.
    GamePullController::Preorder({{"GUIButton", 3, [&] { ++made; }}, {"Nope", 2, {}}, {"Text", 0, {}},
                                  {"GUIButtonLetter", 1, {}}});
    EXPECT_EQ(made, 3);
    EXPECT_EQ(PullController::pull.Find("GUIImageUndestroyable")->size(), 3u);
    EXPECT_EQ(PullController::pull.Find("GUILetterUndestroyable")->size(), 1u);
    EXPECT_FALSE(PullController::pull.Find("TextUndestroyable"));
    EXPECT_TRUE(Logged("No such target: 'Nope' as 'Nope'"));
    // Objects made ahead are not in use, so they stay out of the history.
    EXPECT_TRUE(GamePullController::history.empty());

    GamePullController::preorders.reset();
    GamePullController::Preorder({{"GUIImage", 1, {}}});
    EXPECT_TRUE(Logged("Preorders are not created"));
}

TEST_F(Pools, TheOtherKindsComeFromTheirTemplates) {
    Ref<Object> letter = GamePullController::CreateLetter();
    Ref<Object> effect = GamePullController::CreateCoolEffect();
    Ref<Object> coin = GamePullController::CreateCoin();
    EXPECT_EQ(letter->Name(), "GUIButtonLetter0");
    EXPECT_TRUE(GUIController::IsButtonName(letter->Name()));
    EXPECT_EQ(effect->Name(), "CoolEffect0");
    EXPECT_EQ(coin->Name(), "Coin0");
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>());
    GamePullController::DestroyLetter({});  // a missing object is ignored
    GamePullController::DestroyText({});
    GamePullController::DestroyCoolEffect(effect);
    GamePullController::DestroyCoin(coin);
    GamePullController::DestroyLetter(letter);
    // The parked effect comes back, so effects are pooled like the blocks.
    EXPECT_EQ(GamePullController::CreateCoolEffect(), effect);
    // A kind without a template logs and gives none.
    EXPECT_FALSE(GamePullController::CreatePlayer(7));
    EXPECT_TRUE(Logged("No object template 'Player/Player7'"));
}

TEST_F(Pools, AGameOfAnotherSubsystemFindsTheFrameworkTemplatesToo) {
    Load("FrameworkOther");  // a scene of another owner: its folder first, then the framework's
    EXPECT_EQ(Assets::CurrentOwner(), 0);
    GamePullController{};
    Ref<Object> quad = GamePullController::CreateImage();
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->TemplateOrigin(), "GUIObject");
    EXPECT_TRUE(ResourcesController::Load<Texture>("Textures/T100x50"));
    EXPECT_TRUE(ResourcesController::Load<Font>("Fonts/TextFontEnglish"));
    EXPECT_FALSE(ResourcesController::Load<Texture>("GUIObject"));  // a template is no texture
    ResourcesController::Destroy();
    EXPECT_FALSE(ResourcesController::instance);
    // LoadOnce finds the asset without leaving a controller instance behind, whereas Load creates
    // the instance again when there is none.
    EXPECT_TRUE(ResourcesController::LoadOnce<TextAsset>("Languages"));
    EXPECT_FALSE(ResourcesController::instance);
    EXPECT_TRUE(ResourcesController::Load<TextAsset>("Translations"));
    EXPECT_TRUE(ResourcesController::instance);
}

}  // namespace
}  // namespace frameworktest
