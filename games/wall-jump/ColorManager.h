// The background: every timeChangeColor seconds a one-second blend to a new muted random
// colour; the menu buttons take the background's colour until 5 s after a run starts;
// the background sprite is scaled to fill the camera's view.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "games/wall-jump/ComponentHelper.h"

namespace Torvanel::Pelligrin {

class ColorManager : public ComponentHelper {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    float timeChangeColor = 10;
    engine::Color color;  // kept for scene data

    static void Describe(engine::TypeBuilder<ColorManager>& t);
    void EngineEnable() override;
    void EngineDisable() override;

    // The colour cycle, for ever while enabled.
    engine::Routine ChangeColor();
    // The sprite's colour from `from` to `to` over `time` seconds, ending exactly at `to`.
    engine::Routine DoLerp(engine::Color from, engine::Color to, float time);
};

class UpdateButtonColor : public ComponentHelper {
public:
    engine::Ref<engine::UiImage> image;

    static void Describe(engine::TypeBuilder<UpdateButtonColor>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void OnStarted();

    engine::Routine ChangeColor();

private:
    engine::Routine StopFollowing();
};

class ResizeBackgroundSize : public engine::Component {
public:
    void EngineStart() override;
};

}  // namespace Torvanel::Pelligrin
