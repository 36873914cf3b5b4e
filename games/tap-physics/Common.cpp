/*
 * Wraps steps that could fail on absent objects, bad indices or out-of-range numbers, so that
 * callers need few checks. Null references give a neutral result: nothing happens, or the caller's
 * fallback value comes back. The hub's sound flag is read anew whenever a clip is about to play,
 * so a change there counts at once.
 */
#include "games/tap-physics/Common.h"

#include <cmath>
#include <limits>

#include "hub/GameData.h"

namespace tap_physics {

using namespace engine;

bool SoundOn() {
    auto store = hub::Singleton<hub::GameData>::Instance();
    return !store || store->GetGameAudio() == 0;
}

void PlayOnce(const Object& on, const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !SoundOn()) return;
    if (auto source = on.GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

std::shared_ptr<AudioClip> ClipAt(const std::vector<std::shared_ptr<AudioClip>>& list, int index,
                                  const std::string& who) {
    // The sign is tested before the cast, because -1 as size_t would be a huge number.
    if (index >= 0 && size_t(index) < list.size()) return list[size_t(index)];
    Log::Warning(who + ": no sound at index " + std::to_string(index) + " (the list holds " +
                 std::to_string(list.size()) + ")");
    return nullptr;
}

float AlphaOf(const Ref<Graphic>& g, float absent) { return g ? g->Alpha() : absent; }

void AddAlpha(const Ref<Graphic>& g, float delta) {
    if (g) g->SetAlpha(Clamp01(g->Alpha() + delta));
}

Ref<Graphic> GraphicOn(const Ref<Object>& o) { return o ? o->GetComponent<Graphic>() : Ref<Graphic>(); }

int TruncToInt(float v) {
    if (std::isnan(v)) return 0;
    // Casting an out-of-range float to int is undefined, so the limits are tested first, in
    // double, which holds them exactly: -2.7 gives -2, 3e9 gives 2147483647.
    double t = std::trunc(double(v));
    if (t >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(t);
}

int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

void SetActive(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}

bool ActiveInHierarchy(const Ref<Object>& o) { return o && o->ActiveInHierarchy(); }

}  // namespace tap_physics
