// The share panel: shows the last or the best score and saves a PNG of the middle band
// of the screen (30 % to 70 % of its height) to the persistent data folder, named after
// the moment of capture ("yyyy-MM-dd-HHmmss.png"). Nothing is handed to another app.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace Kestrune {

class ShareScreenShot : public engine::Component {
public:
    static inline engine::Ref<ShareScreenShot> instance;

    bool isProcessing = false;
    engine::Ref<engine::Object> sharePanel;
    engine::Ref<engine::Text> shareScoreText;
    std::string destination;
    std::string subject = "Your game name";
    std::string AndroidUrl;

    static void Describe(engine::TypeBuilder<ShareScreenShot>& t);
    void EngineCreate() override;
    void EngineUpdate() override;

    void CurrentScoreShareBtn();
    void BestScoreShareBtn();
    void ButtonShare();
    void HomeBtn();
    void ShareMethode() {}
    engine::Routine ShareScreenshot();
};

}  // namespace Kestrune
