// Pooled creation and recycling of scene objects by template.
//
// One pool serves a scene (it does not survive scene loads). Each template has a list of
// idle copies, handed out first-in first-out; the pool remembers which template every
// handed-out object came from. A template is an object: a template asset's root or a live
// scene object. Objects destroyed by other code count as absent everywhere: their
// records are dropped and they are skipped.
//
//   auto piece = ObjectPool::Spawn(tpl, parent, {0, 2, 0});
//   ObjectPool::Recycle(piece);
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"

namespace shared {

using engine::Object;
using engine::Quat;
using engine::Ref;
using engine::Vec3;

class ObjectPool : public engine::Component {
public:
    enum class StartupPoolMode { AtCreation = 0, AtSceneStart = 1, CallManually = 2 };
    struct StartupPool {
        int size = 0;
        engine::AssetRef<engine::Template> templateObject;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::AtCreation;
    std::vector<StartupPool> startupPools;
    bool startupPoolsCreated = false;

    static void Describe(engine::TypeBuilder<ObjectPool>& t);
    void EngineCreate() override;
    void EngineStart() override;

    static Ref<ObjectPool> instance();
    static void CreateStartupPools();
    static void CreatePool(Ref<Object> tpl, int initialPoolSize);
    static Ref<Object> Spawn(Ref<Object> tpl, Ref<Object> parent, const Vec3& position, const Quat& rotation);
    static Ref<Object> Spawn(Ref<Object> tpl, Ref<Object> parent, const Vec3& position);
    static Ref<Object> Spawn(Ref<Object> tpl, const Vec3& position, const Quat& rotation);
    static Ref<Object> Spawn(Ref<Object> tpl, Ref<Object> parent);
    static Ref<Object> Spawn(Ref<Object> tpl, const Vec3& position);
    static Ref<Object> Spawn(Ref<Object> tpl);
    static void Recycle(Ref<Object> obj);
    static void RecycleAll(Ref<Object> tpl);
    static void RecycleAll();
    static bool IsSpawned(Ref<Object> obj);
    static int CountPooled(Ref<Object> tpl);
    static int CountSpawned(Ref<Object> tpl);
    static int CountAllPooled();
    static std::vector<Ref<Object>>& GetPooled(Ref<Object> tpl, std::vector<Ref<Object>>& list, bool appendList);
    static std::vector<Ref<Object>>& GetSpawned(Ref<Object> tpl, std::vector<Ref<Object>>& list, bool appendList);
    static void DestroyPooled(Ref<Object> tpl);
    static void DestroyAll(Ref<Object> tpl);

    // Typed forms: a component stands for its own object.
    template <class T>
    static Ref<T> Spawn(Ref<T> tpl, Ref<Object> parent, const Vec3& position, const Quat& rotation) {
        Ref<Object> o = Spawn(ObjectOf(tpl), parent, position, rotation);
        return o ? o->GetComponent<T>() : Ref<T>();
    }
    template <class T>
    static Ref<T> Spawn(Ref<T> tpl, const Vec3& position) {
        return Spawn(tpl, Ref<Object>(), position, Quat(1, 0, 0, 0));
    }
    template <class T>
    static Ref<Object> ObjectOf(const Ref<T>& c) {
        T* p = c.Get();
        return p ? Ref<Object>(&p->object()) : Ref<Object>();
    }

private:
    struct Entry {
        Ref<Object> tpl;
        std::vector<Ref<Object>> idle;
    };
    Entry* PoolOf(const Ref<Object>& tpl);
    void DropDeadSpawned();

    static inline Ref<ObjectPool> _instance;
    // Kept in registration order, so that "every template" walks the same way each run.
    std::vector<Entry> pooledObjects;
    std::vector<std::pair<Ref<Object>, Ref<Object>>> spawnedObjects;  // object -> template
};

namespace ObjectPoolExtensions {
inline void CreatePool(Ref<Object> tpl) { ObjectPool::CreatePool(tpl, 0); }
inline void CreatePool(Ref<Object> tpl, int initialPoolSize) { ObjectPool::CreatePool(tpl, initialPoolSize); }
inline Ref<Object> Spawn(Ref<Object> tpl, Ref<Object> parent, const Vec3& p, const Quat& r) {
    return ObjectPool::Spawn(tpl, parent, p, r);
}
inline Ref<Object> Spawn(Ref<Object> tpl, Ref<Object> parent, const Vec3& p) { return ObjectPool::Spawn(tpl, parent, p); }
inline Ref<Object> Spawn(Ref<Object> tpl, const Vec3& p, const Quat& r) { return ObjectPool::Spawn(tpl, p, r); }
inline Ref<Object> Spawn(Ref<Object> tpl, Ref<Object> parent) { return ObjectPool::Spawn(tpl, parent); }
inline Ref<Object> Spawn(Ref<Object> tpl, const Vec3& p) { return ObjectPool::Spawn(tpl, p); }
inline Ref<Object> Spawn(Ref<Object> tpl) { return ObjectPool::Spawn(tpl); }
inline void Recycle(Ref<Object> obj) { ObjectPool::Recycle(obj); }
inline void RecycleAll(Ref<Object> tpl) { ObjectPool::RecycleAll(tpl); }
inline int CountPooled(Ref<Object> tpl) { return ObjectPool::CountPooled(tpl); }
inline int CountSpawned(Ref<Object> tpl) { return ObjectPool::CountSpawned(tpl); }
inline std::vector<Ref<Object>> GetSpawned(Ref<Object> tpl) {
    std::vector<Ref<Object>> l;
    return ObjectPool::GetSpawned(tpl, l, false);
}
inline std::vector<Ref<Object>> GetPooled(Ref<Object> tpl) {
    std::vector<Ref<Object>> l;
    return ObjectPool::GetPooled(tpl, l, false);
}
inline void DestroyPooled(Ref<Object> tpl) { ObjectPool::DestroyPooled(tpl); }
inline void DestroyAll(Ref<Object> tpl) { ObjectPool::DestroyAll(tpl); }
}  // namespace ObjectPoolExtensions

}  // namespace shared

template <>
struct engine::FieldCodec<shared::ObjectPool::StartupPool> : DumpReturns<shared::ObjectPool::StartupPool> {
    static void Load(shared::ObjectPool::StartupPool& v, const json& j, LoadContext& ctx);
    static void DumpInto(const shared::ObjectPool::StartupPool& v, const DumpContext& ctx, json& out);
    static void Copy(shared::ObjectPool::StartupPool& d, const shared::ObjectPool::StartupPool& s,
                     const RemapContext&) {
        d = s;
    }
};
