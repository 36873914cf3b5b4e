/*
 * Handlers for two menu buttons. The leaderboard button hides its object on creation and only logs
 * when clicked, while the like button opens up to two configured addresses in turn.
 */
#include "games/ring-crossing/ButtonsVessiko.h"

#include "engine/services/Url.h"

namespace Torvanel::Vessiko {

using namespace engine;

void ButtonLeaderboard::Describe(TypeBuilder<ButtonLeaderboard>& t) {
    t.Method("OnClickedOpenLeaderboard", &ButtonLeaderboard::OnClickedOpenLeaderboard);
}

void ButtonLeaderboard::EngineCreate() { object().SetActive(false); }

void ButtonLeaderboard::OnClickedOpenLeaderboard() { Log::Info("Ring cross: there is no leaderboard to open."); }

void ButtonLike::Describe(TypeBuilder<ButtonLike>& t) {
    t.Field("facebookApp", &ButtonLike::facebookApp);
    t.Field("facebookAddress", &ButtonLike::facebookAddress);
    t.Method("OnClickedFacebookLikeButton", &ButtonLike::OnClickedFacebookLikeButton);
}

void ButtonLike::OnClickedFacebookLikeButton() {
    const double before = Time::TimeSinceLevelLoad();
    if (!facebookApp.empty()) Url::Open(facebookApp);
    // The second address opens only if at most 1 s of level time has passed since the click. With
    // facebookApp empty, nothing is opened before it.
    if (Time::TimeSinceLevelLoad() - before <= 1 && !facebookAddress.empty()) Url::Open(facebookAddress);
}

}  // namespace Torvanel::Vessiko
