// Cross-fades the score text and the background to another colour of the palette, one
// step of 0.005 a frame (the blend starts each frame from the colour of the frame
// before, so it speeds up). The colour is transparent black until the first change.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace Dunmerric {

class qv_ColorChanger : public engine::Component {
public:
    static constexpr float kFadeStep = 0.005f;
    static constexpr int kRedraws = 10;  // draws after the first one that hit the current colour

    // ---- scene data ----
    int ChangeEach = 5;
    std::vector<engine::Color> ColorPalette;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::UiImage> Background;
    engine::AssetRef<engine::AudioClip> ChangeColorSound;  // may be absent

    // ---- state ----
    int Count = 0;  // returns since the last change
    int CurrentColorID = 0;
    engine::Color CurrentColor{0, 0, 0, 0};
    engine::Ref<engine::AudioSource> Source;
    int Fades = 0;  // cross-fades running

    static void Describe(engine::TypeBuilder<qv_ColorChanger>& t);
    void EngineCreate() override;
    void EngineDumpState(engine::json& out) const override;

    // Plays the change sound and starts a cross-fade (a running one goes on too).
    void ChangeColor();
    engine::Routine CrossFadeColor();
    // Another palette colour than the current one where 11 draws find one; sets
    // CurrentColorID. The palette must not be empty.
    engine::Color GetDifferentColor();
    // Kept for scene bindings; the manager does this work itself.
    void OnBounce();
    void OnGameOver() { Count = 0; }

private:
    void Apply();
};

}  // namespace Dunmerric
