// Small hub components that scenes (the hub's and the games') carry on their objects and
// bind to their controls.
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace hub {

// Back to the hub: loads "MainMenu".
class ExitScene : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ExitScene>& t) { t.Method("ExitCurrentScene", &ExitScene::ExitCurrentScene); }
    void ExitCurrentScene();
};

// Deactivates its own object.
class HideObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HideObject>& t) { t.Method("Hide", &HideObject::Hide); }
    void Hide();
};

// At creation, a portrait screen turns to landscape-left; other orientations stay.
class SetScreen : public engine::Component {
public:
    void EngineCreate() override;
};

// Opens the app's store page (CommonData::RateUrl) when the canvas button on its own
// object is clicked.
class ButtonOpenUrl : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonOpenUrl>& t) {
        t.Method("OnClickedOpenURL", &ButtonOpenUrl::OnClickedOpenURL);
    }
    void EngineCreate() override;
    void OnClickedOpenURL();
};

// Deactivates its own object when the app runs on a phone.
class DesactivateIfWeb : public engine::Component {
public:
    void EngineEnable() override;
};

// Loads `mainMenuScene` `changeTime` seconds of game time after the scene starts.
class SplashScene : public engine::Component {
public:
    float changeTime = 0;
    std::string mainMenuScene;
    static void Describe(engine::TypeBuilder<SplashScene>& t);
    void EngineStart() override;
    engine::Routine Splash();
};

// Keeps one instance alive across scene loads; its operations do nothing.
class LeaderboardiOSManager : public engine::Component {
public:
    static inline engine::Ref<LeaderboardiOSManager> instance;
    std::string leaderBoardID = "(set the leaderboard identifier here)";
    static void Describe(engine::TypeBuilder<LeaderboardiOSManager>& t);
    void EngineCreate() override;
    static void AuthenticateToGameCenter() {}
    static void ReportScore(long long score, const std::string& leaderboardID) { (void)score, (void)leaderboardID; }
    void ShowLeaderboard() {}
};

// An advert manager without behaviour.
class AdsManager : public engine::Component {};

}  // namespace hub
