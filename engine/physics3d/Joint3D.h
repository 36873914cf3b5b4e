// Joints between two 3D bodies: a ball socket (point to point) and a hinge. A joint sits
// on the object of its first body; `connectedBody` is the second (none: the world).
// Anchors are in the local space of each body's object; with `autoConnectedAnchor` the
// connected anchor is taken, when the joint first forms, from where the own anchor is.
//
//   auto j = link->AddComponent<BallJoint3D>();
//   j->connectedBody = previous->GetComponent<Body3D>();
//   j->anchor = {0, 0.5f, 0};
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Types.h"

namespace engine {

class Body3D;
namespace physics3d {
class World3D;
struct JointData;
}  // namespace physics3d

class Joint3D : public Component {
public:
    Joint3D();
    ~Joint3D() override;

    // ---- scene data ----
    Ref<Body3D> connectedBody;
    Vec3 anchor{0};
    Vec3 connectedAnchor{0};
    bool autoConnectedAnchor = true;
    bool enableCollision = false;  // between the two joined bodies

    static void Describe(TypeBuilder<Joint3D>& t);
    // Whether the joint currently holds (both bodies are in the world).
    bool Formed() const;
    // Forms the joint again from the current fields (after changing them).
    void Refresh();

    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class physics3d::World3D;
    std::unique_ptr<physics3d::JointData> data_;
};

class BallJoint3D : public Joint3D {
public:
    static void Describe(TypeBuilder<BallJoint3D>&) {}
};

class HingeJoint3D : public Joint3D {
public:
    Vec3 axis{1, 0, 0};  // in the own object's local space
    bool useLimits = false;
    float minAngle = -45, maxAngle = 45;  // degrees
    static void Describe(TypeBuilder<HingeJoint3D>& t);
};

}  // namespace engine
