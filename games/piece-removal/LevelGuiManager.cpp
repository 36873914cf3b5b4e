/*
 * Keeps a level's interface in step with GameManager and turns the end of a level into a saved
 * result and a return to the level select. The levelComplete and levelFailed flags are set from
 * outside this class and polled in EngineUpdate, which shows the result and starts GoToLevelMenu
 * once per flag. The pause handlers keep gamePause and the time scale in agreement.
 */
#include "games/piece-removal/LevelGuiManager.h"

#include "engine/render/Render.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/SoundSwitch.h"

namespace Kestrune {

using namespace engine;

void LevelGuiManager::Describe(TypeBuilder<LevelGuiManager>& t) {
    t.Field("starImgs", &LevelGuiManager::starImgs);
    t.Field("soundImage", &LevelGuiManager::soundImage);
    t.Field("soundSprite", &LevelGuiManager::soundSprite);
    t.Field("pausePanel", &LevelGuiManager::pausePanel);
    t.Field("points", &LevelGuiManager::points);
    t.Field("levelStatus", &LevelGuiManager::levelStatus);
    t.Field("levelMenu", &LevelGuiManager::levelMenu);
    t.Method("PauseBtn", &LevelGuiManager::PauseBtn);
    t.Method("ResumeBtn", &LevelGuiManager::ResumeBtn);
    t.Method("HomeBtn", &LevelGuiManager::HomeBtn);
    t.Method("SoundBtn", &LevelGuiManager::SoundBtn);
    t.Method("AboutUsBtn", &LevelGuiManager::AboutUsBtn);
    t.Method("GoToLevelMenu", &LevelGuiManager::GoToLevelMenu);
}

void LevelGuiManager::EngineCreate() {
    if (!instance) instance = Ref<LevelGuiManager>(this);
}

void LevelGuiManager::EngineStart() {
    ScreenSettings::SetFullScreen(true);
    sound = object().GetComponent<AudioSource>();
    auto gm = GameManager::instance;
    if (!gm) return;
    gm->gameOver = false;
    if (points) points->SetText(std::to_string(gm->points));
    // The manager's flag equals the hub's (it is taken from the hub at creation).
    SoundSwitch::Show(gm->isMusicOn, soundImage, soundSprite);
    // The level number is kept here, so the unlocking in EngineUpdate applies to the level this
    // scene started with.
    currentLevel = gm->currentLevel;
    int won = gm->StarsOf(currentLevel);
    for (int k = 0; k < won; ++k) LightStar(k);
}

// Shows the result line, with the panel around it when that is hidden too.
static void ShowStatus(const Ref<Text>& status, const char* line) {
    if (!status) return;
    // An object shows only while its parents are active too, so the walk goes from the text up to
    // the root and switches on whatever is off.
    for (Object* o = &status->object(); o; o = o->ParentPtr())
        if (!o->ActiveSelf()) o->SetActive(true);
    status->SetText(line);
}

void LevelGuiManager::LightStar(int k) {
    // LevelCreator passes line indexes and EngineStart passes star numbers without checking them
    // against the images, so an index outside starImgs or an unassigned image is skipped here.
    if (k >= 0 && size_t(k) < starImgs.size() && starImgs[size_t(k)]) starImgs[size_t(k)]->SetColor(kStarColor);
}

void LevelGuiManager::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm) return;
    if (points) points->SetText(std::to_string(gm->points));
    if (levelComplete) {
        ShowStatus(levelStatus, "LevelCompleted!");
        // Winning level 4, counted from 0, sets levels[5]. The last level has no successor, and
        // both bounds are tested because totalLevel and the length of the list are separate
        // values.
        if (currentLevel + 1 < gm->totalLevel && size_t(currentLevel + 1) < gm->levels.size())
            gm->levels[size_t(currentLevel + 1)] = true;
        gm->Save();
        // levelComplete stays set, so this branch runs again every frame; without the guard each
        // frame would start another routine and another scene load.
        if (!completeRoutine_) {
            completeRoutine_ = true;
            StartRoutine(this, GoToLevelMenu(), "GoToLevelMenu");
        }
    }
    if (levelFailed) {
        // This runs after the win branch, so the loss text is the one left standing if both flags
        // are set.
        ShowStatus(levelStatus, "LevelFailed!");
        if (!failedRoutine_) {
            failedRoutine_ = true;
            StartRoutine(this, GoToLevelMenu(), "GoToLevelMenu");
        }
    }
}

void LevelGuiManager::PauseBtn() {
    PlayClick(sound);
    if (pausePanel) pausePanel->SetActive(true);
    Time::SetTimeScale(0);
    gamePause = true;
}

void LevelGuiManager::ResumeBtn() {
    PlayClick(sound);
    if (pausePanel) pausePanel->SetActive(false);
    Time::SetTimeScale(1);
    gamePause = false;
}

void LevelGuiManager::HomeBtn() {
    PlayClick(sound);
    // The scale goes back to 1 before the load, so leaving from the pause panel does not carry
    // PauseBtn's stopped time along.
    Time::SetTimeScale(1);
    gamePause = false;
    Scenes::Load(levelMenu);
}

void LevelGuiManager::SoundBtn() {
    PlayClick(sound);
    SoundSwitch::Toggle(GameManager::instance.Get(), soundImage, soundSprite);
}

void LevelGuiManager::AboutUsBtn() { PlayClick(sound); }

Routine LevelGuiManager::GoToLevelMenu() {
    co_await WaitSeconds(1.5);
    Scenes::Load(levelMenu);
}

}  // namespace Kestrune
