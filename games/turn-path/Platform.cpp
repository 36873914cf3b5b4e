/*
 * Turns messages about a tile into what is seen: the marker and the pick-up are child objects
 * switched on directly, while the wall and the removal go through animator triggers. A missing
 * child or animator is skipped.
 */
#include "games/turn-path/Platform.h"

#include "games/turn-path/GlobalValueFendry.h"

namespace turn_path {

using namespace engine;

void Platform::Describe(TypeBuilder<Platform>& t) {
    t.Field("Point", &Platform::Point).Required();
    t.Field("CorrectTurn", &Platform::CorrectTurn).Required();
    t.Field("animator", &Platform::animator).Required();
    t.Method("FirstPlatformOfPaths", &Platform::FirstPlatformOfPaths);
    t.Method("PointOn", &Platform::PointOn);
    t.Method("WallOn", &Platform::WallOn);
    t.Method("HitWall", &Platform::HitWall);
    t.Method("Remove", &Platform::Remove);
    t.Method("Destroy", &Platform::Destroy);
}

void Platform::FirstPlatformOfPaths() {
    if (CorrectTurn) CorrectTurn->SetActive(true);
}

void Platform::PointOn() {
    if (Point) Point->SetActive(true);
}

Routine Platform::WallOn() {
    co_await NextFrame();
    SetTrigger(kWall);
}

void Platform::HitWall() {
    // On level 9 a hit leaves the wall as it is; on level 10 it sends the trigger.
    if (GlobalValueFendry::levelPlaying >= kFirstLevelWithFallingWalls) SetTrigger(kHitWall);
}

Routine Platform::Remove(float time) {
    co_await WaitSeconds(time);
    SetTrigger(kRemove);
}

// The engine:: prefix is needed because this method's own name hides the free function.
void Platform::Destroy() { engine::Destroy(Ref<Object>(&object())); }

void Platform::SetTrigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace turn_path
