/*
 * Drives the screen from the start menu to game over by switching objects, fading two canvas
 * groups and calling the game manager and the ball. EngineStart fades the menu in; a tap on the
 * full menu fades it out, and the end of that fade calls OnGameStart. The end of a run leads to
 * the continue offer or to the final menu, and a YES brings the menu back for another start tap
 * with `m_point` kept. The menu group's alpha is the shared state that gates the tap.
 */
#include "games/octagon-track/CanvasManager.h"

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "games/octagon-track/GameManager.h"
#include "games/octagon-track/InputTouch.h"
#include "games/octagon-track/Player.h"
#include "games/octagon-track/Score.h"
#include "hub/GameData.h"

namespace Torvanel::Farrowen {

using namespace engine;

namespace {

void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}
// Switches the component's whole object, not just the component. An empty reference is skipped, so
// callers need no check.
template <class C>
void Show(const Ref<C>& c, bool on) {
    if (c) c->object().SetActive(on);
}
// The result is empty both when the path leads nowhere and when the object there has no C.
template <class C>
Ref<C> Under(const Object& root, std::string_view path) {
    Ref<Object> o = root.Find(path);
    return o ? o->GetComponent<C>() : Ref<C>();
}

}  // namespace

void CanvasManager::Describe(TypeBuilder<CanvasManager>& t) {
    t.Field("score", &CanvasManager::score);
    t.Field("lastScoreGameOver", &CanvasManager::lastScoreGameOver);
    t.Field("bestScoreGameOver", &CanvasManager::bestScoreGameOver);
    t.Field("textStart", &CanvasManager::textStart);
    t.Field("buttonRestart", &CanvasManager::buttonRestart);
    t.Field("buttonExit", &CanvasManager::buttonExit);
    t.Field("buttonFreeLife", &CanvasManager::buttonFreeLife);
    t.Field("buttonContinueYES", &CanvasManager::buttonContinueYES);
    t.Field("buttonContinueNO", &CanvasManager::buttonContinueNO);
    t.Field("scoreGameOverParent", &CanvasManager::scoreGameOverParent);
    t.Field("menuCanvasGroup", &CanvasManager::menuCanvasGroup);
    t.Field("continueCanvasGroup", &CanvasManager::continueCanvasGroup);
    t.Field("continueText", &CanvasManager::continueText);
    t.Field("m_point", &CanvasManager::m_point);
    t.Method("Add1Point", &CanvasManager::Add1Point);
    t.Method("OnCLickedContinueYES", &CanvasManager::OnCLickedContinueYES);
    t.Method("OnCLickedContinueNO", &CanvasManager::OnCLickedContinueNO);
    t.Method("OnClickedRestart", &CanvasManager::OnClickedRestart);
    t.Method("OnClickedExit", &CanvasManager::OnClickedExit);
    t.Method("OnClickedFreeLife", &CanvasManager::OnClickedFreeLife);
    t.Method("ExitScene", &CanvasManager::ExitScene);
}

void CanvasManager::EngineCreate() {
    // Overwrites whatever the scene stored in this registered field.
    m_point = 0;
    // Comes before the text is set, or a `score` found by name would miss its "0".
    FindMissingReferences();
    if (score) score->SetText("0");
}

// Only empty references are looked up, so those set in the scene win. The free-life button, the
// continue group, its text and its two buttons have no lookup and stay empty unless the scene sets
// them.
void CanvasManager::FindMissingReferences() {
    const Object& self = object();
    if (!menuCanvasGroup) menuCanvasGroup = Under<CanvasGroup>(self, "Menu");
    if (!score) score = Under<Text>(self, "Score");
    if (!buttonRestart) buttonRestart = Under<Button>(self, "Menu/ButtonRestart");
    if (!buttonExit) buttonExit = Under<Button>(self, "Menu/ButtonExit");
    if (!scoreGameOverParent) scoreGameOverParent = self.Find("Menu/scoreGameOverParent");
    if (!lastScoreGameOver) lastScoreGameOver = Under<Text>(self, "ScoreGameOverParent/LastScore");
    if (!bestScoreGameOver) bestScoreGameOver = Under<Text>(self, "ScoreGameOverParent/BestScore");
    if (!textStart) textStart = Under<Text>(self, "Menu/TextStart");
}

void CanvasManager::EngineEnable() {
    // These events belong to the classes, not to an instance, so each Add needs its matching
    // Remove in EngineDisable, or a disabled canvas would still be called.
    InputTouch::OnTouchLeft.Add(this, &CanvasManager::OnTouch);
    InputTouch::OnTouchRight.Add(this, &CanvasManager::OnTouch);
    GameManager::OnGameEnded.Add(this, &CanvasManager::OnGameEnded);
}

void CanvasManager::EngineDisable() {
    InputTouch::OnTouchLeft.Remove(this, &CanvasManager::OnTouch);
    InputTouch::OnTouchRight.Remove(this, &CanvasManager::OnTouch);
    GameManager::OnGameEnded.Remove(this, &CanvasManager::OnGameEnded);
}

void CanvasManager::EngineStart() { StartRoutine(this, StartMenu(), "StartMenu"); }

// ---- texts ----

std::string CanvasManager::ContinueText(int lives) {
    return "YOU HAVE " + std::to_string(lives) + " LIFE \n\nCONTINUE?";
}

void CanvasManager::ShowScoreTexts(bool scoreShown, bool records) {
    Show(score, scoreShown);
    Show(lastScoreGameOver, records);
    Show(bestScoreGameOver, records);
}

void CanvasManager::HideRunTexts() {
    ShowScoreTexts(false, false);
    Show(buttonRestart, false);
    Show(buttonFreeLife, false);
    Show(scoreGameOverParent, false);
}

void CanvasManager::Add1Point() {
    // With `m_point` at 3, a call makes it 4 and the score reads 40.
    m_point = ClampedSum(m_point, 1);
    if (score) score->SetText(std::to_string(PointsToScore(m_point)));
}

// ---- fades ----

void CanvasManager::StartFade(const Ref<CanvasGroup>& group, bool in, bool startGameAtEnd) {
    if (!group) {
        // Without a group there is no end of a fade to wait for, so the game starts at once.
        if (startGameAtEnd)
            if (auto gm = gameManager()) gm->OnGameStart();
        return;
    }
    // One fade per group: a new one replaces the one under way.
    const std::string name = "Fade " + group->object().Name();
    // The name comes from the group's object, so two groups with different names can fade at the
    // same time. Stopping a fade also drops the OnGameStart it was to call.
    StopRoutine(this, name);
    StartRoutine(this, Fade(group, in, startGameAtEnd), name);
}

Routine CanvasManager::Fade(Ref<CanvasGroup> group, bool in, bool startGameAtEnd) {
    // A fade begins at full 0 or 1 whatever the alpha was, so replacing one midway makes it jump.
    if (group) group->alpha = in ? 0.0f : 1.0f;
    for (;;) {
        co_await NextFrame();
        // The group can be destroyed during the wait; the fade then ends without starting the
        // game.
        if (!group) co_return;
        if (in) {
            group->alpha += kFadeStep;
            // Steps of 0.03 do not land on 1: 33 of them give 0.99 and the 34th 1.02. The value is
            // therefore set to exactly 1, which OnTouch compares against.
            if (group->alpha >= 1) {
                group->alpha = 1;
                break;
            }
        } else {
            group->alpha -= kFadeStep;
            if (group->alpha <= 0) {
                group->alpha = 0;
                break;
            }
        }
    }
    if (startGameAtEnd)
        if (auto gm = gameManager()) gm->OnGameStart();
}

// ---- the start menu and the start tap ----

Routine CanvasManager::StartMenu() {
    Show(textStart, true);
    if (textStart) textStart->SetText(Platform::IsMobile() ? "Tap to begin" : "Tap any key to begin");
    HideRunTexts();
    Show(continueCanvasGroup, false);
    // Alpha 0 also keeps OnTouch from acting during the delay.
    if (menuCanvasGroup) menuCanvasGroup->alpha = 0;
    co_await WaitSeconds(kMenuDelay);
    // Awaited here rather than started through StartFade, so the buttons get their handlers only
    // once the menu is fully visible.
    co_await Fade(menuCanvasGroup, true, false);
    BindMenuButtons();
}

void CanvasManager::BindMenuButtons() {
    Ref<CanvasManager> self(this);
    if (buttonRestart) buttonRestart->onClick.AddListener(this, [self] { self->OnClickedRestart(); });
    if (buttonExit) buttonExit->onClick.AddListener(this, [self] { self->OnClickedExit(); });
    if (buttonFreeLife) buttonFreeLife->onClick.AddListener(this, [self] { self->OnClickedFreeLife(); });
}

void CanvasManager::OnTouch() {
    // A menu that is faded out or partway through a fade fails this test, so touches during a run
    // do nothing here.
    if (!menuCanvasGroup || menuCanvasGroup->alpha != 1.0f) return;
    if (!Input::AnyKeyDown() && !Input::GetMouseButton(0)) return;
    // HideRunTexts hid the score along with the menu's other texts, so it has to be shown again
    // before play.
    Show(score, true);
    StartFade(menuCanvasGroup, false, true);
}

// ---- the end of play ----

void CanvasManager::OnGameEnded() {
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(PointsToScore(m_point));
    auto gm = gameManager();
    int lives = gm ? gm->GetPlayerLife() : 0;
    // With 2 points and 5 lives the run is over; with 3 points and 1 life the offer appears.
    // Without a game manager the lives count as 0, so there is no offer.
    if (m_point < kPointsForContinue || lives < 1) {
        _ShowMenuGameOver();
        return;
    }
    if (auto ball = player()) ball->OnGameEnded();
    if (continueText) continueText->SetText(ContinueText(lives));
    Show(textStart, false);
    HideRunTexts();
    Show(continueCanvasGroup, true);
    StartFade(continueCanvasGroup, true);
    Ref<CanvasManager> self(this);
    if (buttonContinueYES) {
        // The offer can come up more than once in a run, so old handlers are cleared before the
        // new one is added.
        buttonContinueYES->onClick.RemoveAllListeners();
        buttonContinueYES->onClick.AddListener(this, [self] { self->OnCLickedContinueYES(); });
    }
    if (buttonContinueNO) {
        buttonContinueNO->onClick.RemoveAllListeners();
        buttonContinueNO->onClick.AddListener(this, [self] { self->OnCLickedContinueNO(); });
    }
}

void CanvasManager::OnCLickedContinueYES() {
    // Both answers lose their handlers first: the offer stays on screen while it fades, and a
    // second press would call UseOneLife again.
    if (buttonContinueYES) buttonContinueYES->onClick.RemoveAllListeners();
    if (buttonContinueNO) buttonContinueNO->onClick.RemoveAllListeners();
    StartFade(continueCanvasGroup, false);
    Show(textStart, true);
    HideRunTexts();
    // Once this fade reaches 1 OnTouch works again, so the continued run also begins with a tap.
    StartFade(menuCanvasGroup, true);
    if (auto gm = gameManager()) gm->UseOneLife();
    if (auto ball = player()) ball->RestartPlayerFromContinue();
    if (auto input = FindObjectOfType<InputTouch>()) input->BLOCK_INPUT = false;
}

void CanvasManager::OnCLickedContinueNO() {
    if (buttonContinueYES) buttonContinueYES->onClick.RemoveAllListeners();
    if (buttonContinueNO) buttonContinueNO->onClick.RemoveAllListeners();
    StartFade(continueCanvasGroup, false);
    Show(textStart, true);
    HideRunTexts();
    // Has to come last: HideRunTexts hides the restart button, the records and the frame that this
    // call shows, and the start text shown above is hidden again in it.
    _ShowMenuGameOver();
}

void CanvasManager::_ShowMenuGameOver() {
    const int shown = PointsToScore(m_point);
    Score::SaveLastScore(shown);
    // Read after the last score is saved, so any change the save makes to the best score is
    // already in the text.
    const int best = Score::LoadBestScore();
    if (lastScoreGameOver) lastScoreGameOver->SetText(std::to_string(shown));
    if (bestScoreGameOver) bestScoreGameOver->SetText(std::to_string(best));
    // Switches the offer off at once, so after a NO its fade out is not seen.
    Show(continueCanvasGroup, false);
    Show(textStart, false);
    ShowScoreTexts(false, true);
    Show(buttonRestart, true);
    Show(scoreGameOverParent, true);
    Show(buttonFreeLife, false);
    StartFade(menuCanvasGroup, true);
}

// ---- buttons ----

void CanvasManager::OnClickedRestart() {
    if (auto gm = gameManager()) {
        gm->ShowAds();
        gm->DOTakeScreenshotWithLumbriskShare();
    }
    // The scene stays live while the load runs; without a handler the button cannot ask for a
    // second one.
    if (buttonRestart) buttonRestart->onClick.RemoveAllListeners();
    Scenes::LoadAsync(Scenes::ActiveName());
}

void CanvasManager::OnClickedExit() {
    // Both buttons are cleared, so neither another exit nor a restart can be requested while the
    // next scene loads.
    if (buttonRestart) buttonRestart->onClick.RemoveAllListeners();
    if (buttonExit) buttonExit->onClick.RemoveAllListeners();
    Scenes::LoadAsync(kExitScene);
}

void CanvasManager::OnClickedFreeLife() {
    if (auto ball = player()) ball->OnGameEnded();
}

void CanvasManager::ExitScene() { Scenes::Load(kExitScene); }

}  // namespace Torvanel::Farrowen
