/*
 * Drives the tunnel game's menu, score text, hints and sound switch. At creation the menu is made
 * visible; at start its parts are looked up by name, the clicks are bound to them, and the scores
 * and sound icon are filled in. From then on each frame derives from the menu's alpha alone
 * whether the menu takes input or the score shows, so other code opens or closes the menu just by
 * changing that alpha. The sound state lives in GameData, or in Prefs when there is no instance,
 * and is read again at each use.
 */
#include "games/tunnel-turn/CanvasManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/services/Url.h"
#include "games/tunnel-turn/GameManager.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"

namespace Torvanel::Grindlow {

using namespace engine;

namespace {

template <class C>
Ref<C> ComponentOf(const Ref<Object>& o) {
    return o ? o->GetComponent<C>() : Ref<C>();
}

template <class C>
Ref<C> ComponentUnder(const Ref<Object>& o) {
    return o ? o->GetComponentInChildren<C>(true) : Ref<C>();
}

// Acts only on a real change, which matters because the frame update calls it every time. A null
// component is skipped.
template <class C>
void Show(const Ref<C>& c, bool on) {
    if (c && c->object().ActiveSelf() != on) c->object().SetActive(on);
}

// The flag is inverted: 0 means sound on, as `TurnSoundOn` and the icon rely on.
int SoundFlag() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    return data ? data->GetGameAudio() : Prefs::GetInt(hub::GameData::kGameAudio);
}

// Writes to the same place `SoundFlag` reads from, so the two have to change together. The save
// follows either way.
void SetSoundFlag(int state) {
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->SetGameAudio(state);
    else Prefs::SetInt(hub::GameData::kGameAudio, state);
    Prefs::Save();
}

}  // namespace

void CanvasManager::Describe(TypeBuilder<CanvasManager>& t) {
    t.Field("textPoint", &CanvasManager::textPoint).Required();
    t.Field("menu", &CanvasManager::menu).Required();
    t.Field("buttonSound", &CanvasManager::buttonSound);
    t.Field("buttonPlay", &CanvasManager::buttonPlay);
    t.Field("buttonExit", &CanvasManager::buttonExit);
    t.Field("buttonRate", &CanvasManager::buttonRate);
    t.Field("lastScore", &CanvasManager::lastScore);
    t.Field("bestScore", &CanvasManager::bestScore);
    t.Field("TextTutoDesktop", &CanvasManager::TextTutoDesktop);
    t.Field("TextTutoMobile", &CanvasManager::TextTutoMobile);
    t.Field("_gameManager", &CanvasManager::_gameManager);
    t.Field("_canvasManager", &CanvasManager::_canvasManager);
    t.Method("SetPoint", &CanvasManager::SetPoint);
    t.Method("SetScoresCanvas", &CanvasManager::SetScoresCanvas);
    t.Method("SetSoundIcon", &CanvasManager::SetSoundIcon);
    t.Method("OnClickedSoundButton", &CanvasManager::OnClickedSoundButton);
    t.Method("TurnSoundOff", &CanvasManager::TurnSoundOff);
    t.Method("TurnSoundOn", &CanvasManager::TurnSoundOn);
    t.Method("OnClickedPlayButton", &CanvasManager::OnClickedPlayButton);
    t.Method("OnClickedExitButton", &CanvasManager::OnClickedExitButton);
    t.Method("OnClickedRateButton", &CanvasManager::OnClickedRateButton);
}

void CanvasManager::EngineCreate() {
    // This may find nothing yet; `gameManager()` then repeats the search when a click needs it.
    _gameManager = FindObjectOfType<GameManager>();
    _canvasManager = Ref<CanvasManager>(this);
    if (menu) {
        menu->object().SetActive(true);
        // Exactly 1, because the frame update compares with that value to decide that the menu is
        // open.
        menu->alpha = 1;
    }
}

Ref<GameManager> CanvasManager::gameManager() {
    if (!_gameManager) _gameManager = FindObjectOfType<GameManager>();
    return _gameManager;
}

void CanvasManager::EngineStart() {
    // Has to come first: the bindings and texts below use the references it fills, and a part that
    // was not found is passed over.
    FindMenuParts();
    if (buttonSound) buttonSound->onClick.AddListener(this, [this] { OnClickedSoundButton(); });
    if (buttonPlay) buttonPlay->onClick.AddListener(this, [this] { OnClickedPlayButton(); });
    if (buttonExit) buttonExit->onClick.AddListener(this, [this] { OnClickedExitButton(); });
    if (buttonRate) buttonRate->onClick.AddListener(this, [this] { OnClickedRateButton(); });
    SetScoresCanvas();
    SetSoundIcon();
    Show(TextTutoDesktop, false);
    Show(TextTutoMobile, false);
}

// With a menu present, the lookups replace whatever the button and score fields held, with null
// where a name is missing. The hints are searched under this object, not under the menu.
void CanvasManager::FindMenuParts() {
    Ref<Object> root = menu ? Ref<Object>(&menu->object()) : Ref<Object>();
    if (root) {
        buttonSound = ComponentOf<Button>(root->FindChild("ButtonSound"));
        buttonPlay = ComponentOf<Button>(root->FindChild("ButtonPlay"));
        buttonExit = ComponentOf<Button>(root->FindChild("ButtonExit"));
        buttonRate = ComponentOf<Button>(root->FindChild("ButtonRate"));
        lastScore = ComponentUnder<Text>(root->FindChild("LastScore"));
        bestScore = ComponentUnder<Text>(root->FindChild("BestScore"));
    }
    TextTutoDesktop = ComponentUnder<Text>(object().FindChild("TextTutoDesktop"));
    TextTutoMobile = ComponentUnder<Text>(object().FindChild("TextTutoMobile"));
    // Reports each missing child by name, or all six when there is no menu. It tests for the child
    // only, so one that lacks its button or text component goes unreported, as do missing hints.
    for (const char* name : {"ButtonSound", "ButtonPlay", "ButtonExit", "ButtonRate", "LastScore", "BestScore"})
        if (!root || !root->FindChild(name)) Log::Error(LogName() + ": the menu has no " + name);
}

void CanvasManager::EngineUpdate() {
    if (!menu) return;
    // A menu in mid-fade counts as closed: at alpha 0.99 it takes no clicks and the score is
    // already showing.
    const bool open = menu->alpha == 1.0f;
    menu->SetInteractable(open);
    menu->SetBlocksRaycasts(open);
    Show(textPoint, !open);
}

// ---- texts ----

void CanvasManager::SetPoint(int point) {
    if (!textPoint) return;
    // Widened before the multiplication, since ten times a count above 214,748,364 no longer fits
    // a 32-bit int.
    const long long shown = 10LL * point;
    textPoint->SetText(std::to_string(shown));
}

// Shows what Prefs holds at the time of the call, so new scores have to be stored before it.
void CanvasManager::SetScoresCanvas() {
    if (lastScore) lastScore->SetText(LastScoreText(Prefs::GetInt(GameManager::kLastScoreKey)));
    if (bestScore) bestScore->SetText(BestScoreText(Prefs::GetInt(GameManager::kBestScoreKey)));
}

void CanvasManager::ShowHint(bool mobile) {
    Show(TextTutoDesktop, !mobile);
    Show(TextTutoMobile, mobile);
}

// Changes the alpha of both hints, the hidden one included, and does not decide which of them is
// active.
void CanvasManager::SetHintAlpha(float alpha) {
    for (const auto& text : {TextTutoDesktop, TextTutoMobile})
        if (text) text->color = text->color.WithAlpha(alpha);
}

// ---- sound ----

void CanvasManager::SetSoundIcon() {
    if (!buttonSound) return;
    Object& button = buttonSound->object();
    // Flag 0 shows the first child and hides the second; flag 1 does the opposite. A button with
    // fewer children just skips the missing icon.
    const bool on = SoundFlag() == 0;
    if (button.ChildCount() > 0) button.Child(0)->SetActive(on);
    if (button.ChildCount() > 1) button.Child(1)->SetActive(!on);
}

void CanvasManager::OnClickedSoundButton() {
    if (SoundFlag() == 0) TurnSoundOff();
    else TurnSoundOn();
    // The icon is drawn from the stored flag, so it is refreshed after the switch. `TurnSoundOff`
    // and `TurnSoundOn` leave it as it is when called on their own.
    SetSoundIcon();
}

void CanvasManager::TurnSoundOff() { SetSoundFlag(1); }
void CanvasManager::TurnSoundOn() { SetSoundFlag(0); }

// ---- buttons ----

void CanvasManager::OnClickedPlayButton() {
    // Without a GameManager in the scene the click does nothing.
    if (auto gm = gameManager()) gm->StartGame();
}

void CanvasManager::OnClickedExitButton() { Scenes::Load(kExitScene); }

void CanvasManager::OnClickedRateButton() { Url::Open(hub::CommonData::RateUrl); }

}  // namespace Torvanel::Grindlow
