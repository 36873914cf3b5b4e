// A skin button of the shop (on the button template): buys its skin with game points,
// or selects it when owned.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Kestrune {

class SampleOndrelButton : public engine::Component {
public:
    static inline engine::Ref<SampleOndrelButton> instance;

    engine::Ref<engine::Object> lockImg, costHolder, tickImg;
    int starCost = 0;
    engine::Ref<engine::UiImage> ondrelSkin;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Button> button;
    int skinIndex = 0;
    engine::Ref<engine::AudioSource> sound;

    static void Describe(engine::TypeBuilder<SampleOndrelButton>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void ButtonPressed();
};

}  // namespace Kestrune
