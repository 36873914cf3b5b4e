/*
 * Keeps the scene fields of a joint and leaves the library constraint to the world. Enabling and
 * disabling a joint only adds it to or takes it off the world's list; the constraint itself is
 * formed by a sync, once the bodies it needs are in place.
 */
#include "engine/physics3d/Joint3D.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics3d/World3D.h"

namespace engine {

using physics3d::World3D;

Joint3D::Joint3D() : data_(std::make_unique<physics3d::JointData>()) {}
Joint3D::~Joint3D() = default;

void Joint3D::Describe(TypeBuilder<Joint3D>& t) {
    t.Field("connectedBody", &Joint3D::connectedBody);
    t.Field("anchor", &Joint3D::anchor);
    t.Field("connectedAnchor", &Joint3D::connectedAnchor);
    t.Field("autoConnectedAnchor", &Joint3D::autoConnectedAnchor);
    t.Field("enableCollision", &Joint3D::enableCollision);
}

void HingeJoint3D::Describe(TypeBuilder<HingeJoint3D>& t) {
    t.Field("axis", &HingeJoint3D::axis);
    t.Field("useLimits", &HingeJoint3D::useLimits);
    t.Field("minAngle", &HingeJoint3D::minAngle);
    t.Field("maxAngle", &HingeJoint3D::maxAngle);
}

void Joint3D::EngineEnable() { World3D::Get().AddJoint(*this); }
void Joint3D::EngineDisable() { World3D::Get().RemoveJoint(*this); }

bool Joint3D::Formed() const {
    // Pending changes are applied first, so a joint enabled a moment ago already gives a true
    // answer. A joint that is not registered holds no constraint and needs no sync.
    if (data_->registered) World3D::Get().Sync(false);
    return data_->constraint != nullptr;
}

void Joint3D::Refresh() { World3D::Get().MarkJoint(*this); }

}  // namespace engine
