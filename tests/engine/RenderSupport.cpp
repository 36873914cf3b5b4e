/*
 * Runs each test against a headless engine with a known screen size, and builds the camera and
 * sprite objects a test then draws.
 */
#include "tests/engine/RenderSupport.h"

#include <filesystem>

namespace enginetest {

void RenderTest::SetUp() {
    EngineTest::SetUp();
    Screen::SetSize(1080, 1920);
    EngineOptions o;
    o.headless = true;
    std::string err;
    // A failure here leaves SetUp at once and the test body is skipped, though TearDown still
    // runs.
    ASSERT_TRUE(InstallEngine(o, &err)) << err;
    Assets::ClearCache();
    Automation::SetDrawEveryFrame(false);
}

void RenderTest::TearDown() {
    EngineTest::TearDown();
    // Screen size and anti-aliasing are set through static calls, so a test's changes could
    // otherwise reach the next one.
    Screen::SetSize(1080, 1920);
    Quality::SetAntiAliasing(4);
}

Ref<Camera> RenderTest::MakeOrthoCamera(float size, Vec3 position) {
    Ref<Object> o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(position);
    auto cam = o->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = size;
    return cam;
}

Ref<SpriteRenderer> RenderTest::MakeSprite(const std::string& name, const std::string& sprite, Vec3 position,
                                           Ref<Object> parent) {
    Ref<Object> o = Object::Create(name, parent);
    o->transform().SetPosition(position);
    auto sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = LoadSprite(sprite);
    return sr;
}

std::string RenderTest::OutputPath(const std::string& file) {
    auto dir = std::filesystem::current_path() / "test-output";
    // Succeeds when the directory already exists, so repeated calls are fine; other failures
    // throw.
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

}  // namespace enginetest
