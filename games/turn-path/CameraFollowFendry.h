// The camera follows the ball forwards only: its z eases towards `offset` behind the
// ball's, and it never moves back when the ball bounces towards it.
#pragma once

#include "engine/core/Core.h"

namespace turn_path {

class CameraFollowFendry : public engine::Component {
public:
    float smooth = 5;
    float offset = 15;
    engine::Ref<engine::Object> player;  // the ball, found by type when left empty
    engine::Vec3 SetVec{0};

    static void Describe(engine::TypeBuilder<CameraFollowFendry>& t);
    void EngineStart() override;
    void EngineUpdate() override;
};

}  // namespace turn_path
