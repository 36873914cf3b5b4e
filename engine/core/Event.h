// Multicast code events (static or per instance).
//
//   static engine::Event<int> OnScore;
//   OnScore.Add(this, &Hud::ShowScore);     // handler identity is (owner, method)
//   OnScore.Raise(10);                      // synchronous, in subscription order
//   OnScore.Remove(this, &Hud::ShowScore);  // removes one occurrence
//
// A raise walks a snapshot taken when it begins: handlers may add or remove handlers
// (themselves included) while it runs; added ones are first called at the next raise.
// A handler whose owner (a component or object) has been destroyed is never called,
// so static events that outlive scene loads are safe.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

template <class M>
inline constexpr bool kIsCallablePointer =
    std::is_member_function_pointer_v<M> || (std::is_pointer_v<M> && std::is_function_v<std::remove_pointer_t<M>>);

template <class... Args>
class Event {
public:
    // (owner, method) overloads take member or function pointers only, so that a tag
    // written as a string literal always reaches the tagged overloads below.
    template <class C, class M>
        requires kIsCallablePointer<M>
    void Add(C* owner, M method) {
        handlers_.push_back(Make(owner, method));
    }
    template <class C, class M>
        requires kIsCallablePointer<M>
    void Remove(C* owner, M method) {
        Key k = KeyOf(owner, method);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->key == k) {
                handlers_.erase(it);
                return;
            }
    }
    // Free functions and static methods.
    void Add(void (*fn)(Args...)) { handlers_.push_back(Make(static_cast<void*>(nullptr), fn)); }
    void Remove(void (*fn)(Args...)) { Remove(static_cast<void*>(nullptr), fn); }

    // A lambda tied to an owner's lifetime, removable with the same tag.
    template <class C>
    void Add(C* owner, const std::string& tag, std::function<void(Args...)> fn) {
        Handler h;
        h.key = {static_cast<const void*>(owner), "tag:" + tag};
        BindOwner(h, owner);
        h.fn = std::move(fn);
        handlers_.push_back(std::move(h));
    }
    template <class C>
    void Remove(C* owner, const std::string& tag) {
        Key k{static_cast<const void*>(owner), "tag:" + tag};
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->key == k) {
                handlers_.erase(it);
                return;
            }
    }

    void Raise(Args... args) {
        if (handlers_.empty()) return;
        std::vector<Handler> snapshot = handlers_;
        for (auto& h : snapshot) {
            if (h.tracked && !h.owner) continue;
            h.fn(args...);
        }
        Prune();
    }
    bool HasSubscribers() const {
        for (auto& h : handlers_)
            if (!h.tracked || h.owner) return true;
        return false;
    }
    size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Key {
        const void* owner = nullptr;
        std::string method;  // bytes of the member pointer
        bool operator==(const Key&) const = default;
    };
    struct Handler {
        Key key;
        bool tracked = false;
        Ref<Tracked> owner;
        std::function<void(Args...)> fn;
    };

    template <class C, class M>
    static Key KeyOf(C* owner, M method) {
        Key k;
        k.owner = static_cast<const void*>(owner);
        k.method.assign(reinterpret_cast<const char*>(&method), sizeof(M));
        return k;
    }
    template <class C>
    static void BindOwner(Handler& h, C* owner) {
        if constexpr (std::is_base_of_v<Tracked, C>) {
            h.tracked = owner != nullptr;
            h.owner = Ref<Tracked>(static_cast<Tracked*>(owner));
        }
    }
    template <class C, class M>
    static Handler Make(C* owner, M method) {
        Handler h;
        h.key = KeyOf(owner, method);
        BindOwner(h, owner);
        if constexpr (std::is_member_function_pointer_v<M>) {
            h.fn = [owner, method](Args... a) { (owner->*method)(a...); };
        } else {
            h.fn = [method](Args... a) { method(a...); };
        }
        return h;
    }
    void Prune() {
        for (auto it = handlers_.begin(); it != handlers_.end();)
            it = (it->tracked && !it->owner) ? handlers_.erase(it) : it + 1;
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
