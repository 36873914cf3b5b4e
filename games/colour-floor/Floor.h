// The colour floor: a row of 2 x number + 1 tiles (21), cloned once from `floorCenter`
// as the floor's only children, left to right. A tap on a half shifts the whole row one
// tile that way: the end tile that leaves jumps to the other end with the colour that
// continues the cycle there, and every other tile slides one tile width in `timeMove`
// seconds. After each accepted tap the floor stops listening for 0.11 s (real time), so
// taps in that gap are lost.
//
//   listening:  no after creation -> yes 1 s after play -> no for 0.11 s after a shift
//               -> no from the game over (a tap arriving then also stops it)
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "games/colour-floor/DBase.h"

namespace Torvanel::Mirrowel {

class GameManager;

class Floor : public engine::Component {
public:
    static constexpr float kRelistenSeconds = 0.11f;

    // ---- scene data ----
    engine::AssetRef<engine::Template> floorCenter;  // one tile: sprite, FloorElement, trigger box
    int number = 10;                                 // tiles on each side of the centre
    float timeMove = 0.07f;                          // seconds of one shift

    // ---- state ----
    float size = 1;  // the tile width: the template sprite's own width once created
    engine::Rng rand;
    engine::Ref<GameManager> _gm;
    engine::Tween delayedTweener;  // the pending re-listen after a shift

    Floor();
    static void Describe(engine::TypeBuilder<Floor>& t);
    void EngineCreate() override;
    void EngineDisable() override;
    void EngineDumpState(engine::json& fields) const override;

    // Listens to taps exactly once / not at all.
    void DOEnable();
    void DODisable();
    bool Listening() const { return listening_; }
    // The x of a new dot: the centre of one of the nine middle slots (seven when four
    // tiles are wider than half the view).
    float GetPositionForDot();
    void OnTouched(TouchDirection td);

    // The tiles in their row order (the floor's children).
    std::vector<engine::Ref<FloorElement>> Tiles() const;

private:
    void ShiftLeft();
    void ShiftRight();
    void SlideAll(int first, int last, float dx);
    void ListenAgainLater();
    bool listening_ = false;
};

}  // namespace Torvanel::Mirrowel
