/*
 * Loads state machine controllers from JSON and runs them on components. A controller holds the
 * shared description, while an Animator keeps its own state, time and parameter values. Enabling
 * registers the animator in a live list and starts it in the default state; StepAll then advances
 * the listed ones. A step tries a transition, moves time on, fires clip events, tries a second
 * transition and samples the pose. Event callbacks can switch state or disable the animator in the
 * middle of a step, so Step checks for both before it continues.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// ---------------------------------------------------------------- the controller asset

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// The pointer refers into the parameter vector, so it is good only until that vector changes.
const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Sections are read in dependency order: transitions store state indices and check parameter
// names, so both lists must be filled first. On failure the output keeps whatever was read so far;
// LoadController discards it.
bool AnimatorController::FromJson(const json& j, AnimatorController& out, std::string& error, int owner) {
    if (!j.is_object()) {
        error = "a controller is a JSON object";
        return false;
    }
    for (const auto& p : j.value("parameters", json::array())) {
        Parameter param;
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
            error = "a parameter needs a \"name\": " + p.dump();
            return false;
        }
        param.name = p["name"].get<std::string>();
        std::string type = p.value("type", std::string("bool"));
        if (type == "float") param.type = AnimatorParamType::Float;
        else if (type == "int") param.type = AnimatorParamType::Int;
        else if (type == "bool") param.type = AnimatorParamType::Bool;
        else if (type == "trigger") param.type = AnimatorParamType::Trigger;
        else {
            error = "parameter " + param.name + ": unknown type \"" + type + "\"";
            return false;
        }
        if (p.contains("default")) {
            const json& d = p["default"];
            // All parameter types share one float store, with booleans as 1 and 0. A default of
            // another JSON type is ignored and leaves 0.
            if (d.is_boolean()) param.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
            else if (d.is_number()) param.defaultValue = d.get<float>();
        }
        // Whole numbers keep the exact Equals test usable for ints; a default of 2.6 becomes 3.
        if (param.type == AnimatorParamType::Int) param.defaultValue = std::round(param.defaultValue);
        // A trigger begins unset whatever its default says.
        if (param.type == AnimatorParamType::Trigger) param.defaultValue = 0;
        out.parameters.push_back(param);
    }
    for (const auto& s : j.value("states", json::array())) {
        State st;
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            error = "a state needs a \"name\": " + s.dump();
            return false;
        }
        st.name = s["name"].get<std::string>();
        // Transitions and Play find states by name, so a second state of the same name could not
        // be reached.
        if (out.FindState(st.name) >= 0) {
            error = "state " + st.name + " appears twice";
            return false;
        }
        // Clamped at 0, since state time only moves forward.
        st.speed = std::max(0.0f, s.value("speed", 1.0f));
        if (s.contains("loop") && s["loop"].is_boolean()) st.loop = s["loop"].get<bool>() ? 1 : 0;
        // A clip is optional. A state without one has length 0, but naming a clip that fails to
        // load rejects the whole controller.
        if (s.contains("clip") && s["clip"].is_string()) {
            st.clipPath = s["clip"].get<std::string>();
            st.clip = Assets::Load<AnimationClip>(st.clipPath, owner);
            if (!st.clip) {
                error = "state " + st.name + ": clip " + st.clipPath + " not found";
                return false;
            }
        }
        out.states.push_back(std::move(st));
    }
    if (out.states.empty()) {
        error = "a controller needs at least one state";
        return false;
    }
    // Without this entry the index stays 0, the first state; a name that is given must exist.
    if (j.contains("defaultState")) {
        out.defaultState = out.FindState(j.value("defaultState", std::string()));
        if (out.defaultState < 0) {
            error = "unknown default state " + j["defaultState"].dump();
            return false;
        }
    }
    out.writeDefaults = j.value("writeDefaults", true);
    for (const auto& t : j.value("transitions", json::array())) {
        Transition tr;
        std::string from = t.value("from", std::string("*"));
        std::string to = t.value("to", std::string());
        tr.from = from == "*" || from == "any" ? -1 : out.FindState(from);
        tr.to = out.FindState(to);
        // An index of -1 stands both for any state and for a failed lookup, so the text has to be
        // compared again to tell them apart.
        if ((tr.from < 0 && from != "*" && from != "any") || tr.to < 0) {
            error = "transition " + from + " -> " + to + ": unknown state";
            return false;
        }
        if (t.contains("exitTime") && t["exitTime"].is_number()) {
            tr.hasExitTime = true;
            tr.exitTime = std::max(0.0f, t["exitTime"].get<float>());
        }
        // A fraction of the target state's length, which Enter turns into seconds.
        tr.offset = std::clamp(t.value("offset", 0.0f), 0.0f, 1.0f);
        tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
        for (const auto& c : t.value("conditions", json::array())) {
            Condition cond;
            cond.parameter = c.value("parameter", std::string());
            const Parameter* p = out.FindParameter(cond.parameter);
            if (!p) {
                error = "transition " + from + " -> " + to + ": unknown parameter \"" + cond.parameter + "\"";
                return false;
            }
            // The parameter's type decides which tests apply. For numbers only the first key found
            // counts, in the order greater, less, equals, notEquals, so a range such as 2 to 5
            // takes two conditions.
            if (p->type == AnimatorParamType::Trigger) cond.test = Test::Set;
            else if (p->type == AnimatorParamType::Bool) cond.test = c.value("is", true) ? Test::IsTrue : Test::IsFalse;
            else if (c.contains("greater")) cond.test = Test::Greater, cond.value = c["greater"].get<float>();
            else if (c.contains("less")) cond.test = Test::Less, cond.value = c["less"].get<float>();
            else if (c.contains("equals")) cond.test = Test::Equals, cond.value = c["equals"].get<float>();
            else if (c.contains("notEquals")) cond.test = Test::NotEquals, cond.value = c["notEquals"].get<float>();
            else {
                error = "condition on " + cond.parameter + " needs greater, less, equals or notEquals";
                return false;
            }
            tr.conditions.push_back(cond);
        }
        // With nothing to wait for, such a transition would hold on every attempt.
        if (!tr.hasExitTime && tr.conditions.empty()) {
            error = "transition " + from + " -> " + to + " needs conditions or an exit time";
            return false;
        }
        out.transitions.push_back(std::move(tr));
    }
    return true;
}

static std::shared_ptr<Asset> LoadController(const std::string& file, const std::string&, int owner) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    // Exceptions are turned off for parsing, so broken text comes back as a discarded value.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        Log::Error(file + ": not valid JSON");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    std::string error;
    if (!AnimatorController::FromJson(j, *c, error, owner)) {
        Log::Error(file + ": " + error);
        return nullptr;
    }
    return c;
}

// ---------------------------------------------------------------- the animator

namespace {
std::vector<Ref<Animator>>& Live() {
    static std::vector<Ref<Animator>> l;
    return l;
}
}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode, EnumNames{"Normal", "UnscaledTime"});
    t.Method("SetTrigger", &Animator::SetTrigger);
    t.Method("ResetTrigger", &Animator::ResetTrigger);
    // Bound to PlayState, which takes just the name and leaves layer and start time at their
    // defaults.
    t.Method("Play", &Animator::PlayState);
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    // The clip indices and bindings belong to the previous controller and must be rebuilt. A
    // disabled animator does that on its next enable.
    defaultsBound_ = false;
    initialized_ = false;
    if (IsActiveAndEnabled()) Initialize();
}

void Animator::EngineEnable() {
    auto& l = Live();
    // Drops references to destroyed animators before adding this one.
    std::erase_if(l, [](const Ref<Animator>& r) { return !r; });
    l.emplace_back(this);
    Initialize();
}

void Animator::EngineDisable() {
    auto& l = Live();
    std::erase_if(l, [this](const Ref<Animator>& r) { return !r || r.Get() == this; });
    // The bindings are kept, so the next enable restarts the state machine without binding again.
    initialized_ = false;
}

void Animator::Initialize() {
    initialized_ = false;
    if (!controller || controller->states.empty()) return;
    // Done once per controller, not on each enable, because by then the object may be in whatever
    // pose the last run left.
    if (!defaultsBound_) {
        std::vector<const AnimationClip*> clips;
        // SIZE_MAX marks a state without a clip.
        stateClip_.assign(controller->states.size(), SIZE_MAX);
        for (size_t s = 0; s < controller->states.size(); ++s) {
            const AnimationClip* c = controller->states[s].clip.get();
            if (!c) continue;
            auto it = std::find(clips.begin(), clips.end(), c);
            // States sharing a clip share its index. For a new clip the search ends at the end,
            // which is the slot it is about to take: clips A, B, A give 0, 1, 0. The index must be
            // taken before push_back, which can invalidate the iterator.
            stateClip_[s] = size_t(it - clips.begin());
            if (it == clips.end()) clips.push_back(c);
        }
        bindings_.Bind(object(), clips, LogName());
        defaultsBound_ = true;
    }
    // Values set earlier are dropped, including those set while the animator was disabled.
    params_.clear();
    for (const auto& p : controller->parameters) params_[p.name] = p.defaultValue;
    initialized_ = true;
    Enter(controller->defaultState, 0);
}

// Half way into a 2 second clip sets the time to 1 second. The entered flag tells the next Step
// that it starts this state, so events at the very start time can be included.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    time_ = normalizedTime * controller->states[size_t(state)].Length();
    entered_ = true;
}

float Animator::Normalized(float time) const {
    float L = controller->states[size_t(state_)].Length();
    // A state of length 0 counts as played once, so an exit time of 1 on an empty, non-looping
    // state is met at once.
    return L > 0 ? time / L : 1.0f;
}

// Checked access for the setters: an unknown name or wrong type yields null, and the setter then
// changes nothing.
float* Animator::Param(const std::string& name, AnimatorParamType type, bool warn) {
    const AnimatorController::Parameter* p = controller ? controller->FindParameter(name) : nullptr;
    if (!p || p->type != type) {
        if (warn)
            Log::Warning(LogName() + ": " +
                         (p ? "parameter \"" + name + "\" is of another type" : "parameter \"" + name + "\" does not exist"));
        return nullptr;
    }
    auto it = params_.find(name);
    // Before the first Initialize the map is empty, so the entry is created here from its default.
    if (it == params_.end()) it = params_.emplace(name, p->defaultValue).first;
    return &it->second;
}

// No type check here: GetFloat on an int parameter returns its value, and a name with no stored
// value reads as 0 or false.
const float* Animator::Param(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name) {
    if (float* v = Param(name, AnimatorParamType::Trigger, true)) *v = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* v = Param(name, AnimatorParamType::Trigger, true)) *v = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = Param(name, AnimatorParamType::Bool, true)) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const float* v = Param(name);
    return v && *v != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    // Stored as a float, which is exact for integers up to 16777216 in magnitude.
    if (float* v = Param(name, AnimatorParamType::Int, true)) *v = float(value);
}
int Animator::GetInteger(const std::string& name) const {
    const float* v = Param(name);
    return v ? int(std::lround(*v)) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = Param(name, AnimatorParamType::Float, true)) *v = value;
}
float Animator::GetFloat(const std::string& name) const {
    const float* v = Param(name);
    return v ? *v : 0.0f;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    // Only a warning; the state still plays on layer 0.
    if (layer != 0) Log::Warning(LogName() + ": only layer 0 exists");
    if (!initialized_) {
        Log::Warning(LogName() + ": Play(\"" + state + "\") on an animator that is not running");
        return;
    }
    int s = controller->FindState(state);
    if (s < 0) {
        Log::Warning(LogName() + ": state \"" + state + "\" could not be found");
        return;
    }
    // Switches at once without testing transitions. Clip events and the new pose wait for the next
    // Step.
    Enter(s, std::clamp(normalizedTime, 0.0f, 1.0f));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!initialized_ || state_ < 0) return info;
    const auto& st = controller->states[size_t(state_)];
    info.name = st.name;
    info.speed = st.speed;
    info.loop = st.Looping();
    // A 2 second clip at state speed 0.5 reports 4 seconds. The animator's own speed is not
    // included, and a state speed of 0 falls back to the clip length to avoid dividing by zero.
    info.length = st.speed > 0 ? st.Length() / st.speed : st.Length();
    info.normalizedTime = Normalized(time_);
    return info;
}

// Conditions are joined by "and"; an empty list holds, which leaves the decision to the exit time.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    using Test = AnimatorController::Test;
    for (const auto& c : t.conditions) {
        const float* v = Param(c.parameter);
        if (!v) return false;
        bool ok = false;
        switch (c.test) {
            case Test::Set:
            case Test::IsTrue: ok = *v != 0; break;
            case Test::IsFalse: ok = *v == 0; break;
            case Test::Greater: ok = *v > c.value; break;
            case Test::Less: ok = *v < c.value; break;
            // Exact comparison, so a float parameter must hold precisely the same value.
            case Test::Equals: ok = *v == c.value; break;
            case Test::NotEquals: ok = *v != c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransition(float prevNorm, float norm, bool afterStep) {
    const bool looping = controller->states[size_t(state_)].Looping();
    // Pass 0 looks at transitions from any state, pass 1 at those from the current one. Within a
    // pass the first match in file order wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller->transitions) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            if (t.from == -1 && t.to == state_ && !t.canTransitionToSelf) continue;
            if (t.hasExitTime) {
                bool reached;
                if (looping && t.exitTime < 1) {
                    // In a looping state the exit time recurs every play: it must be crossed.
                    if (!afterStep) continue;
                    // Finds the first recurrence strictly after the previous time. With exit time
                    // 0.75, going from 0.5 to 0.8 gives k = 0 and fires; going from 0.75 to 1.5
                    // gives k = 1, and 1.75 is not reached, so landing exactly on the exit time
                    // does not count twice.
                    float k = std::floor(prevNorm - t.exitTime) + 1;
                    reached = t.exitTime + k <= norm;
                } else {
                    // Once passed, this stays true, so the transition can still wait for its
                    // conditions. In a looping state an exit time of 2 means two full plays.
                    reached = norm >= t.exitTime;
                }
                if (!reached) continue;
            }
            if (!Holds(t)) continue;
            // Triggers are cleared only after the whole transition holds; a failed attempt leaves
            // them set for a later one.
            for (const auto& c : t.conditions)
                if (const auto* p = controller->FindParameter(c.parameter); p && p->type == AnimatorParamType::Trigger)
                    params_[c.parameter] = 0;
            Enter(t.to, t.offset);
            return true;
        }
    }
    return false;
}

void Animator::Step(float dt) {
    if (!initialized_ || !IsActiveAndEnabled()) return;
    Ref<Animator> self(this);
    // An event callback may destroy or disable this animator. The lambda holds its own reference,
    // so it can be asked even after the object is gone.
    auto alive = [self] { return self && self->initialized_ && self->IsActiveAndEnabled(); };

    // Picks up parameters changed since the last step, so the new state already advances in this
    // one.
    TryTransition(Normalized(time_), Normalized(time_), false);

    const int stepping = state_;
    const auto& st = controller->states[size_t(state_)];
    const float prev = time_;
    // The maximum keeps a negative speed from running time backwards.
    time_ += std::max(0.0f, dt * speed * st.speed);
    const bool fromStart = entered_;
    // Cleared before the events run, so that a callback which enters a state sets it again for the
    // next step.
    entered_ = false;
    if (st.clip && !st.clip->events.empty()) {
        const AnimationClip& clip = *st.clip;
        ForEachClipWindow(clip, prev, time_, fromStart, [&](float a, float b, bool inclusive) {
            // Turns false when a callback has stopped the animator or switched state, as the
            // remaining events belong to the old state.
            return FireClipEvents(clip, a, b, inclusive, object(), alive) && state_ == stepping;
        });
        if (!alive()) return;
    }
    // After a callback switched state, the interval from prev to the current time would mix two
    // states. A transition taken here starts at its own offset, with no leftover time carried
    // over.
    if (state_ == stepping) TryTransition(Normalized(prev), Normalized(time_), true);

    // The pose of whatever state is current now.
    const auto& cur = controller->states[size_t(state_)];
    float t = time_;
    if (cur.clip) {
        float L = cur.clip->length;
        // Tested first, so a pingPong clip wraps by its own rule whatever the state's loop
        // setting. Otherwise, with a 2 second clip at 2.5 seconds, a looping state samples 0.5 and
        // a non-looping one holds the pose at 2.
        if (cur.clip->wrap == ClipWrapMode::PingPong) t = cur.clip->WrapTime(time_);
        else if (cur.Looping()) t = L > 0 ? std::fmod(time_, L) : 0;
        else t = std::min(time_, L);
    }
    bindings_.Sample(stateClip_[size_t(state_)], t, controller->writeDefaults);
}

void Animator::EngineDumpState(json& fields) const {
    fields["initialized"] = initialized_;
    if (initialized_ && state_ >= 0) {
        fields["state"] = controller->states[size_t(state_)].name;
        fields["normalizedTime"] = JsonFloat(Normalized(time_));
    } else {
        fields["state"] = nullptr;
    }
    json params = json::object();
    if (controller)
        for (const auto& p : controller->parameters) {
            const float* v = Param(p.name);
            // Before the animator has run, parameters have no stored value and the dump shows
            // their defaults.
            float x = v ? *v : p.defaultValue;
            switch (p.type) {
                case AnimatorParamType::Bool:
                case AnimatorParamType::Trigger: params[p.name] = x != 0; break;
                case AnimatorParamType::Int: params[p.name] = int(std::lround(x)); break;
                case AnimatorParamType::Float: params[p.name] = JsonFloat(x); break;
            }
        }
    fields["parameters"] = params;
}

namespace Animators {

void StepAll() {
    // Works on a copy, since callbacks may enable or disable animators and so change the live
    // list. One enabled during the loop waits for the next call; one disabled or destroyed is
    // skipped by the check below.
    std::vector<Ref<Animator>> snapshot = Live();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (auto& r : snapshot) {
        Animator* a = r.Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled;
        Guarded(a, "animator", [&] { a->Step(dt); });
    }
}

void RegisterControllerLoader() {
    // Covers controllers only; the clips they name are requested separately through Assets::Load
    // in FromJson.
    Assets::RegisterLoader(typeid(AnimatorController), {"resources", {".controller"}, LoadController});
}

}  // namespace Animators
}  // namespace engine
