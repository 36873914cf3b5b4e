// AnimationController: the registry of frame-animation players and their per-frame step.
#pragma once

#include <memory>
#include <vector>

#include "framework/ObjectAnimation.h"

namespace Ostrevane {

class AnimationController {
public:
    AnimationController() = delete;

    static inline std::vector<std::shared_ptr<ObjectAnimation>> animations;
    static inline std::vector<std::shared_ptr<ObjectAnimation>> animationsToRemove;

    // A new empty registry (the pending removals stay).
    static void Create();
    static void Add(std::shared_ptr<ObjectAnimation> player);
    // Takes effect after the next Update has run every player.
    static void Remove(std::shared_ptr<ObjectAnimation> player);
    // Steps every player from the last registered to the first, then applies removals.
    static void Update(float deltaTime);
};

}  // namespace Ostrevane
