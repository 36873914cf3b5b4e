// The blob's drag. The blob is never pushed: pressed and dragged, it shrinks away where
// it is (0.03 a frame), sits on the finger mark once it is tiny (scale 0.01 or less) and
// grows back there (0.03 a frame) once the follower point has caught up with the mark;
// released, it grows back by 0.01 a frame and turns solid again when whole.
//
// The controller sits on the blob's own object, beside its collider: pointer events go
// to the collider under the pointer (engine/pointer), so a press on the blob starts a
// drag, which then goes on every frame while the pointer is held, wherever it is.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/pointer/ColliderPointer.h"
#include "engine/render/Camera.h"

namespace Quillane {

class BlobDrag : public engine::Component, public engine::ColliderPointerListener {
public:
    static constexpr float kWholeScale = 0.19f;     // whole while dragging, and for the fall zone
    static constexpr float kMarkDistance = 0.023f;  // the blob shrinks while the mark is this far
    static constexpr float kCatchUp = 0.23f;        // regrows once the follower is this near the mark
    static constexpr float kTiny = 0.01f;           // sits on the mark at this scale or less
    static constexpr float kPointerSlack = 0.25f;   // the mark follows a pointer this far from the blob

    engine::Ref<engine::Object> player;
    engine::Ref<engine::Body2D> rigid;
    engine::Ref<engine::Collider2D> collide;
    engine::Ref<engine::Object> ObjectTrailRenderer;  // the finger mark
    engine::Ref<engine::Object> EmptyObject;          // the follower
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::AudioSource> audioSet;  // press and release sound
    float dis = 0;       // blob to mark
    float disLook = 0;   // follower to mark
    float disMouse = 0;  // this object to the pointer
    float speed = 1;     // follower speed factor
    int a = 0;  // the blob has started to shrink
    int b = 0;  // a drag is active
    int c = 0;  // a release is pending
    int d = 1;  // a press is armed
    int e = 0;  // the pointer is more than 0.25 from this object
    engine::Vec3 SetVec1{0.01f, 0.01f, 0};  // regrow step after a release
    engine::Vec3 SetVec2{0.03f, 0.03f, 0};  // shrink and regrow step while dragging

    template <class T>
    static void DescribeFields(engine::TypeBuilder<T>& t);

    void EngineStart() override;
    void EngineUpdate() override;
    void EngineMouseDown() override;
    void EngineMouseDrag() override;
    void EngineMouseUp() override;

    // The pointer on the plane z = 0, through `cam` (else the main camera).
    engine::Vec2 PointerWorld() const;

protected:
    // The scale at which a released blob turns solid again.
    virtual float SolidScale() const = 0;

private:
    void PlayPressSound();
    void SetSolid(bool solid);
    engine::Vec3 Scale() const;
    void SetScale(const engine::Vec3& s);
};

// The round blob (a circle collider).
class Playercontroller : public BlobDrag {
public:
    static void Describe(engine::TypeBuilder<Playercontroller>& t) { DescribeFields(t); }

protected:
    float SolidScale() const override { return 0.19f; }
};

// The triangle blob (any 2D collider): turns solid only at 0.2 after a release.
class PlayercontrolTriangle : public BlobDrag {
public:
    static void Describe(engine::TypeBuilder<PlayercontrolTriangle>& t) { DescribeFields(t); }

protected:
    float SolidScale() const override { return 0.2f; }
};

template <class T>
void BlobDrag::DescribeFields(engine::TypeBuilder<T>& t) {
    t.Field("player", &T::player);
    t.Field("rigid", &T::rigid);
    t.Field("collide", &T::collide);
    t.Field("ObjectTrailRenderer", &T::ObjectTrailRenderer);
    t.Field("EmptyObject", &T::EmptyObject);
    t.Field("cam", &T::cam);
    t.Field("audioSet", &T::audioSet);
    t.Field("dis", &T::dis);
    t.Field("disLook", &T::disLook);
    t.Field("disMouse", &T::disMouse);
    t.Field("speed", &T::speed);
    t.Field("a", &T::a);
    t.Field("b", &T::b);
    t.Field("c", &T::c);
    t.Field("d", &T::d);
    t.Field("e", &T::e);
    t.Field("SetVec1", &T::SetVec1);
    t.Field("SetVec2", &T::SetVec2);
}

}  // namespace Quillane
