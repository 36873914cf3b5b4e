/*
 * Schedules C++20 coroutines that belong to components. Adopt takes a coroutine handle, files a
 * record under a fresh id and runs it to its first wait; the frame, end-of-frame and physics
 * passes later resume the records whose wait is over. A suspending co_await leaves a WaitSpec in
 * the promise, and the passes read it there. Stopping or finishing a record frees the coroutine
 * frame and lets a waiting parent routine go on. Since resumed code can start or stop routines,
 * the passes work on copied id lists and look each id up again.
 */
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Rec {
    uint64_t id = 0;
    Ref<Component> owner;
    // Still usable as the perOwner key after the owner reference has gone null; it is compared,
    // never dereferenced.
    const Component* ownerRaw = nullptr;
    std::string name;
    Routine::Handle h;
    int64_t waitFrame = 0;
    double waitScaled = 0, waitReal = 0;
    uint64_t parent = 0;  // a routine waiting for this one to end
    bool running = false;
    // Stopped while its own code was on the stack; Resume removes it once the coroutine suspends.
    bool dead = false;
};

struct State {
    uint64_t nextId = 1;
    std::vector<uint64_t> order;  // start order
    std::unordered_map<uint64_t, std::unique_ptr<Rec>> byId;
    std::unordered_map<const Component*, int> perOwner;
    int running = 0;
    // Remove leaves the ended id in the order list, where Find gives null for it, until
    // CompactOrder sweeps it out.
    bool orderDirty = false;
};

State& S() {
    static State s;
    return s;
}

void Remove(Rec* r) {
    auto& s = S();
    if (r->h) {
        r->h.destroy();
        r->h = nullptr;
    }
    auto it = s.perOwner.find(r->ownerRaw);
    if (it != s.perOwner.end() && --it->second <= 0) s.perOwner.erase(it);
    s.byId.erase(r->id);
    s.orderDirty = true;
}

void Resume(Rec* r);

void Finish(Rec* r) {
    // Copied first, because Remove frees the record.
    uint64_t parent = r->parent;
    Remove(r);
    if (parent) {
        auto it = S().byId.find(parent);
        if (it != S().byId.end()) {
            Rec* p = it->second.get();
            if (!p->dead && p->h && p->h.promise().wait.kind == WaitKind::Child) Resume(p);
        }
    }
}

// A coroutine cannot be destroyed while it executes, so a running one is only marked and Resume
// completes the stop.
void Kill(Rec* r) {
    if (r->running) {
        r->dead = true;
        return;
    }
    uint64_t parent = r->parent;
    Remove(r);
    // A parent waiting for a stopped child goes on at the next frame.
    if (parent) {
        auto it = S().byId.find(parent);
        if (it != S().byId.end() && it->second->h) {
            it->second->h.promise().wait = WaitSpec{WaitKind::NextFrame};
            // Counts as a wait begun now, so ResumeFramePass takes the parent up on a later frame.
            it->second->waitFrame = Time::FrameCount();
        }
    }
}

// Runs the coroutine to its next wait or its end, then settles the record: it reports an error,
// removes an ended or stopped routine, or notes frame and times for the new wait.
void Resume(Rec* r) {
    auto& s = S();
    uint64_t id = r->id;
    r->running = true;
    ++s.running;
    ++World::Get().callbackDepth;
    r->h.resume();
    --World::Get().callbackDepth;
    --s.running;
    // Kill cannot remove a running record but Clear can, so the pointer is fetched again by id.
    auto it = s.byId.find(id);
    if (it == s.byId.end()) return;
    r = it->second.get();
    r->running = false;
    auto& p = r->h.promise();
    // The promise caught this exception and the coroutine is at its end; after the report it
    // finishes normally, so a waiting parent still goes on.
    if (p.error) {
        ReportCallbackFailure(r->owner.Get(), r->owner ? std::string() : std::string("routine"),
                              r->name.empty() ? "routine" : r->name.c_str(), p.error);
        p.error = nullptr;
        Finish(r);
        return;
    }
    if (r->dead || r->h.done()) {
        if (r->dead) Kill(r);
        else Finish(r);
        return;
    }
    r->waitFrame = Time::FrameCount();
    r->waitScaled = Time::SceneTime();
    r->waitReal = Time::RealTime();
}

Rec* Find(uint64_t id) {
    auto it = S().byId.find(id);
    return it == S().byId.end() ? nullptr : it->second.get();
}

void CompactOrder() {
    auto& s = S();
    if (!s.orderDirty || s.running) return;
    s.order.erase(std::remove_if(s.order.begin(), s.order.end(), [&](uint64_t id) { return !s.byId.count(id); }),
                  s.order.end());
    s.orderDirty = false;
}

template <class Pred>
void ResumeWhere(Pred ready) {
    auto& s = S();
    std::vector<uint64_t> snapshot = s.order;
    for (uint64_t id : snapshot) {
        Rec* r = Find(id);
        if (!r || r->dead || r->running || !r->h) continue;
        if (!r->owner) {
            Kill(r);
            continue;
        }
        bool go = false;
        // A wait condition that fails ends its routine: logged once, not every frame.
        if (!Guarded(r->owner.Get(), "routine wait (the routine ends)", [&] { go = ready(*r); })) {
            if ((r = Find(id))) Kill(r);
            continue;
        }
        if (!go) continue;
        r = Find(id);
        if (r && !r->dead) Resume(r);
    }
    CompactOrder();
}

}  // namespace

Routine::promise_type::ChildAwait Routine::promise_type::await_transform(Routine child) {
    Component* o = owner.Get();
    Routine::Handle ch = child.Release();
    if (!ch) return {true};
    if (!o) {
        ch.destroy();
        return {true};
    }
    // The child runs to its first wait inside Adopt, before it knows its parent; if it ends there,
    // the await completes without suspending.
    RoutineHandle h = Scheduler::Adopt(o, ch, {});
    Rec* c = h ? Find(h.id) : nullptr;
    if (!c) return {true};  // finished synchronously
    c->parent = id;
    wait = WaitSpec{WaitKind::Child, 0, {}, h.id};
    return {false};
}

namespace Scheduler {

RoutineHandle Adopt(Component* owner, Routine::Handle h, std::string name) {
    auto& s = S();
    auto rec = std::make_unique<Rec>();
    rec->id = s.nextId++;
    rec->owner = Ref<Component>(owner);
    rec->ownerRaw = owner;
    rec->name = std::move(name);
    rec->h = h;
    h.promise().owner = rec->owner;
    h.promise().id = rec->id;
    Rec* r = rec.get();
    uint64_t id = r->id;
    // Filed before the first resume, since Resume and the routine's own nested awaits find records
    // by id.
    s.byId.emplace(id, std::move(rec));
    s.order.push_back(id);
    s.perOwner[owner]++;
    Resume(r);
    // A routine that ended within its first run gives an empty handle.
    return Find(id) ? RoutineHandle{id} : RoutineHandle{};
}

void ResumeFramePass() {
    int64_t frame = Time::FrameCount();
    double scaled = Time::SceneTime(), real = Time::RealTime();
    ResumeWhere([&](Rec& r) {
        // With a wait of 0.1 s begun on frame 10 at scene time 2.0, frame 10 is refused and a
        // later frame passes once scene time reaches 2.1, less a tolerance of 1e-6 for rounding.
        if (frame <= r.waitFrame) return false;
        const WaitSpec& w = r.h.promise().wait;
        switch (w.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::ScaledSeconds: return w.amount <= 0 || scaled - r.waitScaled >= w.amount - 1e-6;
            case WaitKind::RealSeconds: return w.amount <= 0 || real - r.waitReal >= w.amount - 1e-6;
            // An empty condition never resumes here, whereas under While it resumes on the next
            // frame.
            case WaitKind::Until: return w.condition && w.condition();
            case WaitKind::While: return !w.condition || !w.condition();
            default: return false;
        }
    });
}

// Resumes the routines already waiting on `kind` when the pass begins; waits begun during
// the pass belong to the next one.
static void ResumeWaitingOn(WaitKind kind) {
    auto& s = S();
    std::vector<uint64_t> waiting;
    for (uint64_t id : s.order)
        if (Rec* r = Find(id); r && r->h && !r->dead && r->h.promise().wait.kind == kind) waiting.push_back(id);
    for (uint64_t id : waiting) {
        Rec* r = Find(id);
        if (!r || r->dead || r->running) continue;
        if (!r->owner) {
            Kill(r);
            continue;
        }
        Resume(r);
    }
    CompactOrder();
}

void ResumeEndOfFrame() { ResumeWaitingOn(WaitKind::EndOfFrame); }
void ResumePhysicsStep() { ResumeWaitingOn(WaitKind::PhysicsStep); }

void StopAll(Component* owner) {
    auto& s = S();
    if (!s.perOwner.count(owner)) return;
    std::vector<uint64_t> ids;
    for (uint64_t id : s.order)
        if (Rec* r = Find(id); r && r->ownerRaw == owner) ids.push_back(id);
    for (uint64_t id : ids)
        if (Rec* r = Find(id)) Kill(r);
}

void DropOwner(Component* owner) { StopAll(owner); }
bool Running() { return S().running > 0; }
size_t Count() { return S().byId.size(); }
void Clear() {
    auto& s = S();
    // The id counter is not reset, so handles from before stay stale. A running frame is left
    // alone; its Resume finds the id gone and returns.
    for (auto& [id, r] : s.byId)
        if (r->h && !r->running) r->h.destroy(), r->h = nullptr;
    s.byId.clear();
    s.order.clear();
    s.perOwner.clear();
}

}  // namespace Scheduler

RoutineHandle StartRoutine(Component* owner, Routine routine, std::string name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner || !owner->Alive() || !owner->object().ActiveInHierarchy()) {
        Log::Warning("routine " + (name.empty() ? std::string("(unnamed)") : name) + " not started: " +
                     (owner && owner->Alive() ? owner->LogName() + " is inactive" : std::string("no owner")));
        // Release took the frame out of the Routine, so it has to be freed here.
        h.destroy();
        return {};
    }
    return Scheduler::Adopt(owner, h, std::move(name));
}

RoutineHandle StartRoutine(Component* owner, const std::string& name) { return StartRoutine(owner, name, Arg{}); }

void StopRoutine(RoutineHandle handle) {
    if (Rec* r = Find(handle.id)) Kill(r);
}

void StopRoutine(Component* owner, const std::string& name) {
    auto& s = S();
    if (!s.perOwner.count(owner)) return;
    std::vector<uint64_t> ids;
    for (uint64_t id : s.order)
        if (Rec* r = Find(id); r && r->ownerRaw == owner && r->name == name) ids.push_back(id);
    for (uint64_t id : ids)
        if (Rec* r = Find(id)) Kill(r);
}

void StopAllRoutines(Component* owner) { Scheduler::StopAll(owner); }

bool IsRoutineRunning(RoutineHandle handle) {
    Rec* r = Find(handle.id);
    // A stopped routine counts as ended although its record lives until it suspends.
    return r && !r->dead;
}

size_t RoutineCount(Component* owner) {
    auto it = S().perOwner.find(owner);
    return it == S().perOwner.end() ? 0 : size_t(it->second);
}

}  // namespace engine
