// Step cost of the engine's physics modules against the bare libraries on the same
// bodies: 200 circles falling onto a floor in 2D, 100 boxes in 3D. Each iteration builds
// the scene (not timed) and times 300 steps of 0.01 s; "per_step" is the mean step.
// The engine runs twice: with no contact listener anywhere (/0), and with a listener on
// every body (/1), which gets every enter, stay and exit.
//
//   build/release/tests/physics_bench
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>

#include "engine/core/Core.h"
#include "engine/core/Systems.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"

using namespace engine;

namespace {

// One iteration simulates 300 * 0.01 = 3 s, for the engine and the bare libraries alike. kSteps is
// also a factor in the per_step_us counters, so the means stay right when it changes.
constexpr int kSteps = 300;
constexpr float kStep = 0.01f;

using Clock = std::chrono::steady_clock;

// Counts what it hears.
class Listener : public Component, public ContactListener2D, public ContactListener3D {
public:
    int heard = 0;
    void EngineCollisionEnter2D(const Collision2D&) override { ++heard; }
    void EngineCollisionStay2D(const Collision2D&) override { ++heard; }
    void EngineCollisionExit2D(const Collision2D&) override { ++heard; }
    void EngineCollisionEnter(const Collision3D&) override { ++heard; }
    void EngineCollisionStay(const Collision3D&) override { ++heard; }
    void EngineCollisionExit(const Collision3D&) override { ++heard; }
};

// The benchmark library may enter a benchmark function several times while it settles the
// iteration count, so the static flag keeps Listener from being registered twice. fixedStep is set
// to the same kStep that the bare loops pass to their libraries.
void Install() {
    Physics2D::Install();
    Physics3D::Install();
    static bool done = false;
    if (!done) {
        done = true;
        auto scope = Types().Owner(90, "bench");
        Types().Add<Listener>("Bench.Listener");
    }
    Settings().fixedStep = kStep;
}

// Rows of 20 circles, 0.55 apart for a diameter of 0.5, with i % 3 making the heights uneven. For
// i = 41, column 1 gives x = 0.55 - 5.2 = -4.65, and row 2 gives y = 1 + 1.1 + 0.1 = 2.2.
Vec2 CirclePosition(int i) { return {float(i % 20) * 0.55f - 5.2f, 1.0f + float(i / 20) * 0.55f + float(i % 3) * 0.05f}; }
// Layers of 10 boxes, 1.2 apart. For i = 23, x = 3.6 - 5.4 = -1.8, y = 1 + 2.4 = 3.4 and z = (161
// % 5) * 0.1 = 0.1. The z offset depends on i % 5 alone, so boxes above one another share it and
// fall as straight columns.
Vec3 BoxPosition(int i) {
    return {float(i % 10) * 1.2f - 5.4f, 1.0f + float(i / 10) * 1.2f, float((i * 7) % 5) * 0.1f};
}

// Reports the time through SetIterationTime, which the caller must do once per iteration because
// the benchmarks are registered with UseManualTime. Install sets up both modules, so the 2D figure
// also carries the 3D module's step, and the reverse.
void RunEngineSteps(benchmark::State& state) {
    // One physics step of the frame loop: every module's step (2D, then 3D).
    auto start = Clock::now();
    for (int s = 0; s < kSteps; ++s) Systems::Run(Stage::Physics);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

void Engine2D(benchmark::State& state) {
    Install();
    for (auto _ : state) {
        auto floor = Object::Create("Floor");
        // The size 12 by 1 matches the half extents 6 and 0.5 in Bare2D. Centred at y = -0.5, the
        // floor has its top at y = 0.
        floor->AddComponent<BoxCollider2D>()->size = {12, 1};
        floor->transform().SetPosition({0, -0.5f, 0});
        std::vector<Ref<Object>> circles;
        for (int i = 0; i < 200; ++i) {
            auto o = Object::Create("Circle");
            // Switched on again only once position, body, collider and optional listener are in
            // place, so the object becomes active fully built.
            o->SetActive(false);
            Vec2 p = CirclePosition(i);
            o->transform().SetPosition({p.x, p.y, 0});
            o->AddComponent<Body2D>();
            o->AddComponent<CircleCollider2D>()->radius = 0.25f;
            if (state.range(0)) o->AddComponent<Listener>();
            o->SetActive(true);
            circles.push_back(o);
        }
        RunEngineSteps(state);
        // Clears the scene so that the next iteration does not step these bodies too. The time is
        // already recorded, so the cleanup is not measured.
        World::Get().DestroyScene(true);
        World::Get().CollectGarbage();
    }
    // A rate with kInvert is time divided by count. Ten iterations make 3000 steps; if they took
    // 0.6 s, the result is 0.6 / 3000 = 0.0002 s, or 200 us.
    state.counters["per_step_us"] = benchmark::Counter(double(state.iterations()) * kSteps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::OneK::kIs1000);
}

void Bare2D(benchmark::State& state) {
    for (auto _ : state) {
        // The world is local to the iteration and owns its bodies and fixtures, so leaving the
        // scope frees them all.
        b2World world({0, -9.81f});
        b2BodyDef gd;
        gd.position = {0, -0.5f};
        b2PolygonShape ground;
        ground.SetAsBox(6, 0.5f);
        world.CreateBody(&gd)->CreateFixture(&ground, 0);
        // One shape serves all 200 bodies because CreateFixture clones the shape it is given.
        b2CircleShape circle;
        circle.m_radius = 0.25f;
        for (int i = 0; i < 200; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            Vec2 p = CirclePosition(i);
            bd.position = {p.x, p.y};
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1;
            fd.friction = 0.4f;
            world.CreateBody(&bd)->CreateFixture(&fd);
        }
        auto start = Clock::now();
        // 8 velocity and 3 position iterations per step.
        for (int s = 0; s < kSteps; ++s) world.Step(kStep, 8, 3);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["per_step_us"] = benchmark::Counter(double(state.iterations()) * kSteps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::OneK::kIs1000);
}

void Engine3D(benchmark::State& state) {
    Install();
    for (auto _ : state) {
        auto floor = Object::Create("Floor");
        floor->AddComponent<BoxCollider3D>()->size = {20, 1, 20};
        floor->transform().SetPosition({0, -0.5f, 0});
        for (int i = 0; i < 100; ++i) {
            auto o = Object::Create("Box");
            o->SetActive(false);
            o->transform().SetPosition(BoxPosition(i));
            o->AddComponent<Body3D>();
            o->AddComponent<BoxCollider3D>();
            if (state.range(0)) o->AddComponent<Listener>();
            o->SetActive(true);
        }
        RunEngineSteps(state);
        World::Get().DestroyScene(true);
        World::Get().CollectGarbage();
    }
    state.counters["per_step_us"] = benchmark::Counter(double(state.iterations()) * kSteps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::OneK::kIs1000);
}

// Bullet's world does not own its parts or bodies, so the declaration order matters: the world
// comes after the dispatcher, broadphase and solver it uses and is destroyed before them.
void Bare3D(benchmark::State& state) {
    for (auto _ : state) {
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher(&config);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
        world.setGravity({0, -9.81f, 0});
        world.getSolverInfo().m_splitImpulse = true;
        world.getSolverInfo().m_numIterations = 12;
        btBoxShape groundShape({10, 0.5f, 10});
        // Mass 0 makes the body static in Bullet.
        btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
        // With no motion state, the transform is set directly, and before addRigidBody, so the
        // body enters the broadphase at its real place.
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        world.addRigidBody(&ground);
        btBoxShape box({0.5f, 0.5f, 0.5f});
        btVector3 inertia;
        // Bullet does not derive inertia from the mass by itself; left at zero, the boxes could
        // not rotate. A unit cube of mass 1 gets 1/6 on each axis.
        box.calculateLocalInertia(1, inertia);
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        for (int i = 0; i < 100; ++i) {
            auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &box, inertia));
            Vec3 p = BoxPosition(i);
            b->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
        }
        auto start = Clock::now();
        // With 0 substeps Bullet advances by exactly kStep. A positive count would gather time
        // into its own fixed ticks of 1/60 s, and some calls would then do no step at all.
        for (int s = 0; s < kSteps; ++s) world.stepSimulation(kStep, 0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The vector is destroyed before the world, so the bodies must leave the world first or it
        // would hold dangling pointers.
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeRigidBody(&ground);
    }
    state.counters["per_step_us"] = benchmark::Counter(double(state.iterations()) * kSteps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::OneK::kIs1000);
}

}  // namespace

BENCHMARK(Bare2D)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Engine2D)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Bare3D)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Engine3D)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
