// A pooled decor sprite that drifts against every hop in proportion to its size (its x
// scale): it dips while the player rises and settles as the player lands. When a drift
// ends out of view it goes back to the pool and the game manager places another ahead.
#pragma once

#include "engine/render/Renderer.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class ParallaxSprite : public ComponentHelper {
public:
    engine::Ref<engine::Renderer> rend;

    static void Describe(engine::TypeBuilder<ParallaxSprite>& t);
    void EngineEnable() override;
    void EngineDisable() override;

    bool IsVisibleByCam();
    // The depth factor: the x of the local scale.
    float smoothing() const { return transform().LocalScale().x; }

private:
    void OnPlayerJump(float animTime, float distX, float distY, float jumpHeight);
};

}  // namespace Torvanel::Plimsor
