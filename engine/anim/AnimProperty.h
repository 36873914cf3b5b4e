// The properties an animation clip can animate, by name. The engine registers the
// transform ("position", "rotation", "scale", local, with channels x y z), a
// component's "enabled" flag and an object's "active" flag; other modules add theirs
// in a line each:
//
//   AnimProperties::AddVector<SpriteRenderer>("color", "rgba",
//       [](SpriteRenderer& s) { return s.color.ToVec4(); },
//       [](SpriteRenderer& s, const Vec4& v) { s.color = {v.x, v.y, v.z, v.w}; });
//   AnimProperties::AddFloat<Image>("fillAmount", [](Image& i) { return i.fillAmount; },
//       [](Image& i, float v) { i.fillAmount = v; });
//
// A clip curve names "family.channel" ("color.a", "position.x") or a single-valued
// property ("fillAmount", "enabled"), optionally with the component type that holds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct AnimPropertyInfo {
    std::string name;      // "position", "color", "enabled"
    std::string channels;  // "xyz", "rgba"; empty for a single value
    // The component type the property lives on; null for the object itself (its
    // transform or active flag), unless anyComponent is set.
    const TypeInfo* component = nullptr;
    // The property of whichever component the curve names ("enabled").
    bool anyComponent = false;
    // On/off values: held from key to key, true when >= 0.5.
    bool stepped = false;
    std::function<Vec4(Tracked&)> get;
    std::function<void(Tracked&, const Vec4&)> set;
    // True when the thing still shows `lastSet` (so that a value written by the animation
    // is used as the base again, rather than a read-back that differs, as Euler angles do).
    std::function<bool(Tracked&, const Vec4& lastSet)> unchanged;

    int Channel(char c) const;  // index of a channel letter, -1 when unknown
    int Width() const { return channels.empty() ? 1 : int(channels.size()); }
};

namespace AnimProperties {

void Add(AnimPropertyInfo info);
// Every property of that name (several component types may have "color").
std::vector<const AnimPropertyInfo*> Named(const std::string& name);

template <class T>
void AddFloat(const std::string& name, std::function<float(T&)> get, std::function<void(T&, float)> set,
              bool stepped = false) {
    AnimPropertyInfo p;
    p.name = name;
    p.component = &TypeOf<T>();
    p.stepped = stepped;
    p.get = [get](Tracked& t) { return Vec4(get(static_cast<T&>(t)), 0, 0, 0); };
    p.set = [set](Tracked& t, const Vec4& v) { set(static_cast<T&>(t), v.x); };
    Add(std::move(p));
}

template <class T>
void AddVector(const std::string& name, const std::string& channels, std::function<Vec4(T&)> get,
               std::function<void(T&, const Vec4&)> set) {
    AnimPropertyInfo p;
    p.name = name;
    p.channels = channels;
    p.component = &TypeOf<T>();
    p.get = [get](Tracked& t) { return get(static_cast<T&>(t)); };
    p.set = [set](Tracked& t, const Vec4& v) { set(static_cast<T&>(t), v); };
    Add(std::move(p));
}

// The engine's own properties (called by the module's install).
void AddEngineProperties();

}  // namespace AnimProperties
}  // namespace engine
