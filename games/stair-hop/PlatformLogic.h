// One pooled platform of the staircase, with an optional diamond and the best-score and
// last-score markers. It drops away (and goes back to the pool) after the player leaves
// it or the spike wall touches it.
#pragma once

#include "engine/physics2d/Physics2D.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class DiamondLogic;

class PlatformLogic : public ComponentHelper {
public:
    engine::Ref<DiamondLogic> diamond;
    engine::Ref<engine::Object> lastScore;
    engine::Ref<engine::Object> bestScore;

    static void Describe(engine::TypeBuilder<PlatformLogic>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;

    // Places the platform at (x, y, 0).
    void position(const engine::Vec2& p);
    void ActivateDiamond();
    void ShowBestScore(bool show);
    void ShowLastScore(bool show);
    // Drops away over 2 s, then returns to the pool and has the staircase refilled.
    void DoMove();
    // Set by DoMove until the platform is enabled again (a continue never lands on it).
    bool IsDropping() const { return dropping; }

private:
    void HideExtras();
    engine::Ref<engine::Collider2D> collider;
    bool dropping = false;
};

}  // namespace Torvanel::Plimsor
