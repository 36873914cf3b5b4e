// What the 2D and 3D physics worlds share, over the library each wraps: the per-collider
// state both keep, the layer matrix, the collider table, the lazy sync and the step
// around the library's own step, the set of touching pairs and its enter, stay and exit
// events, the listener check, delivery after the step, and the order of query hits.
// Header only and free of both libraries; each world derives from WorldSkeleton:
//
//   class World2D : public physics::WorldSkeleton<World2D, Traits2D> { ... };
//
// A world provides (public, or with the skeleton as a friend):
//   static ColliderCore<Body>& Core(Collider&);             its per-collider state
//   static bool Registered(const Body&);
//   static bool HasShape(const Collider&);                  built into the library
//   static const ListenerCalls<Traits>& Calls();            the listener's methods
//   void BeforeSync(); void PrepareBody(Body&); void SyncCollider(Collider&, bool full);
//   void FinishBody(Body&); void AfterSync();              the phases of Sync
//   void BeforeStep(); void StepLibrary(); void CopyBack(); the phases of Step
//   void CollectLibraryPairs(); void TriggerPass();         calling Touch for each pair
//   void ContactsOf(const Pair&, Points&, Velocity&) const; a solid pair's contacts
//   void ReleaseCollider(Collider&);                        its library parts, on removal
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentChanges.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderCore.h"
#include "engine/physics/ContactEvents.h"

namespace engine::physics {

// Which of 32 layers meet which.
class LayerMatrix {
public:
    LayerMatrix() { Reset(); }
    void Reset() {
        for (auto& row : rows_) row = 0xFFFFFFFFu;
    }
    bool Collide(int a, int b) const { return (rows_[a & 31] >> (b & 31)) & 1u; }
    void Set(int a, int b, bool collide) {
        a &= 31;
        b &= 31;
        if (collide) {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
    }
    // Whether any layer of mask `a` meets any of mask `b`.
    bool AnyCollide(uint32_t a, uint32_t b) const {
        for (int i = 0; i < 32; ++i)
            if (((a >> i) & 1u) && (rows_[i] & b)) return true;
        return false;
    }

private:
    uint32_t rows_[32];
};

// Small numbers for the library's user data: index 0 is "none"; freed numbers are reused.
template <class T>
class HandleTable {
public:
    HandleTable() { refs_.emplace_back(); }
    uint32_t Add(T& t) {
        if (!free_.empty()) {
            uint32_t h = free_.back();
            free_.pop_back();
            refs_[h] = Ref<T>(&t);
            return h;
        }
        refs_.emplace_back(&t);
        return uint32_t(refs_.size() - 1);
    }
    void Remove(uint32_t& handle) {
        if (handle == 0) return;
        refs_[handle].Reset();
        free_.push_back(handle);
        handle = 0;
    }
    T* Get(size_t handle) const { return handle < refs_.size() ? refs_[handle].Get() : nullptr; }

private:
    std::vector<Ref<T>> refs_;
    std::vector<uint32_t> free_;
};

// Whether a component listens to the world's contacts (cached per type).
template <class Listener>
bool IsListener(const Component& c) {
    static std::unordered_map<const TypeInfo*, bool> byType;
    const TypeInfo* t = &c.Type();
    auto it = byType.find(t);
    if (it == byType.end()) it = byType.emplace(t, dynamic_cast<const Listener*>(&c) != nullptr).first;
    return it->second;
}

template <class Listener>
bool HasListener(const Object& o) {
    for (const auto& c : o.Components())
        if (IsListener<Listener>(*c)) return true;
    return false;
}

// A cheap signature of the component types on an object: listening depends on the types
// only, so an unchanged signature keeps the answer.
inline uint64_t TypeSignature(const Object& o) {
    uint64_t s = o.Components().size();
    for (const auto& c : o.Components()) {
        uint64_t t = uint64_t(reinterpret_cast<uintptr_t>(&c->Type())) * 0x9E3779B97F4A7C15ull;
        s += t ^ (t >> 29);
    }
    return s;
}

// One touching pair; `Extra` is what the world keeps of the library's contacts.
template <class Collider, class Extra>
struct Pair : Extra {
    PairKey key;
    Ref<Collider> a, b;  // a has the lower serial
    bool trigger = false;
    bool fresh = true;  // entered this step
    bool seen = false;  // touching in this step
};

// The listener's callbacks in event order (enter, stay, exit), with their log names.
template <class Traits>
struct ListenerCalls {
    using Listener = typename Traits::Listener;
    void (Listener::*collision[3])(const typename Traits::Collision&);
    void (Listener::*trigger[3])(Ref<typename Traits::Collider>);
    const char* names[6];
};

// Traits: Collider, Body, Listener, Collision (with `contacts` and `relativeVelocity`) and
// PairExtra, the library's part of a pair.
template <class WorldT, class Traits>
class WorldSkeleton {
public:
    using Collider = typename Traits::Collider;
    using Body = typename Traits::Body;
    using Listener = typename Traits::Listener;
    using Collision = typename Traits::Collision;
    using PairT = Pair<Collider, typename Traits::PairExtra>;
    using Event = ContactEvent<Collision>;
    using Points = decltype(Collision::contacts);
    using Velocity = decltype(Collision::relativeVelocity);

    bool LayersCollide(int a, int b) const { return matrix_.Collide(a, b); }
    bool queriesHitTriggers = true;

    void AddCollider(Collider& c) {
        auto& k = WorldT::Core(c);
        if (k.registered) return;
        k.registered = true;
        k.shapeDirty = true;
        colliders_.emplace_back(&c);
        k.handle = colliderHandles_.Add(c);
    }

    void RemoveCollider(Collider& c) {
        auto& k = WorldT::Core(c);
        if (!k.registered) return;
        k.registered = false;
        QueueExitsOf(c);
        Self().ReleaseCollider(c);
        colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), Ref<Collider>(&c)), colliders_.end());
        colliderHandles_.Remove(k.handle);
    }

    // Creates what is missing and writes moved transforms into the world. The full form
    // (before a step) also notices direct writes to shape and body fields.
    void Sync(bool full) { Self().SyncPhases(full); }

protected:
    // The phases of Sync over every body and collider. A world may hide this with a walk
    // that skips what cannot have changed, as long as it makes the same library calls in
    // the same order.
    void SyncPhases(bool full) {
        WorldT& w = Self();
        w.BeforeSync();
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (Body* b = bodies_[i].Get()) w.PrepareBody(*b);
        for (size_t i = 0; i < colliders_.size(); ++i)
            if (Collider* c = colliders_[i].Get()) w.SyncCollider(*c, full);
        attachDirty_ = false;
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (Body* b = bodies_[i].Get()) w.FinishBody(*b);
        w.AfterSync();
    }

public:
    // One physics step of the frame loop: sync, step, copy back, pairs, callbacks.
    void Step() {
        WorldT& w = Self();
        Sync(true);
        w.BeforeStep();
        w.StepLibrary();
        w.CopyBack();
        CollectPairs();
        Deliver();
    }

protected:
    WorldT& Self() { return static_cast<WorldT&>(*this); }
    const WorldT& Self() const { return static_cast<const WorldT&>(*this); }

    // The nearest enabled, registered body on the collider's object or above it.
    static Ref<Body> FindBody(const Collider& c) {
        for (const Object* o = &c.object(); o; o = o->ParentPtr())
            for (const auto& comp : o->Components())
                if (auto* b = dynamic_cast<Body*>(comp.get()); b && WorldT::Registered(*b)) return Ref<Body>(b);
        return {};
    }

    Collider* ColliderAtHandle(size_t handle) const { return colliderHandles_.Get(handle); }

    // Whether something on the collider's object or its body's object listens (checked
    // once per step while `inStep`).
    bool Heard(Collider& c, bool inStep) {
        auto& k = WorldT::Core(c);
        if (inStep && k.heardStamp == stepCount_) return k.heard;
        // The answer depends on the component types of two objects only: it holds while no
        // object's components changed and the collider belongs to the same body.
        uint64_t changes = ComponentListChanges();
        if (k.heardStamp != 0 && k.heardChanges == changes && k.heardBody == k.attached) {
            k.heardStamp = stepCount_;
            return k.heard;
        }
        k.heardChanges = changes;
        k.heardBody = k.attached;
        const Object& own = c.object();
        const Object* body = nullptr;
        if (Body* b = k.attached.Get(); b && &b->object() != &own) body = &b->object();
        uint64_t sig = TypeSignature(own) * 31 + (body ? TypeSignature(*body) : 7);
        if (sig != k.heardSignature || k.heardStamp == 0) {  // stamp 0: never asked
            k.heardSignature = sig;
            k.heard = HasListener<Listener>(own) || (body && HasListener<Listener>(*body));
        }
        k.heardStamp = stepCount_;
        return k.heard;
    }

    // The pair of x and y (either order) in this step's set; `firstTouch` tells whether
    // the pair was not yet seen in this step.
    PairT& TouchPair(Collider& x, Collider& y, bool trigger, bool& firstTouch) {
        bool swap = WorldT::Core(y).serial < WorldT::Core(x).serial;
        Collider& a = swap ? y : x;
        Collider& b = swap ? x : y;
        PairKey key{WorldT::Core(a).serial, WorldT::Core(b).serial, trigger};
        auto [it, inserted] = pairIndex_.try_emplace(key, uint32_t(pairs_.size()));
        if (inserted) pairs_.emplace_back();
        PairT& p = pairs_[it->second];
        if (inserted) {
            p.key = key;
            p.a = Ref<Collider>(&a);
            p.b = Ref<Collider>(&b);
            p.trigger = trigger;
            p.fresh = true;
        }
        firstTouch = !p.seen;
        p.seen = true;
        return p;
    }

    // Whether a collider is seen by a query with layer mask `mask`.
    bool Visible(const Collider& c, int mask) const {
        const auto& k = WorldT::Core(const_cast<Collider&>(c));
        if (!k.registered || !WorldT::HasShape(c)) return false;
        if (!((uint32_t(mask) >> (k.layer & 31)) & 1u)) return false;
        return queriesHitTriggers || !k.builtTrigger;
    }

    // Nearest first by `key(hit)` (ties by creation order), one hit per collider; only
    // the first unless `all`.
    template <class Hit, class Key>
    static void SortHits(std::vector<Hit>& hits, bool all, Key key) {
        std::stable_sort(hits.begin(), hits.end(), [&key](const Hit& x, const Hit& y) {
            if (key(x) != key(y)) return key(x) < key(y);
            return WorldT::Core(*x.collider.Get()).serial < WorldT::Core(*y.collider.Get()).serial;
        });
        std::vector<Hit> unique;
        for (auto& h : hits) {
            bool dup = false;
            for (auto& u : unique)
                if (u.collider == h.collider) dup = true;
            if (!dup) unique.push_back(h);
            if (!all && !unique.empty()) break;
        }
        hits.swap(unique);
    }

    LayerMatrix matrix_;
    std::vector<Ref<Body>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    bool attachDirty_ = true;

private:
    // This step's touching pairs, then their transitions: enter, stay, and exit for the
    // pairs no longer touching.
    void CollectPairs() {
        ++stepCount_;
        for (auto& p : pairs_) p.seen = false;
        Self().CollectLibraryPairs();
        Self().TriggerPass();
        for (size_t i = 0; i < pairs_.size();) {
            PairT& p = pairs_[i];
            if (!p.seen) {
                QueueEvents(p, p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, true);
                ErasePair(i);
                continue;
            }
            if (p.fresh) {
                QueueEvents(p, p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, true);
                p.fresh = false;
            } else {
                QueueEvents(p, p.trigger ? EventKind::TriggerStay : EventKind::CollisionStay, true);
            }
            ++i;
        }
    }

    // Removes a pair by moving the last one into its place.
    void ErasePair(size_t i) {
        pairIndex_.erase(pairs_[i].key);
        if (i + 1 != pairs_.size()) {
            pairs_[i] = std::move(pairs_.back());
            pairIndex_[pairs_[i].key] = uint32_t(i);
        }
        pairs_.pop_back();
    }

    // Both sides' events for one pair; `kind` names the transition. Sides that nothing
    // listens to are skipped.
    void QueueEvents(const PairT& p, EventKind kind, bool inStep) {
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        bool heard[2] = {a && Heard(*a, inStep), b && Heard(*b, inStep)};
        if (!heard[0] && !heard[1]) return;
        Points points;
        Velocity relative{0};
        bool exit = kind == EventKind::CollisionExit || kind == EventKind::TriggerExit;
        if (!p.trigger && !exit) Self().ContactsOf(p, points, relative);
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? a : b;
            Collider* other = side == 0 ? b : a;
            if (!self || !heard[side]) continue;
            Event e;
            e.kind = kind;
            e.key = p.key;
            e.side = side;
            e.object = Ref<Object>(&self->object());
            if (Body* sb = WorldT::Core(*self).attached.Get(); sb && &sb->object() != &self->object())
                e.bodyObject = Ref<Object>(&sb->object());
            e.data.collider = Ref<Collider>(other);
            e.data.otherCollider = Ref<Collider>(self);
            if (!p.trigger && other) {
                e.data.body = WorldT::Core(*other).attached;
                e.data.object = Ref<Object>(&other->object());
                if (!exit) {
                    e.data.contacts = points;
                    // Stored normals point from a to b; each side's point toward itself.
                    if (side == 0)
                        for (auto& cp : e.data.contacts) cp.normal = -cp.normal;
                    e.data.relativeVelocity = side == 0 ? relative : -relative;
                }
            }
            events_.push_back(std::move(e));
        }
    }

    // Exits of a collider that leaves the world; they wait for the next delivery.
    void QueueExitsOf(Collider& c) {
        if (pairs_.empty()) return;
        uint64_t s = WorldT::Core(c).serial;
        size_t before = events_.size();
        for (size_t i = 0; i < pairs_.size();) {
            const PairT& p = pairs_[i];
            if (p.key.a != s && p.key.b != s) {
                ++i;
                continue;
            }
            QueueEvents(p, p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, false);
            ErasePair(i);
        }
        DeferEvents(events_, before, pending_);
    }

    void Deliver() {
        DeliverAll(events_, pending_, [](const Event& e) {
            DeliverToListeners<Listener>(e, IsListener<Listener>, [&e](Listener& l, Component* c) {
                const auto& calls = WorldT::Calls();
                int k = int(e.kind);
                if (k < 3) Guarded(c, calls.names[k], [&] { (l.*calls.collision[k])(e.data); });
                else Guarded(c, calls.names[k], [&] { (l.*calls.trigger[k - 3])(e.data.collider); });
            });
        });
    }

    HandleTable<Collider> colliderHandles_;
    std::vector<PairT> pairs_;
    std::unordered_map<PairKey, uint32_t, PairKeyHash> pairIndex_;
    std::vector<Event> events_;   // this step's
    std::vector<Event> pending_;  // exits of colliders that left, and the like
    uint64_t stepCount_ = 1;      // stamps of the listener check (0: never checked)
};

}  // namespace engine::physics
