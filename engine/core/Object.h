// Scene objects: name, tag, layer, active flags, ordered components, a transform and
// a place in the hierarchy. The engine owns objects; code holds them through Ref.
//
//   Ref<Object> o = Object::Create("Coin");
//   auto sprite = o->AddComponent<SpriteRenderer>();
//   o->SetActive(false);             // disable hooks, routines end
//   Destroy(o);                      // at the end of this frame
//   Ref<Object> copy = Instantiate(o, parent);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"

namespace engine {

class Template;

class Object : public Tracked {
public:
    // A new, active root object of the running scene.
    static Ref<Object> Create(const std::string& name = "New Object");
    static Ref<Object> Create(const std::string& name, Ref<Object> parent);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    bool IsStatic() const { return static_; }
    void SetStatic(bool s) { static_ = s; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Runs creation (first time), enable and disable hooks synchronously; start hooks wait
    // for the next frame's start pass.
    void SetActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // ---- hierarchy ----
    Ref<Object> Parent() const { return Ref<Object>(parent_); }
    Object* ParentPtr() const { return parent_; }
    // Keeps the world pose by default; with keepWorld false the local values stay.
    void SetParent(Ref<Object> parent, bool keepWorld = true);
    int ChildCount() const { return int(children_.size()); }
    // Bounds-checked: throws std::out_of_range.
    Ref<Object> Child(int index) const;
    const std::vector<Object*>& Children() const { return children_; }
    // Direct child by name ("#2" picks the second of that name).
    Ref<Object> FindChild(std::string_view name) const;
    // Relative path "A/B/C" (each step a direct child).
    Ref<Object> Find(std::string_view path) const;
    // Depth-first search of the descendants by name.
    Ref<Object> FindDescendant(std::string_view name) const;
    bool IsChildOf(const Object* ancestor) const;  // true for itself too
    Object& Root();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // ---- components ----
    template <class T>
    Ref<T> AddComponent() {
        return RefCast<T>(AddComponentOfType(TypeOf<T>()));
    }
    Ref<Component> AddComponentOfType(const TypeInfo& type);

    template <class T>
    Ref<T> GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* p = dynamic_cast<T*>(c.get())) return Ref<T>(p);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* p = dynamic_cast<T*>(c.get())) out.emplace_back(p);
        return out;
    }
    // Self first, then descendants depth-first in hierarchy order.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found;
        VisitSubtree(includeInactive, [&](const Object& o) {
            found = o.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        VisitSubtree(includeInactive, [&](const Object& o) {
            auto v = o.GetComponents<T>();
            out.insert(out.end(), v.begin(), v.end());
            return true;
        });
        return out;
    }
    // Self, then each parent upward.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto c = o->GetComponent<T>()) return c;
        return {};
    }
    // The first component whose registered type is `type` or derives from it.
    Ref<Component> GetComponentOfType(const TypeInfo* type) const;
    size_t ComponentCount() const { return components_.size(); }
    Ref<Component> ComponentAt(size_t i) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls `method` on every component of this object whose type has it (enabled or
    // not); ignored when the object is inactive or none has it.
    void SendMessage(const std::string& method, const Arg& arg = {});

    // Marks this object's root to survive scene loads.
    void KeepAcrossScenes();
    bool IsSurvivor() const;
    bool IsTemplateObject() const { return inTemplate_; }
    bool BeingDestroyed() const { return pendingDestroy_; }
    // Resource path of the template this object was cloned from ("" when none).
    const std::string& TemplateOrigin() const { return templateOrigin_; }
    void SetTemplateOrigin(std::string t) { templateOrigin_ = std::move(t); }
    uint64_t CreationSeq() const { return creationSeq_; }

    // Pre-order walk; `visit` returns false to stop. Skips inactive subtrees unless asked.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (Object* c : children_)
            if (!c->VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

    ~Object() override;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    Object();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool static_ = false;
    bool inTemplate_ = false;
    bool inWorld_ = false;  // attached to the live scene (root list or a live parent)
    bool survivor_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    uint64_t creationSeq_ = 0;
    std::string templateOrigin_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

// ---- creation and destruction ----

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// Deep copy of a live object or a template's root with the current field values;
// references inside the copied subtree point to the copies. The copy takes the
// source's active flag and name; its pose is the source's local pose.
Ref<Object> Instantiate(const Object& source);
Ref<Object> Instantiate(const Template& source);
// Parented (set before the pose); with worldStays false the local values stay.
Ref<Object> Instantiate(const Object& source, Ref<Object> parent, bool worldStays = false);
Ref<Object> Instantiate(const Template& source, Ref<Object> parent, bool worldStays = false);
// At a world pose, optionally under a parent.
Ref<Object> Instantiate(const Object& source, const Vec3& position, const Quat& rotation, Ref<Object> parent = {});
Ref<Object> Instantiate(const Template& source, const Vec3& position, const Quat& rotation, Ref<Object> parent = {});
// Cloning by a component returns the same component on the copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& component, const Vec3& position, const Quat& rotation, Ref<Object> parent = {});
template <class T>
Ref<T> Instantiate(const Ref<T>& component, Ref<Object> parent = {}, bool worldStays = false);

// Destroys at the end of this frame (or after `delay` scaled seconds). Tolerates absent targets.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component);
// Destroys now, with its hooks.
void DestroyImmediate(Ref<Object> object);

// ---- lookups over the loaded scenes (survivors first, then the scene in file order) ----
Ref<Object> FindObjectByName(std::string_view name);
Ref<Object> FindObjectWithTag(std::string_view tag);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);
// Path from a root ("Canvas/Panel/Play"; survivors under their own roots).
Ref<Object> FindObjectByPath(std::string_view path);
std::vector<Object*> SceneRoots();  // in scene order

namespace detail {
// Visits every live component in scene order (depth-first pre-order over the roots).
void VisitSceneComponents(bool includeInactive, const std::function<bool(Component&)>& f);
// Every live component in creation order.
const std::vector<Ref<Component>>& ComponentsByCreation();
size_t ComponentIndexOn(const Component& c);
}  // namespace detail

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    Ref<T> found;
    detail::VisitSceneComponents(includeInactive, [&](Component& c) {
        if (auto* p = dynamic_cast<T*>(&c)) {
            found = Ref<T>(p);
            return false;
        }
        return true;
    });
    return found;
}

// All components of a type in creation order (inactive ones only when asked).
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> out;
    for (const auto& r : detail::ComponentsByCreation()) {
        Component* c = r.Get();
        if (!c || c->object().IsTemplateObject()) continue;
        if (!includeInactive && !c->object().ActiveInHierarchy()) continue;
        if (auto* p = dynamic_cast<T*>(c)) out.emplace_back(p);
    }
    return out;
}

template <class T>
Ref<T> Instantiate(const Ref<T>& component, const Vec3& position, const Quat& rotation, Ref<Object> parent) {
    T& c = *component;
    size_t index = detail::ComponentIndexOn(c);
    Ref<Object> copy = Instantiate(c.object(), position, rotation, parent);
    return copy ? RefCast<T>(copy->ComponentAt(index)) : Ref<T>();
}
template <class T>
Ref<T> Instantiate(const Ref<T>& component, Ref<Object> parent, bool worldStays) {
    T& c = *component;
    size_t index = detail::ComponentIndexOn(c);
    Ref<Object> copy = Instantiate(c.object(), parent, worldStays);
    return copy ? RefCast<T>(copy->ComponentAt(index)) : Ref<T>();
}

}  // namespace engine
