// The tween library: values moved over time with an ease, loops and callbacks, updated
// once per frame by one manager (frame step 8, after delayed calls by name).
//
//   using namespace engine;
//   Tweens::LocalMoveY(transform(), 0, 0.5f).SetDelay(0.5f + 0.1f * i)
//       .OnComplete([self = Ref<Menu>(this)] { if (self) self->ItemIn(); });
//   Tweens::Scale(text, 1.5f, 0.3f).SetEase(Ease::InBack).SetLoops(2, LoopType::Yoyo);
//   Tween slide = Tweens::MoveX(block, 2, 2).SetEase(Ease::InOutQuad)
//       .SetLoops(-1, LoopType::Yoyo).OnKill([this] { DOSize(); }).SetLink(this);
//   slide.Kill(true);                  // infinite: stays put, on-kill runs once
//   Tweens::Kill(transform());         // every tween on this object, no completion
//   Tween call = Tweens::DelayedCall(this, 1.2f, [this] { Reload(); }, true);  // real time
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Rotate(ring, {0, 0, 400}, 6, RotateMode::FastBeyond360))
//    .SetLoops(2, LoopType::Yoyo).OnStepComplete([this] { NextTurn(); });
//
// Rules:
// - A tween runs in scaled time unless SetUnscaled() (then it also runs at time scale 0).
// - It starts after its delay: its start value is read then, and on-start fires then.
//   A tween made before this frame's pass moves in it; one made during the pass (from a
//   callback) first moves in the next frame.
// - The default ease is out-quad; back eases take an overshoot (default 1.70158).
// - Loops: a count (-1 = for ever) and a type. Yoyo plays every second loop backwards, so
//   an odd count ends at the target and an even one back at the start; incremental loops
//   each continue from where the previous one ended.
// - Callbacks: on-start (after the delay), on-update (every step), on-step-complete (the
//   end of every loop), on-complete (once, after the last loop), on-kill (whenever the
//   tween ends: after on-complete, or on a kill). A callback may kill or create tweens.
// - Kill(false) stops where the tween is and fires on-kill only. Kill(true) and
//   Complete(): a finite tween jumps to its end, fires on-complete, then on-kill; an
//   infinite one stays where it is and fires on-kill once.
// - Tweens keep running on inactive objects. A tween whose target (or link) is destroyed
//   is dropped silently: no callback runs. Callbacks that use a component should link
//   the tween to it (SetLink), so that they never run after it is gone.
// - Several tweens may move one property at once; the last one to write wins.
// - A tween with neither a target nor a link outlives scene loads, like any other
//   engine-wide state; give tweens of scene objects their object or component.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way, never more than 360 degrees
    FastBeyond360,  // the whole difference from the current angle read in [0, 360)
};

// What kill-by-target and is-tweening name: any engine thing; a transform means its object.
struct TweenTarget {
    Ref<Tracked> ref;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(Tracked* t) : ref(t) {}
    TweenTarget(Tracked& t) : ref(&t) {}
    TweenTarget(Transform& t) : ref(static_cast<Tracked*>(&t.object())) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Tracked, T>>>
    TweenTarget(const Ref<T>& r) : ref(static_cast<Tracked*>(r.Get())) {}
};

// The object whose transform a transform tween moves.
struct TweenTransform {
    Ref<Object> object;
    TweenTransform(Transform& t) : object(&t.object()) {}
    TweenTransform(Object& o) : object(&o) {}
    TweenTransform(Object* o) : object(o) {}
    TweenTransform(const Ref<Object>& o) : object(o) {}
    TweenTransform(Component& c) : object(&c.object()) {}
    TweenTransform(Component* c) : object(c ? &c->object() : nullptr) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    TweenTransform(const Ref<T>& c) : object(c ? &c->object() : nullptr) {}
};

class Tween;
class Sequence;

namespace tweening {
void KillTween(uint64_t id, bool complete);
}

// The controls shared by tween and sequence handles. A handle is a plain value; once
// its tween is over, every control does nothing and IsActive() is false.
template <class Self>
class TweenControls {
public:
    uint64_t Id() const { return id_; }
    bool IsActive() const { return Core() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const {
        auto* c = Core();
        return c && c->playing;
    }
    bool HasStarted() const {
        auto* c = Core();
        return c && c->started;
    }
    float Duration() const {
        auto* c = Core();
        return c ? float(c->duration) : 0.0f;
    }
    int CompletedLoops() const {
        auto* c = Core();
        return c ? c->completedLoops : 0;
    }

    Self& SetEase(Ease e, float overshoot = kDefaultOvershoot) {
        if (auto* c = Core()) c->ease = e, c->overshoot = overshoot;
        return self();
    }
    Self& SetDelay(float seconds) {
        if (auto* c = Core()) c->delay = std::max(0.0f, seconds);
        return self();
    }
    // loops: 1 or more, or -1 for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* c = Core()) c->loops = loops < 0 ? -1 : std::max(1, loops), c->loopType = type;
        return self();
    }
    // Unscaled time: runs at its pace whatever the time scale (0 included).
    Self& SetUnscaled(bool on = true) {
        if (auto* c = Core()) c->unscaled = on;
        return self();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool on = true) {
        if (auto* c = Core()) c->relative = on;
        return self();
    }
    // A "from" tween: starts at the given value (or the current one plus it, when
    // relative), shown at once, and comes back to the current value.
    Self& From(bool relativeOffset = false) {
        if (auto* c = Core())
            if (!c->MakeFrom(relativeOffset)) Log::Warning("this tween cannot be a from tween");
        return self();
    }
    Self& SetTarget(TweenTarget t) {
        if (auto* c = Core()) c->target = t.ref, c->hasTarget = bool(t.ref);
        return self();
    }
    // Ties the tween's life to `owner`: when it is destroyed the tween dies silently.
    Self& SetLink(TweenTarget owner) {
        if (auto* c = Core()) c->link = owner.ref, c->hasLink = bool(owner.ref);
        return self();
    }
    Self& OnStart(std::function<void()> fn) { return Set(&tweening::TweenCore::onStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return Set(&tweening::TweenCore::onUpdate, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) {
        return Set(&tweening::TweenCore::onStepComplete, std::move(fn));
    }
    Self& OnComplete(std::function<void()> fn) { return Set(&tweening::TweenCore::onComplete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return Set(&tweening::TweenCore::onKill, std::move(fn)); }

    Self& Pause() {
        if (auto* c = Core()) c->playing = false;
        return self();
    }
    Self& Play() {
        if (auto* c = Core()) c->playing = true;
        return self();
    }
    // Kills the tween (see the rules above for `complete`).
    void Kill(bool complete = false) const { tweening::KillTween(id_, complete); }
    void Complete() const { tweening::KillTween(id_, true); }

protected:
    TweenControls() = default;
    explicit TweenControls(uint64_t id) : id_(id) {}
    tweening::TweenCore* Core() const { return id_ ? tweening::Manager::Get().Find(id_) : nullptr; }
    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(std::function<void()> tweening::TweenCore::*field, std::function<void()> fn) {
        if (auto* c = Core()) c->*field = std::move(fn);
        return self();
    }
    uint64_t id_ = 0;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : TweenControls(id) {}
    Tween(const Sequence& s);  // NOLINT: a sequence is a tween
    bool operator==(const Tween& o) const { return id_ == o.id_; }
};

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(uint64_t id) : TweenControls(id) {}
    // Adds `t` at the end of the timeline; it is driven by the sequence from then on.
    Sequence& Append(const Tween& t);
    // Adds `t` at the start of the last appended item, so both run together.
    Sequence& Join(const Tween& t);
    // Adds `t` at time `at` of the timeline.
    Sequence& Insert(float at, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
};

inline Tween::Tween(const Sequence& s) : TweenControls(s.Id()) {}

namespace tweening {

template <class T>
struct ValueTraits {
    static constexpr bool supported = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                                      std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                                      std::is_same_v<T, Color>;
};

inline float Snap(float v) { return std::round(v); }
inline Vec2 Snap(const Vec2& v) { return glm::round(v); }
inline Vec3 Snap(const Vec3& v) { return glm::round(v); }
inline Vec4 Snap(const Vec4& v) { return glm::round(v); }
inline Color Snap(const Color& c) { return c; }

// A value moved from its start to an end through a getter and a setter.
template <class T>
class ValueTween : public TweenCore {
public:
    static_assert(ValueTraits<T>::supported, "tweens move float, Vec2, Vec3, Vec4, Color or Quat values");
    std::function<T()> get;
    std::function<void(const T&)> set;
    T input{}, start{}, end{}, change{};
    bool fromDone = false;
    bool snapping = false;
    // Adjusts the end once the start is known (the shortest-turn fold of rotations).
    std::function<void(const T& start, T& end)> adjustEnd;

    void Startup() override {
        if (!fromDone) {
            start = get();
            end = relative ? start + input : input;
        }
        if (adjustEnd && !relative) adjustEnd(start, end);
        change = end - start;
    }
    void Apply(float eased, int increments) override {
        T v = start + change * float(increments) + change * eased;
        set(snapping ? Snap(v) : v);
    }
    bool MakeFrom(bool fromRelative) override {
        T current = get();
        end = current;
        start = fromRelative ? current + input : input;
        fromDone = true;
        relative = false;
        set(start);
        return true;
    }
};

// A rotation by spherical interpolation (incremental loops repeat the same turn).
class QuatTween : public TweenCore {
public:
    std::function<Quat()> get;
    std::function<void(const Quat&)> set;
    Quat input{1, 0, 0, 0}, start{1, 0, 0, 0}, end{1, 0, 0, 0};
    bool fromDone = false;
    void Startup() override;
    void Apply(float eased, int increments) override;
    bool MakeFrom(bool fromRelative) override;
};

uint64_t AddTween(std::unique_ptr<TweenCore> t);

template <class T>
Tween MakeValueTween(TweenTarget target, std::function<T()> get, std::function<void(const T&)> set, const T& end,
                     float duration) {
    auto t = std::make_unique<ValueTween<T>>();
    t->get = std::move(get);
    t->set = std::move(set);
    t->input = end;
    t->duration = std::max(0.0f, duration);
    t->target = target.ref;
    t->hasTarget = bool(target.ref);
    return Tween(AddTween(std::move(t)));
}
Tween MakeQuatTween(TweenTarget target, std::function<Quat()> get, std::function<void(const Quat&)> set,
                    const Quat& end, float duration);

}  // namespace tweening

namespace Tweens {

// ---- any value, through a getter and a setter ----
// T is float, Vec2, Vec3, Vec4, Color or Quat (taken from `end`). With a target the
// tween can be killed by it and dies with it.
template <class T, class G, class S>
Tween To(TweenTarget target, G&& get, S&& set, const T& end, float duration) {
    if constexpr (std::is_same_v<T, Quat>) {
        return tweening::MakeQuatTween(target, std::function<Quat()>(std::forward<G>(get)),
                                       std::function<void(const Quat&)>(std::forward<S>(set)), end, duration);
    } else {
        return tweening::MakeValueTween<T>(target, std::function<T()>(std::forward<G>(get)),
                                           std::function<void(const T&)>(std::forward<S>(set)), end, duration);
    }
}
template <class T, class G, class S>
Tween To(G&& get, S&& set, const T& end, float duration) {
    return To<T>(TweenTarget(nullptr), std::forward<G>(get), std::forward<S>(set), end, duration);
}

// ---- transforms (the target is the object) ----
Tween Move(TweenTransform t, const Vec3& to, float duration);  // world position
Tween MoveX(TweenTransform t, float to, float duration);
Tween MoveY(TweenTransform t, float to, float duration);
Tween MoveZ(TweenTransform t, float to, float duration);
Tween LocalMove(TweenTransform t, const Vec3& to, float duration);
Tween LocalMoveX(TweenTransform t, float to, float duration);
Tween LocalMoveY(TweenTransform t, float to, float duration);
Tween LocalMoveZ(TweenTransform t, float to, float duration);
Tween Scale(TweenTransform t, const Vec3& to, float duration);  // local scale
Tween Scale(TweenTransform t, float uniform, float duration);
Tween ScaleX(TweenTransform t, float to, float duration);
Tween ScaleY(TweenTransform t, float to, float duration);
Tween ScaleZ(TweenTransform t, float to, float duration);
// To Euler angles (world or local). With SetRelative() the angles are added to the
// start in full, whatever the mode (a relative turn by 360 is a whole turn).
Tween Rotate(TweenTransform t, const Vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(TweenTransform t, const Vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(TweenTransform t, const Quat& to, float duration);
Tween LocalRotateQuaternion(TweenTransform t, const Quat& to, float duration);

// Shakes of the local position, local Euler angles or local scale around their value at
// the start, back to it at the end. `vibrato` is shakes per second, `randomness` (0..180)
// how far each direction may stray from the reverse of the previous one, `fadeOut`
// shrinks the shakes toward the end. A float strength shakes x and y (a rotation: z).
Tween ShakePosition(TweenTransform t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakePosition(TweenTransform t, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(TweenTransform t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(TweenTransform t, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(TweenTransform t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(TweenTransform t, float duration, const Vec3& strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

// Through waypoints joined by straight lines, from the current position, at an even
// speed over the whole path. `resolution` is accepted for curved paths (unused here).
Tween Path(TweenTransform t, std::vector<Vec3> waypoints, float duration, int resolution = 10);
Tween LocalPath(TweenTransform t, std::vector<Vec3> waypoints, float duration, int resolution = 10);

// ---- calls and sequences ----
// Calls `fn` after `delay` seconds (real seconds with ignoreTimeScale). With an owner
// the call is dropped when the owner is destroyed first. Kill() cancels it.
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
Tween DelayedCall(TweenTarget owner, float delay, std::function<void()> fn, bool ignoreTimeScale = false);
Sequence NewSequence();

// ---- control ----
// Kills every tween whose target is `target` (see the rules for `complete`); returns
// how many.
int Kill(TweenTarget target, bool complete = false);
int Complete(TweenTarget target);
// Every tween and delayed call.
int KillAll(bool complete = false);
bool IsTweening(TweenTarget target);
int ActiveCount();

// Nothing to prepare: the manager exists from the first tween. Kept for game code
// that initialises the library.
inline void Init() {}

// ---- engine side ----
void Install();  // joins frame step 8
void Update();   // one pass (the frame loop runs it)
void Clear();    // drops every tween without callbacks (between test runs)

}  // namespace Tweens
}  // namespace engine
