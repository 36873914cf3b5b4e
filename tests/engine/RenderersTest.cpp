// Meshes, particles, lines, trails and 3D texts through their public API.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/render/Ribbon.h"
#include "tests/engine/RenderSupport.h"

namespace enginetest {
namespace {

class Renderers : public RenderTest {};

TEST_F(Renderers, CubeHasFourVerticesPerFaceAndCombiningKeepsExactNormals) {
    const auto& cube = Mesh::Primitive(PrimitiveType::Cube);
    EXPECT_EQ(cube->VertexCount(), 24);
    EXPECT_EQ(cube->TriangleCount(), 12);
    EXPECT_EQ(cube->GetBounds().Size(), Vec3(1));
    // Every triangle faces outwards: cross(b - a, c - a) along its vertices' normal.
    const auto& v = cube->Vertices();
    const auto& t = cube->Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        Vec3 f = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(glm::dot(f, cube->Normals()[t[i]]), 0) << i;
    }
    for (PrimitiveType p : {PrimitiveType::Quad, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                            PrimitiveType::Tetraeder}) {
        auto m = Mesh::Primitive(p);
        EXPECT_GT(m->TriangleCount(), 0) << PrimitiveName(p);
        EXPECT_EQ(m->Normals().size(), m->Vertices().size()) << PrimitiveName(p);
    }
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Capsule)->GetBounds().Size().y, 2.0f);
    // Two blocks face to face: 48 vertices and 24 triangles, the new one last, and the
    // axis-aligned normals stay exactly -1, 0 or 1.
    auto merged = CombineMeshes({{cube, TRS(Vec3(0), Quat(1, 0, 0, 0), Vec3(1))}, {cube, TRS({0, 1, 0}, Quat(1, 0, 0, 0), Vec3(1))}});
    EXPECT_EQ(merged->VertexCount(), 48);
    EXPECT_EQ(merged->TriangleCount(), 24);
    EXPECT_EQ(merged->Vertices()[24], cube->Vertices()[0] + Vec3(0, 1, 0));
    EXPECT_EQ(merged->Triangles()[36], cube->Triangles()[0] + 24);
    for (const auto& n : merged->Normals())
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(n[k] == 0 || n[k] == 1 || n[k] == -1);
    EXPECT_EQ(merged->GetBounds().Min(), Vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(merged->GetBounds().Max(), Vec3(0.5f, 1.5f, 0.5f));
}

TEST_F(Renderers, MeshEditingSetsArraysInOrderAndRefusesBadTriangles) {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    m->SetNormals(std::vector<Vec3>(4, Vec3(0, 0, -1)));
    m->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_TRUE(m->SetTriangles({0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(m->GetBounds().Max(), Vec3(1, 1, 0));
    EXPECT_FALSE(m->SetTriangles({0, 1}));
    EXPECT_FALSE(m->SetTriangles({0, 1, 4}));
    EXPECT_EQ(m->TriangleCount(), 2);  // unchanged
    m->Clear();
    EXPECT_EQ(m->VertexCount(), 0);
    EXPECT_EQ(m->TriangleCount(), 0);
    // Mesh files: normals computed when left out; bad files are refused.
    auto prism = LoadMesh("Meshes/Prism");
    ASSERT_TRUE(prism);
    EXPECT_EQ(prism->TriangleCount(), 8);
    EXPECT_EQ(prism->Normals().size(), 6u);
    // A broken file, written here so that the test data itself validates clean.
    const std::string data = Assets::DataDir();
    const auto broken = std::filesystem::temp_directory_path() / ("arcade-mesh-" + std::to_string(::getpid()));
    std::filesystem::create_directories(broken / "resources/Meshes");
    std::ofstream(broken / "resources/Meshes/Broken.mesh")
        << R"({"positions": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 7]})";
    Assets::SetDataDir(broken.string());
    EXPECT_FALSE(LoadMesh("Meshes/Broken"));
    Assets::SetDataDir(data);
    std::filesystem::remove_all(broken);
    EXPECT_EQ(LoadMesh("Primitives/Cube"), Mesh::Primitive(PrimitiveType::Cube));
}

TEST_F(Renderers, ParticlesPlayOnActivationEmitAndReportAliveWithChildren) {
    Ref<Object> root = Object::Create("Fx");
    root->SetActive(false);
    auto ps = root->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->bursts = {{0, 5}};
    ps->looping = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.4f;
    Ref<Object> child = Object::Create("Sub", root);
    auto sub = child->AddComponent<ParticleSystem>();
    sub->playOnAwake = false;
    sub->rateOverTime = 0;
    sub->startLifetime = 2;
    root->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FALSE(sub->IsPlaying());
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Emit(70);
    EXPECT_EQ(ps->ParticleCount(), 75);
    sub->Emit(3);
    Frames(40);  // past the emitter's duration and lifetime
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive(false));
    EXPECT_TRUE(ps->IsAlive());  // the child's particles live on
    Frames(90);
    EXPECT_FALSE(ps->IsAlive());
    // Inactive objects do not simulate; start values are readable and writable.
    ps->Play();
    ps->startSpeed *= 0.5f;
    ps->startColor = Color::Red();
    ps->Emit(2);
    root->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    Frames(5);
    EXPECT_FALSE(ps->IsPlaying());
    ps->bursts.clear();
    root->SetActive(true);  // plays again on activation
    EXPECT_TRUE(ps->IsPlaying());
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(Renderers, WorldSpaceParticlesStayBehindAMovingEmitter) {
    auto make = [](SimulationSpace space) {
        Ref<Object> o = Object::Create("Fx");
        auto ps = o->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startSpeed = 0;
        ps->startLifetime = 5;
        ps->simulationSpace = space;
        ps->shape = ParticleShape::Circle;
        ps->shapeRadius = 0;
        ps->Emit(1);
        o->transform().SetPosition({10, 0, 0});
        return ps;
    };
    auto local = make(SimulationSpace::Local);
    auto world = make(SimulationSpace::World);
    Frames(1);
    EXPECT_NEAR(local->WorldBounds().center.x, 10, 0.05f);
    EXPECT_LT(world->WorldBounds().Min().x, 0.5f);  // the particle stayed at the origin
}

TEST_F(Renderers, LinesTrailsAndTexts) {
    Ref<Object> o = Object::Create("Line");
    auto line = o->AddComponent<LineRenderer>();
    line->SetPositionCount(101);
    for (int i = 0; i <= 100; ++i) line->SetPosition(i, {std::cos(i * 0.0628f), std::sin(i * 0.0628f), 0});
    EXPECT_EQ(line->PositionCount(), 101);
    EXPECT_THROW(line->SetPosition(101, {}), std::out_of_range);
    EXPECT_THROW(line->GetPosition(-1), std::out_of_range);
    line->startWidth = line->endWidth = 0.1f;
    EXPECT_NEAR(line->WorldBounds().Size().x, 2.1f, 0.01f);
    line->useWorldSpace = false;
    o->transform().SetPosition({5, 0, 0});
    EXPECT_NEAR(line->WorldBounds().center.x, 5, 0.01f);

    Ref<Object> mover = Object::Create("Mover");
    auto trail = mover->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.01f;
    for (int i = 0; i < 10; ++i) {
        mover->transform().SetPosition({i * 0.1f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(trail->PositionCount(), 10);
    Frames(40);  // older than the trail's time
    EXPECT_EQ(trail->PositionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);

    Ref<Object> t = Object::Create("Score");
    auto text = t->AddComponent<TextMesh>();
    text->font = Assets::Load<Font>("Fonts/TextFontEnglish");
    ASSERT_TRUE(text->font);
    text->text = "+10";
    text->anchor = TextAnchor::MiddleCenter;
    EXPECT_EQ(text->EngineShownText(), "+10");
    EXPECT_EQ(text->Geometry().vertices.size(), 18u);
    Bounds b = text->LocalBounds();
    EXPECT_NEAR(b.center.x, 0, 0.01f);
    EXPECT_NEAR(b.center.y, 0, 0.05f);
    // The glyph size follows the object's scale.
    float w = text->WorldBounds().Size().x;
    t->transform().SetLocalScale(Vec3(0.2f));
    EXPECT_NEAR(text->WorldBounds().Size().x, w * 0.2f, 1e-3f);
    // The font's atlas is the texture a material names as "Fonts/Textures/TextFont7".
    EXPECT_EQ(Assets::Load<Texture>("Fonts/Textures/TextFont7"), text->font->Atlas(text->font->BitmapSize()));
}

// A ring drawn as an open strip that ends on its first point has no notch at the seam: the
// closing joint is mitred like every other one.
TEST_F(Renderers, AStripEndingOnItsFirstPointIsClosedAtTheSeam) {
    auto square = [](bool repeatFirst) {
        std::vector<RibbonPoint> pts;
        for (Vec3 p : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)}) pts.push_back({p, 0.2f, Color::White()});
        if (repeatFirst) pts.push_back(pts.front());
        std::vector<Vertex2D> v;
        BuildRibbon(pts, false, true, Vec3(0), Vec3(0, 0, 1), v);
        return v;
    };
    std::vector<Vertex2D> open = square(false), closed = square(true);
    ASSERT_EQ(open.size(), 18u);  // three segments, the fourth side missing
    ASSERT_EQ(closed.size(), 24u);
    // Each corner's two vertices are shared by the segments meeting there, the first corner too.
    const Vertex2D &firstA0 = closed[0], &lastB0 = closed[18 + 1];
    EXPECT_NEAR(glm::distance(firstA0.position, lastB0.position), 0, 1e-5f);
    EXPECT_NEAR(std::abs(firstA0.position.x), 0.1f, 1e-4f);
    EXPECT_NEAR(std::abs(firstA0.position.y), 0.1f, 1e-4f);
}

TEST_F(Renderers, SpritesFromShapesAtlasesAndIcons) {
    auto atlas = Assets::Load<SpriteAtlas>("Sprites/Ui");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"music-on-128", "play", "sound-off-128", "sound-on-128", "triangle"}));
    auto on = LoadSprite("Sprites/Ui/sound-on-128");
    ASSERT_TRUE(on);
    EXPECT_EQ(on->name, "sound-on-128");
    EXPECT_EQ(on->texture, atlas->texture);
    EXPECT_EQ(on->rect.width, 128);
    // The sheet holds every sprite and ends one padding (2) past the furthest one.
    float right = 0, top = 0;
    for (const auto& s : atlas->sprites) {
        right = std::max(right, s->rect.x + s->rect.width);
        top = std::max(top, s->rect.y + s->rect.height);
    }
    EXPECT_EQ(atlas->texture->Width(), int(right) + 2);
    EXPECT_EQ(atlas->texture->Height(), int(top) + 2);
    EXPECT_FALSE(LoadSprite("Sprites/Ui/nothing"));
    EXPECT_FALSE(LoadSprite("../Sprites/Dot"));  // paths cannot leave the store
    // The icon glyph is drawn: opaque white pixels inside the blue circle.
    int white = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            Color32 c = on->texture->GetPixel(int(on->rect.x) + x, int(on->rect.y) + y);
            white += c.r > 240 && c.g > 240 && c.b > 240 && c.a > 240;
        }
    EXPECT_GT(white, 300);
    auto dot = LoadSprite("Sprites/Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->texture->GetPixel(64, 64).a, 255);
    EXPECT_EQ(dot->texture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(dot->texture->Width(), 128);
}

// Shape pictures are drawn when first needed (a headless run that draws nothing never
// draws them) and let go after their upload, since they can be drawn again.
TEST_F(Renderers, ShapePicturesAreDrawnWhenNeededAndLetGoAfterUpload) {
    auto dot = LoadSprite("Sprites/Dot");
    ASSERT_TRUE(dot);
    const auto tex = dot->texture;
    EXPECT_EQ(tex->Width(), 128);
    EXPECT_EQ(tex->Height(), 128);
    EXPECT_FALSE(tex->PixelsInMemory());
    auto atlas = Assets::Load<SpriteAtlas>("Sprites/Ui");
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->texture->PixelsInMemory());
    EXPECT_EQ(atlas->GetSprite("sound-on-128")->rect.width, 128);
    // A read draws it; let go, it is drawn again to the same pixels.
    const Image first = tex->Pixels();
    EXPECT_TRUE(tex->PixelsInMemory());
    EXPECT_EQ(first.Get(64, 64).a, 255);
    tex->ReleasePixels();
    EXPECT_FALSE(tex->PixelsInMemory());
    EXPECT_EQ(tex->Pixels().pixels, first.pixels);
    // Drawn on screen: uploaded, then let go; the screen shows it all the same.
    MakeOrthoCamera(5);
    MakeSprite("Dot", "Sprites/Dot", {0, 0, 0});
    Frames(1);
    Image px;
    ASSERT_TRUE(ScreenCapture::ReadPixels({540, 960, 1, 1}, px));
    EXPECT_EQ(px.Get(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_FALSE(tex->PixelsInMemory());
    // A write makes it an ordinary texture, which keeps its pixels.
    tex->SetPixel(0, 0, {1, 2, 3, 4});
    tex->ReleasePixels();
    EXPECT_TRUE(tex->PixelsInMemory());
    EXPECT_EQ(tex->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(tex->GetPixel(64, 64).a, 255);
    // A description that cannot be drawn still fails its load, alone or in an atlas.
    const std::string data = Assets::DataDir();
    const auto broken = std::filesystem::temp_directory_path() / ("arcade-shape-" + std::to_string(::getpid()));
    std::filesystem::create_directories(broken / "resources/Sprites");
    std::ofstream(broken / "resources/Sprites/Bad.shape") << R"({"size": 0})";
    std::ofstream(broken / "resources/Sprites/Bad.atlas")
        << R"({"sprites": {"fine": {"size": 8}, "bad": {"size": 8, "shapes": [{"type": "blob"}]}}})";
    Assets::SetDataDir(broken.string());
    EXPECT_FALSE(LoadSprite("Sprites/Bad"));
    EXPECT_FALSE(Assets::Load<SpriteAtlas>("Sprites/Bad"));
    Assets::SetDataDir(data);
    std::filesystem::remove_all(broken);
}

}  // namespace
}  // namespace enginetest
