/*
 * Holds callbacks until a later frame and runs them in order of due time. Post appends to one
 * shared list. Pump first moves the ready items out and only then runs them, so a callback may
 * post again without disturbing the scan.
 */
#include "engine/services/ServiceQueue.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::ServiceQueue {

namespace {
struct Item {
    uint64_t seq;
    std::string what;
    std::function<void()> fn;
    double due;
    int64_t minFrame;
    // Lets Pump tell an item posted without an owner, which runs, from one whose owner is gone,
    // which is dropped.
    bool owned;
    Ref<Tracked> owner;
};
struct State {
    std::vector<Item> items;
    uint64_t nextSeq = 1;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Post(std::string what, std::function<void()> fn, double delay, Tracked* owner) {
    auto& s = S();
    // The + 1 keeps even a zero-delay item out of this frame's Pump, and max treats a negative
    // delay as none.
    s.items.push_back({s.nextSeq++, std::move(what), std::move(fn), Time::RealTime() + std::max(0.0, delay),
                       Time::FrameCount() + 1, owner != nullptr, Ref<Tracked>(owner)});
}

void Pump() {
    auto& s = S();
    const double now = Time::RealTime();
    const int64_t frame = Time::FrameCount();
    std::vector<Item> due;
    for (auto it = s.items.begin(); it != s.items.end();) {
        if (it->minFrame <= frame && it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = s.items.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& item : due) {
        if (item.owned && !item.owner) continue;
        Component* c = dynamic_cast<Component*>(item.owner.Get());
        if (c) Guarded(c, item.what.c_str(), item.fn);
        else Guarded(std::string("services"), item.what.c_str(), item.fn);
    }
}

void Clear() { S().items.clear(); }
size_t Pending() { return S().items.size(); }

}  // namespace engine::ServiceQueue
