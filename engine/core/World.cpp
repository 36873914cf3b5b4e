/*
 * Runs the life of scene objects: the world owns them, the tree links them by raw pointer, and
 * handles go through a slot table so they turn empty once their target is destroyed. A component
 * gets EngineCreate when its object first becomes active, then EngineEnable if enabled, and waits
 * in a queue for StartPass, which also enters it in the update lists. Destruction runs hooks,
 * invalidates handles and parks the memory until CollectGarbage finds no callback running. Hooks
 * may change the tree, so many loops here walk a snapshot of handles and test again after a call.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/ComponentChanges.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

// ---------------------------------------------------------------- handles

namespace detail {
// The table starts with one unused entry, so index 0 can mean "no slot" and can also end the free
// list.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
static uint32_t& FreeHead() {
    static uint32_t head = 0;
    return head;
}
// Takes the most recently freed slot if there is one, else grows the table. A new slot starts at
// generation 1; after one release it is handed out again at generation 2, so a handle that
// remembers 1 can be told from one to the new occupant.
uint32_t AcquireSlot(Tracked* t) {
    auto& slots = Slots();
    uint32_t& head = FreeHead();
    if (head != 0) {
        uint32_t i = head;
        head = slots[i].nextFree;
        slots[i].ptr = t;
        slots[i].nextFree = 0;
        return i;
    }
    slots.push_back(Slot{t, 1, 0});
    return uint32_t(slots.size() - 1);
}
void ReleaseSlot(uint32_t index) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size()) return;
    slots[index].ptr = nullptr;
    slots[index].gen++;
    // When the counter wraps, generation 0 is skipped, so a released slot does not carry it.
    if (slots[index].gen == 0) slots[index].gen = 1;
    slots[index].nextFree = FreeHead();
    FreeHead() = index;
}
void ThrowMissing(const char* typeName) {
    throw MissingObject(std::string("the referenced object has been destroyed or was never set (") + typeName + ")");
}
}  // namespace detail

// ---------------------------------------------------------------- failures

void ReportCallbackFailure(const Component* c, const std::string& who, const char* what, std::exception_ptr e) {
    // `who` names the source when there is no component to ask. The exception is rethrown below
    // because that is how a stored exception_ptr gives up its message; the second handler covers
    // thrown types outside std::exception.
    std::string name = c ? c->LogName() : who;
    std::string text;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        text = ex.what();
    } catch (...) {
        text = "unknown failure";
    }
    Log::Error(name + " " + what + ": " + text);
}

// ---------------------------------------------------------------- component

Transform& Component::transform() const { return object_->transform(); }

namespace {
// Goes up when a component is added or removed and when a subtree is destroyed, so a cached
// component list can be checked by comparing one number.
uint64_t componentListChanges = 0;
}  // namespace

uint64_t ComponentListChanges() { return componentListChanges; }
const std::string& Component::TypeName() const {
    static const std::string none = "?";
    return type_ ? type_->name : none;
}
void Component::SetEnabled(bool on) { World::Get().SetEnabled(*this, on); }
bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }
std::string Component::LogName() const {
    return (object_ ? object_->Name() : std::string("?")) + "/" + TypeName();
}

// ---------------------------------------------------------------- object

Object::Object() : transform_(*this) {}
Object::~Object() = default;

Ref<Object> Object::Create(const std::string& name) { return Create(name, {}); }
Ref<Object> Object::Create(const std::string& name, Ref<Object> parent) {
    auto& w = World::Get();
    Object* o = w.NewDetachedObject(name, false);
    // The new object has no components yet, so becoming active here runs no hooks; components
    // added afterwards get theirs from AddComponent.
    w.Attach(o, parent.Get());
    return Ref<Object>(o);
}

void Object::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }
void Object::SetActive(bool on) { World::Get().SetActive(*this, on); }
void Object::SetParent(Ref<Object> parent, bool keepWorld) { World::Get().SetParent(*this, parent.Get(), keepWorld); }

Ref<Object> Object::Child(int index) const {
    if (index < 0 || size_t(index) >= children_.size())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range on " + name_ + " (" +
                                std::to_string(children_.size()) + " children)");
    return Ref<Object>(children_[size_t(index)]);
}

// Splits "Name#3" into ("Name", 3); a plain name is occurrence 1.
static std::pair<std::string_view, int> SplitOccurrence(std::string_view step) {
    // The last '#' counts, and the text after it must be all digits and at least 1. "Door#2" gives
    // ("Door", 2), while "Door#", "Door#0" and "Door#x" stay whole as occurrence 1.
    auto hash = step.rfind('#');
    if (hash != std::string_view::npos && hash + 1 < step.size()) {
        int n = 0;
        bool digits = true;
        for (size_t i = hash + 1; i < step.size(); ++i) {
            if (step[i] < '0' || step[i] > '9') {
                digits = false;
                break;
            }
            n = n * 10 + (step[i] - '0');
        }
        if (digits && n >= 1) return {step.substr(0, hash), n};
    }
    return {step, 1};
}

static Object* FindAmong(const std::vector<Object*>& list, std::string_view step) {
    auto [name, nth] = SplitOccurrence(step);
    int seen = 0;
    for (Object* c : list) {
        // `seen` rises on a name match only, because && stops early. For "A#2" in the list A, B, A
        // it is 1 at the first entry and 2 at the third, which is returned.
        if (c->Name() == name && ++seen == nth) return c;
    }
    // A literal name that itself contains '#'.
    if (name != step)
        for (Object* c : list)
            if (c->Name() == step) return c;
    return nullptr;
}

Ref<Object> Object::FindChild(std::string_view name) const { return Ref<Object>(FindAmong(children_, name)); }

Ref<Object> Object::Find(std::string_view path) const {
    const Object* cur = this;
    size_t pos = 0;
    // Walks one step per slash and stops at the first step without a match. Empty steps are
    // skipped, so "A//B" equals "A/B", a trailing slash changes nothing, and an empty path gives
    // this object. Using <= lets `pos` reach the end after a trailing slash.
    while (cur && pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string_view step = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (!step.empty()) cur = FindAmong(cur->children_, step);
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return Ref<Object>(const_cast<Object*>(cur));
}

// Depth first: a child is tested, then its whole subtree, before the next sibling. The starting
// object is not tested, and inactive objects can be found.
Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (Object* c : children_) {
        if (c->Name() == name) return Ref<Object>(c);
        if (auto r = c->FindDescendant(name)) return r;
    }
    return {};
}

// An object counts as a child of itself, which SetParent relies on to refuse making an object its
// own parent.
bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Object& Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (survivor_ ? World::Get().SurvivorRoots() : World::Get().Roots());
    auto it = std::find(list.begin(), list.end(), this);
    // An object in none of the lists, such as a template root, gives 0, the same as the first
    // sibling.
    return it == list.end() ? 0 : int(it - list.begin());
}
void Object::SetSiblingIndex(int index) { World::Get().SetSiblingIndex(*this, index); }

Ref<Component> Object::AddComponentOfType(const TypeInfo& type) { return World::Get().AddComponent(*this, type); }

Ref<Component> Object::GetComponentOfType(const TypeInfo* type) const {
    for (auto& c : components_)
        if (!c->destroyed_ && c->type_ && c->type_->IsA(type)) return Ref<Component>(c.get());
    return {};
}

Ref<Component> Object::ComponentAt(size_t i) const {
    if (i >= components_.size()) return {};
    return Ref<Component>(components_[i].get());
}

void Object::SendMessage(const std::string& method, const Arg& arg) {
    if (!activeInHierarchy_) return;
    // Handles are collected first because a handler may add or remove components while messages go
    // out. A component added by a handler misses this message, and one destroyed by an earlier
    // handler is skipped by the null test below.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        if (!c->destroyed_) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.Get();
        if (!c) continue;
        const MethodInfo* m = c->Type().FindMethod(method);
        if (!m) continue;
        if (m->call) {
            Guarded(c, method.c_str(), [&] { m->call(*c, arg); });
        } else if (m->routine) {
            // A routine method just builds its routine; it has to be started with the component as
            // owner, which lets DeactivateSubtree and component removal stop it.
            Guarded(c, method.c_str(), [&] { StartRoutine(c, m->routine(*c, arg), method); });
        }
    }
}

void Object::KeepAcrossScenes() { World::Get().MarkSurvivor(*this); }
bool Object::IsSurvivor() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    // The flag sits on the root, so a descendant must climb to read it.
    return o->survivor_;
}

// ---------------------------------------------------------------- free functions

Ref<Object> Instantiate(const Object& source) {
    return World::Get().Clone(source, nullptr, false, nullptr);
}
Ref<Object> Instantiate(const Object& source, Ref<Object> parent, bool worldStays) {
    return World::Get().Clone(source, parent.Get(), worldStays, nullptr);
}
// The pose is in world space even under a parent, since Clone applies it after the parent is
// linked.
Ref<Object> Instantiate(const Object& source, const Vec3& position, const Quat& rotation, Ref<Object> parent) {
    Pose p{position, rotation};
    return World::Get().Clone(source, parent.Get(), true, &p);
}

void Destroy(Ref<Object> object, float delay) {
    if (Object* o = object.Get()) World::Get().RequestDestroy(*o, delay);
}
void Destroy(Ref<Component> component) {
    if (Component* c = component.Get()) World::Get().RequestDestroy(*c);
}
// Hooks, detaching and handle invalidation finish before this returns, unlike Destroy, which
// queues the work for ProcessDestroys. The memory itself still waits for CollectGarbage.
void DestroyImmediate(Ref<Object> object) {
    if (Object* o = object.Get()) World::Get().DestroyNow(*o);
}

namespace detail {
void VisitSceneComponents(bool includeInactive, const std::function<bool(Component&)>& f) {
    for (Object* root : World::Get().AllRootsInOrder()) {
        bool go = root->VisitSubtree(includeInactive, [&](const Object& o) {
            for (auto& c : o.Components())
                if (c->Alive() && !f(*c)) return false;
            return true;
        });
        // Returning false from the visitor ends one root's walk; this carries the stop over to the
        // remaining roots.
        if (!go) return;
    }
}
const std::vector<Ref<Component>>& ComponentsByCreation() { return World::Get().ComponentsByCreation(); }
size_t ComponentIndexOn(const Component& c) {
    const auto& list = c.object().Components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &c) return i;
    return 0;
}
}  // namespace detail

// Searches survivor roots before scene roots and asks VisitSubtree to leave out inactive objects.
// The outer break is needed because stopping a walk ends the current root alone.
static Ref<Object> FindFirst(const std::function<bool(const Object&)>& pred) {
    Ref<Object> found;
    for (Object* root : World::Get().AllRootsInOrder()) {
        root->VisitSubtree(false, [&](const Object& o) {
            if (pred(o)) {
                found = Ref<Object>(const_cast<Object*>(&o));
                return false;
            }
            return true;
        });
        if (found) break;
    }
    return found;
}

Ref<Object> FindObjectByName(std::string_view name) {
    return FindFirst([&](const Object& o) { return o.Name() == name; });
}
Ref<Object> FindObjectWithTag(std::string_view tag) {
    return FindFirst([&](const Object& o) { return o.Tag() == tag; });
}
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<Object>> out;
    for (Object* root : World::Get().AllRootsInOrder())
        root->VisitSubtree(false, [&](const Object& o) {
            if (o.Tag() == tag) out.emplace_back(const_cast<Object*>(&o));
            return true;
        });
    return out;
}
// For "Level/Door#2/Lock", "Level" is matched among the roots, survivors first, and "Door#2/Lock"
// goes to Object::Find. Without a slash the first step is the whole path. Unlike FindObjectByName,
// this also finds inactive objects.
Ref<Object> FindObjectByPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    auto roots = World::Get().AllRootsInOrder();
    Object* root = FindAmong(roots, first);
    if (!root) return {};
    if (slash == std::string_view::npos) return Ref<Object>(root);
    return root->Find(path.substr(slash + 1));
}
std::vector<Object*> SceneRoots() { return World::Get().AllRootsInOrder(); }

// ---------------------------------------------------------------- world

World& World::Get() {
    static World w;
    return w;
}

// Gives ownership to `owned_` and returns a raw pointer, but links the object nowhere: it is
// neither a root nor in the world until Attach or Clone places it. Objects and components draw
// from the same sequence counter.
Object* World::NewDetachedObject(const std::string& name, bool inTemplate) {
    auto o = std::unique_ptr<Object>(new Object());
    o->name_ = name;
    o->inTemplate_ = inTemplate;
    o->creationSeq_ = nextSeq_++;
    Object* raw = o.get();
    owned_.emplace(raw, std::move(o));
    ++liveObjects_;
    return raw;
}

// Returns a copy, so callers can loop over it while the root lists change.
std::vector<Object*> World::AllRootsInOrder() const {
    std::vector<Object*> all;
    all.reserve(survivorRoots_.size() + roots_.size());
    all.insert(all.end(), survivorRoots_.begin(), survivorRoots_.end());
    all.insert(all.end(), roots_.begin(), roots_.end());
    return all;
}

const std::vector<Ref<Component>>& World::ComponentsByCreation() {
    // Compacting pays off once more than 64 entries are dead and they make up over half the list.
    // Of 200 entries, 100 dead are left in place and 101 trigger it. It can happen during a call,
    // so a reference from an earlier call may then see its entries shift.
    if (creationDead_ > 64 && creationDead_ * 2 > creationList_.size()) {
        CompactList(creationList_);
        creationDead_ = 0;
    }
    return creationList_;
}

void World::CompactList(std::vector<Ref<Component>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Component>& r) { return !r; }), list.end());
}

void World::SetInWorld(Object& o, bool inWorld) {
    o.inWorld_ = inWorld;
    for (Object* c : o.children_) SetInWorld(*c, inWorld);
}

// Meant for an object that is in no list yet, since nothing is removed from an earlier parent;
// SetParent handles moves. If template and scene objects would mix, the parent is dropped and a
// scene object becomes a root. A template without a parent joins no root list.
void World::Attach(Object* object, Object* parent) {
    if (!object) return;
    if (parent && parent->inTemplate_ != object->inTemplate_) {
        Log::Error("cannot parent " + object->name_ + " under " + parent->name_ + ": template and scene objects do not mix");
        parent = nullptr;
    }
    object->parent_ = parent;
    if (parent) {
        parent->children_.push_back(object);
    } else if (!object->inTemplate_) {
        roots_.push_back(object);
    }
    object->transform_.MarkDirty();
    if (object->inTemplate_) return;
    SetInWorld(*object, parent ? parent->inWorld_ : true);
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    // Hooks wait until the object is in the world under an active parent. While a copy is being
    // built its parent is not in the world yet, so its children are attached silently.
    if (object->inWorld_ && parentActive && object->activeSelf_) ActivateSubtree(*object);
}

// Unlinks the object from above and keeps its own children. A root may be in either root list, so
// both are searched, and it stops being a survivor.
void World::Detach(Object& o) {
    if (o.parent_) {
        auto& list = o.parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), &o), list.end());
        o.parent_ = nullptr;
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
        survivorRoots_.erase(std::remove(survivorRoots_.begin(), survivorRoots_.end(), &o), survivorRoots_.end());
        o.survivor_ = false;
    }
}

// On an active object this runs EngineCreate and EngineEnable at once and queues the start. On an
// inactive one it just stores the component, and RunActivationHooks does the rest when the object
// becomes active.
Ref<Component> World::AddComponent(Object& object, const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("cannot add " + type.name + " to " + object.name_ + ": the type has no factory");
        return {};
    }
    if (object.destroyed_) return {};
    std::unique_ptr<Component> c = type.factory();
    c->object_ = &object;
    c->type_ = &type;
    c->hooks_ = type.hooks;
    c->creationSeq_ = nextSeq_++;
    Component* raw = c.get();
    object.components_.push_back(std::move(c));
    ++componentListChanges;
    // Template components stay out of this list, so searches by creation order see scene
    // components alone.
    if (!object.inTemplate_) creationList_.emplace_back(raw);
    if (object.activeInHierarchy_) {
        Ref<Component> keep(raw);
        raw->created_ = true;
        Guarded(raw, "EngineCreate", [&] { raw->EngineCreate(); });
        // EngineCreate may have destroyed or disabled the component, deactivated the object, or
        // already caused the enable hook to run, so each of these is tested again.
        if (keep && raw->enabled_ && object.activeInHierarchy_ && !raw->enabledHookRan_) {
            raw->enabledHookRan_ = true;
            Guarded(raw, "EngineEnable", [&] { raw->EngineEnable(); });
            if (keep) QueueStart(*raw);
        }
    }
    return Ref<Component>(raw);
}

// Two flags keep the queue free of repeats: one for an entry still waiting, and one for a
// component that has started, which is not started again when re-enabled.
void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void World::RunActivationHooks(Object& o) {
    std::vector<Ref<Component>> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_)
        if (!c->destroyed_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        // An earlier component's hook may have destroyed this one or switched the object off, in
        // which case the rest get no hooks now.
        if (!c || !o.activeInHierarchy_) continue;
        if (!c->created_) {
            c->created_ = true;
            Guarded(c, "EngineCreate", [&] { c->EngineCreate(); });
            if (!r) continue;
        }
        if (c->enabled_ && o.activeInHierarchy_ && !c->enabledHookRan_) {
            // Set before the call, so a hook that toggles the object or component does not make
            // EngineEnable run twice.
            c->enabledHookRan_ = true;
            Guarded(c, "EngineEnable", [&] { c->EngineEnable(); });
            if (r) QueueStart(*c);
        }
    }
}

void World::ActivateSubtree(Object& root) {
    // Flags first (so early hooks see the whole subtree active), then hooks in pre-order.
    std::vector<Ref<Object>> order;
    std::function<void(Object&)> mark = [&](Object& o) {
        // A child switched off itself ends the walk on its branch. With Root > A > B and A off,
        // activating Root marks Root alone, and B waits until A is switched on.
        if (!o.activeSelf_ || o.activeInHierarchy_) return;
        o.activeInHierarchy_ = true;
        order.emplace_back(&o);
        for (Object* c : o.children_) mark(*c);
    };
    mark(root);
    for (auto& r : order) {
        Object* o = r.Get();
        // A hook on an earlier object may have destroyed this one or switched it off again.
        if (o && o->activeInHierarchy_) RunActivationHooks(*o);
    }
}

// Mirror of ActivateSubtree: flags drop across the subtree first, then hooks run from parent to
// child, so a hook already sees the whole subtree inactive.
void World::DeactivateSubtree(Object& root) {
    std::vector<Ref<Object>> order;
    std::function<void(Object&)> mark = [&](Object& o) {
        if (!o.activeInHierarchy_) return;
        o.activeInHierarchy_ = false;
        order.emplace_back(&o);
        for (Object* c : o.children_) mark(*c);
    };
    mark(root);
    for (auto& r : order) {
        Object* o = r.Get();
        // Skips an object that a hook has switched back on, so its components are not disabled
        // while it is active.
        if (!o || o->activeInHierarchy_) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& rc : comps) {
            Component* c = rc.Get();
            if (!c) continue;
            // Stops routines of disabled components too, and does so ahead of EngineDisable.
            // SetEnabled makes no such call, so disabling a single component is not the same as
            // deactivating its object.
            Scheduler::StopAll(c);
            if (c->enabledHookRan_) {
                c->enabledHookRan_ = false;
                Guarded(c, "EngineDisable", [&] { c->EngineDisable(); });
            }
        }
    }
}

void World::SetActive(Object& o, bool on) {
    if (o.activeSelf_ == on || o.destroyed_) return;
    o.activeSelf_ = on;
    // Templates and detached copies just record the flag; hooks follow when a scene object is
    // placed in the world. CloneTreeRec depends on this.
    if (o.inTemplate_ || !o.inWorld_) return;
    bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
    if (on && parentActive) ActivateSubtree(o);
    else if (!on && o.activeInHierarchy_) DeactivateSubtree(o);
}

void World::SetEnabled(Component& c, bool on) {
    if (c.enabled_ == on || c.destroyed_) return;
    c.enabled_ = on;
    Object& o = *c.object_;
    // Before EngineCreate has run, the flag alone is stored and RunActivationHooks reads it later.
    // This is how a clone can receive a disabled component without any hook running.
    if (!o.activeInHierarchy_ || !c.created_) return;
    if (on && !c.enabledHookRan_) {
        c.enabledHookRan_ = true;
        Ref<Component> keep(&c);
        Guarded(&c, "EngineEnable", [&] { c.EngineEnable(); });
        if (keep) QueueStart(c);
    } else if (!on && c.enabledHookRan_) {
        c.enabledHookRan_ = false;
        Guarded(&c, "EngineDisable", [&] { c.EngineDisable(); });
    }
}

void World::SetParent(Object& o, Object* parent, bool keepWorld) {
    if (o.destroyed_ || o.parent_ == parent) return;
    if (parent && parent->IsChildOf(&o)) {
        Log::Error("cannot parent " + o.name_ + " under its own descendant " + parent->name_);
        return;
    }
    if (parent && parent->inTemplate_ != o.inTemplate_) {
        Log::Error("cannot parent " + o.name_ + " under " + parent->name_ + ": template and scene objects do not mix");
        return;
    }
    // The world pose is read while the old parent is still linked, because it can no longer be
    // derived after Detach.
    Vec3 worldPos = o.transform_.Position();
    Quat worldRot = o.transform_.Rotation();
    Vec3 worldScale = o.transform_.LossyScale();
    bool wasActive = o.activeInHierarchy_;
    bool wasInWorld = o.inWorld_;
    Detach(o);
    o.parent_ = parent;
    if (parent) parent->children_.push_back(&o);
    else if (!o.inTemplate_) roots_.push_back(&o);
    o.transform_.MarkDirty();
    if (keepWorld) {
        o.transform_.SetPosition(worldPos);
        o.transform_.SetRotation(worldRot);
        Vec3 ps = parent ? parent->transform_.LossyScale() : Vec3(1);
        Vec3 s;
        // Turns world scale into local scale per axis: 6 under a parent scale of 2 gives 3. An
        // axis where the parent is practically zero gets 0 instead of a division by zero.
        for (int i = 0; i < 3; ++i) s[i] = std::fabs(ps[i]) < 1e-12f ? 0.0f : worldScale[i] / ps[i];
        o.transform_.SetLocalScale(s);
    }
    if (o.inTemplate_) return;
    bool nowInWorld = parent ? parent->inWorld_ : true;
    if (nowInWorld != wasInWorld) SetInWorld(o, nowInWorld);
    // Hooks run when the effective state changes, so moving between two active parents runs none,
    // while moving under an inactive parent disables the subtree.
    bool nowActive = nowInWorld && o.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (nowActive && !wasActive) ActivateSubtree(o);
    else if (!nowActive && wasActive) DeactivateSubtree(o);
}

void World::SetSiblingIndex(Object& o, int index) {
    std::vector<Object*>* list = o.parent_ ? &o.parent_->children_ : (o.survivor_ ? &survivorRoots_ : &roots_);
    auto it = std::find(list->begin(), list->end(), &o);
    if (it == list->end()) return;
    list->erase(it);
    // Clamped after the removal, when the list is one shorter. Moving A in A, B, C to index 2
    // leaves B, C and inserts at the end, giving B, C, A; index 9 does the same.
    index = std::clamp(index, 0, int(list->size()));
    list->insert(list->begin() + index, &o);
}

void World::MarkSurvivor(Object& o) {
    if (o.inTemplate_) return;
    Object& root = o.Root();
    if (&root != &o) Log::Warning("only root objects survive scene loads; keeping the root of " + o.name_);
    if (root.survivor_) return;
    // Moves the root from the scene list to the survivor list, which DestroyScene leaves alone
    // unless told otherwise. A root in neither list, such as that of a detached copy, is left as
    // it is.
    auto it = std::find(roots_.begin(), roots_.end(), &root);
    if (it == roots_.end()) return;
    roots_.erase(it);
    survivorRoots_.push_back(&root);
    root.survivor_ = true;
}

void World::RequestDestroy(Object& o, float delay) {
    if (o.destroyed_) return;
    if (o.inTemplate_) {
        Log::Error("templates cannot be destroyed (" + o.name_ + ")");
        return;
    }
    if (delay > 0) {
        // A delayed request does not set `pendingDestroy_`, so an immediate one can still overtake
        // it, and several delays may exist for one object. At scene time 10 a delay of 2 falls due
        // at 12.
        timedDestroys_.push_back({Ref<Object>(&o), Time::SceneTime() + delay});
        return;
    }
    if (o.pendingDestroy_) return;
    o.pendingDestroy_ = true;
    destroyQueue_.emplace_back(&o);
}

void World::RequestDestroy(Component& c) {
    if (c.pendingRemoval_ || c.destroyed_) return;
    c.pendingRemoval_ = true;
    removeQueue_.emplace_back(&c);
}

// Order matters: hooks run while handles still resolve, then routines and delayed calls are
// dropped, then handles are invalidated, and last the component leaves its object.
void World::RemoveComponentNow(Component& c) {
    if (c.destroyed_) return;
    Ref<Component> keep(&c);
    if (c.enabledHookRan_) {
        c.enabledHookRan_ = false;
        Guarded(&c, "EngineDisable", [&] { c.EngineDisable(); });
    }
    // EngineDisable may itself have removed this component, for example by destroying its object,
    // and then the remaining steps are already done.
    if (!keep || c.destroyed_) return;
    if (c.created_) Guarded(&c, "EngineDestroy", [&] { c.EngineDestroy(); });
    if (c.destroyed_) return;
    c.destroyed_ = true;
    Scheduler::DropOwner(&c);
    Invokes::DropOwner(&c);
    c.Invalidate();
    ++creationDead_;
    auto& list = c.object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Moved aside, not freed, because one of this component's own methods may still be on
            // the call stack.
            graveComponents_.push_back(std::move(*it));
            list.erase(it);
            ++componentListChanges;
            break;
        }
}

void World::DestroySubtreeNow(Object& root) {
    std::vector<Object*> order;
    std::function<void(Object&)> collect = [&](Object& o) {
        if (o.destroyed_) return;
        // Marked before any hook runs, so a nested request for an object in this subtree returns
        // early. That also keeps the raw pointers in `order` usable through the passes below. A
        // branch already being destroyed is skipped.
        o.destroyed_ = true;
        order.push_back(&o);
        for (Object* c : o.children_) collect(*c);
    };
    collect(root);
    ++componentListChanges;
    // Hooks first, with every handle still valid: disable, then destruction.
    for (Object* o : order) {
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& rc : comps) {
            Component* c = rc.Get();
            if (!c || c->destroyed_) continue;
            if (c->enabledHookRan_) {
                c->enabledHookRan_ = false;
                Guarded(c, "EngineDisable", [&] { c->EngineDisable(); });
            }
        }
        o->activeInHierarchy_ = false;
    }
    // A separate pass, so EngineDestroy runs after the disable hooks of the whole subtree, with
    // parents ahead of children. It applies to components that had EngineCreate; one on an object
    // that was never active gets no hook.
    for (Object* o : order) {
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& rc : comps) {
            Component* c = rc.Get();
            if (!c || c->destroyed_) continue;
            if (c->created_) Guarded(c, "EngineDestroy", [&] { c->EngineDestroy(); });
        }
    }
    // Cutting the root loose is enough, as its descendants go with it and keep their links inside
    // the subtree.
    Detach(root);
    for (Object* o : order) {
        for (auto& c : o->components_) {
            if (!c->destroyed_) {
                c->destroyed_ = true;
                Scheduler::DropOwner(c.get());
                Invokes::DropOwner(c.get());
                ++creationDead_;
            }
            c->Invalidate();
        }
        o->Invalidate();
        o->inWorld_ = false;
        auto it = owned_.find(o);
        if (it != owned_.end()) {
            // Ownership moves to the graves, so the object drops out of the live count at once
            // while its memory stays until CollectGarbage.
            graveObjects_.push_back(std::move(it->second));
            owned_.erase(it);
            --liveObjects_;
        }
    }
}

void World::DestroyNow(Object& o) {
    if (o.destroyed_) return;
    DestroySubtreeNow(o);
}

void World::ProcessDestroys() {
    double now = Time::SceneTime();
    if (!timedDestroys_.empty()) {
        // Splits the timers into due and waiting, and drops those whose object is already gone.
        // The due ones go through RequestDestroy with no delay, which puts them on the queue
        // drained below.
        std::vector<TimedDestroy> keep;
        std::vector<Ref<Object>> due;
        for (auto& t : timedDestroys_) {
            if (!t.object) continue;
            // The small margin lets a timer fire when rounding leaves the clock just short of its
            // due time.
            if (now + 1e-9 >= t.due) due.push_back(t.object);
            else keep.push_back(t);
        }
        timedDestroys_.swap(keep);
        for (auto& r : due)
            if (Object* o = r.Get()) RequestDestroy(*o, 0);
    }
    // Destroys requested by the hooks that run here are processed in the same pass.
    while (!removeQueue_.empty() || !destroyQueue_.empty()) {
        // The batch is moved out because hooks may append to the queue while it is walked; the
        // outer loop picks up what they add. Clearing afterwards gives the moved-from vector a
        // known empty state. Single components go before whole objects.
        auto comps = std::move(removeQueue_);
        removeQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.Get()) RemoveComponentNow(*c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (Object* o = r.Get()) DestroySubtreeNow(*o);
    }
}

void World::CollectGarbage() {
    // Waits while a callback or routine is running, since it may belong to something in the
    // graves.
    if (callbackDepth > 0 || Scheduler::Running()) return;
    // Freeing a component can free the last hold on a template asset, whose objects are
    // then destroyed and join the graves: free in rounds, never the list being freed.
    while (!graveComponents_.empty() || !graveObjects_.empty()) {
        auto components = std::move(graveComponents_);
        auto objects = std::move(graveObjects_);
        graveComponents_.clear();
        graveObjects_.clear();
        components.clear();
        objects.clear();
    }
}

void World::DestroyScene(bool includeSurvivors) {
    // Works on handles because destroying a root edits the root lists, and a hook may destroy
    // another root before its turn.
    std::vector<Ref<Object>> roots;
    for (Object* o : roots_) roots.emplace_back(o);
    if (includeSurvivors)
        for (Object* o : survivorRoots_) roots.emplace_back(o);
    for (auto& r : roots)
        if (Object* o = r.Get()) DestroySubtreeNow(*o);
    // Drops timers whose object has just gone; those of remaining survivors keep counting.
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [](const TimedDestroy& t) { return !t.object; }),
                         timedDestroys_.end());
}

void World::StartPass() {
    // The size is read again on each round, so a component queued by an EngineStart hook starts in
    // this same pass. The handle is copied because such a push may reallocate the queue.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Ref<Component> r = startQueue_[i];
        Component* c = r.Get();
        if (!c) continue;
        c->startQueued_ = false;
        // A component switched off before its first start is dropped here without being marked
        // started.
        if (c->started_ || !c->enabledHookRan_) continue;  // re-queued when enabled again
        c->started_ = true;
        // Lists are joined before EngineStart runs, in start order, which then is the order of the
        // update hooks. A component that overrides none of these hooks joins no list and costs
        // nothing per frame.
        if (c->hooks_ & kHookUpdate) updateList_.push_back(r);
        if (c->hooks_ & kHookLateUpdate) lateList_.push_back(r);
        if (c->hooks_ & kHookPhysicsStep) physicsList_.push_back(r);
        if (c->hooks_ & kHookStart) Guarded(c, "EngineStart", [&] { c->EngineStart(); });
    }
    startQueue_.clear();
}

// Calls one hook across a list, skipping destroyed or inactive entries. The count is fixed at the
// start, so entries appended meanwhile wait for the next run. Dead entries are erased after the
// loop, to keep indexes steady, once they exceed 32 and a quarter of the list: 33 dead of 100 are
// cleared, 33 of 200 are not.
template <class F>
static void RunList(std::vector<Ref<Component>>& list, const char* what, F&& call) {
    size_t dead = 0;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i].Get();
        if (!c) {
            ++dead;
            continue;
        }
        if (!c->IsActiveAndEnabled()) continue;
        Guarded(c, what, [&] { call(c); });
    }
    if (dead > 32 && dead * 4 > list.size())
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Component>& r) { return !r; }), list.end());
}

void World::RunUpdate() {
    RunList(updateList_, "EngineUpdate", [](Component* c) { c->EngineUpdate(); });
}
void World::RunLateUpdate() {
    RunList(lateList_, "EngineLateUpdate", [](Component* c) { c->EngineLateUpdate(); });
}
void World::RunPhysicsStepHooks() {
    RunList(physicsList_, "EnginePhysicsStep", [](Component* c) { c->EnginePhysicsStep(); });
}

// Takes handles to the components of the given roots, inactive objects included, before the first
// call, so `f` may change the tree. Callers do their own filtering by state.
static void ForEachComponentOf(const std::vector<Object*>& roots, const std::function<void(Component&)>& f) {
    std::vector<Ref<Component>> all;
    for (Object* root : roots)
        root->VisitSubtree(true, [&](const Object& o) {
            for (auto& c : o.Components()) all.emplace_back(c.get());
            return true;
        });
    for (auto& r : all)
        if (Component* c = r.Get()) f(*c);
}

// Reaches survivors alone, and among them components that were created and whose object is active;
// a disabled component still hears it.
void World::SendSceneLoaded() {
    ForEachComponentOf(survivorRoots_, [](Component& c) {
        if (c.created_ && c.object().ActiveInHierarchy())
            Guarded(&c, "EngineSceneLoaded", [&] { c.EngineSceneLoaded(); });
    });
}

void World::SendPause(bool paused) {
    ForEachComponentOf(AllRootsInOrder(), [paused](Component& c) {
        if (c.IsActiveAndEnabled() && c.created_) Guarded(&c, "EnginePause", [&] { c.EnginePause(paused); });
    });
}

void World::SendQuit() {
    // Looser than SendPause: a component that was created hears this even when it is disabled or
    // its object is inactive.
    ForEachComponentOf(AllRootsInOrder(), [](Component& c) {
        if (c.created_) Guarded(&c, "EngineQuit", [&] { c.EngineQuit(); });
    });
}

// ---------------------------------------------------------------- cloning

static Object* CloneTreeRec(World& w, const Object& src, RemapContext& remap,
                            std::vector<std::pair<Component*, const Component*>>& comps, bool intoTemplate) {
    // Builds the copy outside the world, so neither adding components nor attaching children runs
    // a hook. Fields are not copied here; the pairs go into `comps` for CloneDetached to fill in
    // once the whole tree exists.
    Object* o = w.NewDetachedObject(src.Name(), intoTemplate);
    o->SetTag(src.Tag());
    o->SetLayer(src.Layer());
    o->SetStatic(src.IsStatic());
    o->SetTemplateOrigin(src.TemplateOrigin());
    // Active flag copied without hooks: the copy is not in the world yet.
    if (!src.ActiveSelf()) o->SetActive(false);
    o->transform().SetLocalPosition(src.transform().LocalPosition());
    o->transform().SetLocalRotation(src.transform().LocalRotation());
    o->transform().SetLocalScale(src.transform().LocalScale());
    // Source and copy are recorded so that references inside the tree can later be pointed at the
    // copies.
    remap.map[&src] = o;
    for (auto& sc : src.Components()) {
        if (sc->BeingDestroyed() && !sc->Alive()) continue;
        const TypeInfo& type = sc->Type();
        if (!type.factory) {
            Log::Error("cannot copy " + type.name + " on " + src.Name() + ": the type has no factory");
            continue;
        }
        Ref<Component> nc = w.AddComponent(*o, type);
        if (!nc) continue;
        // Switched off before the copy enters the world, so EngineEnable does not run for it on
        // activation.
        if (!sc->Enabled()) nc->SetEnabled(false);
        remap.map[sc.get()] = nc.Get();
        comps.emplace_back(nc.Get(), sc.get());
    }
    for (Object* child : src.Children()) {
        Object* cc = CloneTreeRec(w, *child, remap, comps, intoTemplate);
        w.Attach(cc, o);
    }
    return o;
}

Object* World::CloneDetached(const Object& source, RemapContext& remap, bool intoTemplate) {
    std::vector<std::pair<Component*, const Component*>> comps;
    Object* root = CloneTreeRec(*this, source, remap, comps, intoTemplate);
    // Fields are copied after the whole tree is built, so a reference to a later sibling finds its
    // copy in the map. If A points at B inside the source, the new A points at the new B; a
    // reference to something outside stays as it was.
    for (auto& pair : comps) {
        Component* dst = pair.first;
        const Component* src = pair.second;
        for (const FieldInfo* f : dst->Type().AllFields()) {
            // Guards fields one by one, so a failing copy leaves the others, and the rest of the
            // tree, to carry on.
            try {
                f->copy(*dst, *src, remap);
            } catch (const std::exception& e) {
                Log::Error("copying " + dst->LogName() + "." + f->name + ": " + e.what());
            }
        }
        // This component's own fields are ready now, but those of components later in the list are
        // not copied yet.
        Guarded(dst, "EngineCloned", [&] { dst->EngineCloned(*src, remap); });
    }
    return root;
}

// Copies an object or template into the scene. Fields, parent and pose are settled before
// activation at the end, so EngineCreate already sees final values. A source that is gone gives an
// empty reference.
Ref<Object> World::Clone(const Object& source, Object* parent, bool worldStays, const Pose* worldPose) {
    if (!source.Alive()) return {};
    RemapContext remap;
    Object* root = CloneDetached(source, remap);
    // Parent before the pose, so the pose is taken relative to it.
    if (parent && parent->inTemplate_) parent = nullptr;
    root->parent_ = parent;
    if (parent) parent->children_.push_back(root);
    else roots_.push_back(root);
    root->transform_.MarkDirty();
    // An explicit pose wins over `worldStays`. Both set position and rotation and leave the local
    // scale as copied; with neither, the source's local pose is applied under the new parent.
    if (worldPose) {
        root->transform_.SetPosition(worldPose->position);
        root->transform_.SetRotation(worldPose->rotation);
    } else if (worldStays && parent) {
        // Keep the source's world pose.
        root->transform_.SetPosition(source.transform().Position());
        root->transform_.SetRotation(source.transform().Rotation());
    }
    SetInWorld(*root, parent ? parent->inWorld_ : true);
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    if (root->inWorld_ && parentActive && root->activeSelf_) ActivateSubtree(*root);
    return Ref<Object>(root);
}

}  // namespace engine
