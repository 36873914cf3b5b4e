// Fixture for the presentation tests: the engine installed headless on a fixed
// 1080x1920 screen, with helpers to build cameras and renderers in code.
#pragma once

#include "engine/Engine.h"
#include "engine/render/Render.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {

class RenderTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // An orthographic main camera at (0, 0, -10) looking along +z.
    static Ref<Camera> MakeOrthoCamera(float size = 5, Vec3 position = {0, 0, -10});
    static Ref<SpriteRenderer> MakeSprite(const std::string& name, const std::string& sprite, Vec3 position,
                                          Ref<Object> parent = {});
    // Where test pictures go (build/…/test-output), created on demand.
    static std::string OutputPath(const std::string& file);
};

}  // namespace enginetest
