/*
 * Gives the level props their behaviour through two routes: trigger-stay callbacks drive the wheel
 * and the pink zones, and a per-frame update drives the position copier.
 */
#include "games/blob-drag/Props.h"

#include "engine/anim/Animation.h"
#include "engine/physics2d/Collider2D.h"

namespace Quillane {

using namespace engine;

void Wheel::Describe(TypeBuilder<Wheel>& t) {
    t.Field("WheelSet", &Wheel::WheelSet);
    t.Field("rigid", &Wheel::rigid);
    t.Field("a", &Wheel::a);
    t.Method("DelaySet", &Wheel::DelaySet);
}

void Wheel::EngineTriggerStay2D(Ref<Collider2D> other) {
    if (!other || !other->object().CompareTag("Player") || a != 1) return;
    if (WheelSet)
        if (auto anim = WheelSet->GetComponent<Animation>()) anim->Play("Wheel");
    // The stay callback repeats while the blob remains inside, so a drops to 0 right after this
    // call; otherwise each repeat would schedule another DelaySet.
    Invoke(this, "DelaySet", kDelay);
    a = 0;
}

void Wheel::DelaySet() {
    if (rigid) rigid->SetBodyType(BodyType2D::Dynamic);
}

void PinkZone::EngineTriggerStay2D(Ref<Collider2D> other) {
    if (!other || !other->object().CompareTag(LiftedTag()) || !Player) return;
    // The force goes to Player's body, not to the collider that was detected, so the two can be
    // different objects.
    if (auto body = Player->GetComponent<Body2D>()) body->AddForce({0, y});
}

void TargetPosition::Describe(TypeBuilder<TargetPosition>& t) {
    t.Field("ObjectTransform", &TargetPosition::ObjectTransform);
    t.Field("ObjectTarget", &TargetPosition::ObjectTarget);
    t.Field("SetVec", &TargetPosition::SetVec);
}

void TargetPosition::EngineUpdate() {
    if (!ObjectTransform || !ObjectTarget) return;
    Vec3 target = ObjectTarget->transform().Position();
    // Keeping the object's own z leaves its depth unchanged.
    SetVec = {target.x, target.y, ObjectTransform->transform().Position().z};
    ObjectTransform->transform().SetPosition(SetVec);
}

}  // namespace Quillane
