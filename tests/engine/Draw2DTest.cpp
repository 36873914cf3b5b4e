// The 2D drawing service and text layout that the canvas UI builds on, and the
// window's mapping of pointer positions to the logical screen.
#include "engine/render/GlDevice.h"
#include "engine/render/Window.h"
#include "tests/engine/RenderSupport.h"

namespace enginetest {
namespace {

class Drawing2D : public RenderTest {
protected:
    void TearDown() override {
        for (int id : painters) Draw2D::RemovePainter(id);
        RenderTest::TearDown();
    }
    Color32 Pixel(int x, int y) {
        Image px;
        EXPECT_TRUE(ScreenCapture::ReadPixels({x, y, 1, 1}, px));
        return px.Get(0, 0);
    }
    std::vector<int> painters;
};

TEST_F(Drawing2D, TextLayoutGivesSixVerticesPerCharacterAndNoneForLineBreaks) {
    TextStyle st;
    st.size = 40;
    auto g = LayoutText("Ab 1\n+2", st, {});
    EXPECT_EQ(g.characterCount, 6);  // A, b, space, 1, +, 2
    EXPECT_EQ(g.vertices.size(), 36u);
    EXPECT_EQ(g.lineCount, 2);
    // The space is an empty quad at the pen position.
    const Vertex2D* space = &g.vertices[12];
    EXPECT_EQ(space[0].position, space[2].position);
    // Quads run top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    const Vertex2D* a = &g.vertices[0];
    EXPECT_LT(a[0].position.x, a[1].position.x);
    EXPECT_GT(a[0].position.y, a[2].position.y);
    EXPECT_EQ(a[2].position, a[3].position);
    EXPECT_EQ(a[0].position, a[5].position);
    // The second line lies below the first.
    EXPECT_LT(g.vertices[24].position.y, g.vertices[0].position.y);
    auto& atlas = *g.texture;
    EXPECT_GT(atlas.Width(), 0);
}

TEST_F(Drawing2D, AnchorsPlaceTheBlockInTheBox) {
    TextStyle st;
    st.size = 32;
    Rect box{100, 200, 400, 300};
    struct Case {
        TextAnchor anchor;
        float fx, fy;  // where the block's matching point lies, as fractions of the box
    } cases[] = {{TextAnchor::UpperLeft, 0, 1},    {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                 {TextAnchor::LowerRight, 1, 0},   {TextAnchor::UpperCenter, 0.5f, 1},
                 {TextAnchor::MiddleLeft, 0, 0.5f}};
    for (const auto& c : cases) {
        st.anchor = c.anchor;
        st.alignment = AlignmentOf(c.anchor);
        auto g = LayoutText("Hello", st, box);
        int col = int(c.anchor) % 3, row = int(c.anchor) / 3;
        float px = g.extent.x + g.extent.width * (col * 0.5f);
        float py = g.extent.y + g.extent.height * (1 - row * 0.5f);
        EXPECT_NEAR(px, box.x + box.width * c.fx, 0.01f) << int(c.anchor);
        EXPECT_NEAR(py, box.y + box.height * c.fy, 0.01f) << int(c.anchor);
    }
    // Wrapping breaks at spaces to fit the width.
    st.anchor = TextAnchor::UpperLeft;
    st.wrap = true;
    auto g = LayoutText("one two three four five six", st, {0, 0, 150, 100});
    EXPECT_GT(g.lineCount, 1);
    EXPECT_LE(g.extent.width, 150.5f);
}

TEST_F(Drawing2D, OverlayPaintersDrawOnTopInScreenPixelsBySortKey) {
    auto cam = MakeOrthoCamera(5);
    cam->backgroundColor = Color::Black();
    painters.push_back(Draw2D::AddOverlayPainter(10, [](Draw2D::List& l) {
        // Added first with the higher key: drawn last.
        l.Rect(Texture::White(), {100, 100, 200, 200}, {0, 0, 1, 1}, Color::Blue(), 2);
        l.Rect(Texture::White(), {100, 100, 200, 200}, {0, 0, 1, 1}, Color::Red(), 1);
        l.Rect(Texture::White(), {0, 1800, 1080, 120}, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f), 0);
    }));
    Frames(1);
    EXPECT_EQ(Pixel(150, 150), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(50, 50), (Color32{0, 0, 0, 255}));
    Color32 half = Pixel(500, 1850);
    EXPECT_NEAR(half.r, 128, 2);
    // A later painter draws over an earlier one.
    painters.push_back(Draw2D::AddOverlayPainter(20, [](Draw2D::List& l) {
        l.Rect(Texture::White(), {140, 140, 20, 20}, {0, 0, 1, 1}, Color::Green(), -5);
    }));
    Frames(1);
    EXPECT_EQ(Pixel(150, 150), (Color32{0, 255, 0, 255}));
    // Text draws through the same lists.
    painters.push_back(Draw2D::AddOverlayPainter(30, [](Draw2D::List& l) {
        TextStyle st;
        st.size = 120;
        st.anchor = TextAnchor::MiddleCenter;
        st.alignment = TextAlignment::Center;
        st.color = Color::White();
        auto g = LayoutText("HH", st, {0, 600, 1080, 400});
        l.Triangles(g.texture, g.vertices, 0);
    }));
    Frames(1);
    Image band;
    ASSERT_TRUE(ScreenCapture::ReadPixels({0, 600, 1080, 400}, band));
    int lit = 0;
    for (int x = 0; x < band.width; ++x) lit += band.Get(x, 200).r > 200;
    EXPECT_GT(lit, 20);  // the strokes of two H's cross the middle row
    ScreenCapture::WritePng(band, OutputPath("overlay-text.png"));
}

// A layer whose every vertex is fully transparent changes no pixel, so it is not drawn at
// all; a faint one still is.
TEST_F(Drawing2D, FullyTransparentLayersAreLeftOutAndFaintOnesDrawn) {
    auto cam = MakeOrthoCamera(5);
    cam->backgroundColor = Color::Black();
    float alpha = 0;
    Draw2D::Blend blend = Draw2D::Blend::Alpha;
    painters.push_back(Draw2D::AddOverlayPainter(0, [&](Draw2D::List& l) {
        l.Rect(Texture::White(), {100, 100, 200, 200}, {0, 0, 1, 1}, Color::Red(), 0);
        l.Rect(Texture::White(), {0, 0, 1080, 1920}, {0, 0, 1, 1}, Color(1, 1, 1, alpha), 1, blend);
    }));
    Frames(1);
    for (Draw2D::Blend b : {Draw2D::Blend::Alpha, Draw2D::Blend::Additive}) {
        for (float a : {0.0f, 0.001f}) {  // 0.001 rounds to 0 of 255 as drawn
            blend = b;
            alpha = a;
            ASSERT_TRUE(Render::DrawNow());
            EXPECT_EQ(gl::FrameStats().triangles, 2) << a;  // the red square alone
            EXPECT_EQ(Pixel(150, 150), (Color32{255, 0, 0, 255}));
            EXPECT_EQ(Pixel(500, 500), (Color32{0, 0, 0, 255}));
        }
    }
    alpha = 0.5f;
    ASSERT_TRUE(Render::DrawNow());
    EXPECT_EQ(gl::FrameStats().triangles, 4);
    EXPECT_NEAR(Pixel(500, 500).r, 128, 2);  // half of white added to black
}

TEST_F(Drawing2D, TextLaidOutBeforeItsAtlasGrowsInTheSameFrameStaysRight) {
    // A font of its own, so that its atlas starts at its first size.
    auto font = Font::Open(Fonts::FindFile("DejaVuSans.ttf"), 64);
    ASSERT_TRUE(font);
    std::u32string many;
    for (char32_t c = 0xC0; c < 0x180; ++c) many.push_back(c);
    for (char32_t c = 0x391; c < 0x3CA; ++c) many.push_back(c);
    for (char32_t c = 0x410; c < 0x450; ++c) many.push_back(c);
    const Rect inkBox{0, 1400, 1080, 300};
    bool withMany = true;
    painters.push_back(Draw2D::AddOverlayPainter(0, [&](Draw2D::List& l) {
        l.Rect(Texture::White(), {0, 0, 1080, 1920}, {0, 0, 1, 1}, Color::Black(), -1);
        TextStyle st;
        st.font = font;
        st.size = 60;
        st.anchor = TextAnchor::MiddleCenter;
        st.alignment = TextAlignment::Center;
        auto ink = LayoutText("Ink", st, inkBox);
        l.Triangles(ink.texture, ink.vertices, 0);
        if (!withMany) return;
        // Far below the first text: its new glyphs make the shared atlas grow.
        st.anchor = TextAnchor::LowerLeft;
        st.wrap = true;
        auto g = LayoutText(many, st, {0, 0, 1080, 600});
        l.Triangles(g.texture, g.vertices, 0);
    }));
    const int before = font->Atlas(60)->Height();
    Frames(1);
    Image grownFrame, later;
    ASSERT_TRUE(ScreenCapture::ReadPixels({0, 1400, 1080, 300}, grownFrame));
    ASSERT_GT(font->Atlas(60)->Height() * font->Atlas(60)->Width(), before * before) << "the atlas did not grow";
    Frames(1);  // every glyph is in the atlas now: nothing grows
    ASSERT_TRUE(ScreenCapture::ReadPixels({0, 1400, 1080, 300}, later));
    withMany = false;
    Frames(1);  // the first text alone
    Image alone;
    ASSERT_TRUE(ScreenCapture::ReadPixels({0, 1400, 1080, 300}, alone));
    int lit = 0;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x) lit += alone.Get(x, y).r > 128;
    EXPECT_GT(lit, 300);  // the three letters are drawn
    EXPECT_TRUE(grownFrame.pixels == alone.pixels) << "the text drawn in the frame its atlas grew differs";
    EXPECT_TRUE(later.pixels == alone.pixels);
}

TEST_F(Drawing2D, ChangedRectanglesOfATextureReachTheScreen) {
    // A 4x4 texture stretched over the screen: each texel is 270x480 pixels.
    auto tex = Texture::Create(4, 4, Color::Black());
    tex->filter = FilterMode::Point;
    painters.push_back(Draw2D::AddOverlayPainter(0, [&](Draw2D::List& l) {
        l.Rect(tex, {0, 0, 1080, 1920}, {0, 0, 1, 1}, Color::White(), 0);
    }));
    auto at = [&](int tx, int ty) { return Pixel(tx * 270 + 135, ty * 480 + 240); };
    const Color32 black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
    Frames(1);
    EXPECT_EQ(at(0, 0), black);
    // Two rectangles changed between uploads are both sent; the texel between them too.
    tex->SetPixel(0, 0, {255, 0, 0, 255});
    tex->ApplyRect(0, 0, 1, 1);
    tex->SetPixel(2, 3, {0, 255, 0, 255});
    tex->ApplyRect(2, 3, 1, 1);
    Frames(1);
    EXPECT_EQ(at(0, 0), red);
    EXPECT_EQ(at(2, 3), green);
    EXPECT_EQ(at(1, 1), black);
    // A whole change after a rectangle sends everything.
    tex->SetPixel(3, 0, {0, 255, 0, 255});
    tex->ApplyRect(3, 0, 1, 1);
    tex->MutablePixels() = Image(4, 4, {255, 0, 0, 255});
    tex->Apply();
    Frames(1);
    EXPECT_EQ(at(1, 1), red);
    EXPECT_EQ(at(3, 0), red);
    // A new size is sent whole even when only a rectangle is marked.
    Image bigger(8, 8, {0, 255, 0, 255});
    tex->Replace(bigger);
    tex->SetPixel(0, 0, {0, 0, 0, 255});
    tex->ApplyRect(0, 0, 1, 1);
    Frames(1);
    EXPECT_EQ(at(3, 3), green);
    EXPECT_EQ(Pixel(60, 100), black);
}

// A text whose size changes every frame (a pulsing title) passes through many pixel sizes:
// the atlases that nothing holds any more are let go, the others stay as they were.
TEST_F(Drawing2D, GlyphAtlasesOfSizesNothingDrawsAreLetGo) {
    auto font = Font::Open(Fonts::FindFile("DejaVuSans.ttf"), 64);
    ASSERT_TRUE(font);
    font->GetGlyph(U'A', 64);
    const std::weak_ptr<Texture> own = font->Atlas(64);
    std::weak_ptr<Texture> passed;
    std::shared_ptr<Texture> kept;
    uint64_t passedGeneration = 0;
    Font::Glyph keptGlyph;
    for (int size = 100; size <= 110; ++size) {
        font->GetGlyph(U'A', size);
        if (size == 100) {
            passed = font->Atlas(100);
            passedGeneration = font->AtlasGeneration(100);
        }
        if (size == 101) {
            kept = font->Atlas(101);
            keptGlyph = font->GetGlyph(U'A', 101);
        }
        Frames(1);
    }
    EXPECT_TRUE(passed.expired()) << "an atlas that nothing holds is kept";
    EXPECT_EQ(font->Atlas(101), kept);
    const Font::Glyph& k = font->GetGlyph(U'A', 101);
    EXPECT_EQ(k.x, keptGlyph.x);
    EXPECT_EQ(k.y, keptGlyph.y);
    EXPECT_FALSE(own.expired());  // the font's own size stays
    // A size let go comes back whole, under a generation no layout has seen.
    const Font::Glyph& again = font->GetGlyph(U'A', 100);
    EXPECT_TRUE(again.present);
    EXPECT_GT(again.w, 0);
    EXPECT_NE(font->AtlasGeneration(100), passedGeneration);
}

// Glyph atlases are coverage textures: one byte per pixel, drawn as white with that alpha.
TEST_F(Drawing2D, ACoverageTextureDrawsWhiteWithItsAlphaAndTurnsOrdinaryWhenWritten) {
    auto tex = Texture::Coverage(4, 4, "coverage");
    tex->filter = FilterMode::Point;
    painters.push_back(Draw2D::AddOverlayPainter(0, [&](Draw2D::List& l) {
        l.Rect(Texture::White(), {0, 0, 1080, 1920}, {0, 0, 1, 1}, Color::Black(), -1);
        l.Rect(tex, {0, 0, 1080, 1920}, {0, 0, 1, 1}, Color::White(), 0);
    }));
    auto at = [&](int tx, int ty) { return Pixel(tx * 270 + 135, ty * 480 + 240); };
    const Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255};
    Texture::Plane& plane = tex->MutableCoverage();
    ASSERT_EQ(plane.alpha.size(), 16u);
    *plane.At(0, 0) = 255;
    *plane.At(1, 0) = 128;
    tex->Apply();
    Frames(1);
    EXPECT_EQ(at(0, 0), white);
    EXPECT_NEAR(at(1, 0).r, 128, 1);
    EXPECT_EQ(at(1, 0).r, at(1, 0).b);
    EXPECT_EQ(at(2, 2), black);
    // A rectangle changed after the upload reaches the screen; the RGBA form reads white.
    *tex->MutableCoverage().At(3, 3) = 255;
    tex->ApplyRect(3, 3, 1, 1);
    Frames(1);
    EXPECT_EQ(at(3, 3), white);
    EXPECT_EQ(at(0, 0), white);
    EXPECT_EQ(tex->GetPixel(1, 0), (Color32{255, 255, 255, 128}));
    // A new plane of another size is sent whole.
    Texture::Plane bigger;
    bigger.width = bigger.height = 8;
    bigger.alpha.assign(64, 255);
    tex->ReplaceCoverage(bigger);
    Frames(1);
    EXPECT_EQ(at(2, 2), white);
    // Written as RGBA, it becomes an ordinary texture and shows its colours.
    tex->SetPixel(0, 0, {255, 0, 0, 255});
    tex->Apply();
    EXPECT_FALSE(tex->IsCoverage());
    Frames(1);
    EXPECT_EQ(Pixel(60, 100), red);
    EXPECT_EQ(at(2, 2), white);
}

TEST_F(Drawing2D, CameraPaintersDrawThroughTheirCamera) {
    auto cam = MakeOrthoCamera(5);
    cam->backgroundColor = Color::Black();
    painters.push_back(Draw2D::AddCameraPainter(0, [](const Camera& c, Draw2D::List& l) {
        // One unit square at the world origin.
        l.Rect(Texture::White(), {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, Color::Yellow(), 0);
        (void)c;
    }));
    Frames(1);
    Color32 c = Pixel(540, 960);
    EXPECT_EQ(c.r, 255);
    EXPECT_GT(c.g, 200);
    // One unit is 192 pixels on this screen: 0.6 units right is outside.
    EXPECT_EQ(Pixel(540 + 115, 960), (Color32{0, 0, 0, 255}));
}

TEST_F(Drawing2D, WindowPointsMapToLogicalPixelsThroughTheLetterbox) {
    // A 1080x1920 screen shown in a 1000x1000 window: the picture is 563x1000, centred.
    Vec4 pic = Window::PictureRect(1000, 1000);
    EXPECT_EQ(pic, Vec4(218, 0, 563, 1000));
    struct Case {
        Vec2 window, size, drawable, logical;
        bool inside;
    } cases[] = {
        {{500, 500}, {1000, 1000}, {1000, 1000}, {540, 960}, true},
        {{218, 1000}, {1000, 1000}, {1000, 1000}, {0, 0}, true},
        {{781, 0}, {1000, 1000}, {1000, 1000}, {1080, 1920}, true},
        {{100, 500}, {1000, 1000}, {1000, 1000}, {0, 960}, false},  // on the bar: clamped
        {{250, 125}, {500, 500}, {1000, 1000}, {540, 1440}, true},  // high-DPI drawable
        {{270, 480}, {540, 960}, {540, 960}, {540, 960}, true},     // exact half size
    };
    for (const auto& c : cases) {
        bool inside = false;
        Vec2 l = Window::MapToLogical(c.window, c.size, c.drawable, &inside);
        EXPECT_NEAR(l.x, c.logical.x, 2.5f) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(l.y, c.logical.y, 2.5f) << c.window.x << "," << c.window.y;
        EXPECT_EQ(inside, c.inside) << c.window.x << "," << c.window.y;
    }
}

}  // namespace
}  // namespace enginetest
