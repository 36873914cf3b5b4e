/*
 * Puts the state of the block game on screen and reacts to its events. The counters do not wait
 * for events: each update writes them anew from ScoreManager and the game controller. The start
 * event hides the title, and the game-over event starts a routine that shows the card and, a
 * moment later, the skin preview. The arrow handlers change the active skin in CubesManager and
 * then repaint the preview.
 */
#include "games/block-builder/UIController.h"

#include <string>

#include "engine/anim/Anim.h"
#include "engine/render/Render.h"
#include "games/block-builder/CubesManager.h"
#include "games/block-builder/ScoreManager.h"
#include "games/block-builder/SoundManager.h"

namespace Pardavel {

using namespace engine;

void UIController::Describe(TypeBuilder<UIController>& t) {
    t.Field("gameController", &UIController::gameController);
    t.Field("title", &UIController::title);
    t.Field("totalCubes", &UIController::totalCubes);
    t.Field("height", &UIController::height);
    t.Field("nextLevelHeight", &UIController::nextLevelHeight);
    t.Field("bestTotalCubes", &UIController::bestTotalCubes);
    t.Field("bestHeight", &UIController::bestHeight);
    t.Field("runTotalCubes", &UIController::runTotalCubes);
    t.Field("runHeight", &UIController::runHeight);
    t.Field("heightArea", &UIController::heightArea);
    t.Field("gameOverUI", &UIController::gameOverUI);
    t.Field("demoCube", &UIController::demoCube);
    t.Field("demoCubePos", &UIController::demoCubePos);
    t.Field("muteButton", &UIController::muteButton);
    t.Field("mutedSprite", &UIController::mutedSprite);
    t.Field("unmutedSprite", &UIController::unmutedSprite);
    t.Method("SelectNextCubeType", &UIController::SelectNextCubeType);
    t.Method("SelectPreviousCubeType", &UIController::SelectPreviousCubeType);
}

void UIController::EngineEnable() {
    // These events are static and do not belong to this component, so each Add here needs its
    // matching Remove in EngineDisable; otherwise enabling it again would add the handlers a
    // second time.
    GameController::NewGameEvent.Add(this, &UIController::OnNewGameEvent);
    ScoreManager::HeightUpdated.Add(this, &UIController::OnHeightUpdated);
}

void UIController::EngineDisable() {
    GameController::NewGameEvent.Remove(this, &UIController::OnNewGameEvent);
    ScoreManager::HeightUpdated.Remove(this, &UIController::OnHeightUpdated);
}

void UIController::EngineStart() {
    // The opening state: the title shows, while the card and the preview stay hidden until
    // CRShowGameOverUI brings them up.
    if (title) title->SetActive(true);
    if (gameOverUI) gameOverUI->SetActive(false);
    if (demoCube) demoCube->SetActive(false);
}

void UIController::EngineUpdate() {
    // Each text is optional and is skipped when not set. The run counters repeat the same two
    // values for the game-over card.
    if (auto score = ScoreManager::Instance) {
        if (totalCubes) totalCubes->SetText(std::to_string(score->Score()));
        if (height) height->SetText(std::to_string(score->Height()));
        if (runTotalCubes) runTotalCubes->SetText(std::to_string(score->Score()));
        if (runHeight) runHeight->SetText(std::to_string(score->Height()));
        if (bestTotalCubes) bestTotalCubes->SetText(std::to_string(score->HighScore()));
        if (bestHeight) bestHeight->SetText(std::to_string(score->BestHeight()));
    }
    if (nextLevelHeight && gameController) nextLevelHeight->SetText(std::to_string(gameController->nextLevelStoreys));
    // The mute state is asked for on every update, so the button also follows a change that was
    // not made through it.
    if (muteButton && SoundManager::Instance)
        muteButton->SetSprite(SoundManager::Instance->IsMuted() ? mutedSprite : unmutedSprite);
}

void UIController::OnHeightUpdated(int newHeight) {
    (void)newHeight;
    if (!heightArea) return;
    // The event serves just to start the animation; the new number itself reaches the text through
    // EngineUpdate, which is why the argument goes unused.
    if (auto animator = heightArea->GetComponent<Animator>()) animator->Play("ReachNewHeight");
}

void UIController::OnNewGameEvent(GameEvent e) {
    switch (e) {
        case GameEvent::START:
            if (title) title->SetActive(false);
            break;
        case GameEvent::GAMEOVER: StartRoutine(this, CRShowGameOverUI(0), "CRShowGameOverUI"); break;
        case GameEvent::PAUSED: break;
    }
}

Routine UIController::CRShowGameOverUI(float delay) {
    co_await WaitSeconds(delay);
    // The preview is moved and painted while still hidden, so it does not appear at its old place
    // or with an earlier skin.
    if (demoCube && demoCubePos) demoCube->transform().SetPosition(demoCubePos->transform().Position());
    UpdateDemoCube();
    if (gameOverUI) gameOverUI->SetActive(true);
    // The card comes first and the preview follows 0.3 seconds later.
    co_await WaitSeconds(0.3);
    if (demoCube) demoCube->SetActive(true);
}

void UIController::SelectNextCubeType() {
    // The index is read back from CubesManager at each press; this screen keeps no copy that could
    // fall out of step with it.
    if (auto cubes = CubesManager::Instance) cubes->SetActiveCubeTypeIndex(cubes->ActiveCubeTypeIndex() + 1);
    UpdateDemoCube();
}

void UIController::SelectPreviousCubeType() {
    if (auto cubes = CubesManager::Instance) cubes->SetActiveCubeTypeIndex(cubes->ActiveCubeTypeIndex() - 1);
    UpdateDemoCube();
}

void UIController::UpdateDemoCube() {
    // Both the game-over routine and the arrows come through here, so the missing-object checks
    // sit here once for all of them.
    if (!demoCube || !CubesManager::Instance) return;
    if (auto r = demoCube->GetComponent<Renderer>()) r->SetMaterial(CubesManager::Instance->ActiveCubeType().material);
}

}  // namespace Pardavel
