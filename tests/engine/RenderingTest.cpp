// Drawing headless: a test scene rendered to PNG (look at test-output/*.png), capture
// rectangles and sizes, draw order, materials and their per-renderer instances, and
// where multisampling is spent.
#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/render/GlDevice.h"
#include "tests/engine/RenderSupport.h"

namespace enginetest {
namespace {

class Rendering : public RenderTest {};

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    auto be = [&](int o) { return int(h[o]) << 24 | int(h[o + 1]) << 16 | int(h[o + 2]) << 8 | int(h[o + 3]); };
    return {be(16), be(20)};
}

TEST_F(Rendering, ShowcaseSceneDrawsHeadlessToAPngOfTheScreenSize) {
    std::string err;
    ASSERT_TRUE(Scenes::LoadNow("Showcase", err)) << err;
    // A trail behind a dot that moves over the frames.
    auto mover = MakeSprite("Mover", "Sprites/Dot", {-2.4f, -2.6f, 0});
    mover->transform().SetLocalScale(Vec3(0.3f));
    mover->color = Color(0.9f, 0.3f, 0.5f, 1);
    auto trail = mover->object().AddComponent<TrailRenderer>();
    trail->SetMaterial(Assets::Load<Material>("Materials/Trail"));
    trail->time = 1;
    trail->startWidth = 0.25f;
    trail->endWidth = 0;
    trail->startColor = Color(0.9f, 0.3f, 0.5f, 1);
    for (int i = 0; i < 40; ++i) {
        float t = float(i) / 39.0f;
        mover->transform().SetPosition({-2.4f + 4.8f * t, -2.6f + 0.35f * std::sin(t * 9.42f), 0});
        Frames(1);
    }
    EXPECT_GT(trail->PositionCount(), 10);
    auto sparks = FindObjectByName("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_EQ(sparks->ParticleCount(), 40);
    std::string file = OutputPath("showcase.png");
    std::filesystem::remove(file);
    ASSERT_TRUE(Automation::Capture(file));
    EXPECT_EQ(PngSize(file), std::make_pair(1080, 1920));
    // Writing again replaces the file.
    ASSERT_TRUE(Automation::Capture(file));
    EXPECT_EQ(PngSize(file), std::make_pair(1080, 1920));
    EXPECT_GT(Render::LastDrawCalls(), 5);
}

TEST_F(Rendering, CaptureRectanglesUseALowerLeftOrigin) {
    struct Case {
        int w, h;
        float from, to;
        RectInt band;
    } cases[] = {
        {1080, 1920, 0.3f, 0.7f, {0, 576, 1080, 768}},
        {1080, 1920, 0.0f, 1.0f, {0, 0, 1080, 1920}},
        {720, 1280, 0.3f, 0.7f, {0, 384, 720, 512}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(ScreenCapture::Band(c.from, c.to), c.band);
    }
    Screen::SetSize(1080, 1920);
    auto cam = MakeOrthoCamera(5);
    cam->backgroundColor = Color::Black();
    // A white box over the upper half only.
    auto box = MakeSprite("Box", "Sprites/Panel", {0, 2.5f, 0});
    box->transform().SetLocalScale({10, 10, 1});
    box->sprite = Sprite::Create(Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    box->transform().SetLocalScale({6, 5, 1});
    Frames(1);
    Image band;
    ASSERT_TRUE(ScreenCapture::ReadPixels(ScreenCapture::Band(0.3f, 0.7f), band));
    EXPECT_EQ(band.width, 1080);
    EXPECT_EQ(band.height, 768);
    EXPECT_EQ(band.Get(540, 10).r, 0);     // low rows: below the middle, black
    EXPECT_EQ(band.Get(540, 760).r, 255);  // high rows: the white box
    std::string err;
    ASSERT_TRUE(ScreenCapture::WritePng(band, OutputPath("band.png"), &err)) << err;
    EXPECT_EQ(PngSize(OutputPath("band.png")), std::make_pair(1080, 768));
    // Failures are reported, not hidden.
    EXPECT_FALSE(ScreenCapture::ReadPixels({0, 1900, 1080, 40}, band, &err));
    EXPECT_FALSE(ScreenCapture::WritePng(band, "/nonexistent-dir/x.png", &err));
    EXPECT_FALSE(ScreenCapture::WritePngToDataFolder(band, "../escape.png", &err));
}

TEST_F(Rendering, EqualDepthSpritesDrawInCreationOrderAndSortingOrderWins) {
    MakeOrthoCamera(5);
    auto white = Sprite::Create(Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    auto make = [&](const char* n, Color c, int order) {
        auto s = MakeSprite(n, "Sprites/Dot", {0, 0, 0});
        s->sprite = white;
        s->color = c;
        s->sortingOrder = order;
        return s;
    };
    make("Red", Color::Red(), 0);
    auto green = make("Green", Color::Green(), 0);
    Frames(1);
    Image px;
    ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
    EXPECT_EQ(px.Get(0, 0), (Color32{0, 255, 0, 255}));  // created last, on top
    auto blue = make("Blue", Color::Blue(), -1);
    Frames(1);
    ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
    EXPECT_EQ(px.Get(0, 0), (Color32{0, 255, 0, 255}));  // lower sorting order goes under
    green->sortingOrder = -2;
    Frames(1);
    ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
    EXPECT_EQ(px.Get(0, 0), (Color32{255, 0, 0, 255}));
    // Farther away draws first, whatever the creation order.
    auto near = make("Near", Color::White(), 0);
    near->transform().SetPosition({0, 0, -1});
    auto far = make("Far", Color::Black(), 0);
    far->transform().SetPosition({0, 0, 1});
    Frames(1);
    ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
    EXPECT_EQ(px.Get(0, 0), (Color32{255, 255, 255, 255}));
    (void)blue;
}

TEST_F(Rendering, MaterialInstancesArePerRendererAndSharedAssetsRecolourEveryUser) {
    auto shared = Assets::Load<Material>("Materials/LitRed");
    ASSERT_TRUE(shared);
    Color original = shared->color();
    Ref<Object> a = Object::Create("A"), b = Object::Create("B");
    auto ra = a->AddComponent<MeshRenderer>(), rb = b->AddComponent<MeshRenderer>();
    ra->SetMaterial(shared);
    rb->SetMaterial(shared);
    ra->material()->SetColor(Color::Green());
    EXPECT_EQ(ra->CurrentMaterial()->color(), Color::Green());
    EXPECT_EQ(rb->CurrentMaterial()->color(), original);
    EXPECT_EQ(shared->color(), original);
    shared->SetColor(Color::Blue());
    EXPECT_EQ(rb->CurrentMaterial()->color(), Color::Blue());
    EXPECT_EQ(ra->CurrentMaterial()->color(), Color::Green());
    // A clone keeps the look of the instance but gets one of its own.
    Ref<Object> c = Instantiate(*a);
    auto rc = c->GetComponent<MeshRenderer>();
    EXPECT_EQ(rc->CurrentMaterial()->color(), Color::Green());
    rc->material()->SetColor(Color::White());
    EXPECT_EQ(ra->CurrentMaterial()->color(), Color::Green());
    // The shared asset keeps its change for the rest of the run.
    EXPECT_EQ(Assets::Load<Material>("Materials/LitRed")->color(), Color::Blue());
    shared->SetColor(original);
    // Properties follow the shader.
    EXPECT_TRUE(shared->HasProperty("_Color"));
    EXPECT_FALSE(Material::Create("Unlit/Texture")->HasProperty("_Color"));
    EXPECT_TRUE(Assets::Load<Material>("Materials/Trail")->HasProperty("_TintColor"));
    auto lit = Material::Create("Lit");
    lit->SetColor("_EmissionColor", Color::Red());
    EXPECT_EQ(lit->Emission(), Color::Clear());
    lit->EnableKeyword("_EMISSION");
    EXPECT_EQ(lit->Emission(), Color::Red());
}

// Multisampling is spent where geometry has edges: a frame of sprites draws
// single-sampled, one with a mesh, a line or a trail uses the samples asked for.
TEST_F(Rendering, OnlyFramesWithGeometryAreMultisampled) {
    MakeOrthoCamera(5);
    MakeSprite("Dot", "Sprites/Dot", {0, 0, 0});
    Quality::SetAntiAliasing(4);
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(gl::FrameSamples(), 0);
    Ref<Object> line = Object::Create("Line");
    auto lr = line->AddComponent<LineRenderer>();
    lr->SetPositions({{-2, -2, 0}, {2, 2, 0}});
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(gl::FrameSamples(), std::min(4, gl::MaxSamples()));
    Image px;
    ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
    EXPECT_EQ(px.Get(0, 0).r, 255);
    Destroy(line);
    Frames(1);
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(gl::FrameSamples(), 0);
    EXPECT_EQ(Settings().antiAliasing, 4);  // the setting itself is left as it was
}

// On a CPU rasteriser the default sample count draws geometry single-sampled; a count a
// game sets is kept, and the engine-wide reset of a new owner brings the default back.
TEST_F(Rendering, SoftwareRasterisersDrawTheDefaultSingleSampledUntilAGameChoosesACount) {
    MakeOrthoCamera(5);
    Ref<Object> line = Object::Create("Line");
    line->AddComponent<LineRenderer>()->SetPositions({{-2, -2, 0}, {2, 2, 0}});
    ResetEngineWideSettings();
    ASSERT_TRUE(Render::DrawNow());
    if (!gl::SoftwareRenderer()) GTEST_SKIP() << "drawing on a GPU: the default of 4 samples holds";
    EXPECT_EQ(gl::FrameSamples(), 0);
    EXPECT_EQ(Quality::EffectiveAntiAliasing(), 0);
    EXPECT_EQ(Settings().antiAliasing, 4);  // the report shows the setting as it is
    for (int aa : {4, 0, 4}) {
        Quality::SetAntiAliasing(aa);
        ASSERT_TRUE(Render::DrawNow());
        EXPECT_EQ(gl::FrameSamples(), std::min(aa, gl::MaxSamples())) << aa;
    }
    ResetEngineWideSettings();
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(gl::FrameSamples(), 0);
    Image px;
    ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
    EXPECT_EQ(px.Get(0, 0).r, 255);  // the line is drawn all the same
}

// A cut-out over an opaque texture draws without its test; once the texture, wholly or a
// rectangle of it, turns see-through the test is back.
TEST_F(Rendering, CutOutMeshesCutAgainWhenTheirTextureStopsBeingOpaque) {
    auto cam = MakeOrthoCamera(5);
    cam->backgroundColor = Color::Black();
    auto tex = Texture::Create(4, 4, Color::Red());
    tex->filter = FilterMode::Point;
    auto mat = Material::Create("Unlit/Cutout");
    mat->mainTexture = tex;
    mat->cullBack = false;
    Ref<Object> quad = Object::Create("Quad");
    quad->transform().SetLocalScale(Vec3(8));
    auto mr = quad->AddComponent<MeshRenderer>();
    mr->mesh = Mesh::Primitive(PrimitiveType::Quad);
    mr->SetMaterial(mat);
    auto centre = [] {
        Image px;
        EXPECT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
        return px.Get(0, 0);
    };
    auto fill = [&](uint8_t alpha) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, {255, 0, 0, alpha});
    };
    const Color32 red{255, 0, 0, 255}, black{0, 0, 0, 255};
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(centre(), red);
    fill(0);
    tex->Apply();
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(centre(), black);
    fill(255);
    tex->Apply();
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(centre(), red);
    fill(0);
    tex->ApplyRect(0, 0, 4, 4);  // sent as a changed rectangle
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(centre(), black);
    // An opaque texture under a colour below the cut-off still cuts.
    fill(255);
    tex->Apply();
    mat->SetColor(Color(1, 1, 1, 0.4f));
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(centre(), black);
}

TEST_F(Rendering, AntiAliasingKeepsTheValueAskedForAndRebuildsTheBuffer) {
    MakeOrthoCamera(5);
    MakeSprite("Dot", "Sprites/Dot", {0, 0, 0});
    for (int aa : {0, 2, 4, 8}) {
        Quality::SetAntiAliasing(aa);
        Frames(1);
        Image px;
        ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
        EXPECT_EQ(px.Get(0, 0).r, 255);
        EXPECT_EQ(Settings().antiAliasing, aa);
        EXPECT_LE(Quality::EffectiveAntiAliasing(), aa);
    }
}

}  // namespace
}  // namespace enginetest
