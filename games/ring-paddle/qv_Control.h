// The paddle: an object at the ring's centre whose child collider (tagged "Player")
// lies inside the death radius. While the run plays and a hold button is down it turns
// about the world z axis at the manager's PlatformSpeed: the left button (-1)
// counter-clockwise, the right one (+1) clockwise.
#pragma once

#include "engine/core/Core.h"

namespace Dunmerric {

class qv_GameManager;

class qv_Control : public engine::Component {
public:
    float horizontal = 0;  // -1, 0 or 1
    engine::Vec3 defaultRotation{0, 0, 0};  // Euler angles at creation
    engine::Ref<qv_GameManager> GameManager;

    static void Describe(engine::TypeBuilder<qv_Control>& t);
    void EngineCreate() override;
    void EngineUpdate() override;

    // Pointer down on a hold button: the left one (true) or the right one.
    void SetButton(bool left);
    // Pointer up on either button.
    void SetButtonUp();
    void ResetRotation();
    // Kept: read the keyboard's horizontal axis, turn without testing the run. No code calls them.
    void KeyboardControl();
    void RotatePlatform();

private:
    void Turn();
};

}  // namespace Dunmerric
