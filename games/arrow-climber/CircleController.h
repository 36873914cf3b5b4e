// A ring the arrow can hold. Once held it fades out (its animator's "FadeOut" state),
// and the clip's last event takes it away: the arrow still on it dies. A ring named
// "StartCircle" never fades.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arrow-climber/Singleton.h"

namespace Brenwold {

class CircleController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> animator;

    static void Describe(engine::TypeBuilder<CircleController>& t);
    void EngineCreate() override;

    // Half the width of the ring sprite's bounds, in world units.
    float Radius() const;
    void FadeOut();
    // The end of the fade: the ring goes, and the arrow on it with it.
    void Recycle();
    // Opaque white and active: the loader calls this on every ring it places.
    void Reset();
};

}  // namespace Brenwold
