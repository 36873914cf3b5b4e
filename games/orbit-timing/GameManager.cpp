/*
 * Holds the state and points of one run and passes each change on. AddPoint raises Point first, so
 * the counter, which reads it back through Instance, shows the new total; the same gain then goes
 * to the hub's game data. GameOver marks the run dead, has the menu show its panel and stores the
 * points if they beat the best. Instance is set in EngineCreate, ahead of EngineStart, where a
 * pending restart goes through the menu and comes back into StartGame.
 */
#include "games/orbit-timing/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "games/orbit-timing/Dots.h"
#include "games/orbit-timing/MenuManager.h"
#include "hub/GameData.h"

namespace orbit_timing {

using namespace engine;

// ---------------------------------------------------------------- MainMenuUI

void MainMenuUI::Describe(TypeBuilder<MainMenuUI>& t) {
    t.Field("pointTxt", &MainMenuUI::pointTxt).Required();
    t.Field("pointAnim", &MainMenuUI::pointAnim).Required();
    t.Field("prePoint", &MainMenuUI::prePoint);
    t.Method("SetText", &MainMenuUI::SetText);
}

void MainMenuUI::SetText() {
    const int point = GameManager::Instance ? GameManager::Instance->Point : 0;
    if (pointTxt) pointTxt->SetText(std::to_string(point));
    // The bump depends on a changed value: going from 3 to 5 triggers it, showing 5 a second time
    // does not.
    if (point != prePoint && pointAnim) pointAnim->SetTrigger("add");
    prePoint = point;
}

// ---------------------------------------------------------------- FloatingText

void FloatingText::Describe(TypeBuilder<FloatingText>& t) {
    t.Field("floatingText", &FloatingText::floatingText).Required();
    t.Field("livingTime", &FloatingText::livingTime);
}

// The whole object is removed, not just this component, and livingTime is counted from here.
void FloatingText::EngineStart() { Destroy(Ref<Object>(&object()), livingTime); }

void FloatingText::SetText(const std::string& text, const Color& color) {
    if (!floatingText) return;
    floatingText->SetColor(color);
    floatingText->SetText(text);
}

// ---------------------------------------------------------------- GameManager

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("FloatingText", &GameManager::FloatingText).Required();
    t.Field("MainUISet", &GameManager::MainUISet).Required();
    t.Field("State", &GameManager::State, EnumNames{"Menu", "Playing", "Dead", "Finish"});
    t.Field("Point", &GameManager::Point);
    t.Method("StartGame", &GameManager::StartGame);
    t.Method("AddPoint", &GameManager::AddPoint);
    t.Method("GameOver", &GameManager::GameOver);
}

void GameManager::EngineCreate() {
    Instance = Ref<GameManager>(this);
    State = GameState::Menu;
    Player = FindObjectOfType<Dots>();
}

void GameManager::EngineStart() {
    menuManager = FindObjectOfType<MenuManager>();
    // Going through the menu also swaps the panels. Without a menu the flag has no effect and
    // State stays Menu.
    if (GlobalValue::isRestart && menuManager) menuManager->StartGame();
}

int GameManager::SavedBest() { return Prefs::GetInt(GlobalValue::Best, 0); }
void GameManager::SetSavedBest(int value) { Prefs::SetInt(GlobalValue::Best, value); }

void GameManager::StartGame() { State = GameState::Playing; }

void GameManager::AddPoint(int addpoint) {
    // A total that would pass the int range stops at the limit instead of wrapping to a negative
    // score.
    Point = SaturatingAdd(Point, addpoint);
    if (MainUISet) MainUISet->SetText();
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(addpoint);
}

void GameManager::GameOver() {
    State = GameState::Dead;
    if (menuManager) menuManager->GameOver();
    // An equal score writes nothing: with a best of 12, a run of 12 leaves it and 13 replaces it.
    if (SavedBest() < Point) SetSavedBest(Point);
}

void GameManager::ShowFloatingText(const std::string& text, Vec2 positon, const Color& color) {
    if (!FloatingText || !menuManager) return;
    Ref<Object> copy = Instantiate(*FloatingText);
    copy->SetParent(Ref<Object>(&menuManager->object()), false);
    if (auto cam = Camera::Main()) {
        // The copy hangs under the menu's object, so the world point is converted to screen
        // coordinates first, with z set to 0. Without a main camera the text is still shown, but
        // not moved.
        const Vec3 screen = cam->WorldToScreenPoint({positon.x, positon.y, 0});
        copy->transform().SetPosition({screen.x, screen.y, 0});
    }
    if (auto ft = copy->GetComponent<orbit_timing::FloatingText>()) ft->SetText(text, color);
}

void GameManager::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["isRestart"] = GlobalValue::isRestart;
    f["best"] = SavedBest();
}

}  // namespace orbit_timing
