// The quad GUI: sizes and places in metres and pixels, textures, texts, and the GUI
// controller's registry, re-layout and button dispatch.
#include "engine/physics3d/Collider3D.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

using framework::GUIButton;
using framework::GUIButtonAlpha;
using framework::GUIImage;
using framework::GUIImageAlpha;
using framework::GUIText;

class GUI : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Load("FrameworkTest");
    }
};

TEST_F(GUI, PixelSizesScaleFromTheReferenceWidth) {
    // The fixture's screen is 1080 pixels wide, where the scale is 1, so scaled and unscaled sizes
    // agree until the screen changes below.
    auto img = GUIImage::Create("Textures/T256x128", {}, {}, {}, {}, 100, 50, -1, true);
    EXPECT_EQ(img->sizeInPixels(), Vec2(100, 50));
    img->sizeInPixels({-1, -1});  // the texture's own size (scaled too)
    EXPECT_EQ(img->sizeInPixels(), Vec2(256, 128));
    img->useScale = false;
    img->sizeInPixels({-1, -1});
    EXPECT_EQ(img->sizeInPixels(), Vec2(256, 128));
    EXPECT_NEAR(img->sizeInMeters().x, 256 * CameraController::pixelSize, 1e-5);

    // Half the reference width halves a scaled size: 100 x 50 becomes 50 x 25. TearDown puts the
    // screen back for the next test.
    Screen::SetSize(540, 960);
    auto half = GUIImage::Create("Textures/T256x128", {}, {}, {}, {}, 100, 50, -1, true);
    EXPECT_EQ(half->sizeInPixels(), Vec2(50, 25));
}

TEST_F(GUI, NegativeMetreSizesAreTexturePixelsOver50) {
    // At 50 pixels a metre the 100 x 50 texture measures 2 x 1 m, which is what -1 on both axes
    // asks for.
    auto img = GUIImage::Create("Textures/T100x50", -1, {0, 0}, {-1, -1}, false);
    EXPECT_EQ(img->sceneObject()->transform().LocalScale(), Vec3(2, 1, 1));
    // A negative size is a factor on the texture's own size, so -2 gives 2 * 2 = 4 m, while the
    // positive 3 is taken as metres. The two axes are worked out separately.
    img->sizeInMeters({-2, 3});
    EXPECT_EQ(img->sceneObject()->transform().LocalScale(), Vec3(4, 3, 1));
}

TEST_F(GUI, AMissingTextureLogsAndTheObjectIsStillMade) {
    auto img = GUIImage::Create("Textures/Nothing", -1, {1, 1}, {-1, -1}, false);
    ASSERT_TRUE(img->sceneObject());
    EXPECT_TRUE(Logged("Texture is null: " + img->sceneObject()->Name() + "::Textures/Nothing"));
    // The size of -1 needs a texture to measure, so it ends as zero; the place given in the same
    // call is still applied.
    EXPECT_EQ(img->sizeInMeters(), Vec2(0, 0));
    img->sizeInPixels({-1, -1});
    EXPECT_EQ(LogCount("No texture to size", LogLevel::Warning), 1);
    EXPECT_EQ(img->positionInMeters(), Vec2(1, 1));
    EXPECT_FALSE(img->texture());
    // A path that tries to leave the resource store is refused by the store.
    img->textureName("../framework/Textures/T100x50");
    EXPECT_FALSE(img->texture());
    EXPECT_TRUE(Logged("rejected resource path"));
}

TEST_F(GUI, SidesAnchorTheCentreInTheView) {
    UpdateController::SetMainCamera();  // a camera at (0, 0) on the GUI plane
    // The view is 10 m wide, so x runs from -5 to 5, and at 0.01 m a pixel 100 pixels are 1 m. The
    // side distance is measured to the object's centre: left(100) gives -5 + 1 = -4, and the
    // object's own width of 1 m plays no part.
    CameraController::ResizeCamera(10);
    CameraController::pixelSize = 0.01f;
    const float H = CameraController::heightInMeters;
    auto img = GUIImage::Create("Textures/T100x50", -1, {3, 3}, {1, 1}, false);
    img->left(100.0f);
    EXPECT_EQ(img->positionInMeters(), Vec2(3, 3));  // one axis only: not moved
    img->top(100.0f);
    EXPECT_NEAR(img->positionInMeters().x, -4, 1e-5);
    EXPECT_NEAR(img->positionInMeters().y, H / 2 - 1, 1e-5);
    img->left(50.0f);
    // Setting one side clears the opposite one, so the last call on an axis decides: the centre
    // goes to 5 - 0.2 = 4.8.
    img->right(20.0f);
    EXPECT_FALSE(img->left());
    EXPECT_NEAR(img->positionInMeters().x, 5 - 0.2f, 1e-5);
    // The pixel-anchored object keeps its screen place when the camera moves; one placed
    // in metres keeps its place on the plane.
    auto fixed = GUIImage::Create("Textures/T100x50", -1, {2, 2}, {1, 1}, false);
    // Has to be read before the camera moves, as ScreenOf projects through the camera's present
    // place.
    Vec2 before = ScreenOf(img->sceneObject());
    CameraController::cameraPosition({3, -2});
    EXPECT_NEAR(glm::distance(ScreenOf(img->sceneObject()), before), 0, 0.01);
    EXPECT_EQ(fixed->positionInMeters(), Vec2(2, 2));
    // The anchored set-up of the constructor (left wins over right only when given last).
    auto anchored = GUIImage::Create("Textures/T100x50", 50.0f, 100.0f, 20.0f, {}, 10, 10, -1, false);
    EXPECT_FALSE(anchored->left());
    EXPECT_TRUE(anchored->right());
}

TEST_F(GUI, LayersPlaceObjectsInFrontOfTheCameraOrOnThePlane) {
    auto onCamera = GUIImage::Create("Textures/T100x50", -1, {0, 0}, {1, 1}, false);
    onCamera->isAddictedToCamera(true);
    onCamera->positionInMeters({1, 2});
    EXPECT_TRUE(onCamera->isAddictedToCamera());
    // On the camera the two coordinates are used as local x and y, and layer -1 puts the quad 1 m
    // along local z.
    EXPECT_EQ(onCamera->sceneObject()->transform().LocalPosition(), Vec3(1, 2, 1));
    onCamera->isAddictedToCamera(false);  // does not detach
    EXPECT_TRUE(onCamera->isAddictedToCamera());

    auto onPlane = GUIImage::Create("Textures/T100x50", -1, {1, 2}, {1, 1}, false);
    EXPECT_FALSE(onPlane->isAddictedToCamera());
    // The GUI plane spans world x and z: the second coordinate, 2, becomes z, and the height for
    // layer -1 is 28.
    EXPECT_EQ(onPlane->sceneObject()->transform().Position(), Vec3(1, 28, 2));
    // The z angle of the world rotation; x and y stay (the camera's, here).
    Vec3 camera = Camera::Main()->transform().EulerAngles();
    onCamera->rotation(30);
    EXPECT_NEAR(onCamera->rotation(), 30, 1e-3);
    EXPECT_NEAR(onCamera->sceneObject()->transform().EulerAngles().x, camera.x, 1e-3);
    EXPECT_NEAR(onCamera->sceneObject()->transform().EulerAngles().y, camera.y, 1e-3);
}

TEST_F(GUI, ColourAndClickabilityFollowTheQuad) {
    auto img = GUIImage::Create("Textures/T100x50", -1, {0, 0}, {1, 1}, false);
    EXPECT_FALSE(img->isClickable());
    img->color({1, 0, 0, 0.5f});
    EXPECT_EQ(img->color(), Color(1, 0, 0, 0.5f));
    auto text = GUIText::Create("hi", -1, {0, 0}, {0.2f, 0.2f}, GUIText::FontName::Font3, false, 4, false);
    EXPECT_FALSE(text->isClickable());  // no collider: reads false, writes ignored
    text->isClickable(true);
    EXPECT_FALSE(text->isClickable());
    // Buttons are clickable from the start, while the plain image above has to be switched on.
    auto button = GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, false);
    EXPECT_TRUE(button->isClickable());
    EXPECT_NE(button->sceneObject()->Name().find("GUIButton"), std::string::npos);
}

TEST_F(GUI, TextsTranslateRemapAndTakeTheLanguageFont) {
    // The two texts differ only in the last argument, which turns translation on. They look alike
    // at first because the English entry for this key is the key itself.
    auto plain = GUIText::Create("New record", -1, {0, 0}, {0.2f, 0.2f}, GUIText::FontName::Font1, true, 4, false);
    auto keyed = GUIText::Create("New record", -1, {0, 0}, {0.2f, 0.2f}, GUIText::FontName::Font1, true, 4, true);
    EXPECT_EQ(plain->text(), "New record");
    EXPECT_EQ(keyed->text(), "New record");
    EXPECT_EQ(keyed->anchor(), 4);
    auto tm = keyed->sceneObject()->GetComponent<TextMesh>();
    ASSERT_TRUE(tm->font);
    EXPECT_EQ(tm->font, ResourcesController::Load<Font>("Fonts/TextFontEnglish"));
    EXPECT_EQ(tm->font->path, "Fonts/TextFontEnglish");  // not the path of the file naming it
    EXPECT_EQ(keyed->texture()->path, "Fonts/Textures/TextFont7");

    // A new table: the translatable text is translated anew, the other keeps its characters.
    TranslationsController::Parse("English\u263AFrench\u263BNew record\u263ABest of all\u263ARecord");
    GUIController::OnLanguageChange();
    EXPECT_EQ(keyed->text(), "Best of all");
    EXPECT_EQ(plain->text(), "New record");
    // The key is kept apart from the characters shown, so the next language change translates "New
    // record" again and not "Best of all".
    EXPECT_EQ(keyed->translatingText, "New record");
    // A new text on a translating object is looked up as a key at once. With no row for it, the
    // lookup falls back to the row named "null", and failing that to the word "null" itself.
    keyed->text("untranslated key");
    EXPECT_EQ(keyed->text(), "null");  // no "null" row in that table
    EXPECT_TRUE(Logged("Haven't translated: untranslated key"));
}

TEST_F(GUI, AlphaQuadsComeFromTheirOwnPool) {
    auto cheap = GUIImageAlpha::Create("Textures/T100x50", -1, {0, 0}, {1, 1}, false, false);
    auto expensive = GUIImageAlpha::Create("Textures/T100x50", -1, {0, 0}, {1, 1}, false, true);
    // rfind with position 0 can match only at the start of the name, so this tests a prefix.
    EXPECT_EQ(cheap->sceneObject()->Name().rfind("GUIImageAlpha", 0), 0u);
    EXPECT_EQ(expensive->sceneObject()->Name().rfind("GUIImageAlphaExpensive", 0), 0u);
    EXPECT_FALSE(expensive->isClickable());
    // Keep the quad before Destroy, because the image gives up its own reference there and the
    // pool check below needs the object.
    Ref<Object> quad = expensive->sceneObject();
    expensive->Destroy();
    EXPECT_FALSE(quad->ActiveSelf());
    // The expensive quad is parked under the plain alpha key, at the back of that list.
    auto* parked = PullController::pull.Find("GUIImageAlphaUndestroyable");
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->back(), quad);
    auto alphaButton = GUIButtonAlpha::Create("Textures/Button", -1, {0, 0}, {-1, -1}, false);
    EXPECT_TRUE(alphaButton->isClickable());
    EXPECT_TRUE(GUIController::objectsDictionary.Contains(alphaButton->sceneObject()));
    auto anchoredAlpha = GUIButtonAlpha::Create("Textures/Button", 100.0f, 100.0f, {}, {}, -1, -1, -1, false);
    EXPECT_EQ(GUIController::objects.back(), anchoredAlpha);  // registered last
}

TEST_F(GUI, DestroyReturnsTheQuadAndUnregisters) {
    const size_t before = GUIController::objects.size();
    auto b = GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, true);
    auto t = GUIText::Create("x", -1, {0, 0}, {0.2f, 0.2f}, GUIText::FontName::Font0, true, 4, false);
    EXPECT_EQ(GUIController::objects.size(), before + 2);
    Ref<Object> quad = b->sceneObject();
    b->Destroy();
    t->Destroy();
    EXPECT_EQ(GUIController::objects.size(), before);
    EXPECT_FALSE(GUIController::objectsDictionary.Contains(quad));
    // A quad goes back to the pool non-static and at (0, -10, 0), so its next user does not
    // inherit the button's state or place.
    EXPECT_FALSE(quad->IsStatic());
    EXPECT_EQ(quad->transform().Position(), Vec3(0, -10, 0));
    EXPECT_FALSE(t->_sceneObject);
}

// ---------------------------------------------------------------- dispatch

TEST_F(GUI, APressRunsItsButtonAndEveryReleaseReachesAllButtons) {
    std::vector<std::string> calls;
    auto a = GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, true, [&] { calls.push_back("a.click"); },
                               [&] { calls.push_back("a.down"); }, [&] { calls.push_back("a.up"); },
                               [&] { calls.push_back("a.over"); });
    auto b = GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, true, {}, {}, [&] { calls.push_back("b.up"); },
                               [&] { calls.push_back("b.over"); });
    GUIController::OnOver(b->sceneObject());  // no press held
    EXPECT_TRUE(calls.empty());
    // The press reaches a alone and sets the held flag that OnOver looks at, which is why b.over
    // is recorded now and was not before. The release runs the up handlers of both buttons in the
    // order they were created, then later OnOver calls do nothing.
    GUIController::OnButtonDown(a->sceneObject());
    GUIController::OnOver(b->sceneObject());
    GUIController::OnButtonUp();
    GUIController::OnOver(b->sceneObject());  // released: nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"a.down", "b.over", "a.up", "b.up"}));
    calls.clear();
    // A click dispatched directly runs the click handler alone, without a press or a release.
    GUIController::OnClick(a->sceneObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"a.click"}));
}

TEST_F(GUI, DispatchFailuresAreLoggedWithTheObjectName) {
    auto b = GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, true,
                               [] { throw std::runtime_error("handler broke"); });
    // The exception does not leave the dispatcher: it is caught and logged as the object's name, "
    // Error " and the exception's message.
    GUIController::OnClick(b->sceneObject());
    EXPECT_TRUE(Logged(b->sceneObject()->Name() + " Error handler broke"));
    auto image = GUIImage::Create("Textures/Button", -1, {0, 0}, {-1, -1}, true);
    // An image is no button, so the dispatch fails and is logged, but the held flag has been set
    // by then.
    GUIController::OnButtonDown(image->sceneObject());
    EXPECT_TRUE(Logged(image->sceneObject()->Name() + " Error "));
    EXPECT_TRUE(GUIController::isButtonDown);  // stays as set
    // A new controller forgets every button.
    GUIController::Create();
    GUIController::OnClick(b->sceneObject());
    // The two errors are the handler that threw and the click on a button the new controller no
    // longer knows.
    EXPECT_EQ(LogCount(b->sceneObject()->Name() + " Error ", LogLevel::Error), 2);
}

TEST_F(GUI, AClickAnimationDelaysTheHandlerUntilItsPassEnds) {
    int clicks = 0;
    auto b = GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, true, [&] { ++clicks; });
    b->OnClickAnimation = "BtnStartOnButtonDown";  // four frames over 0.1 s
    // With an animation named, Click only starts the pass and leaves the handler to its end.
    b->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(b->animation->FPS, 4 / 0.1f);
    // At 40 frames per second a frame lasts 0.025 s, so each 0.03 s step moves one frame on. Three
    // steps reach the last frame, and the fourth ends the pass and runs the handler.
    for (int i = 0; i < 3; ++i) AnimationController::Update(0.03f);
    EXPECT_EQ(clicks, 0);
    AnimationController::Update(0.03f);
    EXPECT_EQ(clicks, 1);
    b->OnClickAnimation.clear();
    // Without an animation name the handler runs inside Click itself, so no update is needed.
    b->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(GUI, ATapReachesTheButtonUnderItThroughTheWholeChain) {
    auto& game = *GameController::instance;
    Vec2 onButton = ScreenOf(game.button->sceneObject());
    // Unlike the dispatch tests, which call GUIController directly, this queues a press and a
    // release in the engine's input, one frame each. The handler's effect shows both in the click
    // count, which the fixture resets before each test, and in the counter's text.
    Tap(onButton);
    Frames(1);
    EXPECT_EQ(GameController::clicks, 1);
    EXPECT_EQ(game.counter->text(), "1");
    // The background is not a click target; a tap on it changes nothing.
    Tap({100, 1800});
    Frames(1);
    EXPECT_EQ(GameController::clicks, 1);
    // The screen position form of the controller hits the same button.
    GUIController::OnClick(onButton);
    EXPECT_EQ(GameController::clicks, 2);
}

TEST_F(GUI, TheStandInScreenLooksRight) {
    RunSeconds(1.2);  // past the opening fade
    auto file = OutputPath("framework-standin.png");
    // The test proves only that a picture was written; how it looks is for a person to judge from
    // the file in test-output.
    ASSERT_TRUE(Automation::Capture(file));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(GUI, TheFrameworkAssetsLookRight) {
    // Every frame of every sequence, a letter tile and a line of text, on the GUI plane.
    RunSeconds(1.2);
    UpdateController::SetMainCamera();
    // A 14.4 m wide view on a 1080 x 1920 screen is 25.6 m high, so everything between -12.8 and
    // 12.8 is in the picture.
    CameraController::ResizeCamera(14.4f);
    CameraController::cameraPosition({0, 0});
    AnimationBox::LoadAnimations();
    // Ten rows 2.1 m apart run from 11 down to 11 - 9 * 2.1 = -7.9, which leaves the bottom at -11
    // free for the letter and the text. Four frames 3 m apart fill x from -4.5 to 4.5.
    float y = 11;
    for (const auto& seq : AnimationBox::animations_) {
        for (size_t i = 0; i < seq->textures->size(); ++i) {
            auto frame = GUIImageAlpha::Create(false);
            frame->texture((*seq->textures)[i]);
            frame->layer = -1;
            frame->sizeInMeters({2, 2});
            frame->positionInMeters({-4.5f + 3 * float(i), y});
        }
        y -= 2.1f;
    }
    // The letter is a bare object without a GUI wrapper, so it is placed in world axes: 28 is the
    // height of the GUI plane, and -11 goes to z.
    Ref<Object> letter = GamePullController::CreateLetter();
    letter->transform().SetPosition({-4.5f, 28, -11});
    letter->transform().SetLocalScale({2, 2, 1});
    auto line = GUIText::Create("Best 120  +4", -1, {2, -11}, {0.16f, 0.16f}, GUIText::FontName::Font0, true, 4, false);
    Frames(1);
    auto file = OutputPath("framework-gallery.png");
    ASSERT_TRUE(Automation::Capture(file));
}

}  // namespace
}  // namespace frameworktest
