/*
 * Simulates particles on the CPU and draws them as camera-facing quads. Each step ages, moves and
 * removes the live particles, then, while the system plays, adds new ones from bursts and from the
 * steady rate. All new particles pass through Spawn, which enforces the limit and applies the
 * shape. Positions are kept in local or world space depending on simulationSpace, so gravity,
 * bounds and drawing each convert to match. Stopping ends emission only; particles already out
 * live on until their lifetime ends or they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShapeArt.h"

namespace engine {

// Reads {"time": 0.5, "count": 20} or the short form [0.5, 20], and writes the object form.
// Anything else reports an error and leaves the burst unchanged. The specialisation has to stand
// before Describe, which uses it for the bursts field.
template <>
struct FieldCodec<ParticleBurst> {
    static void Load(ParticleBurst& v, const json& j, LoadContext& ctx) {
        if (j.is_object()) {
            v.time = j.value("time", 0.0f);
            v.count = j.value("count", 10);
        } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            v.time = j[0].get<float>();
            v.count = j[1].get<int>();
        } else {
            ctx.Error("expected a burst {\"time\": t, \"count\": n}, got " + j.dump());
        }
    }
    static json Dump(const ParticleBurst& v, const DumpContext&) { return {{"time", JsonFloat(v.time)}, {"count", v.count}}; }
    static void Copy(ParticleBurst& d, const ParticleBurst& s, const RemapContext&) { d = s; }
};

namespace {
// Each start takes the next seed, so systems started together differ, while the same order of
// starts in another run gives the same seeds.
uint64_t g_seed = 0x5eed;

// Drawn once on first use and shared by systems whose material has no texture.
const std::shared_ptr<Texture>& SoftDot() {
    static std::shared_ptr<Texture> t = [] {
        std::string err;
        Image img = ShapeArt::Render(
            json{{"size", 64}, {"shapes", json::array({json{{"type", "circle"}, {"radius", 30}, {"feather", 10}}})}}, err);
        auto tex = Texture::FromImage(std::move(img), "Default-Particle");
        return tex;
    }();
    return t;
}
}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Field("gravityModifier", &ParticleSystem::gravityModifier);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("bursts", &ParticleSystem::bursts);
    t.Field("shape", &ParticleSystem::shape, {"Cone", "Sphere", "Circle"});
    t.Field("shapeAngle", &ParticleSystem::shapeAngle);
    t.Field("shapeRadius", &ParticleSystem::shapeRadius);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace, {"Local", "World"});
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    t.Field("endColor", &ParticleSystem::endColor);
    t.Field("endSize", &ParticleSystem::endSize);
    t.Method("Play", &ParticleSystem::Play);
    t.Method("Clear", &ParticleSystem::Clear);
    t.Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::EngineEnable() {
    Renderer::EngineEnable();
    if (playOnAwake) Play();
}

// Dropping the particles and the playing flag means a pooled object comes back empty, and its next
// Play starts from time zero.
void ParticleSystem::EngineDisable() {
    Renderer::EngineDisable();
    playing_ = false;
    particles_.clear();
}

// Has no effect on a system that is already playing. After a stop it restarts the clock and the
// random sequence, but particles still in flight remain.
void ParticleSystem::Play() {
    if (!playing_) {
        rng_.Seed(int64_t(g_seed++));
        time_ = 0;
        emitAccumulator_ = 0;
        fresh_ = true;
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (Object* c : object().Children())
        for (auto& ps : c->GetComponentsInChildren<ParticleSystem>(true))
            if (ps.Get() != this && ps->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::Spawn(const Mat4& world) {
    // At the limit new particles are silently dropped; older ones are not replaced.
    if (int(particles_.size()) >= maxParticles) return;
    Vec3 pos(0), dir(0, 0, 1);
    auto r01 = [&] { return float(rng_.NextDouble()); };
    switch (shape) {
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disc's area: a draw of 0.25 gives
            // half the radius, inside which lies a quarter of the area.
            float a = r01() * 2 * kPi, rr = std::sqrt(r01()) * shapeRadius;
            pos = {std::cos(a) * rr, std::sin(a) * rr, 0};
            // Stops at 89 degrees because the tangent grows without bound towards 90.
            float spread = std::tan(Clamp(shapeAngle, 0.0f, 89.0f) * kDeg2Rad);
            // The tilt grows with the distance from the axis. At 25 degrees the tangent is 0.466,
            // so a particle at the rim leaves at 25 degrees and one halfway out at about 13. With
            // no radius there is no such distance, so tilt and direction are drawn at random.
            float off = shapeRadius > 0 ? rr / shapeRadius : std::sqrt(r01());
            float ca = shapeRadius > 0 ? a : r01() * 2 * kPi;
            dir = SafeNormalize(Vec3(std::cos(ca) * spread * off, std::sin(ca) * spread * off, 1));
            break;
        }
        case ParticleShape::Sphere: {
            Vec3 d;
            // Draws points in a cube and keeps those inside the unit ball, which gives even
            // directions without crowding at the cube's corners. Points almost at the centre are
            // rejected, since they cannot be normalised reliably.
            do d = Vec3(r01(), r01(), r01()) * 2.0f - 1.0f;
            while (glm::dot(d, d) > 1 || glm::dot(d, d) < 1e-6f);
            dir = glm::normalize(d);
            // The cube root does for volume what the square root does for a disc: a draw of 0.125
            // gives half the radius.
            pos = dir * (shapeRadius * std::cbrt(r01()));
            break;
        }
        case ParticleShape::Circle: {
            float a = r01() * 2 * kPi;
            dir = {std::cos(a), std::sin(a), 0};
            pos = dir * (shapeRadius * std::sqrt(r01()));
            break;
        }
    }
    Particle p;
    if (simulationSpace == SimulationSpace::World) {
        p.position = Vec3(world * Vec4(pos, 1));
        // The 0 keeps the emitter's position out of the direction, and normalising afterwards
        // keeps its scale out of the speed.
        p.velocity = SafeNormalize(Vec3(world * Vec4(dir, 0))) * startSpeed;
    } else {
        p.position = pos;
        p.velocity = dir * startSpeed;
    }
    p.color = startColor;
    p.size = startSize;
    p.age = 0;
    // The floor keeps the division of age by lifetime in CollectDraws valid for a lifetime of
    // zero.
    p.lifetime = std::max(1e-3f, startLifetime);
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    const Mat4& w = transform().LocalToWorld();
    for (int i = 0; i < count; ++i) Spawn(w);
}

// Moving comes before emitting, so particles added in this step start at age 0 and first move in
// the next one.
void ParticleSystem::Simulate(float dt) {
    // Age and move.
    Vec3 g = Settings().gravity3d * gravityModifier;
    // Local particles turn with the emitter, so world gravity is brought into its space to keep
    // pulling the same way.
    if (simulationSpace == SimulationSpace::Local) g = transform().InverseTransformDirection(g);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Placed after the ageing, so that a stopped system still plays out its remaining particles.
    if (!playing_) return;
    const Mat4& w = transform().LocalToWorld();
    // Bursts at the start of a cycle fire on the first step after Play, even one of
    // no time; the others when the cycle's clock passes them.
    if (fresh_) {
        fresh_ = false;
        for (auto& b : bursts)
            if (b.time <= 0)
                for (int i = 0; i < b.count; ++i) Spawn(w);
    }
    if (dt <= 0) return;
    // Leaving out the start and including the end makes a burst on a step boundary fire once: time
    // 1.0 belongs to the step ending there, not to the next. It also leaves out bursts at time 0,
    // which are fired separately.
    auto fireBursts = [&](float from, float to) {  // (from, to]
        for (auto& b : bursts)
            if (b.time > from && b.time <= to)
                for (int i = 0; i < b.count; ++i) Spawn(w);
    };
    // Avoids a division by zero in fmod.
    float dur = std::max(1e-3f, duration);
    float prev = time_;
    time_ += dt;
    // The step is split at the end of the cycle. With a duration of 5, going from 4.9 by 0.2 fires
    // (4.9, 5], wraps to 0.1, fires the starting bursts and then (0, 0.1].
    if (time_ >= dur && looping) {
        fireBursts(prev, dur);
        time_ = std::fmod(time_, dur);
        for (auto& b : bursts)  // the new cycle's start
            if (b.time <= 0)
                for (int i = 0; i < b.count; ++i) Spawn(w);
        fireBursts(0, time_);
    } else {
        fireBursts(prev, std::min(time_, dur));
    }
    // Carries fractions between steps: at 10 per second and 0.016 s steps it gains 0.16 each time,
    // spawns on the seventh step at 1.12 and keeps 0.12.
    emitAccumulator_ += rateOverTime * dt;
    while (emitAccumulator_ >= 1) {
        emitAccumulator_ -= 1;
        Spawn(w);
    }
    // Checked last, so the final step still emits its share.
    if (!looping && time_ >= dur) {
        playing_ = false;
        time_ = dur;
    }
}

void ParticleSystem::SimulateAll() {
    float dt = Time::DeltaTime();
    for (auto& r : Renderer::AllShown())
        if (auto* ps = dynamic_cast<ParticleSystem*>(r.Get())) {
            Guarded(ps, "particles", [&] { ps->Simulate(dt); });
        }
}

Bounds ParticleSystem::WorldBounds() const {
    const Mat4& w = transform().LocalToWorld();
    Vec3 origin(w[3]);
    // Starts at the emitter, so a system without particles still has a valid box.
    Bounds b{origin, Vec3(0)};
    bool world = simulationSpace == SimulationSpace::World;
    float maxSize = startSize;
    for (auto& p : particles_) {
        b.Encapsulate(world ? p.position : Vec3(w * Vec4(p.position, 1)));
        maxSize = std::max(maxSize, p.size);
    }
    b.extents += Vec3(maxSize * 0.5f + 0.01f);
    return b;
}

// Builds two triangles per particle from the camera's right and up axes, so the quads face the
// view whatever the emitter's rotation.
void ParticleSystem::CollectDraws(RenderQueue& q, const Camera& cam) {
    if (particles_.empty()) return;
    const Material* m = CurrentMaterial().get();
    Color tint = MaterialTint(m);
    const Mat4& w = transform().LocalToWorld();
    const Transform& ct = cam.transform();
    Vec3 right = ct.Right(), up = ct.Up();
    bool world = simulationSpace == SimulationSpace::World;
    std::vector<Vertex2D> v;
    v.reserve(particles_.size() * 6);
    for (const auto& p : particles_) {
        float t = Clamp01(p.age / p.lifetime);
        Color c = (colorOverLifetime ? Lerp(p.color, endColor, t) : p.color) * tint;
        // Half the edge length: size 2 with endSize 0 gives 0.5 at mid-life.
        float s = p.size * LerpUnclamped(1.0f, endSize, t) * 0.5f;
        Vec3 c0 = world ? p.position : Vec3(w * Vec4(p.position, 1));
        Vec3 r = right * s, u = up * s;
        Vertex2D tl{c0 - r + u, {0, 1}, c}, tr{c0 + r + u, {1, 1}, c}, br{c0 + r - u, {1, 0}, c}, bl{c0 - r - u, {0, 0}, c};
        v.insert(v.end(), {tl, tr, br, br, bl, tl});
    }
    gl::BatchState s;
    s.texture = m && m->mainTexture ? m->mainTexture.get() : SoftDot().get();
    // Particles are always blended; any material mode other than additive is drawn as alpha.
    s.blend = m && m->Blend() == gl::BlendMode::Additive ? gl::BlendMode::Additive : gl::BlendMode::Alpha;
    // The whole system is one batch sorted by the emitter's depth, not particle by particle. Queue
    // 3000 applies when the material is missing or its own queue is negative.
    q.AddTriangles(s, v.data(), v.size(), m && m->renderQueue >= 0 ? m->renderQueue : 3000, sortingOrder,
                   q.DepthOf(Vec3(w[3])), CreationOrder());
}

void ParticleSystem::EngineDumpState(json& f) const {
    Renderer::EngineDumpState(f);
    f["particleCount"] = int(particles_.size());
    f["isPlaying"] = playing_;
}

}  // namespace engine
