// The level props of the blob drag: the wheel that rolls off once the blob has touched
// it, the pink zones that lift a body while a body of their tag stays in them, and the
// position copier.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/ContactListener2D.h"

namespace Quillane {

// Held still (kinematic) until the blob stays in its trigger: then it plays "Wheel" on
// WheelSet and, 0.3 s later, turns dynamic. It is set off once.
class Wheel : public engine::Component, public engine::ContactListener2D {
public:
    static constexpr float kDelay = 0.3f;

    engine::Ref<engine::Object> WheelSet;  // Animation with "Wheel"
    engine::Ref<engine::Body2D> rigid;
    int a = 1;  // 1 until set off

    static void Describe(engine::TypeBuilder<Wheel>& t);
    void EngineTriggerStay2D(engine::Ref<engine::Collider2D> other) override;
    void DelaySet();
};

// Pushes Player's body up by y on every physics step while a collider of its tag stays
// in the zone: "Player1" for the first kind, "Player2" for the second.
class PinkZone : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<engine::Object> Player;  // the lifted body's object
    float y = 0;                         // upward force

    template <class T>
    static void DescribeFields(engine::TypeBuilder<T>& t) {
        t.Field("Player", &T::Player);
        t.Field("y", &T::y);
    }
    void EngineTriggerStay2D(engine::Ref<engine::Collider2D> other) override;

protected:
    virtual const char* LiftedTag() const = 0;
};

class PinkZoneForPlayer1 : public PinkZone {
public:
    static void Describe(engine::TypeBuilder<PinkZoneForPlayer1>& t) { DescribeFields(t); }

protected:
    const char* LiftedTag() const override { return "Player1"; }
};

class PinkZoneForPlayer2 : public PinkZone {
public:
    static void Describe(engine::TypeBuilder<PinkZoneForPlayer2>& t) { DescribeFields(t); }

protected:
    const char* LiftedTag() const override { return "Player2"; }
};

// Every frame ObjectTransform goes to ObjectTarget's x and y, keeping its own z.
class TargetPosition : public engine::Component {
public:
    engine::Ref<engine::Object> ObjectTransform;
    engine::Ref<engine::Object> ObjectTarget;
    engine::Vec3 SetVec{0};  // scratch

    static void Describe(engine::TypeBuilder<TargetPosition>& t);
    void EngineUpdate() override;
};

}  // namespace Quillane
