// A background layer that slides against the camera's moves and, when looping, moves
// its leftmost part behind its rightmost once that part is out of view on the left.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class Parallaxing : public ComponentHelper {
public:
    bool isLooping = false;
    float smoothing = 1;
    std::vector<engine::Ref<engine::Object>> backgroundPart;  // left to right
    engine::Vec3 previousCamPos{0};

    static void Describe(engine::TypeBuilder<Parallaxing>& t);
    void EngineStart() override;
    void EngineUpdate() override;
};

}  // namespace Torvanel::Plimsor
