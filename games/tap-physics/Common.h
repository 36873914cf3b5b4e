// Small helpers every part of the game shares: the hub's sound switch, one-shot sounds
// through an object's own source, bounds-checked picks from scene-data arrays, the
// alpha of a UI graphic and float-to-int conversions that cannot overflow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"

namespace tap_physics {

// Tags the level objects and the camera meet each other by.
inline constexpr const char* kCameraTag = "Camera";
inline constexpr const char* kBadlyTag = "Badly";
// The highest level index the player has opened.
inline constexpr const char* kAssembleKey = "AssembleL";

// True while the hub's sound flag reads "on" (0); also when the hub store is gone.
bool SoundOn();

// Plays `clip` once on the object's own audio source, when sound is on and both exist.
void PlayOnce(const engine::Object& on, const std::shared_ptr<engine::AudioClip>& clip);

// `list[index]`, or null with one warning naming `who` when the index is out of range.
std::shared_ptr<engine::AudioClip> ClipAt(const std::vector<std::shared_ptr<engine::AudioClip>>& list, int index,
                                          const std::string& who);

// The alpha of a graphic; `absent` when there is none.
float AlphaOf(const engine::Ref<engine::Graphic>& g, float absent);
// Changes the alpha, kept in 0..1.
void AddAlpha(const engine::Ref<engine::Graphic>& g, float delta);

// The graphic on an object (its image or text), or null.
engine::Ref<engine::Graphic> GraphicOn(const engine::Ref<engine::Object>& o);

// A float truncated toward zero into the int range (NaN gives 0).
int TruncToInt(float v);
// A 64-bit sum or product brought back into the int range.
int ClampToInt(int64_t v);

void SetActive(const engine::Ref<engine::Object>& o, bool on);
bool ActiveInHierarchy(const engine::Ref<engine::Object>& o);

}  // namespace tap_physics
