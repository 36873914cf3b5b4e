/*
 * Moves the ball and turns paddle touches into new velocities. Physics steps apply the velocity
 * while qv_GameManager::GameStarted is set; entering a paddle trigger replaces it and tells the
 * manager, which scores the return. The frame update only measures the distance from the centre
 * and reports a ball that is out. Init and Bounce read the speed from the manager, so a speed step
 * takes effect at the next of these calls.
 */
#include "games/ring-paddle/qv_Ball.h"

#include "engine/physics2d/Collider2D.h"
#include "games/ring-paddle/qv_GameManager.h"

namespace Dunmerric {

using namespace engine;

void qv_Ball::Describe(TypeBuilder<qv_Ball>& t) {
    t.Field("DeathRadius", &qv_Ball::DeathRadius);
    t.Field("VariantRange", &qv_Ball::VariantRange);
    t.Field("BounceSound", &qv_Ball::BounceSound);
    t.Field("BounceParticles", &qv_Ball::BounceParticles);
    t.Field("velocity", &qv_Ball::velocity);
    t.Method("Init", &qv_Ball::Init);
    t.Method("ResetPosition", &qv_Ball::ResetPosition);
}

void qv_Ball::EngineCreate() {
    GameManager = FindObjectOfType<qv_GameManager>(true);
    if (!GameManager) Log::Error(LogName() + ": the scene has no qv_GameManager");
    Source = object().GetComponent<AudioSource>();
    Anim = object().GetComponent<Animator>();
    Init();
}

void qv_Ball::Init() { velocity = Vec2{0, -1} * (GameManager ? GameManager->BallSpeed : 0.0f); }

void qv_Ball::ResetPosition() { transform().SetLocalPosition({0, 0, 0}); }

float qv_Ball::DistanceFromCentre() const {
    const Object* parent = object().ParentPtr();
    const Vec3 centre = parent ? parent->transform().Position() : Vec3(0);
    return glm::length(transform().Position() - centre);
}

void qv_Ball::EnginePhysicsStep() {
    if (!qv_GameManager::GameStarted) return;
    const float step = Time::FixedDeltaTime();
    transform().Translate({velocity.x * step, velocity.y * step, 0}, Space::Self);
}

void qv_Ball::EngineUpdate() {
    // The ball stays outside after the run ends, so this call repeats each frame until
    // ResetPosition; the manager ignores it while GameStarted is false.
    if (DistanceFromCentre() >= DeathRadius && GameManager) GameManager->OnGameOver();
}

void qv_Ball::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!other || !other->object().CompareTag("Player")) return;
    // Contacts are counted before the run is tested, so enter and exit stay paired outside a run.
    // Two overlapping paddle colliders give counts 1 and 2, and only the first bounces the ball.
    if (++paddleContacts > 1 || !qv_GameManager::GameStarted) return;
    OnBounce(other->transform());
}

void qv_Ball::EngineTriggerExit2D(Ref<Collider2D> other) {
    if (paddleContacts > 0 && (!other || other->object().CompareTag("Player"))) --paddleContacts;
}

// For p (0, -2), up (0, 1), r 0 and speed 3.3, a is (0, -1), s is zero and d is (0, 1), which
// gives (0, 4.3).
Vec2 qv_Ball::ReturnVelocity(Vec2 p, Vec2 up, float r, float speed) {
    const Vec2 a = SafeNormalize(Vec2{p.x, p.y - r});
    const Vec2 s = SafeNormalize(Vec2{0, r});
    const Vec2 d = SafeNormalize(Reflect(p - s, up));
    return {r + d.x * speed - a.x, r + d.y * speed - a.y};
}

void qv_Ball::OnBounce(const Transform& paddle) {
    Bounce(paddle, RandomFloat(VariantRange.x, VariantRange.y));
}

void qv_Ball::Bounce(const Transform& paddle, float r) {
    const Vec3 pos = transform().Position();
    const Vec3 up = paddle.Up();
    velocity = ReturnVelocity({pos.x, pos.y}, {up.x, up.y}, r, GameManager ? GameManager->BallSpeed : 0.0f);
    if (GameManager) GameManager->OnBounce();

    if (Source) Source->clip = BounceSound;
    if (BounceParticles) {
        if (auto burst = Instantiate(*BounceParticles, Vec3{pos.x, pos.y, pos.z - 1}, Quat(1, 0, 0, 0)))
            Destroy(burst, 2);
    }
    if (Source && Source->clip) Source->Play();
    if (Anim) Anim->Play("hit", 0, 0);
}

void qv_Ball::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["distance"] = DistanceFromCentre();
    f["paddleContacts"] = paddleContacts;
}

}  // namespace Dunmerric
