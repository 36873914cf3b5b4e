// The tween manager, the clock of one tween (delay, loops, callbacks) and sequences.
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace tweening {

namespace {
// Slack, in seconds, for time comparisons: summed frame times that fall a rounding error short of
// a delay or loop end count as having reached it, and a duration this small counts as zero.
constexpr double kEps = 1e-7;
// More loop ends than this in one step means a degenerate duration; the rest wait.
constexpr int kMaxLoopEndsPerStep = 1000;

Component* AsComponent(const Ref<Tracked>& r) { return dynamic_cast<Component*>(r.Get()); }
}  // namespace

// ---------------------------------------------------------------- one tween

// Runs `f` inside the engine's failure containment; a failure is logged naming the
// component the tween belongs to, or its object.
template <class F>
static bool Contained(const TweenCore& t, const char* which, F&& f) {
    auto& world = World::Get();
    // The depth is raised around the call and lowered after the catch, which does not rethrow, so
    // the count balances whether or not f throws.
    ++world.callbackDepth;
    bool ok = true;
    try {
        f();
    } catch (...) {
        ok = false;
        // The report prefers the target if it is a component, then the link; with neither, an
        // object target lends its name and otherwise only the tween's own label is left.
        Component* owner = AsComponent(t.target);
        if (!owner) owner = AsComponent(t.link);
        std::string who = t.what;
        if (!owner)
            if (auto* o = dynamic_cast<Object*>(t.target.Get())) who = o->Name() + " (" + t.what + ")";
        ReportCallbackFailure(owner, who, which, std::current_exception());
    }
    --world.callbackDepth;
    return ok;
}

// May kill the tween, either here or through the callback, so callers test killed before going on.
// A callback that throws is reported but does not end the tween, unlike failing value work.
void TweenCore::Fire(const std::function<void()>& fn, const char* which) {
    // A target or link destroyed meanwhile (by the tween's own update, say) ends the tween
    // silently, as a destroy from outside does: no callback runs on the dead target.
    if (Orphaned()) {
        KillNow(true);
        return;
    }
    if (!fn) return;
    std::function<void()> call = fn;  // the callback may replace the tween's own copy
    Contained(*this, which, call);
}

// Value work (getters and setters) that fails kills the tween without callbacks, so a
// broken tween is reported once rather than every frame.
template <class F>
static bool Work(TweenCore& t, F&& f) {
    bool ok = Contained(t, "tween", f);
    if (!ok) t.KillNow(true);
    return ok;
}

bool TweenCore::EnsureStarted() {
    if (killed) return false;
    if (started) return true;
    // Set before Startup runs, so the start value is read and OnStart fires at most once, even if
    // a callback leads back here.
    started = true;
    if (!Work(*this, [&] { Startup(); })) return false;
    Fire(onStart, "OnStart");
    return !killed;
}

// Shows time t within loop loopIndex. With duration 2 and t 0.5 the fraction is 0.25, or 0.75 in
// an odd yoyo loop; reversing before easing makes the way back retrace the same curve. A
// zero-length tween uses fraction 1, which an odd yoyo loop turns into 0, the start.
void TweenCore::Goto(double t, int loopIndex) {
    double f = duration > kEps ? t / duration : 1.0;
    f = std::clamp(f, 0.0, 1.0);
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) f = 1.0 - f;
    // Loops of this tween and of an enclosing sequence add up. In ValueTween, a change of 5 with 2
    // increments and an eased value of 0.5 gives start + 10 + 2.5.
    int increments = (loopType == LoopType::Incremental ? loopIndex : 0) + sequenceIncrements;
    float eased = EaseValue(ease, float(f), overshoot);
    Work(*this, [&] { Apply(eased, increments); });
}

// Moves a top-level tween by dt and returns false once it is over. Children of a sequence are
// placed by GotoTotal instead.
bool TweenCore::Advance(double dt) {
    if (killed) return false;
    if (!playing || dt <= 0) return true;
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed + kEps < delay) return true;
        // Time beyond the delay goes into the first loop: with a delay of 0.5, 0.48 elapsed and a
        // dt of 0.05, 0.03 is left to play. The floor at zero covers an arrival accepted through
        // kEps just before the delay.
        dt = std::max(0.0, delayElapsed - delay);
        delayDone = true;
    }
    if (!EnsureStarted()) return false;

    if (duration <= kEps) {
        // A zero-length tween ends each loop at once (an endless one, one loop per step).
        int ends = Infinite() ? 1 : loops - completedLoops;
        completedLoops = Infinite() ? completedLoops + 1 : loops;
        position = duration;
        Goto(duration, completedLoops - 1);
        if (killed) return false;
        Fire(onUpdate, "OnUpdate");
        for (int i = 0; i < ends && !killed; ++i) Fire(onStepComplete, "OnStepComplete");
        if (killed) return false;
        if (Infinite()) return true;
        completed = true;
        Fire(onComplete, "OnComplete");
        // OnKill follows OnComplete. If OnComplete already killed the tween, this call returns at
        // once, so OnKill does not fire twice.
        KillNow(false);
        return false;
    }

    position += dt;
    int loopEnds = 0;
    // One large step may end several loops: duration 1, position 0.9 and dt 1.3 give 2.2, so two
    // loops end and 0.2 is left for the third. When the cap stops the walk, the surplus stays in
    // position for the next step.
    while (position + kEps >= duration && loopEnds < kMaxLoopEndsPerStep) {
        // Each loop that ends in this step is shown at its exact end, and its end is
        // reported before the next loop begins.
        ++completedLoops;
        ++loopEnds;
        // completedLoops was just raised, so the loop that ended has index completedLoops - 1.
        Goto(duration, completedLoops - 1);
        if (killed) return false;
        if (!Infinite() && completedLoops >= loops) {
            position = duration;
            Fire(onUpdate, "OnUpdate");
            if (!killed) Fire(onStepComplete, "OnStepComplete");
            if (killed) return false;
            completed = true;
            Fire(onComplete, "OnComplete");
            KillNow(false);
            return false;
        }
        Fire(onStepComplete, "OnStepComplete");
        if (killed) return false;
        position = std::max(0.0, position - duration);
    }
    Goto(position, completedLoops);
    if (killed) return false;
    Fire(onUpdate, "OnUpdate");
    return !killed;
}

// Jumps over any remaining delay and loops to the last loop's end, which for an even yoyo count is
// the start value. A tween that has not begun is started first, because Goto needs its start
// value; OnStart therefore fires too.
void TweenCore::CompleteNow() {
    if (killed) return;
    if (Infinite()) {
        // An endless tween has no end to jump to: it stays where it is.
        KillNow(false);
        return;
    }
    delayDone = true;
    if (!EnsureStarted()) return;
    completedLoops = loops;
    position = duration;
    Goto(duration, loops - 1);
    if (killed) return;
    completed = true;
    Fire(onComplete, "OnComplete");
    KillNow(false);
}

void TweenCore::KillNow(bool silent) {
    if (killed) return;
    // Set first so that nested kills return at once. This only marks the tween: the manager frees
    // it at the end of a pass, so a callback may kill the very tween that is running it.
    killed = true;
    playing = false;
    // Out of the index before OnKill runs, so handles used in that callback already find the tween
    // inactive.
    Manager::Get().Forget(this);
    if (auto* seq = dynamic_cast<SequenceCore*>(this))
        for (auto& item : seq->items)
            if (item.tween) item.tween->KillNow(true);
    if (!silent) Fire(onKill, "OnKill");
}

// Places a sequence's child at an absolute time counted from its own start, delay and loops
// included. Reaching the end does not kill the child, because a looping sequence has to play it
// again.
void TweenCore::GotoTotal(double total, int parentIncrements) {
    sequenceIncrements = parentIncrements;
    if (total + kEps < delay) {
        // Before its delay: a child that already ran shows its start again.
        if (started) Goto(0, 0);
        lastTotal = total;
        endReported = false;
        return;
    }
    delayDone = true;
    if (!EnsureStarted()) return;
    double t = std::max(0.0, total - delay);
    int index = 0;
    double local = t;
    if (duration > kEps) {
        int last = (Infinite() ? 1 : loops) - 1;
        // With delay 0.5, duration 1 and 2 loops, total 1.8 gives t 1.3, index 1 and local 0.3. At
        // total 2.5 the floor gives 2, which is held to 1 so that the last loop's end is shown. An
        // endless child counts as a single loop.
        index = std::min(last, int(std::floor(t / duration)));
        local = std::min(duration, t - index * duration);
    }
    completedLoops = index;
    position = local;
    Goto(local, index);
    lastTotal = total;
    if (killed) return;
    Fire(onUpdate, "OnUpdate");
    bool atEnd = total + kEps >= Span();
    // The end is reported once per arrival; moving back before it, or a new sequence loop, arms
    // the report again.
    if (atEnd && !endReported) {
        endReported = true;
        Fire(onStepComplete, "OnStepComplete");
        if (!killed) Fire(onComplete, "OnComplete");
    } else if (!atEnd) {
        endReported = false;
    }
}

// ---------------------------------------------------------------- rotations by quaternion

void QuatTween::Startup() {
    if (!fromDone) {
        start = get();
        // The relative turn is multiplied on the right, so it acts in the start rotation's own
        // frame.
        end = relative ? NormalizeQuat(start * input) : NormalizeQuat(input);
    }
}
// glm::slerp takes the shorter arc, so a difference above 180 degrees turns the other way round.
void QuatTween::Apply(float eased, int) { set(NormalizeQuat(glm::slerp(start, end, eased))); }
bool QuatTween::MakeFrom(bool fromRelative) {
    // The current value must be read before set(start) overwrites it, as it becomes the end.
    // fromDone then stops Startup from reading it again.
    end = get();
    start = fromRelative ? NormalizeQuat(end * input) : NormalizeQuat(input);
    fromDone = true;
    relative = false;
    set(start);
    return true;
}

// ---------------------------------------------------------------- sequences

void SequenceCore::Recompute() {
    // Begins from the old end rather than zero, so trailing intervals, which have no item, are
    // kept; the timeline therefore never shrinks here.
    double end = timelineEnd;
    for (auto& item : items) {
        double e = item.at + (item.tween ? item.tween->Span() : 0.0);
        end = std::max(end, e);
    }
    timelineEnd = end;
    duration = end;
}

// Maps loop time to timeline time T, then places the items there. With duration 4, t 1 in an odd
// yoyo loop means T 3. The sequence's ease bends the whole timeline, on top of the children's own
// eases.
void SequenceCore::Goto(double t, int loopIndex) {
    const bool reversed = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    double T = reversed ? duration - t : t;
    if (ease != Ease::Linear && duration > kEps)
        T = double(EaseValue(ease, float(std::clamp(T / duration, 0.0, 1.0)), overshoot)) * duration;
    // A sequence has no value of its own to increment, so the count is handed down and each child
    // shifts by its own change.
    const int increments = (loopType == LoopType::Incremental ? loopIndex : 0) + sequenceIncrements;
    const bool newLoop = loopIndex != lastLoop;
    if (newLoop) {
        if (lastLoop >= 0 && loopType == LoopType::Restart) {
            // Back to the start: rewind the children that ran, last first, so that the
            // first one's start value is what remains.
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->tween && !it->tween->killed && it->tween->started) it->tween->GotoTotal(0, increments);
            if (killed) return;
        }
        // Comes after the rewind because GotoTotal writes these fields itself. A lastTotal of -1
        // lies below every clamped total, so the first visit in the new loop is not skipped as
        // unchanged.
        for (auto& item : items) {
            item.callbackDone = false;
            if (item.tween) item.tween->lastTotal = -1, item.tween->endReported = false;
        }
        lastLoop = loopIndex;
    }

    auto visit = [&](SequenceItem& item) {
        if (item.callback) {
            // Going forward, a callback at 1 fires once T has risen to 1; going backward, once T
            // has fallen to 1. callbackDone limits it to once per loop.
            bool passed = reversed ? T <= item.at + kEps : T + kEps >= item.at;
            if (passed && !item.callbackDone) {
                item.callbackDone = true;
                Fire(item.callback, "SequenceCallback");
            }
            return;
        }
        TweenCore* c = item.tween.get();
        if (!c || c->killed) return;
        if (c->Orphaned()) {
            c->KillNow(true);
            return;
        }
        // Not reached yet in this direction: a forward pass leaves it alone (a rewind
        // already showed its start); a backward pass shows its start once.
        if (T + kEps < item.at && (!reversed || !c->started)) return;
        double total = std::clamp(T - item.at, 0.0, c->Span());
        // A child past its end stays clamped at its span and is skipped here, so it stops writing
        // and leaves the property to later items.
        if (std::abs(total - c->lastTotal) < 1e-12 && !newLoop) return;
        c->GotoTotal(total, increments);
    };
    if (reversed) {
        // Backward passes visit the last item first, so where children share a property the
        // earlier one writes last and wins.
        for (auto it = items.rbegin(); it != items.rend() && !killed; ++it) visit(*it);
    } else {
        for (size_t i = 0; i < items.size() && !killed; ++i) visit(items[i]);
    }
    lastTimeline = T;
}

// ---------------------------------------------------------------- the manager

Manager& Manager::Get() {
    static Manager m;
    return m;
}

// Takes ownership. The index holds a plain pointer, which stays valid when the vector grows
// because the tween itself does not move.
uint64_t Manager::Add(std::unique_ptr<TweenCore> t) {
    uint64_t id = nextId_++;
    t->id = id;
    Register(t.get());
    tweens_.push_back(std::move(t));
    return id;
}

void Manager::Register(TweenCore* t) { index_[t->id] = t; }
void Manager::Forget(const TweenCore* t) { index_.erase(t->id); }

TweenCore* Manager::Find(uint64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() || it->second->killed ? nullptr : it->second;
}

// Hands ownership to the caller but keeps the index entry, so handles to a tween inside a sequence
// still work. A tween already in a sequence has no slot here and yields null.
std::unique_ptr<TweenCore> Manager::Detach(uint64_t id) {
    for (auto& t : tweens_)
        if (t && t->id == id && !t->killed) return std::move(t);  // the empty slot goes at the pass end
    return nullptr;
}

void Manager::Update() {
    // A callback may call Update; a nested pass would advance tweens twice and erase slots the
    // outer loop is still walking.
    if (inPass_) return;
    inPass_ = true;
    const double scaled = Time::DeltaTimeD();
    const double unscaled = Time::UnscaledDeltaTime();
    const size_t n = tweens_.size();  // tweens made during the pass first move next frame
    for (size_t i = 0; i < n; ++i) {
        // Walked by index through a plain pointer, since a callback that adds tweens may
        // reallocate the vector.
        TweenCore* t = tweens_[i].get();
        if (!t || t->killed) continue;
        if (t->Orphaned()) {
            t->KillNow(true);
            continue;
        }
        t->Advance(t->unscaled ? unscaled : scaled);
    }
    inPass_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<TweenCore>& t) { return !t || t->killed; });
}

void Manager::Clear() {
    // Sets the flag directly instead of calling KillNow, so no OnKill runs. During a pass the
    // tweens are only marked, and the pass frees them when it ends.
    for (auto& t : tweens_)
        if (t) t->killed = true;
    index_.clear();
    if (!inPass_) tweens_.clear();
}

// Counts top-level tweens only; a sequence counts as one, whatever it contains.
size_t Manager::Count() const {
    size_t n = 0;
    for (auto& t : tweens_)
        if (t && !t->killed) ++n;
    return n;
}

uint64_t AddTween(std::unique_ptr<TweenCore> t) { return Manager::Get().Add(std::move(t)); }

Tween MakeQuatTween(TweenTarget target, std::function<Quat()> get, std::function<void(const Quat&)> set,
                    const Quat& end, float duration) {
    auto t = std::make_unique<QuatTween>();
    t->get = std::move(get);
    t->set = std::move(set);
    t->input = end;
    t->duration = std::max(0.0f, duration);
    t->target = target.ref;
    // Records that a target was given at all; Collect matches by target only where this is set.
    t->hasTarget = bool(target.ref);
    return Tween(AddTween(std::move(t)));
}

void KillTween(uint64_t id, bool complete) {
    TweenCore* t = Manager::Get().Find(id);
    if (!t) return;
    // A child cannot be completed by itself, since its sequence sets its time; it is killed where
    // it stands.
    if (complete && !t->parent) t->CompleteNow();
    else t->KillNow(false);
}

namespace {
// Live top-level tweens (optionally of one target), by id, so that callbacks run
// during the kills cannot disturb the walk.
std::vector<uint64_t> Collect(const Ref<Tracked>* target) {
    std::vector<uint64_t> ids;
    for (auto& t : Manager::Get().All()) {
        if (!t || t->killed || t->parent) continue;
        if (target && !(t->hasTarget && t->target == *target)) continue;
        ids.push_back(t->id);
    }
    return ids;
}
}  // namespace

}  // namespace tweening

// ---------------------------------------------------------------- sequences (handles)

namespace {
tweening::SequenceCore* SeqCore(uint64_t id) {
    return dynamic_cast<tweening::SequenceCore*>(tweening::Manager::Get().Find(id));
}

void AddItem(tweening::SequenceCore* seq, double at, const Tween& t, bool isAppend) {
    if (!seq) return;
    // Checked before Detach, which would otherwise take the sequence out of the manager and make
    // it own itself.
    if (t.Id() == seq->id) {
        Log::Warning("a sequence cannot contain itself");
        return;
    }
    auto child = tweening::Manager::Get().Detach(t.Id());
    if (!child) {
        Log::Warning("tween " + std::to_string(t.Id()) + " is over or already in a sequence; not added");
        return;
    }
    child->parent = seq;
    // Only Append moves this mark, so Join lines up with the last appended tween even after an
    // Insert or a callback was added.
    if (isAppend) seq->lastAppendAt = at;
    tweening::SequenceItem item;
    item.at = at;
    item.tween = std::move(child);
    seq->items.push_back(std::move(item));
    seq->Recompute();
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    auto* s = SeqCore(id_);
    if (s) AddItem(s, s->timelineEnd, t, true);
    return *this;
}
Sequence& Sequence::Join(const Tween& t) {
    auto* s = SeqCore(id_);
    if (s) AddItem(s, s->lastAppendAt, t, false);
    return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
    auto* s = SeqCore(id_);
    if (s) AddItem(s, std::max(0.0f, at), t, false);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = SeqCore(id_)) {
        // No item is added; moving the end is enough, as the next Append starts there. From an end
        // of 2, an interval of 0.5 puts it at 2.5.
        s->timelineEnd += std::max(0.0f, seconds);
        s->Recompute();
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = SeqCore(id_)) {
        double d = std::max(0.0f, seconds);
        // Items, join mark and end shift together, so their spacing is kept: items at 0 and 2 with
        // end 3 become 0.5, 2.5 and 3.5 for an interval of 0.5.
        for (auto& item : s->items) item.at += d;
        s->lastAppendAt += d;
        s->timelineEnd += d;
        s->Recompute();
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = SeqCore(id_)) return InsertCallback(float(s->timelineEnd), std::move(fn));
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* s = SeqCore(id_)) {
        tweening::SequenceItem item;
        item.at = std::max(0.0f, at);
        item.callback = std::move(fn);
        s->items.push_back(std::move(item));
        s->Recompute();
    }
    return *this;
}

// ---------------------------------------------------------------- Tweens:: control

namespace {
// Moves nothing; it only lets time pass until OnComplete.
class CallTween : public tweening::TweenCore {
public:
    void Apply(float, int) override {}
};
}  // namespace

namespace Tweens {

Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    return DelayedCall(TweenTarget(nullptr), delay, std::move(fn), ignoreTimeScale);
}

Tween DelayedCall(TweenTarget owner, float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto t = std::make_unique<CallTween>();
    t->what = "delayed call";
    // The wait is the tween's duration, not its delay, and fn is its OnComplete. Killing with
    // complete therefore runs fn at once, while a plain kill cancels it.
    t->duration = std::max(0.0f, delay);
    t->unscaled = ignoreTimeScale;
    t->onComplete = std::move(fn);
    // The owner is a link, not a target, so its destruction drops the call, but Kill and
    // IsTweening by target do not see it.
    t->link = owner.ref;
    t->hasLink = bool(owner.ref);
    return Tween(tweening::AddTween(std::move(t)));
}

Sequence NewSequence() {
    // The manager owns the sequence from here on and plays it in its next pass, so items should be
    // added before then.
    auto s = std::make_unique<tweening::SequenceCore>();
    s->what = "sequence";
    return Sequence(tweening::AddTween(std::move(s)));
}

int Kill(TweenTarget target, bool complete) {
    // An empty target selects nothing; ending everything is left to KillAll.
    if (!target.ref) return 0;
    auto ids = tweening::Collect(&target.ref);
    for (uint64_t id : ids) tweening::KillTween(id, complete);
    // Counts the tweens selected up front, including one that an earlier callback in this loop has
    // already ended.
    return int(ids.size());
}

int Complete(TweenTarget target) { return Kill(target, true); }

int KillAll(bool complete) {
    auto ids = tweening::Collect(nullptr);
    for (uint64_t id : ids) tweening::KillTween(id, complete);
    return int(ids.size());
}

bool IsTweening(TweenTarget target) {
    if (!target.ref) return false;
    return !tweening::Collect(&target.ref).empty();
}

int ActiveCount() { return int(tweening::Manager::Get().Count()); }

void Update() { tweening::Manager::Get().Update(); }
void Clear() { tweening::Manager::Get().Clear(); }

void Install() {
    static bool done = false;
    // A second registration would run two passes per frame and play tweens at double speed.
    if (done) return;
    done = true;
    Systems::Add(Stage::Tweens, 0, "tweens", [] { tweening::Manager::Get().Update(); });
}

}  // namespace Tweens
}  // namespace engine
