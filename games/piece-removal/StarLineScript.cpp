/*
 * Rewards the player's first entry into a trigger with a point and a star for the current level,
 * then saves through the GameManager.
 */
#include "games/piece-removal/StarLineScript.h"

#include "engine/prefs/Prefs.h"
#include "games/piece-removal/GameManager.h"

namespace Kestrune {

using namespace engine;

void StarLineScript::Describe(TypeBuilder<StarLineScript>& t) {
    t.Field("currentLevel", &StarLineScript::currentLevel);
    t.Field("i", &StarLineScript::i);
}

void StarLineScript::EngineStart() {
    // EngineCreate calls this too, so the level is read twice; without a manager the field keeps
    // its value.
    if (auto gm = GameManager::instance) currentLevel = gm->currentLevel;
}

void StarLineScript::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!other || !other->object().CompareTag("Player") || i != 0) return;
    i = 1;
    auto gm = GameManager::instance;
    if (!gm) return;
    // The sum stops at the integer limit instead of overflowing.
    gm->points = SaturatingAdd(gm->points, 1);
    if (currentLevel >= 0 && size_t(currentLevel) < gm->starAchieved.size()) {
        int& stars = gm->starAchieved[size_t(currentLevel)];
        // A level already at kMaxStars stays there, though the point is still paid.
        stars = Clamp(stars + 1, 0, GameManager::kMaxStars);
    }
    gm->Save();
}

}  // namespace Kestrune
