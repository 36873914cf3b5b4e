// Handlers for the block game's screen buttons (button sound, mute, back to the hub,
// scene loads, store and social links, mail to support) and a few general routines.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace Pardavel {

class Utilities : public engine::Component {
public:
    static inline engine::Ref<Utilities> Instance;

    static void Describe(engine::TypeBuilder<Utilities>& t);

    // ---- screen-button handlers ----
    void PlayButtonSound();
    void ToggleMute();
    void ExitScene();  // the hub's "MainMenu"
    void GoToScene(const std::string& sceneName);
    // Android: the app's store page (the hub's RateUrl); iPhone: the empty text, which the
    // link opener refuses; elsewhere nothing.
    void RateApp();
    // Android: PLAYSTORE_HOMEPAGE; iPhone: APPSTORE_HOMEPAGE; elsewhere nothing.
    void ShowMoreGames();
    void OpenFacebookPage();
    void OpenTwitterPage();
    // A mail to SUPPORT_EMAIL with the subject "<app name> [<version>] Support".
    void ContactUs();

    // ---- general ----
    // URL escaping with blanks as "%20" (not "+").
    static std::string EscapeURL(const std::string& url);
    // 0 .. length - 1 in random order (each position i swapped with one drawn from i on).
    static std::vector<int> GenerateShuffleIndices(int length);
    // Waits `time` seconds of real time (unaffected by the time scale); await it from a
    // routine of the same component: co_await Utilities::CRWaitForRealSeconds(1).
    static engine::Routine CRWaitForRealSeconds(float time);

    void EngineCreate() override;
    void EngineDestroy() override;
};

}  // namespace Pardavel
