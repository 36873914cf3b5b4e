// What the 2D and 3D physics worlds share about contact and trigger events: pair keys,
// event records, their order, and delivery to listener components after the step.
// Header only; each world instantiates it with its own collision record and listener.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine::physics {

struct PairKey {
    uint64_t a = 0, b = 0;  // collider serials, a < b
    bool trigger = false;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    size_t operator()(const PairKey& k) const noexcept {
        return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ (k.b << 1) ^ (k.trigger ? 1 : 0));
    }
};

enum class EventKind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

template <class CollisionT>
struct ContactEvent {
    EventKind kind = EventKind::CollisionEnter;
    PairKey key;
    int side = 0;            // 0: a's side, 1: b's side
    Ref<Object> object;      // the collider's object
    Ref<Object> bodyObject;  // its body's object when that is another object
    CollisionT data;         // for triggers only `collider` is used
};

// Events of one step in a fixed order: by pair, then side.
template <class It>
void SortEvents(It begin, It end) {
    std::sort(begin, end, [](const auto& x, const auto& y) {
        if (x.key.a != y.key.a) return x.key.a < y.key.a;
        if (x.key.b != y.key.b) return x.key.b < y.key.b;
        if (x.key.trigger != y.key.trigger) return x.key.trigger < y.key.trigger;
        return x.side < y.side;
    });
}

// Moves the events queued from `from` on (a collider that left the world) to the
// pending list, sorted: they wait for the next delivery.
template <class E>
void DeferEvents(std::vector<E>& events, size_t from, std::vector<E>& pending) {
    SortEvents(events.begin() + long(from), events.end());
    std::move(events.begin() + long(from), events.end(), std::back_inserter(pending));
    events.resize(from);
}

// Delivers the pending events, then this step's; handlers that take colliders out queue
// more exits, which follow in the same delivery (a bounded number of rounds).
template <class E, class DeliverOne>
void DeliverAll(std::vector<E>& events, std::vector<E>& pending, DeliverOne deliverOne) {
    if (events.empty() && pending.empty()) return;
    SortEvents(events.begin(), events.end());
    std::vector<E> batch = std::move(pending);
    pending.clear();
    batch.insert(batch.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    events.clear();
    for (int round = 0; round < 16 && !batch.empty(); ++round) {
        for (const E& e : batch) deliverOne(e);
        batch = std::move(pending);
        pending.clear();
    }
    if (!batch.empty()) pending = std::move(batch);
}

// Calls `call(listener, component)` on every enabled component of the event's objects
// (the collider's, then the body's) that implements Listener, over a snapshot, since
// handlers may add or remove components.
template <class Listener, class E, class IsListener, class Call>
void DeliverToListeners(const E& e, IsListener isListener, Call call) {
    Object* targets[2] = {e.object.Get(), e.bodyObject.Get()};
    for (Object* o : targets) {
        if (!o || !o->ActiveInHierarchy()) continue;
        Ref<Component> few[8];
        std::vector<Ref<Component>> many;
        size_t count = 0;
        for (const auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled() || !isListener(*c)) continue;
            if (count < 8) few[count] = Ref<Component>(c.get());
            else many.emplace_back(c.get());
            ++count;
        }
        for (size_t i = 0; i < count; ++i) {
            Component* c = (i < 8 ? few[i] : many[i - 8]).Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            call(*dynamic_cast<Listener*>(c), c);
        }
    }
}

}  // namespace engine::physics
