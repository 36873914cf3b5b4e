// What makes a level react: the tappable objects (pushed, spun, blown up, released,
// shrunk, animated), the camera's flash and shake when an object tagged "Badly" reaches
// it, and two holders of values. A tap is the pointer going down on the object's own
// collider; every object works on its own 3D body, which starts kinematic.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics3d/ContactListener3D.h"
#include "engine/pointer/ColliderPointer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace tap_physics {

// Set off by a tap (or, with `BlocCollision`, by a collision with a "Badly" object):
// physics takes over, with a one-time velocity and spin, an explosion, or a push for a
// carried object that is let go once the camera passes `TakeEndPosition`.
class Force : public engine::Component, public engine::ColliderPointerListener, public engine::ContactListener3D {
public:
    static constexpr float kTappedVolume = 0.3f;

    bool BlocCollision = false;
    engine::Ref<engine::Object> ConParent;
    bool ForceAdd = false;
    engine::Vec3 ForceVel{0}, ForceRot{0};  // units and degrees per second
    bool ExplosionAdd = false;
    engine::Ref<engine::Object> Explosion;
    bool FxAdd = false;
    engine::Ref<engine::Object> Fx;
    bool RotationAdd = false;
    engine::Vec3 RotationSpeed{0};  // degrees per frame
    bool TakeAdd = false;
    engine::Vec3 TakeVel{0}, TakeRot{0};
    float TakeEndPosition = 0;
    engine::Ref<engine::Object> Cam;
    bool end = false;
    std::vector<std::shared_ptr<engine::AudioClip>> AudioList;
    int OncePlay = 0;

    static void Describe(engine::TypeBuilder<Force>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineMouseDown() override;
    void EngineCollisionEnter(const engine::Collision3D& c) override;
    void DoingAll();

private:
    void Play(int index);
};

// A floating object: optionally launched when it starts, nudged by its first tap only.
class NonGravity : public engine::Component, public engine::ColliderPointerListener {
public:
    bool ForceAdd = false;
    engine::Vec3 ForceVel{0}, ForceRot{0};
    engine::Vec3 ForceVelDoing{0}, ForceRotDoing{0};
    std::shared_ptr<engine::AudioClip> Sound;
    bool OneDoing = false;  // already tapped

    static void Describe(engine::TypeBuilder<NonGravity>& t);
    void EngineStart() override;
    void EngineMouseDown() override;
    void OnTouchDown();
    void Doing();
};

// The end of a rope of joints, drawn by a line through them; every tap pushes it on
// along its swing.
class RopeSett : public engine::Component, public engine::ColliderPointerListener {
public:
    static constexpr int kPoints = 11;

    engine::Ref<engine::Object> Rope;
    engine::Ref<engine::LineRenderer> LineRope;
    std::vector<engine::Ref<engine::Object>> ArrayPoint;
    engine::Vec3 AddForce{0};
    std::shared_ptr<engine::AudioClip> Sound;
    bool OneForce = false;  // always push the same way

    static void Describe(engine::TypeBuilder<RopeSett>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineMouseDown() override;
    void Doing();
};

// A box that the first tap sets off and that then shrinks toward `ScaleEnd`, dimming
// its glow.
class ScaleBox : public engine::Component, public engine::ColliderPointerListener {
public:
    engine::Ref<engine::ParticleSystem> Glow;
    engine::Vec3 ScaleEnd{0};
    float speedScale = 0.05f;     // scale lost per step
    float speedParticle = 0.05f;  // particle speed and size lost per step
    engine::Vec3 AddForce{0}, AddRotation{0};
    std::shared_ptr<engine::AudioClip> Sound;
    bool One = true;  // not tapped yet
    int Do = 0;       // 1 while shrinking
    engine::Vec3 SizeVec{0};

    static void Describe(engine::TypeBuilder<ScaleBox>& t);
    void EngineMouseDown() override;
    void EnginePhysicsStep() override;
    void Doing();
};

// Its first tap plays a clip on another object (a lever opening a door, for instance).
class AnimSettings : public engine::Component, public engine::ColliderPointerListener {
public:
    bool AnimNew = false;
    engine::AssetRef<engine::AnimationClip> AnimPlay;
    engine::Ref<engine::Object> ObjParent;
    std::shared_ptr<engine::AudioClip> Sound;
    bool One = true;

    static void Describe(engine::TypeBuilder<AnimSettings>& t);
    void EngineMouseDown() override;
    void Doing();
};

// On the camera: a "Badly" object reaching it flashes the screen red and shakes the
// view; another hit during the flash is ignored.
class Badly : public engine::Component, public engine::ContactListener3D {
public:
    static constexpr float kShakeWait = 0.05f;

    engine::Ref<engine::Object> RedFonGO;
    std::shared_ptr<engine::AudioClip> SoundBadly;
    int BadlyNaw = 0;  // 1 while a hit is shown

    static void Describe(engine::TypeBuilder<Badly>& t);
    void EngineTriggerEnter(engine::Ref<engine::Collider3D> other) override;
    void EnginePhysicsStep() override;
    engine::Routine Shake();
};

// Holders of values that nothing reads.
class AddReserved : public engine::Component {
public:
    int ThisAdd = 0;
    engine::Ref<engine::Object> Cam_Object;
    static void Describe(engine::TypeBuilder<AddReserved>& t);
};

class ControlAll : public engine::Component {
public:
    bool GravityTrue = false, GravityFalse = false, GravityAnti = false, GravityDefault = false;
    float GravityDefaultX = 0, GravityDefaultY = 0, GravityDefaultZ = 0;
    static void Describe(engine::TypeBuilder<ControlAll>& t);
};

}  // namespace tap_physics
