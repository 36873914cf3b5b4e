// The engine's registry of live objects and the lifecycle machinery behind them:
// activation and its hooks, the start queue, per-frame dispatch lists, deferred and
// timed destruction, cloning and the root lists that define scene order.
//
// This header is for engine modules and the app loop; game code uses Object.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class World {
public:
    static World& Get();

    // ---- objects ----
    // A new object outside the live scene (for templates and scenes under construction).
    Object* NewDetachedObject(const std::string& name, bool inTemplate);
    // Puts a detached object at the end of the roots (or under `parent`) and runs the
    // hooks of everything that became active.
    void Attach(Object* object, Object* parent);
    Ref<Component> AddComponent(Object& object, const TypeInfo& type);

    // ---- lifecycle passes of the frame loop ----
    void StartPass();
    void RunUpdate();
    void RunLateUpdate();
    void RunPhysicsStepHooks();
    // Processes timed destroys that are due and every deferred destroy.
    void ProcessDestroys();
    void SendSceneLoaded();
    void SendPause(bool paused);
    void SendQuit();
    // Destroys every object of the running scene (and the survivors too when asked).
    void DestroyScene(bool includeSurvivors);
    // Frees destroyed objects' memory once no callback is running.
    void CollectGarbage();

    // ---- structure ----
    const std::vector<Object*>& SurvivorRoots() const { return survivorRoots_; }
    const std::vector<Object*>& Roots() const { return roots_; }
    std::vector<Object*> AllRootsInOrder() const;
    const std::vector<Ref<Component>>& ComponentsByCreation();
    size_t LiveObjectCount() const { return liveObjects_; }

    // ---- used by Object and Component ----
    void SetActive(Object& o, bool on);
    void SetEnabled(Component& c, bool on);
    void SetParent(Object& o, Object* parent, bool keepWorld);
    void SetSiblingIndex(Object& o, int index);
    void MarkSurvivor(Object& o);
    void RequestDestroy(Object& o, float delay);
    void RequestDestroy(Component& c);
    void DestroyNow(Object& o);
    Ref<Object> Clone(const Object& source, Object* parent, bool worldStays, const Pose* worldPose);
    // Copies a subtree without attaching it or running hooks (scene and template loading).
    Object* CloneDetached(const Object& source, RemapContext& remap, bool intoTemplate = false);

    // Depth of callback nesting (for deferring frees).
    int callbackDepth = 0;

private:
    World() = default;
    void ActivateSubtree(Object& root);
    void DeactivateSubtree(Object& root);
    void RunActivationHooks(Object& o);
    void QueueStart(Component& c);
    void Detach(Object& o);
    void SetInWorld(Object& o, bool inWorld);
    void RemoveComponentNow(Component& c);
    void DestroySubtreeNow(Object& root);
    void CompactList(std::vector<Ref<Component>>& list);

    std::unordered_map<const Object*, std::unique_ptr<Object>> owned_;
    size_t liveObjects_ = 0;
    std::vector<Object*> survivorRoots_;
    std::vector<Object*> roots_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> updateList_, lateList_, physicsList_;
    std::vector<Ref<Component>> creationList_;
    size_t creationDead_ = 0;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> removeQueue_;
    struct TimedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<Object>> graveObjects_;
    std::vector<std::unique_ptr<Component>> graveComponents_;
    uint64_t nextSeq_ = 1;

    friend class Object;
};

void ReportCallbackFailure(const Component* c, const std::string& who, const char* what, std::exception_ptr e);

// Runs `f` as one engine callback: a failure is logged with the component's names (or
// `who`) and contained; the engine goes on with the next callback.
template <class F>
bool GuardedCall(const Component* c, const std::string& who, const char* what, F&& f) {
    auto& w = World::Get();
    ++w.callbackDepth;
    bool ok = true;
    try {
        f();
    } catch (...) {
        ok = false;
        ReportCallbackFailure(c, who, what, std::current_exception());
    }
    --w.callbackDepth;
    return ok;
}
template <class F>
bool Guarded(const Component* c, const char* what, F&& f) {
    return GuardedCall(c, {}, what, std::forward<F>(f));
}
template <class F>
bool Guarded(const std::string& who, const char* what, F&& f) {
    return GuardedCall(nullptr, who, what, std::forward<F>(f));
}

}  // namespace engine
