// Random numbers: one global, seedable generator and independent instances.
//
//   RandomInt(0, 3)      -> 0, 1 or 2 (upper bound excluded; a when b <= a)
//   RandomFloat(1, 2)    -> in [1, 2], both ends included
//   Rng rng(seed); rng.Next(10) -> in [0, 10)
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Small, fast, deterministic generator (xoshiro128**, seeded through splitmix64).
class Rng {
public:
    explicit Rng(int64_t seed = 0) { Seed(seed); }
    void Seed(int64_t seed);
    uint32_t NextU32();
    int Next(int n);             // [0, n); 0 when n <= 0
    int Next(int a, int b);      // [a, b); a when b <= a
    double NextDouble();         // [0, 1)
    float Next01Inclusive();     // [0, 1]

private:
    uint32_t s_[4];
};

void SeedGlobalRandom(int64_t seed);
Rng& GlobalRng();
int RandomInt(int a, int b);           // [a, b)
int RandomIntInclusive(int a, int b);  // [a, b]
float RandomFloat(float a, float b);   // [a, b]
float Random01();                      // [0, 1]
Vec3 PointInUnitSphere();
Vec2 PointInUnitDisc();
Quat RandomRotation();

}  // namespace engine
