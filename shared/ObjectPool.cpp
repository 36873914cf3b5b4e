/*
 * Lends out copies of template objects and takes them back for reuse. CreatePool registers a
 * template and may stock its idle list; Spawn hands out an idle copy or makes a new one and
 * records which template it came from. Recycle needs that record to put the copy back in the right
 * list. A template must therefore be registered before it is spawned, or its copies stay outside
 * the pool. The static methods reach the shared lists through instance().
 */
#include "shared/ObjectPool.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace shared {

using namespace engine;

void ObjectPool::Describe(TypeBuilder<ObjectPool>& t) {
    t.Field("startupPoolMode", &ObjectPool::startupPoolMode, EnumNames{"AtCreation", "AtSceneStart", "CallManually"});
    t.Field("startupPools", &ObjectPool::startupPools);
}

// The newest pool component takes over as the instance before any start-up pool is made, because
// CreateStartupPools works on instance().
void ObjectPool::EngineCreate() {
    _instance = this;
    if (startupPoolMode == StartupPoolMode::AtCreation) CreateStartupPools();
}

void ObjectPool::EngineStart() {
    if (startupPoolMode == StartupPoolMode::AtSceneStart) CreateStartupPools();
}

// Tries the cached reference, then a search, and creates a pool object last, so callers need not
// place one in the scene.
Ref<ObjectPool> ObjectPool::instance() {
    if (!_instance) _instance = FindObjectOfType<ObjectPool>(true);
    if (!_instance) {
        Ref<Object> o = Object::Create("ObjectPool");
        _instance = o->AddComponent<ObjectPool>();
    }
    return _instance;
}

void ObjectPool::CreateStartupPools() {
    Ref<ObjectPool> p = instance();
    if (p->startupPoolsCreated) return;
    // Set before the work starts, so a call made while the copies are being created returns at
    // once.
    p->startupPoolsCreated = true;
    auto pools = p->startupPools;
    for (const auto& e : pools)
        if (e.templateObject) CreatePool(Ref<Object>(&e.templateObject->Root()), e.size);
}

// The pointer leads into the pooledObjects vector, so registering another template can invalidate
// it; look it up again after running code that might do so.
ObjectPool::Entry* ObjectPool::PoolOf(const Ref<Object>& tpl) {
    for (auto& e : pooledObjects)
        if (e.tpl == tpl) return &e;
    return nullptr;
}

void ObjectPool::DropDeadSpawned() {
    std::erase_if(spawnedObjects, [](const auto& p) { return !p.first; });
}

// Registering a template twice changes nothing: a second call with a larger size adds no copies. A
// size of zero or less registers the template with an empty idle list.
void ObjectPool::CreatePool(Ref<Object> tpl, int initialPoolSize) {
    if (!tpl) return;
    Ref<ObjectPool> p = instance();
    if (p->PoolOf(tpl)) return;
    p->pooledObjects.push_back({tpl, {}});
    if (initialPoolSize <= 0) return;
    bool wasActive = tpl->ActiveSelf();
    // Switched off while it is copied so that the idle copies start inactive; its own state is put
    // back after the loop.
    tpl->SetActive(false);
    Ref<Object> parent(&p->object());
    for (int i = 0; i < initialPoolSize; ++i) {
        Ref<Object> copy = Instantiate(*tpl, parent, false);
        // Looked up afresh for each copy, since code run by Instantiate could register a pool and
        // move the entries.
        if (Entry* e = p->PoolOf(tpl)) e->idle.push_back(copy);
    }
    if (tpl) tpl->SetActive(wasActive);
}

// The parent is set first because the position and rotation are local to it.
static void Place(const Ref<Object>& o, const Ref<Object>& parent, const Vec3& position, const Quat& rotation) {
    o->SetParent(parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalRotation(rotation);
}

// Without a registered pool this is a plain Instantiate that leaves no record, so Recycle will
// later destroy the copy.
Ref<Object> ObjectPool::Spawn(Ref<Object> tpl, Ref<Object> parent, const Vec3& position, const Quat& rotation) {
    if (!tpl) return {};
    Ref<ObjectPool> p = instance();
    Entry* e = p->PoolOf(tpl);
    if (!e) {
        Ref<Object> copy = Instantiate(*tpl);
        Place(copy, parent, position, rotation);
        return copy;
    }
    Ref<Object> obj;
    // Idle copies destroyed meanwhile are discarded on the way: with {dead, A, B} two entries are
    // removed, A is handed out and B stays.
    while (!e->idle.empty() && !obj) {
        obj = e->idle.front();
        e->idle.erase(e->idle.begin());
    }
    if (obj) {
        Place(obj, parent, position, rotation);
        obj->SetActive(true);
    } else {
        obj = Instantiate(*tpl);
        Place(obj, parent, position, rotation);
    }
    // Recorded only after placing and activation; e is not used past this point, as the code those
    // steps run could have moved the entries.
    if (Ref<ObjectPool> q = instance()) q->spawnedObjects.emplace_back(obj, tpl);
    return obj;
}

Ref<Object> ObjectPool::Spawn(Ref<Object> tpl, Ref<Object> parent, const Vec3& position) {
    return Spawn(tpl, parent, position, Quat(1, 0, 0, 0));
}
Ref<Object> ObjectPool::Spawn(Ref<Object> tpl, const Vec3& position, const Quat& rotation) {
    return Spawn(tpl, Ref<Object>(), position, rotation);
}
Ref<Object> ObjectPool::Spawn(Ref<Object> tpl, Ref<Object> parent) { return Spawn(tpl, parent, Vec3(0), Quat(1, 0, 0, 0)); }
Ref<Object> ObjectPool::Spawn(Ref<Object> tpl, const Vec3& position) {
    return Spawn(tpl, Ref<Object>(), position, Quat(1, 0, 0, 0));
}
Ref<Object> ObjectPool::Spawn(Ref<Object> tpl) { return Spawn(tpl, Ref<Object>(), Vec3(0), Quat(1, 0, 0, 0)); }

// An object with no record, either from an unregistered template or already recycled, is destroyed
// instead of being kept.
void ObjectPool::Recycle(Ref<Object> obj) {
    if (!obj) return;  // already destroyed: nothing to return
    Ref<ObjectPool> p = instance();
    p->DropDeadSpawned();
    auto it = std::find_if(p->spawnedObjects.begin(), p->spawnedObjects.end(),
                           [&](const auto& s) { return s.first == obj; });
    if (it == p->spawnedObjects.end()) {
        Destroy(obj);
        return;
    }
    // Copied out before the erase, which invalidates the iterator.
    Ref<Object> tpl = it->second;
    p->spawnedObjects.erase(it);
    if (Entry* e = p->PoolOf(tpl)) e->idle.push_back(obj);
    obj->SetParent(Ref<Object>(&p->object()));
    obj->SetActive(false);
}

// Gathers the objects first, because Recycle erases from spawnedObjects and would upset a loop
// running over it.
void ObjectPool::RecycleAll(Ref<Object> tpl) {
    Ref<ObjectPool> p = instance();
    p->DropDeadSpawned();
    std::vector<Ref<Object>> tempList;  // a local list: nothing stale outlives the call
    for (const auto& s : p->spawnedObjects)
        if (s.second == tpl) tempList.push_back(s.first);
    for (const auto& o : tempList) Recycle(o);
}

void ObjectPool::RecycleAll() {
    Ref<ObjectPool> p = instance();
    p->DropDeadSpawned();
    std::vector<Ref<Object>> tempList;
    for (const auto& s : p->spawnedObjects) tempList.push_back(s.first);
    for (const auto& o : tempList) Recycle(o);
}

bool ObjectPool::IsSpawned(Ref<Object> obj) {
    if (!obj) return false;
    Ref<ObjectPool> p = instance();
    return std::any_of(p->spawnedObjects.begin(), p->spawnedObjects.end(), [&](const auto& s) { return s.first == obj; });
}

// Destroyed copies are left out of the count but stay in the list until Spawn reaches them: {A,
// dead, B} counts as 2.
int ObjectPool::CountPooled(Ref<Object> tpl) {
    Entry* e = instance()->PoolOf(tpl);
    if (!e) return 0;
    return int(std::count_if(e->idle.begin(), e->idle.end(), [](const Ref<Object>& o) { return bool(o); }));
}

int ObjectPool::CountSpawned(Ref<Object> tpl) {
    Ref<ObjectPool> p = instance();
    p->DropDeadSpawned();
    return int(std::count_if(p->spawnedObjects.begin(), p->spawnedObjects.end(),
                             [&](const auto& s) { return s.second == tpl; }));
}

int ObjectPool::CountAllPooled() {
    int n = 0;
    for (const auto& e : instance()->pooledObjects)
        n += int(std::count_if(e.idle.begin(), e.idle.end(), [](const Ref<Object>& o) { return bool(o); }));
    return n;
}

// Without appendList the caller's list is cleared even when the template has no pool, so the
// result is then empty.
std::vector<Ref<Object>>& ObjectPool::GetPooled(Ref<Object> tpl, std::vector<Ref<Object>>& list, bool appendList) {
    if (!appendList) list.clear();
    if (Entry* e = instance()->PoolOf(tpl))
        for (const auto& o : e->idle)
            if (o) list.push_back(o);
    return list;
}

std::vector<Ref<Object>>& ObjectPool::GetSpawned(Ref<Object> tpl, std::vector<Ref<Object>>& list, bool appendList) {
    if (!appendList) list.clear();
    Ref<ObjectPool> p = instance();
    p->DropDeadSpawned();
    for (const auto& s : p->spawnedObjects)
        if (s.second == tpl) list.push_back(s.first);
    return list;
}

// Takes the list out of the entry before destroying anything, so the pool no longer offers these
// copies. The template stays registered, and later spawns are still recorded.
void ObjectPool::DestroyPooled(Ref<Object> tpl) {
    Entry* e = instance()->PoolOf(tpl);
    if (!e) return;
    auto idle = std::move(e->idle);
    e->idle.clear();
    for (const auto& o : idle) Destroy(o);
}

// The order matters: recycling first moves the handed-out copies into the idle list, so with 3
// spawned and 2 idle all 5 are destroyed.
void ObjectPool::DestroyAll(Ref<Object> tpl) {
    RecycleAll(tpl);
    DestroyPooled(tpl);
}

}  // namespace shared

// A missing key leaves that member as it was, so a new entry without "size" keeps 0 and only
// registers its template.
void engine::FieldCodec<shared::ObjectPool::StartupPool>::Load(shared::ObjectPool::StartupPool& v, const json& j,
                                                                LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a start-up pool is {\"size\": N, \"templateObject\": \"Template/Path\"}");
        return;
    }
    if (j.contains("size")) FieldCodec<int>::Load(v.size, j["size"], ctx);
    if (j.contains("templateObject")) FieldCodec<AssetRef<Template>>::Load(v.templateObject, j["templateObject"], ctx);
}

// The template is written as its path, the form the error message in Load describes, or as null
// when there is none.
void engine::FieldCodec<shared::ObjectPool::StartupPool>::DumpInto(const shared::ObjectPool::StartupPool& v,
                                                                   const DumpContext&, engine::json& out) {
    out = {{"size", v.size}, {"templateObject", v.templateObject ? json(v.templateObject->path) : json(nullptr)}};
}
