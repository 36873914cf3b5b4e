/*
 * Keeps one queue of method calls by name and fires those that are due when RunDue runs.
 * Scheduling appends to the queue, while cancelling only marks calls; RunDue erases marked ones at
 * its end. This lets a called method schedule or cancel freely while the pass is walking the queue
 * by index.
 */
#include "engine/core/Invoke.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// `owner` tells whether the component still lives. `ownerRaw` is only compared, never followed, so
// cancelling can match a component even after its handles read as absent.
struct Call {
    uint64_t seq = 0;
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    std::string method;
    Arg arg;
    double due = 0;
    double period = -1;  // < 0: once
    int64_t minFrame = 0;
    bool cancelled = false;
};
struct State {
    uint64_t nextSeq = 1;
    std::vector<Call> calls;
    bool inPass = false;
};
State& S() {
    static State s;
    return s;
}

// The name is looked up when the call fires, so an unknown method is logged then, not when it was
// scheduled.
void Call1(Call& c) {
    Component* comp = c.owner.Get();
    if (!comp) return;
    const MethodInfo* m = comp->Type().FindMethod(c.method);
    if (!m) {
        Log::Error(comp->LogName() + ": no method " + c.method + " to call by name");
        return;
    }
    Guarded(comp, c.method.c_str(), [&] {
        if (m->call) m->call(*comp, c.arg);
        else if (m->routine) {
            // A plain method runs on an inactive object too, but a routine does not start there; a
            // one-shot call is then used up.
            if (comp->object().ActiveInHierarchy()) StartRoutine(comp, m->routine(*comp, c.arg), c.method);
        }
    });
}
}  // namespace

void Invoke(Component* owner, const std::string& method, float delay, const Arg& arg) {
    if (!owner || !owner->Alive()) return;
    auto& s = S();
    Call c;
    c.seq = s.nextSeq++;
    c.owner = Ref<Component>(owner);
    c.ownerRaw = owner;
    c.method = method;
    c.arg = arg;
    c.due = Time::SceneTime() + std::max(0.0f, delay);
    // With delay 0 in frame 10, a request made before the pass may fire in frame 10, one made
    // during it in frame 11 at the earliest.
    c.minFrame = s.inPass ? Time::FrameCount() + 1 : Time::FrameCount();
    s.calls.push_back(std::move(c));
}

void InvokeRepeating(Component* owner, const std::string& method, float first, float period) {
    if (!owner || !owner->Alive()) return;
    auto& s = S();
    Call c;
    c.seq = s.nextSeq++;
    c.owner = Ref<Component>(owner);
    c.ownerRaw = owner;
    c.method = method;
    c.due = Time::SceneTime() + std::max(0.0f, first);
    // Clamped because a negative period marks a one-shot call; 0 repeats once per frame while time
    // runs.
    c.period = std::max(0.0f, period);
    c.minFrame = Time::FrameCount() + 1;
    s.calls.push_back(std::move(c));
}

void CancelInvoke(Component* owner, const std::string& method) {
    for (auto& c : S().calls)
        if (c.ownerRaw == owner && c.method == method) c.cancelled = true;
}
void CancelInvoke(Component* owner) {
    for (auto& c : S().calls)
        if (c.ownerRaw == owner) c.cancelled = true;
}
bool IsInvoking(Component* owner, const std::string& method) {
    // A one-shot call is marked before its method runs, so the method sees itself as no longer
    // pending; a repeating one still counts.
    for (auto& c : S().calls)
        if (!c.cancelled && c.ownerRaw == owner && c.method == method && c.owner) return true;
    return false;
}
bool IsInvoking(Component* owner) {
    for (auto& c : S().calls)
        if (!c.cancelled && c.ownerRaw == owner && c.owner) return true;
    return false;
}

RoutineHandle StartRoutine(Component* owner, const std::string& name, const Arg& arg) {
    if (!owner || !owner->Alive()) return {};
    const MethodInfo* m = owner->Type().FindMethod(name);
    if (!m || !m->routine) {
        Log::Error(owner->LogName() + ": no routine named " + name);
        return {};
    }
    return StartRoutine(owner, m->routine(*owner, arg), name);
}

namespace Invokes {

void RunDue() {
    auto& s = S();
    if (TimeControl::ScaledDelta() <= 0.0) {
        // Frozen while scaled time stands still; only drop what was cancelled.
    } else {
        double now = Time::SceneTime();
        int64_t frame = Time::FrameCount();
        uint64_t mark = s.nextSeq;  // calls asked during this pass wait for the next one
        s.inPass = true;
        // size() is read again each round, so calls appended during the pass are visited too; the
        // `mark` test skips them.
        for (size_t i = 0; i < s.calls.size(); ++i) {
            if (s.calls[i].seq >= mark || s.calls[i].cancelled) continue;
            if (!s.calls[i].owner) {
                s.calls[i].cancelled = true;
                continue;
            }
            if (frame < s.calls[i].minFrame || now + 1e-6 < s.calls[i].due) continue;
            Call c = s.calls[i];  // the vector may grow during the call
            // Updated before the call, so that a CancelInvoke made by the method itself is not
            // overwritten.
            if (c.period < 0) {
                s.calls[i].cancelled = true;
            } else {
                s.calls[i].due = c.due + c.period;
                // Due 10.0, period 0.5: at now 10.02 the next is 10.5, keeping the rhythm. At now
                // 12.0, 10.5 is already past, so due becomes 12.0 and the missed repeats are
                // dropped.
                if (s.calls[i].due <= now + 1e-6) s.calls[i].due = now;  // at most once per frame
                s.calls[i].minFrame = frame + 1;
            }
            Call1(c);
        }
        s.inPass = false;
    }
    // Runs even while time is frozen, and also removes calls whose owner has died.
    s.calls.erase(std::remove_if(s.calls.begin(), s.calls.end(), [](const Call& c) { return c.cancelled || !c.owner; }),
                  s.calls.end());
}

void DropOwner(Component* owner) {
    for (auto& c : S().calls)
        if (c.ownerRaw == owner) c.cancelled = true;
}

void Clear() { S().calls.clear(); }

}  // namespace Invokes
}  // namespace engine
