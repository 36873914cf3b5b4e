/*
 * Keeps the two records in the preferences, restarts the scene and compares element colours. The
 * comparisons on transforms and colliders first look up the DBase on the object, then compare its
 * `color`.
 */
#include "games/colour-floor/Utils.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"

namespace Torvanel::Mirrowel {

using namespace engine;

namespace {
Ref<DBase> ElementOf(const Object& o) { return o.GetComponent<DBase>(); }
}  // namespace

void Utils::SetLast(int score) {
    Prefs::SetInt(LAST_SCORE, score);
    Prefs::Save();
}

int Utils::GetLast() { return Prefs::GetInt(LAST_SCORE, 0); }

bool Utils::SetBest(int score) {
    // An equal score writes nothing, and since a missing best reads as 0, a first score of 0 is
    // not stored either.
    if (score <= GetBest()) return false;
    Prefs::SetInt(BEST_SCORE, score);
    Prefs::Save();
    return true;
}

int Utils::GetBest() { return Prefs::GetInt(BEST_SCORE, 0); }

void Utils::ReloadLevel() {
    // The first clean-up stops the tweens before the load replaces the objects they work on.
    CleanMemory();
    Scenes::Load(Scenes::ActiveName());
    CleanMemory();
}

void Utils::CleanMemory() {
    Tweens::KillAll();
    Time::SetTargetFrameRate(60);
}

bool Utils::HaveSameColor(const DBase& a, const DBase& b) { return a.color == b.color; }

bool Utils::HaveSameColor(const Transform& a, const Transform& b) {
    auto ea = ElementOf(a.object()), eb = ElementOf(b.object());
    // Both lookups must succeed: two objects without an element do not count as the same colour.
    return ea && eb && HaveSameColor(*ea, *eb);
}

bool Utils::HaveSameColor(const Collider2D& a, const Transform& b) { return HaveSameColor(a.transform(), b); }

bool Utils::HaveSameColor(const Collider2D& a, const DBase& b) {
    auto ea = ElementOf(a.object());
    return ea && HaveSameColor(*ea, b);
}

bool Utils::HaveSameColor(DColor c, const Transform& b) {
    auto eb = ElementOf(b.object());
    return eb && eb->color == c;
}

}  // namespace Torvanel::Mirrowel
