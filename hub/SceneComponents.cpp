/*
 * Gives small, independent components their behaviour: changing scene or orientation, hiding an
 * object, opening a link. They share no state, and each acts on its own object or through an
 * engine service.
 */
#include "hub/SceneComponents.h"

#include "engine/services/Url.h"
#include "engine/ui/Button.h"
#include "hub/CommonData.h"

namespace hub {

using namespace engine;

void ExitScene::ExitCurrentScene() { Scenes::Load("MainMenu"); }

void HideObject::Hide() { object().SetActive(false); }

void SetScreen::EngineCreate() {
    if (Settings().orientation == Orientation::Portrait) Settings().orientation = Orientation::LandscapeLeft;
}

void ButtonOpenUrl::EngineCreate() {
    auto button = object().GetComponent<Button>();
    if (!button) {
        Log::Warning(LogName() + ": no button on this object to open the link from");
        return;
    }
    // Bound in code, so the scene only has to place this component beside a button.
    button->onClick.AddListener(this, [this] { OnClickedOpenURL(); });
}

void ButtonOpenUrl::OnClickedOpenURL() { Url::Open(CommonData::RateUrl); }

void DesactivateIfWeb::EngineEnable() {
    // Tested on each enable, so on a phone the object switches itself off again if something
    // reactivates it.
    if (Platform::IsMobile()) object().SetActive(false);
}

void SplashScene::Describe(TypeBuilder<SplashScene>& t) {
    t.Field("changeTime", &SplashScene::changeTime);
    t.Field("mainMenuScene", &SplashScene::mainMenuScene);
}

void SplashScene::EngineStart() { StartRoutine(this, Splash(), "Splash"); }

Routine SplashScene::Splash() {
    // Suspends only this routine; the scene keeps running during the wait.
    co_await WaitSeconds(changeTime);
    Scenes::Load(mainMenuScene);
}

void LeaderboardiOSManager::Describe(TypeBuilder<LeaderboardiOSManager>& t) {
    t.Field("leaderBoardID", &LeaderboardiOSManager::leaderBoardID);
    t.Method("ShowLeaderboard", &LeaderboardiOSManager::ShowLeaderboard);
}

void LeaderboardiOSManager::EngineCreate() {
    // The kept instance outlives its scene, so loading that scene again creates a second one,
    // which removes its own object here.
    if (instance && instance.Get() != this) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    instance = this;
    object().KeepAcrossScenes();
}

}  // namespace hub
