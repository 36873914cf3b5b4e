// Timed routines on C++20 coroutines.
//
// A routine belongs to the component that starts it; it runs synchronously up to its
// first wait, then resumes from the frame loop. It ends when it returns, when its
// owner's object is deactivated or destroyed, or when it is stopped.
//
//   engine::Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) {
//           renderer->SetEnabled(false);
//           co_await engine::WaitSeconds(0.1);
//           renderer->SetEnabled(true);
//           co_await engine::NextFrame();
//       }
//   }
//   auto h = engine::StartRoutine(this, Blink(3));
//   engine::StopRoutine(h);
//
// Write routines as member functions taking their arguments by value: a routine must
// not refer to locals of its caller, which are gone after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Component;

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, PhysicsStep, Until, While, Child };

struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0;
    std::function<bool()> condition;
    uint64_t child = 0;
};

struct NextFrame {};
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
};
struct WaitRealSeconds {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
};
struct WaitEndOfFrame {};
struct WaitPhysicsStep {};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
};

// Identifies a running routine; stale once it has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitSpec wait;
        std::exception_ptr error;
        Ref<Component> owner;  // set when the scheduler adopts the routine
        uint64_t id = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Set({WaitKind::NextFrame}); }
        std::suspend_always await_transform(WaitSeconds w) { return Set({WaitKind::ScaledSeconds, w.seconds}); }
        std::suspend_always await_transform(WaitRealSeconds w) { return Set({WaitKind::RealSeconds, w.seconds}); }
        std::suspend_always await_transform(WaitEndOfFrame) { return Set({WaitKind::EndOfFrame}); }
        std::suspend_always await_transform(WaitPhysicsStep) { return Set({WaitKind::PhysicsStep}); }
        std::suspend_always await_transform(WaitUntil w) {
            return Set({WaitKind::Until, 0, std::move(w.condition)});
        }
        std::suspend_always await_transform(WaitWhile w) {
            return Set({WaitKind::While, 0, std::move(w.condition)});
        }
        // Awaiting another routine runs it (owned by the same component) and waits for its end.
        struct ChildAwait {
            bool done;
            bool await_ready() const noexcept { return done; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwait await_transform(Routine child);

    private:
        std::suspend_always Set(WaitSpec w) {
            wait = std::move(w);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    explicit operator bool() const { return bool(h_); }

private:
    Handle h_;
};

// Starts `routine` owned by `owner`, running it up to its first wait inside this call.
// Returns an empty handle (and logs a warning) when the owner's object is inactive.
RoutineHandle StartRoutine(Component* owner, Routine routine, std::string name = {});
// Starts a routine method registered under `name` on the owner's type.
RoutineHandle StartRoutine(Component* owner, const std::string& name);
void StopRoutine(RoutineHandle handle);
void StopRoutine(Component* owner, const std::string& name);
void StopAllRoutines(Component* owner);
bool IsRoutineRunning(RoutineHandle handle);
size_t RoutineCount(Component* owner);

}  // namespace engine
