// A level button of the level select (on the button template): starts its level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Kestrune {

class SampleButton : public engine::Component {
public:
    static inline engine::Ref<SampleButton> instance;

    engine::Ref<engine::Object> lockObj;
    std::vector<engine::Ref<engine::UiImage>> stars;
    engine::Ref<engine::Text> levelNum;
    engine::Ref<engine::Button> button;
    int levelIndex = 0;
    std::string levelName;

    static void Describe(engine::TypeBuilder<SampleButton>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void ButtonPressed();
};

}  // namespace Kestrune
