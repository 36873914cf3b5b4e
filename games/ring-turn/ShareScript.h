// The game-over panel's share: a PNG of the whole screen in the persistent data folder,
// named after the local time ("yyyy-MM-dd-HHmmss.png", so two shares within one second
// write one file), handed with `message` to the platform's share sheet. Also the
// advert and leaderboard hooks of the play scene, which do nothing here.
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace Tessmoor {

class ShareScript : public engine::Component {
public:
    static constexpr const char* kSubject = "SUBJECT";
    static inline engine::Ref<ShareScript> instance;  // the first one created

    bool isProcessing = false;
    std::string message;

    static void Describe(engine::TypeBuilder<ShareScript>& t);
    void EngineCreate() override;

    // Ignored while a capture is under way.
    void ButtonShare();
    engine::Routine ShareScreenshot();
};

class VideoAds : public engine::Component {
public:
    int counter = 0;
    static void Describe(engine::TypeBuilder<VideoAds>& t);
    void EngineStart() override { counter = 0; }
    void EngineUpdate() override;
    void ShowAd() {}
};

class GooglePlayInGame : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GooglePlayInGame>& t);
    void OpenLeaderboardsScore() {}
    void ReportScore(int score) { (void)score; }
};

}  // namespace Tessmoor
