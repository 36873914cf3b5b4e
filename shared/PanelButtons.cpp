/*
 * Turns clicks on panel buttons into a scene change, an opened link or a logged warning. The
 * Describe methods publish the handlers by name for scene data to bind, while ButtonOpenUrl also
 * attaches its own at start. The components share no state.
 */
#include "shared/PanelButtons.h"

#include "engine/services/Url.h"
#include "engine/ui/Button.h"
#include "hub/CommonData.h"

namespace Torvanel::UI {

using namespace engine;

void ButtonLike::Describe(TypeBuilder<ButtonLike>& t) {
    t.Method("OnClickedFacebookLikeButton", &ButtonLike::OnClickedFacebookLikeButton);
}

void ButtonLike::OnClickedFacebookLikeButton() { Scenes::Load("MainMenu"); }

void ButtonRate::Describe(TypeBuilder<ButtonRate>& t) { t.Method("OnClickedRate", &ButtonRate::OnClickedRate); }

// Url::Open accepts only web and mail links and never goes through a shell.
void ButtonRate::OnClickedRate() { Url::Open(hub::CommonData::RateUrl); }

void ButtonOpenUrl::Describe(TypeBuilder<ButtonOpenUrl>& t) {
    t.Field("URL", &ButtonOpenUrl::URL);
    t.Method("OnClickedOpenURL", &ButtonOpenUrl::OnClickedOpenURL);
}

// Without a Button on the same object nothing is attached, and the page opens only if something
// else calls the handler.
void ButtonOpenUrl::EngineStart() {
    auto button = object().GetComponent<Button>();
    if (!button) return;
    // Removing this component's earlier listeners first keeps one click from opening the page
    // twice.
    button->onClick.RemoveListeners(this);
    // The captured reference is tested at click time, so a click after this component is destroyed
    // does nothing.
    button->onClick.AddListener(this, [self = Ref<ButtonOpenUrl>(this)] {
        if (self) self->OnClickedOpenURL();
    });
}

// URL is read at each click, so a change made after start takes effect.
void ButtonOpenUrl::OnClickedOpenURL() { Url::Open(URL); }

void ButtonLeaderboard::Describe(TypeBuilder<ButtonLeaderboard>& t) {
    t.Method("OnClickedOpenLeaderboard", &ButtonLeaderboard::OnClickedOpenLeaderboard);
}

void ButtonLeaderboard::OnClickedOpenLeaderboard() {
    Log::Warning("Leaderboards on this panel need the Lumbrisk leaderboard add-on, which this build does not "
                 "carry; the button opens nothing.");
}

void ButtonWatchAd::Describe(TypeBuilder<ButtonWatchAd>& t) {
    t.Field("LumbriskAdsURL", &ButtonWatchAd::LumbriskAdsURL);
    t.Method("OnClickedWatchAd", &ButtonWatchAd::OnClickedWatchAd);
}

void ButtonWatchAd::OnClickedWatchAd() {
    Log::Warning("Adverts on this panel need the Lumbrisk advert add-on, which this build does not carry; "
                 "no advert is shown.");
    Log::Warning("The Lumbrisk advert add-on: " + LumbriskAdsURL);
}

}  // namespace Torvanel::UI
