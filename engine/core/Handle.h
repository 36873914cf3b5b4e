// Generation-checked handles to engine-owned things (objects and components).
//
// Every tracked thing owns one slot in a global table. A handle stores the slot
// index and the generation it saw; when the thing is destroyed the slot's
// generation moves on, so every handle to it reads as absent from then on.
// Following an absent handle throws MissingObject, which the engine's callback
// boundaries catch and log, so a stale reference never becomes a wild pointer.
//
//   engine::Ref<Object> target = obj;      // keep it
//   if (target) target->SetActive(false); // test, then use
//   target->Name();                        // throws MissingObject once destroyed
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Thrown when code follows a handle whose target is gone.
class MissingObject : public std::runtime_error {
public:
    explicit MissingObject(const std::string& what) : std::runtime_error(what) {}
};

class Tracked;

namespace detail {
struct Slot {
    Tracked* ptr = nullptr;
    uint32_t gen = 1;
    uint32_t nextFree = 0;
};
// Slot 0 is never used, so a zero handle is "none".
std::vector<Slot>& Slots();
uint32_t AcquireSlot(Tracked* t);
void ReleaseSlot(uint32_t index);
[[noreturn]] void ThrowMissing(const char* typeName);
}  // namespace detail

// Base of everything a handle can point at.
class Tracked {
public:
    Tracked() : slot_(detail::AcquireSlot(this)), gen_(detail::Slots()[slot_].gen) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Invalidate(); }

    uint32_t SlotIndex() const { return slot_; }
    uint32_t Generation() const { return gen_; }
    // True until the engine invalidates this thing (destruction, even before its memory goes).
    bool Alive() const { return slot_ != 0; }

    // Makes every handle to this thing read as absent. Idempotent.
    void Invalidate() {
        if (slot_ != 0) {
            detail::ReleaseSlot(slot_);
            slot_ = 0;
        }
    }

private:
    uint32_t slot_;
    uint32_t gen_;
};

template <class T>
class Ref {
public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit on purpose, a pointer in hand becomes a handle
        if (p && p->Alive()) {
            slot_ = p->SlotIndex();
            gen_ = p->Generation();
        }
    }
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : slot_(other.RawSlot()), gen_(other.RawGen()) {}

    // The target, or nullptr when absent.
    T* Get() const {
        if (slot_ == 0) return nullptr;
        const auto& s = detail::Slots()[slot_];
        if (s.gen != gen_ || s.ptr == nullptr) return nullptr;
        return static_cast<T*>(s.ptr);
    }
    T* operator->() const {
        T* p = Get();
        if (!p) detail::ThrowMissing(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles compare by identity (so they work as map keys); against nullptr a
    // handle compares by liveness, so a handle to a destroyed thing equals none.
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator<(const Ref& o) const { return slot_ != o.slot_ ? slot_ < o.slot_ : gen_ < o.gen_; }

    uint32_t RawSlot() const { return slot_; }
    uint32_t RawGen() const { return gen_; }
    void Reset() { slot_ = gen_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

// Checked down-cast between handle types: none when the target is of another type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& r) {
    From* p = r.Get();
    return Ref<To>(p ? dynamic_cast<To*>(p) : nullptr);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((uint64_t(r.RawSlot()) << 32) | r.RawGen());
    }
};
