// The button handlers of the quiz's screens, the game-over screen, the exit and rate
// buttons, and the inert advert hook. Every handler passes the input gate first.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace Wendrath {

// On the main screen, after its animator: each time the screen shows, its animation
// starts over ("reset").
class MainScreen : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MainScreen>& t);
    void EngineEnable() override;
    void OnPlayButtonPressed();
};

class SelectMode : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SelectMode>& t);
    void OnClassicModeSelected();
    void OnChronoModeSelected();
    void OnFindColorModeSelected();
    void OnTapColorModeSelected();
};

class QuitConfirm : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<QuitConfirm>& t);
    void OnYesButtonPressed();  // quits the whole app
    void OnNoButtonPressed();
};

// The game-over screen: each time it shows, the sound, the rescue button (not after a
// timed run), the mode's title and the mode's last and best scores.
class GameOver : public engine::Component {
public:
    engine::Ref<engine::Text> txtTitle, txtScore, txtHighScore;
    engine::Ref<engine::Object> btnRescue;

    static void Describe(engine::TypeBuilder<GameOver>& t);
    void EngineEnable() override;
    void OnReplayButtonPressed();
    void OnRescueButtonPressed();  // the click only
    void OnHomeButtonPressed();

    // "CLASSIC MODE", "CHONO MODE", "FIND THE COLOR", "TAP THE COLOR".
    static std::string TitleOf(int mode);
};

// Back to the hub: opens the gate, then loads "MainMenu".
class ExitButton : public engine::Component {
public:
    engine::Ref<engine::Button> btnInfo;
    static void Describe(engine::TypeBuilder<ExitButton>& t);
    void EngineStart() override;

private:
    void OnClick();
};

// Opens the app's store page; keeps every button blocked for 0.5 s from its press.
class RateButton : public engine::Component {
public:
    engine::Ref<engine::Button> btnRate;
    static void Describe(engine::TypeBuilder<RateButton>& t);
    void EngineStart() override;

private:
    void OnClick();
};

// An advert hook that shows nothing: never ready, never showing, unsupported.
class VideoAds : public engine::Component {
public:
    static inline engine::Ref<VideoAds> instance;
    static void Describe(engine::TypeBuilder<VideoAds>&) {}
    void EngineCreate() override;
    bool IsReady() const { return false; }
    bool IsReady(const std::string&) const { return false; }
    bool isShowing() const { return false; }
    bool isSupported() const { return false; }
    std::string getGameID() const { return {}; }
    void init() {}
    void SetCampaignDataURL(const std::string&) {}
    void ShowAds() {}
    void ShowAds(const std::string&) {}
};

}  // namespace Wendrath
