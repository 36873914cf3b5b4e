/*
 * Carries the choice of a level from its button to the level's scene. A click stores the level's
 * index and its stars in the GameManager, then loads the scene by name.
 */
#include "games/piece-removal/SampleButton.h"

#include "games/piece-removal/GameManager.h"

namespace Kestrune {

using namespace engine;

void SampleButton::Describe(TypeBuilder<SampleButton>& t) {
    t.Field("lockObj", &SampleButton::lockObj);
    t.Field("stars", &SampleButton::stars);
    t.Field("levelNum", &SampleButton::levelNum);
    t.Field("button", &SampleButton::button);
    t.Field("levelIndex", &SampleButton::levelIndex);
    t.Field("levelName", &SampleButton::levelName);
    t.Method("ButtonPressed", &SampleButton::ButtonPressed);
}

void SampleButton::EngineCreate() {
    // The first button created keeps this reference; later ones leave it alone.
    if (!instance) instance = Ref<SampleButton>(this);
}

void SampleButton::EngineStart() {
    if (button) button->onClick.AddListener(this, [this] { ButtonPressed(); });
}

void SampleButton::ButtonPressed() {
    if (auto gm = GameManager::instance) {
        // Written before the load, so the new scene's components can read the chosen level as they
        // start.
        gm->currentLevel = levelIndex;
        gm->starsGot = gm->StarsOf(levelIndex);
    }
    Scenes::Load(levelName);
}

}  // namespace Kestrune
