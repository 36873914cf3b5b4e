// On the game's overlay canvas: two soft images at the top and the bottom edge (the
// bottom one the top one mirrored by a negative scale). They cover the screen at scene
// start, shrink to the edges, and grow back over the screen at the game over.
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace Torvanel::Ombrastel {

class CanvasBlur : public engine::Component {
public:
    // The overlay of the current scene, set at creation.
    static inline engine::Ref<CanvasBlur> self;

    engine::Ref<engine::UiImage> imageTop;
    engine::Ref<engine::UiImage> imageBottom;

    static constexpr float kCovering = 50;  // scale that covers the screen
    static constexpr float kResting = 1.01f;
    static constexpr float kTime = 0.5f;

    static void Describe(engine::TypeBuilder<CanvasBlur>& t);
    void EngineCreate() override;
    void EngineStart() override;

    void _DOAnimStart();
    void _DOAnimGameOver();
    // The same on `self`; nothing while there is none.
    static void DOAnimStart();
    static void DOAnimGameOver();

private:
    void ScaleTo(float scale);
};

}  // namespace Torvanel::Ombrastel
