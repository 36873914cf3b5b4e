// The callable types the framework and the game built on it pass around. Each may be
// empty (a default-constructed std::function); wherever the framework says it calls one
// "when set", an empty one is skipped.
//
//   Actions::VoidVoid onEnd = [] { engine::Log::Info("done"); };
//   if (onEnd) onEnd();
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
class Collider3D;
struct Collision3D;
}  // namespace engine

namespace Actions {

using VoidVoid = std::function<void()>;
using VoidFloat = std::function<void(float)>;
using VoidInt = std::function<void(int)>;
using FloatFloat = std::function<float(float)>;
using VoidVector2 = std::function<void(engine::Vec2)>;
using VoidSceneObject = std::function<void(engine::Ref<engine::Object>)>;
using SceneObjectVoid = std::function<engine::Ref<engine::Object>()>;
// Receives the continuation it must call (the scene passage's hook).
using VoidAction = std::function<void(VoidVoid)>;
using BoolVoid = std::function<bool()>;
using VoidCollision = std::function<void(const engine::Collision3D&)>;
using VoidCollider = std::function<void(engine::Ref<engine::Collider3D>)>;

}  // namespace Actions
