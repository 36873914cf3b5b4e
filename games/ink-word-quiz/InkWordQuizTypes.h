// Ink Words: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Wendrath {
void RegisterInkWordQuizTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{10, "ink-word-quiz", "Wendrath", "Ink Words", RegisterInkWordQuizTypes};
}  // namespace Wendrath
