/*
 * Carries out the block game's button actions and offers a few general routines. The handlers look
 * up their targets, such as SoundManager and AppInfo, at each press and do nothing when the one
 * they need is missing. Instance points at the component created last, and is handed on when that
 * one is destroyed.
 */
#include "games/block-builder/Utilities.h"

#include "engine/services/Services.h"
#include "games/block-builder/AppInfo.h"
#include "games/block-builder/SoundManager.h"
#include "hub/CommonData.h"

namespace Pardavel {

using namespace engine;

void Utilities::Describe(TypeBuilder<Utilities>& t) {
    t.Method("PlayButtonSound", &Utilities::PlayButtonSound);
    t.Method("ToggleMute", &Utilities::ToggleMute);
    t.Method("ExitScene", &Utilities::ExitScene);
    t.Method("GoToScene", &Utilities::GoToScene);
    t.Method("RateApp", &Utilities::RateApp);
    t.Method("ShowMoreGames", &Utilities::ShowMoreGames);
    t.Method("OpenFacebookPage", &Utilities::OpenFacebookPage);
    t.Method("OpenTwitterPage", &Utilities::OpenTwitterPage);
    t.Method("ContactUs", &Utilities::ContactUs);
}

void Utilities::EngineCreate() { Instance = Ref<Utilities>(this); }

void Utilities::EngineDestroy() {
    // A newer component may have taken over Instance already; the end of an older one must then
    // leave it alone.
    if (Instance.Get() != this) return;
    Instance.Reset();
    // Components that are themselves being destroyed are passed over, so Instance does not move to
    // one about to vanish. With no candidate left it stays empty.
    for (const auto& u : FindObjectsOfType<Utilities>(true))
        if (u.Get() != this && !u->BeingDestroyed()) {
            Instance = u;
            break;
        }
}

void Utilities::PlayButtonSound() {
    if (auto sm = SoundManager::Instance) sm->PlaySound(sm->button, true, 1);
}

void Utilities::ToggleMute() {
    if (auto sm = SoundManager::Instance) sm->ToggleMute();
}

void Utilities::ExitScene() { Scenes::Load("MainMenu"); }

void Utilities::GoToScene(const std::string& sceneName) { Scenes::Load(sceneName); }

void Utilities::RateApp() {
    switch (Platform::Kind()) {
        case PlatformKind::Android: Url::Open(hub::CommonData::RateUrl); break;
        case PlatformKind::IPhone: Url::Open(""); break;
        default: break;
    }
}

void Utilities::ShowMoreGames() {
    auto info = AppInfo::Instance;
    if (!info) return;
    switch (Platform::Kind()) {
        case PlatformKind::Android: Url::Open(info->PLAYSTORE_HOMEPAGE); break;
        case PlatformKind::IPhone: Url::Open(info->APPSTORE_HOMEPAGE); break;
        default: break;
    }
}

void Utilities::OpenFacebookPage() {
    if (auto info = AppInfo::Instance) Url::Open(info->FACEBOOK_LINK);
}

void Utilities::OpenTwitterPage() {
    if (auto info = AppInfo::Instance) Url::Open(info->TWITTER_LINK);
}

void Utilities::ContactUs() {
    auto info = AppInfo::Instance;
    if (!info) return;
    std::string subject = info->APP_NAME + " [" + Platform::AppVersion() + "] Support";
    // Blanks and brackets cannot stand unescaped in a link, so the subject is escaped before it is
    // joined on. Blanks must become "%20" here, since mail programs may show a plus sign as it is.
    Url::Open("mailto:" + info->SUPPORT_EMAIL + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(""));
}

std::string Utilities::EscapeURL(const std::string& url) {
    std::string escaped = Url::Escape(url);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        // This relies on Url::Escape having encoded real plus signs, so that a plus still found
        // here stands for a blank: "a b" comes in as "a+b" and leaves as "a%20b".
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

std::vector<int> Utilities::GenerateShuffleIndices(int length) {
    std::vector<int> indices;
    for (int i = 0; i < length; ++i) indices.push_back(i);
    for (int i = 0; i < length; ++i) {
        // Drawing from i on leaves the positions already filled untouched, which keeps the result
        // a permutation with no index lost or doubled. A length of 0 or less skips both loops and
        // gives an empty list.
        int j = RandomInt(i, length);
        std::swap(indices[size_t(i)], indices[size_t(j)]);
    }
    return indices;
}

Routine Utilities::CRWaitForRealSeconds(float time) {
    // The clock is checked once a frame, so the wait ends on the first frame at or after the given
    // time and can run over by up to a frame. A time of 0 or less does not wait at all.
    double start = Time::RealTime();
    while (Time::RealTime() - start < double(time)) co_await NextFrame();
}

}  // namespace Pardavel
