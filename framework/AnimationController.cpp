/*
 * Steps the registered players and holds removals back until the step is over, so a removed player
 * still gets that update.
 */
#include "framework/AnimationController.h"

#include <algorithm>

namespace Ostrevane {

void AnimationController::Create() { animations.clear(); }

void AnimationController::Add(std::shared_ptr<ObjectAnimation> player) { animations.push_back(std::move(player)); }

void AnimationController::Remove(std::shared_ptr<ObjectAnimation> player) {
    animationsToRemove.push_back(std::move(player));
}

void AnimationController::Update(float deltaTime) {
    // A snapshot: a player's end callback may create or remove players.
    auto players = animations;
    for (auto it = players.rbegin(); it != players.rend(); ++it) (*it)->Update(deltaTime);
    // Drops every entry for the player, even if it was added twice; one that is not registered
    // changes nothing.
    for (auto& p : animationsToRemove) animations.erase(std::remove(animations.begin(), animations.end(), p), animations.end());
    animationsToRemove.clear();
}

}  // namespace Ostrevane
