/*
 * Turns a 64-bit seed into a reproducible stream of 32-bit numbers and maps them onto ranges,
 * shapes and rotations. The global functions draw from one shared generator, so a draw by one
 * caller shifts what the next one gets; a separate Rng keeps its own sequence.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Rng::Seed(int64_t seed) {
    uint64_t x = uint64_t(seed);
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32);
    // An all-zero state would yield zeros for ever, because shifts, xors and rotations of zero
    // stay zero.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

static inline uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t Rng::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Rng::Next(int n) {
    if (n <= 0) return 0;
    // Scales by the high half of a 64-bit product instead of a modulo: with n = 10, a draw of
    // 0x80000000 gives 5.
    return int((uint64_t(NextU32()) * uint64_t(n)) >> 32);
}

int Rng::Next(int a, int b) {
    if (b <= a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t((uint64_t(NextU32()) * span) >> 32));
}

double Rng::NextDouble() { return (NextU32() >> 8) * (1.0 / 16777216.0); }

float Rng::Next01Inclusive() { return float((NextU32() >> 8) / 16777215.0); }

Rng& GlobalRng() {
    static Rng r(0);
    return r;
}
void SeedGlobalRandom(int64_t seed) { GlobalRng().Seed(seed); }

int RandomInt(int a, int b) { return GlobalRng().Next(a, b); }
int RandomIntInclusive(int a, int b) {
    if (b < a) return a;
    // The arithmetic is 64-bit because the count from INT_MIN to INT_MAX is 2^32, one more than 32
    // bits hold.
    return int(int64_t(a) + int64_t((uint64_t(GlobalRng().NextU32()) * (uint64_t(int64_t(b) - a) + 1)) >> 32));
}
float RandomFloat(float a, float b) {
    float u = GlobalRng().Next01Inclusive();
    if (u >= 1.0f) return b;
    if (u <= 0.0f) return a;
    return a + (b - a) * u;
}
float Random01() { return GlobalRng().Next01Inclusive(); }

Vec3 PointInUnitSphere() {
    // Points outside the sphere are thrown away, so the number of draws used varies.
    for (;;) {
        Vec3 p(RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vec2 PointInUnitDisc() {
    for (;;) {
        Vec2 p(RandomFloat(-1, 1), RandomFloat(-1, 1));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Quat RandomRotation() {
    return QuatFromEuler({RandomFloat(0, 360), RandomFloat(0, 360), RandomFloat(0, 360)});
}

}  // namespace engine
