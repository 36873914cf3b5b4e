/*
 * Turns taps and collisions into physics: each tappable class has one method that releases or
 * pushes its object's body or starts an animation. Flags kept on the component decide, where
 * present, whether a second tap does anything. Follow-up work runs elsewhere: spinning and letting
 * go per frame, shrinking and the end of the flash per physics step, the camera shake in a
 * routine. An object without a body, audio source or animation skips that part.
 */
#include "games/tap-physics/LevelObjects.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "games/tap-physics/Common.h"

namespace tap_physics {

using namespace engine;

namespace {

// Force and ScaleBox call this before physics takes over, since a running animation would keep
// writing the pose and fight the body.
void StopAnimation(const Object& o) {
    if (auto a = o.GetComponent<Animation>()) a->Stop();
}

}  // namespace

// ---- Force ----

void Force::Describe(TypeBuilder<Force>& t) {
    t.Field("BlocCollision", &Force::BlocCollision);
    t.Field("ConParent", &Force::ConParent);
    t.Field("ForceAdd", &Force::ForceAdd);
    t.Field("ForceVel", &Force::ForceVel);
    t.Field("ForceRot", &Force::ForceRot);
    t.Field("ExplosionAdd", &Force::ExplosionAdd);
    t.Field("Explosion", &Force::Explosion);
    t.Field("FxAdd", &Force::FxAdd);
    t.Field("Fx", &Force::Fx);
    t.Field("RotationAdd", &Force::RotationAdd);
    t.Field("RotationSpeed", &Force::RotationSpeed);
    t.Field("TakeAdd", &Force::TakeAdd);
    t.Field("TakeVel", &Force::TakeVel);
    t.Field("TakeRot", &Force::TakeRot);
    t.Field("TakeEndPosition", &Force::TakeEndPosition);
    t.Field("Cam", &Force::Cam);
    t.Field("end", &Force::end);
    t.Field("AudioList", &Force::AudioList);
    t.Field("OncePlay", &Force::OncePlay);
    t.Method("DoingAll", &Force::DoingAll);
}

void Force::EngineStart() {
    if (FxAdd) SetActive(Fx, true);
}

void Force::Play(int index) { PlayOnce(object(), ClipAt(AudioList, index, LogName())); }

void Force::EngineMouseDown() {
    if (!BlocCollision) DoingAll();
}

void Force::EngineCollisionEnter(const Collision3D& c) {
    // A tap does nothing while BlocCollision is set, and a collision does nothing while it is
    // clear, so an object has one trigger or the other.
    if (BlocCollision && c.object && c.object->CompareTag(kBadlyTag)) DoingAll();
}

// Can run more than once. ForceAdd and ExplosionAdd clear themselves, so those parts happen once,
// but TakeAdd stays set until EngineUpdate lets the object go, so until then each run pushes
// again.
void Force::DoingAll() {
    if (auto source = object().GetComponent<AudioSource>()) source->SetVolume(kTappedVolume);
    StopAnimation(object());
    if (ConParent) StopAnimation(*ConParent);
    auto body = object().GetComponent<Body3D>();
    if (body) body->SetKinematic(false);
    RotationAdd = false;
    if (TakeAdd) {
        if (body) body->SetVelocity(body->Velocity() + TakeVel);
        Play(OncePlay);
    }
    if (ForceAdd) {
        if (body) {
            // Replaces the velocity, a push from TakeVel included: after (0, 0, 2) from above, a
            // ForceVel of (0, 5, 0) leaves (0, 5, 0).
            body->SetVelocity(ForceVel);
            body->SetAngularVelocity(ForceRot);
        }
        ForceAdd = false;
        Play(OncePlay);
    }
    if (ExplosionAdd) {
        SetActive(Explosion, true);
        if (FxAdd) SetActive(Fx, false);
        OncePlay = 0;
        ExplosionAdd = false;
        Play(0);
    }
}

void Force::EngineUpdate() {
    // Spinning in place counts frames, not time.
    if (RotationAdd) transform().Rotate(RotationSpeed, Space::Self);
    // Passes once: TakeAdd goes false and end goes true, and from then on a tap gives no more
    // TakeVel.
    if (TakeAdd && !end && Cam && Cam->transform().Position().z > TakeEndPosition) {
        TakeAdd = false;
        end = true;
        if (auto body = object().GetComponent<Body3D>()) {
            // Lifted before the spin is set, since a frozen axis could not take up TakeRot.
            body->SetConstraints(FreezeNone3D);
            body->SetAngularVelocity(TakeRot);
        }
        if (FxAdd) {
            SetActive(Fx, false);
            SetActive(Explosion, true);
            // Needs a third clip in AudioList; a shorter list gives a warning and no sound.
            Play(2);
        }
    }
}

// ---- NonGravity ----

void NonGravity::Describe(TypeBuilder<NonGravity>& t) {
    t.Field("ForceAdd", &NonGravity::ForceAdd);
    t.Field("ForceVel", &NonGravity::ForceVel);
    t.Field("ForceRot", &NonGravity::ForceRot);
    t.Field("ForceVelDoing", &NonGravity::ForceVelDoing);
    t.Field("ForceRotDoing", &NonGravity::ForceRotDoing);
    t.Field("Sound", &NonGravity::Sound);
    t.Field("OneDoing", &NonGravity::OneDoing);
    t.Method("OnTouchDown", &NonGravity::OnTouchDown);
    t.Method("Doing", &NonGravity::Doing);
}

void NonGravity::EngineStart() {
    if (!ForceAdd) return;
    if (auto body = object().GetComponent<Body3D>()) {
        body->SetKinematic(false);
        body->SetVelocity(ForceVel);
        body->SetAngularVelocity(ForceRot);
    }
    ForceAdd = false;
}

void NonGravity::EngineMouseDown() { Doing(); }
void NonGravity::OnTouchDown() { Doing(); }

void NonGravity::Doing() {
    // A tap that arrives through both EngineMouseDown and OnTouchDown still pushes once.
    if (OneDoing) return;
    OneDoing = true;
    if (auto body = object().GetComponent<Body3D>()) {
        body->SetKinematic(false);
        // Added to the current motion: launched at (0, 0, 1) and nudged by (0, 2, 0), the object
        // moves on at (0, 2, 1).
        body->SetVelocity(body->Velocity() + ForceVelDoing);
        body->SetAngularVelocity(body->AngularVelocity() + ForceRotDoing);
    }
    PlayOnce(object(), Sound);
}

// ---- RopeSett ----

void RopeSett::Describe(TypeBuilder<RopeSett>& t) {
    t.Field("Rope", &RopeSett::Rope);
    t.Field("LineRope", &RopeSett::LineRope);
    t.Field("ArrayPoint", &RopeSett::ArrayPoint);
    t.Field("AddForce", &RopeSett::AddForce);
    t.Field("Sound", &RopeSett::Sound);
    t.Field("OneForce", &RopeSett::OneForce);
    t.Method("Doing", &RopeSett::Doing);
}

void RopeSett::EngineStart() { SetActive(Rope, true); }

void RopeSett::EngineUpdate() {
    if (!LineRope) return;
    // Caps the line at kPoints: 14 points draw 11, while 5 draw 5. An empty entry keeps its place
    // in the line, and that vertex is not updated.
    size_t n = std::min(ArrayPoint.size(), size_t(kPoints));
    if (LineRope->PositionCount() != int(n)) LineRope->SetPositionCount(int(n));
    for (size_t i = 0; i < n; ++i)
        if (ArrayPoint[i]) LineRope->SetPosition(int(i), ArrayPoint[i]->transform().Position());
}

void RopeSett::EngineMouseDown() { Doing(); }

void RopeSett::Doing() {
    PlayOnce(object(), Sound);
    auto body = object().GetComponent<Body3D>();
    if (!body) return;
    // Without OneForce the sign of the push follows the side of local z 0 the object is on: at z
    // -0.5, AddForce (0, 0, 3) turns a velocity of (0, 0, 1) into (0, 0, -2).
    if (OneForce || transform().LocalPosition().z >= 0) body->SetVelocity(body->Velocity() + AddForce);
    else body->SetVelocity(body->Velocity() - AddForce);
}

// ---- ScaleBox ----

void ScaleBox::Describe(TypeBuilder<ScaleBox>& t) {
    t.Field("Glow", &ScaleBox::Glow);
    t.Field("ScaleEnd", &ScaleBox::ScaleEnd);
    t.Field("speedScale", &ScaleBox::speedScale);
    t.Field("speedParticle", &ScaleBox::speedParticle);
    t.Field("AddForce", &ScaleBox::AddForce);
    t.Field("AddRotation", &ScaleBox::AddRotation);
    t.Field("Sound", &ScaleBox::Sound);
    t.Field("One", &ScaleBox::One);
    t.Field("Do", &ScaleBox::Do);
    t.Field("SizeVec", &ScaleBox::SizeVec);
    t.Method("Doing", &ScaleBox::Doing);
}

void ScaleBox::EngineMouseDown() { Doing(); }

void ScaleBox::Doing() {
    if (!One) return;
    Do = 1;
    StopAnimation(object());
    if (auto body = object().GetComponent<Body3D>()) {
        body->SetKinematic(false);
        body->SetVelocity(AddForce);
        body->SetAngularVelocity(AddRotation);
    }
    PlayOnce(object(), Sound);
    One = false;
}

void ScaleBox::EnginePhysicsStep() {
    if (Do != 1) return;
    SizeVec = transform().LocalScale();
    // An axis stops at the first value not above its end, which may lie below it by less than one
    // step: from 1 toward 0.88 in steps of 0.05 it goes 0.95, 0.9, 0.85 and stays.
    for (int axis = 0; axis < 3; ++axis)
        if (SizeVec[axis] > ScaleEnd[axis]) SizeVec[axis] -= speedScale;
    if (SizeVec != transform().LocalScale()) transform().SetLocalScale(SizeVec);
    if (Glow) {
        if (Glow->startSpeed > 0) Glow->startSpeed -= speedParticle;
        if (Glow->startSize > 0) Glow->startSize -= speedParticle;
    }
}

// ---- AnimSettings ----

void AnimSettings::Describe(TypeBuilder<AnimSettings>& t) {
    t.Field("AnimNew", &AnimSettings::AnimNew);
    t.Field("AnimPlay", &AnimSettings::AnimPlay);
    t.Field("ObjParent", &AnimSettings::ObjParent);
    t.Field("Sound", &AnimSettings::Sound);
    t.Field("One", &AnimSettings::One);
    t.Method("Doing", &AnimSettings::Doing);
}

void AnimSettings::EngineMouseDown() { Doing(); }

void AnimSettings::Doing() {
    if (!One) return;
    StopAnimation(object());
    PlayOnce(object(), Sound);
    // The clip is asked for by name on the other object's Animation. One is cleared below even
    // when nothing could be played, so there is no second try.
    if (AnimNew && ObjParent && AnimPlay)
        if (auto a = ObjParent->GetComponent<Animation>()) a->Play(AnimPlay->name);
    One = false;
}

// ---- Badly ----

void Badly::Describe(TypeBuilder<Badly>& t) {
    t.Field("RedFonGO", &Badly::RedFonGO);
    t.Field("SoundBadly", &Badly::SoundBadly);
    t.Field("BadlyNaw", &Badly::BadlyNaw);
    t.Method("Shake", &Badly::Shake);
}

void Badly::EngineTriggerEnter(Ref<Collider3D> other) {
    if (!other || !other->object().CompareTag(kBadlyTag) || BadlyNaw != 0) return;
    PlayOnce(object(), SoundBadly);
    StartRoutine(this, Shake(), "Shake");
    SetActive(RedFonGO, true);
    // Show the fade's first pose at once: a physics step may come before this frame's
    // animation pass, and the image still holds the end of the last flash.
    if (RedFonGO)
        if (auto fade = RedFonGO->GetComponent<Animation>(); fade && fade->IsPlaying()) fade->Step(0);
    BadlyNaw = 1;
}

Routine Badly::Shake() {
    // Each entry is a turn relative to the last pose, and the entries add up to 0, so the view
    // ends at the roll it began with, even if two shakes overlap. Keep that sum when changing
    // them. Sixteen turns with 15 waits of 0.05 s take about 0.75 s.
    static constexpr float kRolls[] = {1.2f,  -1.2f, 1.4f, -1.4f, 1.2f,  -1.2f, 1.0f, -1.0f,
                                       -0.8f, 0.8f,  0.6f, -0.6f, -0.4f, 0.4f,  0.2f, -0.2f};
    for (size_t i = 0; i < std::size(kRolls); ++i) {
        if (i > 0) co_await WaitSeconds(kShakeWait);
        transform().Rotate({0, 0, kRolls[i]}, Space::Self);
    }
}

void Badly::EnginePhysicsStep() {
    if (BadlyNaw != 1) return;
    // An absent image reads as alpha 0, so without one the next hit is accepted from the following
    // physics step on.
    if (AlphaOf(GraphicOn(RedFonGO), 0) <= 0) {
        BadlyNaw = 0;
        SetActive(RedFonGO, false);
    }
}

// ---- value holders ----

void AddReserved::Describe(TypeBuilder<AddReserved>& t) {
    t.Field("ThisAdd", &AddReserved::ThisAdd);
    t.Field("Cam_Object", &AddReserved::Cam_Object);
}

// Exposes plain values; the class has no callbacks, so none of them changes gravity by itself.
void ControlAll::Describe(TypeBuilder<ControlAll>& t) {
    t.Field("GravityTrue", &ControlAll::GravityTrue);
    t.Field("GravityFalse", &ControlAll::GravityFalse);
    t.Field("GravityAnti", &ControlAll::GravityAnti);
    t.Field("GravityDefault", &ControlAll::GravityDefault);
    t.Field("GravityDefaultX", &ControlAll::GravityDefaultX);
    t.Field("GravityDefaultY", &ControlAll::GravityDefaultY);
    t.Field("GravityDefaultZ", &ControlAll::GravityDefaultZ);
}

}  // namespace tap_physics
