// Small helpers used as extensions of lists, transforms and layer masks.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Core.h"

namespace shared::Extensions {

// In-place Fisher-Yates shuffle from the end, on a generator seeded with the millisecond
// tick count (two shuffles in the same millisecond give the same permutation).
template <class T>
void Shuffle(std::vector<T>& list) {
    engine::Rng rng(engine::Clock::TickCount());
    for (int n = int(list.size()); n >= 2; --n) {
        int k = rng.Next(n);
        std::swap(list[size_t(k)], list[size_t(n - 1)]);
    }
}

inline void SetX(engine::Transform& t, float x) {
    engine::Vec3 p = t.Position();
    t.SetPosition({x, p.y, p.z});
}
inline void SetY(engine::Transform& t, float y) {
    engine::Vec3 p = t.Position();
    t.SetPosition({p.x, y, p.z});
}
inline void SetZ(engine::Transform& t, float z) {
    engine::Vec3 p = t.Position();
    t.SetPosition({p.x, p.y, z});
}
inline void SetRotationX(engine::Transform& t, float x) {
    engine::Vec3 e = t.EulerAngles();
    t.SetEulerAngles({x, e.y, e.z});
}
inline void SetRotationY(engine::Transform& t, float y) {
    engine::Vec3 e = t.EulerAngles();
    t.SetEulerAngles({e.x, y, e.z});
}
inline void SetRotationZ(engine::Transform& t, float z) {
    engine::Vec3 e = t.EulerAngles();
    t.SetEulerAngles({e.x, e.y, z});
}

// Whether bit (layer AND 31) of the mask is set.
inline bool ContainsLayer(uint32_t mask, int layer) { return ((mask >> (unsigned(layer) & 31u)) & 1u) != 0; }

}  // namespace shared::Extensions
