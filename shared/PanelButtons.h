// The small button components of the score and menu panel. Each handler is bound to
// the click of a canvas button in scene data (ButtonOpenUrl binds itself).
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace Torvanel::UI {

// The panel's way back to the hub: loads "MainMenu".
class ButtonLike : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonLike>& t);
    void OnClickedFacebookLikeButton();
};

// Opens the app's store page (hub::CommonData::RateUrl).
class ButtonRate : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonRate>& t);
    void OnClickedRate();
};

// Opens its own web page. At scene start it puts OnClickedOpenURL on the click of the
// button on its object exactly once, so scene data need not bind it.
class ButtonOpenUrl : public engine::Component {
public:
    std::string URL;
    static void Describe(engine::TypeBuilder<ButtonOpenUrl>& t);
    void EngineStart() override;
    void OnClickedOpenURL();
};

// Leaderboards come with an add-on this collection does not carry: only a warning.
class ButtonLeaderboard : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonLeaderboard>& t);
    void OnClickedOpenLeaderboard();
};

// Adverts from this button come with an add-on this collection does not carry: only warnings.
class ButtonWatchAd : public engine::Component {
public:
    std::string LumbriskAdsURL = "https://store.example.com/addons/lumbrisk-ads";
    static void Describe(engine::TypeBuilder<ButtonWatchAd>& t);
    void OnClickedWatchAd();
};

}  // namespace Torvanel::UI
