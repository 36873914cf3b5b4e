/*
 * Plays one clip at a time on an object, found by name among the component's clips. Play binds the
 * curves and rewinds, and StepAll later advances the enabled players through Step, which moves the
 * playhead, fires the events it passed and then writes the pose. Live joins the two: EngineEnable
 * appends to it and EngineDisable removes, so its order is the order of enabling. An event that
 * stops the player or switches to another clip keeps that step from writing a pose.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::vector<Ref<Animation>>& Live() {
    static std::vector<Ref<Animation>> l;
    return l;
}
}  // namespace

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Field("clip", &Animation::clip);
    t.Field("clips", &Animation::clips);
    t.Field("playAutomatically", &Animation::playAutomatically);
    t.Field("unscaled", &Animation::unscaled);
    t.Method("Play", &Animation::PlayNamed);
    t.Method("PlayDefault", &Animation::PlayDefault);
    t.Method("Stop", &Animation::Stop);
}

// The default clip first, then the list, each clip once.
std::vector<const AnimationClip*> Animation::All() const {
    std::vector<const AnimationClip*> out;
    if (clip) out.push_back(clip.get());
    for (const auto& c : clips)
        if (c && std::find(out.begin(), out.end(), c.get()) == out.end()) out.push_back(c.get());
    return out;
}

void Animation::Bind() {
    // Runs once, at the first Play that finds its clip. current_ indexes both All and bindings_,
    // so the two must keep the same order.
    if (bound_) return;
    bindings_.Bind(object(), All(), LogName());
    bound_ = true;
}

const AnimationClip* Animation::Current() const {
    auto all = All();
    return current_ < all.size() ? all[current_] : nullptr;
}

bool Animation::Play(const std::string& name) {
    auto all = All();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->name == name) {
            Bind();
            current_ = i;
            time_ = 0;
            playing_ = true;
            // Makes the first event window include its start; otherwise an event at time 0 would
            // not fire.
            fromStart_ = true;
            return true;
        }
    Log::Warning(LogName() + ": no clip named \"" + name + "\"");
    return false;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning(LogName() + ": no default clip to play");
        return false;
    }
    // All lists the default clip first, so this finds it even if another clip shares its name.
    return Play(clip->name);
}

void Animation::Stop() { playing_ = false; }

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationClip* c = Current();
    return playing_ && c && c->name == name;
}

void Animation::EngineEnable() {
    auto& l = Live();
    std::erase_if(l, [](const Ref<Animation>& r) { return !r; });
    l.emplace_back(this);
    if (playAutomatically && clip) Play();
}

void Animation::EngineDisable() {
    std::erase_if(Live(), [this](const Ref<Animation>& r) { return !r || r.Get() == this; });
    playing_ = false;
}

void Animation::Step(float dt) {
    if (!playing_ || !IsActiveAndEnabled()) return;
    const AnimationClip* c = Current();
    if (!c) {
        playing_ = false;
        return;
    }
    Ref<Animation> self(this);
    const size_t playingClip = current_;
    // Tested after each event. The handle comes first, so a component that an event destroyed is
    // not read.
    auto alive = [self, playingClip] {
        return self && self->IsActiveAndEnabled() && self->playing_ && self->current_ == playingClip;
    };
    const float prev = time_;
    time_ += std::max(0.0f, dt);
    const bool fromStart = fromStart_;
    fromStart_ = false;
    bool ends = c->wrap == ClipWrapMode::Once && time_ >= c->length;
    // With length 1, a step from 0.95 to 1.05 is cut back to 1, so the end pose is written and
    // events at 1 fire before playing_ is cleared.
    if (ends) time_ = c->length;
    ForEachClipWindow(*c, prev, time_, fromStart, [&](float a, float b, bool inclusive) {
        return FireClipEvents(*c, a, b, inclusive, object(), alive);
    });
    if (!alive()) {
        // An event stopped or replaced the clip; a replacement shows from the next step.
        return;
    }
    bindings_.Sample(current_, c->WrapTime(time_), false);
    if (ends) playing_ = false;
}

void Animation::EngineDumpState(json& fields) const {
    const AnimationClip* c = Current();
    fields["playing"] = playing_;
    fields["current"] = c ? json(c->name) : json(nullptr);
    fields["time"] = JsonFloat(time_);
}

namespace Animations {
void StepAll() {
    // Works on a copy, because an event may enable or disable players and so change Live during
    // the loop.
    std::vector<Ref<Animation>> snapshot = Live();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (auto& r : snapshot) {
        Animation* a = r.Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        float dt = a->unscaled ? unscaled : scaled;
        Guarded(a, "animation", [&] { a->Step(dt); });
    }
}
}  // namespace Animations

}  // namespace engine
