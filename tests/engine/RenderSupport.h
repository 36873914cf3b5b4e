// Fixture for the presentation tests: the engine installed headless on a fixed
// 1080x1920 screen, with helpers to build cameras and renderers in code.
#pragma once

#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Render.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        EngineOptions o;
        o.headless = true;
        std::string err;
        ASSERT_TRUE(InstallEngine(o, &err)) << err;
        Assets::ClearCache();
        Automation::SetDrawEveryFrame(false);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::SetSize(1080, 1920);
        Quality::SetAntiAliasing(4);
    }

    // An orthographic main camera at `position` looking along +z.
    static Ref<Camera> MakeOrthoCamera(float size = 5, Vec3 position = {0, 0, -10}) {
        Ref<Object> o = Object::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition(position);
        auto cam = o->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = size;
        return cam;
    }

    static Ref<SpriteRenderer> MakeSprite(const std::string& name, const std::string& sprite, Vec3 position,
                                          Ref<Object> parent = {}) {
        Ref<Object> o = Object::Create(name, parent);
        o->transform().SetPosition(position);
        auto sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = LoadSprite(sprite);
        return sr;
    }

    // Where test pictures go (test-output/ under the working directory), made on demand.
    static std::string OutputPath(const std::string& file) {
        auto dir = std::filesystem::current_path() / "test-output";
        std::filesystem::create_directories(dir);
        return (dir / file).string();
    }
};

}  // namespace enginetest
