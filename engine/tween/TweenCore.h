// The tween manager's insides: one record per tween, its clock, loops and callbacks.
// Game code uses Tween.h; this header is for the tween module and for engine modules
// that add tween kinds of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace tweening {

class SequenceCore;

// Timing, loops and callbacks common to every tween; subclasses say what a point of the
// timeline means (a value, a shake, a path, a sequence's children).
class TweenCore {
public:
    virtual ~TweenCore() = default;

    uint64_t id = 0;
    // Kill-by-target and is-tweening look at the target; the tween also dies silently
    // with its target or its link.
    Ref<Tracked> target;
    bool hasTarget = false;
    Ref<Tracked> link;
    bool hasLink = false;
    std::string what = "tween";  // for log lines

    double delay = 0;
    double duration = 0;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    double delayElapsed = 0;
    double position = 0;  // time inside the current loop
    int completedLoops = 0;
    bool delayDone = false;
    bool started = false;
    bool playing = true;
    bool killed = false;
    bool completed = false;
    SequenceCore* parent = nullptr;  // owned and driven by a sequence
    // Inside a sequence: the last child time applied, and whether its end was reported.
    double lastTotal = -1;
    bool endReported = false;

    bool Infinite() const { return loops < 0; }
    // Delay plus every loop (one loop when infinite), the span a sequence reserves.
    double Span() const { return delay + duration * (Infinite() ? 1 : loops); }
    // Target or link gone: the tween must die without callbacks.
    bool Orphaned() const { return (hasTarget && !target) || (hasLink && !link); }

    // ---- what subclasses provide ----
    // Captures start values when the tween actually starts (after its delay).
    virtual void Startup() {}
    // Shows the point `fraction` (eased, 0..1) of loop `loopIndex`; `increments` is
    // how many whole changes incremental loops have added.
    virtual void Apply(float eased, int increments) = 0;
    // Makes this a "from" tween: the current value becomes the end, the given end (or
    // current + given, when relative) the start, shown at once. False when unsupported.
    virtual bool MakeFrom(bool fromRelative) { (void)fromRelative; return false; }
    virtual bool IsSequence() const { return false; }

    // ---- driven by the manager ----
    // Advances by dt seconds; runs callbacks. Returns false once the tween is over.
    bool Advance(double dt);
    // Shows loop time `t` of loop `loopIndex` (yoyo reversal and ease applied here).
    virtual void Goto(double t, int loopIndex);
    // Jumps to the end of the last loop (finite tweens) and completes.
    void CompleteNow();
    // Kills: the kill callback runs unless `silent`.
    void KillNow(bool silent);
    // Starts the tween if it has not started (capture, then on-start).
    bool EnsureStarted();
    // Inside a sequence: shows child time `total` (0..Span()).
    void GotoTotal(double total, int parentIncrements);

    // Runs a callback of this tween inside the engine's failure containment.
    void Fire(const std::function<void()>& fn, const char* which);
    int sequenceIncrements = 0;  // increments added by an incremental parent sequence
};

// One entry of a sequence's timeline.
struct SequenceItem {
    double at = 0;
    std::unique_ptr<TweenCore> tween;            // a child tween, or
    std::function<void()> callback;              // a callback at `at`
    bool callbackDone = false;
};

class SequenceCore : public TweenCore {
public:
    std::vector<SequenceItem> items;
    double lastAppendAt = 0;  // where the last appended item began (for Join)
    double timelineEnd = 0;
    double lastTimeline = -1;
    int lastLoop = -1;

    SequenceCore() { ease = Ease::Linear; }
    bool IsSequence() const override { return true; }
    void Startup() override {}
    void Apply(float, int) override {}
    void Goto(double t, int loopIndex) override;
    void Recompute();
};

// The manager.
class Manager {
public:
    static Manager& Get();
    // Takes ownership; the tween first moves at the next pass (or this frame's pass
    // when it has not run yet).
    uint64_t Add(std::unique_ptr<TweenCore> t);
    TweenCore* Find(uint64_t id) const;  // live (not killed) top-level or nested tweens
    // Moves a top-level tween into a sequence's timeline.
    std::unique_ptr<TweenCore> Detach(uint64_t id);
    void Update();
    void Clear();
    size_t Count() const;  // live top-level tweens
    const std::vector<std::unique_ptr<TweenCore>>& All() const { return tweens_; }
    bool InPass() const { return inPass_; }
    void Forget(const TweenCore* t);
    void Register(TweenCore* t);

private:
    std::vector<std::unique_ptr<TweenCore>> tweens_;
    std::unordered_map<uint64_t, TweenCore*> index_;
    uint64_t nextId_ = 1;
    bool inPass_ = false;
};

}  // namespace tweening
}  // namespace engine
