/*
 * Keeps the list of properties that clips can animate and registers the engine's own. Add appends
 * an entry or replaces a matching one, and Named returns pointers to the entries of one name.
 * Values pass through get and set as a Vec4 whatever their width, with the engine's getters
 * leaving unused channels at 0.
 */
#include "engine/anim/AnimProperty.h"

#include <cmath>

namespace engine {

int AnimPropertyInfo::Channel(char c) const {
    // The letter 0 means that no channel was named, which fits only a single-valued property. With
    // "xyz", 'y' gives 1, while 'w' and 0 give -1.
    if (channels.empty()) return c == 0 ? 0 : -1;
    auto pos = channels.find(c);
    return pos == std::string::npos ? -1 : int(pos);
}

namespace AnimProperties {

namespace {
// Entries are held by pointer so that the addresses Named hands out stay valid when the list
// grows.
std::vector<std::unique_ptr<AnimPropertyInfo>>& List() {
    static std::vector<std::unique_ptr<AnimPropertyInfo>> l;
    return l;
}

Vec4 V4(const Vec3& v) { return {v.x, v.y, v.z, 0}; }
Vec3 V3(const Vec4& v) { return {v.x, v.y, v.z}; }
Object& Obj(Tracked& t) { return static_cast<Object&>(t); }
}  // namespace

void Add(AnimPropertyInfo info) {
    for (auto& p : List())
        if (p->name == info.name && p->component == info.component && p->anyComponent == info.anyComponent) {
            *p = std::move(info);  // registered again: the newer one holds
            return;
        }
    List().push_back(std::make_unique<AnimPropertyInfo>(std::move(info)));
}

std::vector<const AnimPropertyInfo*> Named(const std::string& name) {
    std::vector<const AnimPropertyInfo*> out;
    for (auto& p : List())
        if (p->name == name) out.push_back(p.get());
    return out;
}

void AddEngineProperties() {
    AnimPropertyInfo position;
    position.name = "position";
    position.channels = "xyz";
    position.get = [](Tracked& t) { return V4(Obj(t).transform().LocalPosition()); };
    position.set = [](Tracked& t, const Vec4& v) { Obj(t).transform().SetLocalPosition(V3(v)); };
    Add(position);

    AnimPropertyInfo scale;
    scale.name = "scale";
    scale.channels = "xyz";
    scale.get = [](Tracked& t) { return V4(Obj(t).transform().LocalScale()); };
    scale.set = [](Tracked& t, const Vec4& v) { Obj(t).transform().SetLocalScale(V3(v)); };
    Add(scale);

    // Local Euler angles in degrees, any value (a key at 720 is two turns).
    AnimPropertyInfo rotation;
    rotation.name = "rotation";
    rotation.channels = "xyz";
    rotation.get = [](Tracked& t) { return V4(Obj(t).transform().LocalEulerAngles()); };
    rotation.set = [](Tracked& t, const Vec4& v) { Obj(t).transform().SetLocalEulerAngles(V3(v)); };
    rotation.unchanged = [](Tracked& t, const Vec4& last) {
        Quat q = Obj(t).transform().LocalRotation();
        // The absolute value is needed because q and -q are the same rotation. Angles written as
        // 720 thus match a rotation that reads back as 0.
        return std::abs(glm::dot(q, QuatFromEuler(V3(last)))) > 1 - 1e-6f;
    };
    Add(rotation);

    AnimPropertyInfo active;
    active.name = "active";
    active.stepped = true;
    active.get = [](Tracked& t) { return Vec4(Obj(t).ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0); };
    active.set = [](Tracked& t, const Vec4& v) {
        bool on = v.x >= 0.5f;
        // Acts only on a change, so a held key does not call SetActive again at each step.
        if (Obj(t).ActiveSelf() != on) Obj(t).SetActive(on);
    };
    Add(active);

    AnimPropertyInfo enabled;
    enabled.name = "enabled";
    // The target is then the component that the curve names, not the object, hence the casts to
    // Component.
    enabled.anyComponent = true;
    enabled.stepped = true;
    enabled.get = [](Tracked& t) { return Vec4(static_cast<Component&>(t).Enabled() ? 1.0f : 0.0f, 0, 0, 0); };
    enabled.set = [](Tracked& t, const Vec4& v) {
        auto& c = static_cast<Component&>(t);
        bool on = v.x >= 0.5f;
        if (c.Enabled() != on) c.SetEnabled(on);
    };
    Add(enabled);
}

}  // namespace AnimProperties
}  // namespace engine
