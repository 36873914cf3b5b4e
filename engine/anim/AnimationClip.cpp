/*
 * Loads clips from JSON, binds their curves to live objects and turns playhead movement into
 * property writes and events. LoadClip reads a file and FromJson fills the clip. Bind then
 * resolves the curves and groups those that share a target and property, and Sample lays curve
 * values over a group's current value and writes it back in one call. Events take their own path:
 * ForEachClipWindow cuts a step into windows of clip time, and FireClipEvents sends the events
 * inside one window. Bind must come before Sample, whose index is a position in the list given to
 * Bind.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// ---------------------------------------------------------------- the clip

float AnimationClip::WrapTime(float t) const {
    // Keeps a zero length away from fmod, which would give NaN.
    if (length <= 0) return 0;
    switch (wrap) {
        case ClipWrapMode::Once:
        case ClipWrapMode::ClampForever: return std::clamp(t, 0.0f, length);
        case ClipWrapMode::Loop: {
            // fmod keeps the sign of t: with length 1, -0.25 stays -0.25 and the next line turns
            // it into 0.75.
            float r = std::fmod(t, length);
            return r < 0 ? r + length : r;
        }
        case ClipWrapMode::PingPong: return PingPong(t, length);
    }
    return t;
}

// Integers are tested before numbers in general, since a JSON integer is also a number: 2 arrives
// as an int and 2.5 as a float. Lists and objects are refused.
static bool ReadArg(const json& j, Arg& out) {
    if (j.is_null()) out = std::monostate{};
    else if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<int>();
    else if (j.is_number()) out = j.get<float>();
    else if (j.is_string()) out = j.get<std::string>();
    else return false;
    return true;
}

// Fills out as it reads, so after a failure it may hold part of a clip and should be dropped, as
// LoadClip does.
bool AnimationClip::FromJson(const json& j, AnimationClip& out, std::string& error) {
    if (!j.is_object()) {
        error = "a clip is a JSON object";
        return false;
    }
    std::string wrap = j.value("wrap", std::string("once"));
    if (wrap == "once") out.wrap = ClipWrapMode::Once;
    else if (wrap == "loop") out.wrap = ClipWrapMode::Loop;
    else if (wrap == "pingPong") out.wrap = ClipWrapMode::PingPong;
    else if (wrap == "clampForever") out.wrap = ClipWrapMode::ClampForever;
    else {
        error = "unknown wrap mode \"" + wrap + "\"";
        return false;
    }
    // Collects the latest key or event time, which becomes the length when the file gives no
    // number for it.
    float end = 0;
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) {
            error = "\"curves\" must be a list";
            return false;
        }
        for (const auto& c : j["curves"]) {
            ClipCurve cc;
            if (!c.is_object() || !c.contains("property") || !c["property"].is_string()) {
                error = "a curve needs a \"property\": " + c.dump();
                return false;
            }
            cc.property = c["property"].get<std::string>();
            cc.path = c.value("path", std::string());
            cc.component = c.value("component", std::string());
            if (!ReadCurve(c.value("keys", json::array()), cc.curve, error)) {
                error = "curve " + cc.path + ":" + cc.property + ": " + error;
                return false;
            }
            end = std::max(end, cc.curve.Duration());
            out.curves.push_back(std::move(cc));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            error = "\"events\" must be a list";
            return false;
        }
        for (const auto& e : j["events"]) {
            AnimationEvent ev;
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
                !e.value("time", json(0)).is_number()) {
                error = "an event needs a \"time\" and a \"function\": " + e.dump();
                return false;
            }
            ev.time = e.value("time", 0.0f);
            ev.function = e["function"].get<std::string>();
            if (e.contains("arg") && !ReadArg(e["arg"], ev.arg)) {
                error = "event " + ev.function + ": the argument must be a number, text or bool";
                return false;
            }
            end = std::max(end, ev.time);
            out.events.push_back(std::move(ev));
        }
        // FireClipEvents walks the list in order, so it must be sorted. The stable sort keeps
        // events of equal time in file order.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // With a last key at 1 and an event at 1.5, the length is 1.5 unless the file sets one; a
    // negative length becomes 0.
    out.length = j.contains("length") && j["length"].is_number() ? std::max(0.0f, j["length"].get<float>()) : end;
    return true;
}

static std::shared_ptr<Asset> LoadClip(const std::string& file, const std::string& path, int) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        Log::Error(file + ": not valid JSON");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    std::string error;
    if (!AnimationClip::FromJson(j, *clip, error)) {
        Log::Error(file + ": " + error);
        return nullptr;
    }
    (void)path;
    return clip;
}

void RegisterClipLoader() { Assets::RegisterLoader(typeid(AnimationClip), {"resources", {".anim"}, LoadClip}); }

// ---------------------------------------------------------------- bindings

namespace {

// Climbs the base types, so a curve that names a base also matches a derived component. The part
// after the last dot is enough: "B" matches a type named "A.B".
bool TypeMatches(const TypeInfo* type, const std::string& name) {
    for (const TypeInfo* t = type; t; t = t->base) {
        if (t->name == name) return true;
        auto dot = t->name.rfind('.');
        if (dot != std::string::npos && t->name.compare(dot + 1, std::string::npos, name) == 0) return true;
    }
    return false;
}

Component* FindComponentNamed(Object& o, const std::string& name) {
    for (auto& c : o.Components())
        if (c && !c->BeingDestroyed() && TypeMatches(&c->Type(), name)) return c.get();
    return nullptr;
}

// The thing and property a curve drives, or none.
std::pair<Tracked*, const AnimPropertyInfo*> Resolve(Object& o, const std::string& family,
                                                     const std::string& component) {
    // The first registered property with a holder on this object wins. A "color" curve without a
    // component therefore goes to whichever matching type was registered first.
    for (const AnimPropertyInfo* p : AnimProperties::Named(family)) {
        if (p->anyComponent) {
            // A flag that every component has says nothing about which one is meant, so the curve
            // must name it.
            if (component.empty()) continue;
            if (Component* c = FindComponentNamed(o, component)) return {c, p};
        } else if (p->component) {
            if (!component.empty() && !TypeMatches(p->component, component)) continue;
            if (auto c = o.GetComponentOfType(p->component)) return {c.Get(), p};
        } else {
            if (!component.empty() && component != "Transform" && component != "GameObject") continue;
            return {&o, p};
        }
    }
    return {nullptr, nullptr};
}

}  // namespace

void AnimBindings::Clear() {
    groups_.clear();
    clips_.clear();
}

void AnimBindings::Bind(Object& root, const std::vector<const AnimationClip*>& clips, const std::string& owner) {
    Clear();
    // Null clips keep an empty slot, so that positions here match those in the caller's list.
    clips_.resize(clips.size());
    for (size_t ci = 0; ci < clips.size(); ++ci) {
        const AnimationClip* clip = clips[ci];
        if (!clip) continue;
        for (const auto& cc : clip->curves) {
            auto where = [&] { return owner + ": clip " + clip->path + ", curve " + cc.path + ":" + cc.property; };
            Object* o = &root;
            if (!cc.path.empty()) {
                o = root.Find(cc.path).Get();
                if (!o) {
                    Log::Warning(where() + ": no object at that path");
                    continue;
                }
            }
            auto dot = cc.property.rfind('.');
            // "color.a" splits into the family "color" and the letter 'a'; "enabled" has no dot
            // and gets the letter 0.
            std::string family = dot == std::string::npos ? cc.property : cc.property.substr(0, dot);
            char letter = dot == std::string::npos || dot + 1 >= cc.property.size() ? 0 : cc.property[dot + 1];
            auto [target, prop] = Resolve(*o, family, cc.component);
            if (!prop) {
                Log::Warning(where() + ": nothing to animate there" +
                             (cc.component.empty() ? std::string() : " (component " + cc.component + ")"));
                continue;
            }
            int channel = prop->Channel(letter);
            // Exactly one letter may follow the dot, so "position.xy" is refused here although 'x'
            // is a known channel.
            if (channel < 0 || (dot != std::string::npos && dot + 2 != cc.property.size())) {
                Log::Warning(where() + ": unknown channel");
                continue;
            }
            size_t g = 0;
            // Curves on position.x and position.y share one group, so the position is read and set
            // once per sample instead of once per channel.
            for (; g < groups_.size(); ++g)
                if (groups_[g].prop == prop && groups_[g].target.Get() == target) break;
            if (g == groups_.size()) {
                Group group;
                group.target = Ref<Tracked>(target);
                group.prop = prop;
                group.defaults = prop->get(*target);
                groups_.push_back(group);
            }
            // Curves on x and z give the mask 1 | 4 = 5, so writing defaults leaves y as it is.
            groups_[g].mask |= 1u << channel;
            // Points into the clip's own curve list: the clip must outlive the bindings and its
            // list must not be changed meanwhile.
            clips_[ci].push_back({g, channel, &cc.curve});
        }
    }
}

void AnimBindings::Sample(size_t index, float t, bool writeDefaults) {
    // An index past the clips (a state without a clip) writes the defaults only.
    const bool hasClip = index < clips_.size();
    if (!hasClip && !writeDefaults) return;
    const size_t n = groups_.size();
    std::vector<Vec4> values(n);
    std::vector<char> touched(n, 0);
    // Loads a group's starting value on first use, so channels without a curve keep what the
    // target shows now. False means the target is gone.
    auto base = [&](size_t g) -> bool {
        Group& gr = groups_[g];
        Tracked* target = gr.target.Get();
        if (!target) return false;
        if (!touched[g]) {
            // Reuses the last written value while the target still shows it. Euler angles may read
            // back as a different triple for the same rotation, and mixing one new channel into
            // that triple would turn the object wrongly.
            bool useLast = gr.hasLast && gr.prop->unchanged && gr.prop->unchanged(*target, gr.lastSet);
            values[g] = useLast ? gr.lastSet : gr.prop->get(*target);
            touched[g] = 1;
        }
        return true;
    };
    // Defaults go in before the curves, so the clip's own channels overwrite them and only the
    // others fall back.
    if (writeDefaults) {
        for (size_t g = 0; g < n; ++g) {
            if (!base(g)) continue;
            for (int c = 0; c < 4; ++c)
                if (groups_[g].mask & (1u << c)) values[g][c] = groups_[g].defaults[c];
        }
    }
    static const std::vector<Bound> none;
    for (const Bound& b : hasClip ? clips_[index] : none) {
        if (!base(b.group)) continue;
        values[b.group][b.channel] =
            groups_[b.group].prop->stepped ? b.curve->EvaluateStep(t) : b.curve->Evaluate(t);
    }
    for (size_t g = 0; g < n; ++g) {
        if (!touched[g]) continue;
        Group& gr = groups_[g];
        // Looked up again, because a set earlier in this loop may have destroyed this target.
        Tracked* target = gr.target.Get();
        if (!target) continue;
        Vec4 v = values[g];
        auto& world = World::Get();
        ++world.callbackDepth;
        try {
            // An exception is reported and goes no further, so that callbackDepth comes back down
            // and the remaining groups are still written.
            gr.prop->set(*target, v);
        } catch (...) {
            ReportCallbackFailure(dynamic_cast<Component*>(target), "animation of " + gr.prop->name, "set",
                                  std::current_exception());
        }
        --world.callbackDepth;
        gr.lastSet = v;
        gr.hasLast = true;
    }
}

// ---------------------------------------------------------------- events

bool FireClipEvents(const AnimationClip& clip, float from, float to, bool inclusive, Object& root,
                    const std::function<bool()>& alive) {
    for (const auto& e : clip.events) {
        // The open start keeps an event from firing twice: for windows 0 to 0.5 and 0.5 to 1, an
        // event at 0.5 belongs to the first only.
        bool in = inclusive ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
        if (!in) continue;
        bool receiver = false;
        for (auto& c : root.Components())
            if (c && !c->BeingDestroyed() && c->Type().FindMethod(e.function)) receiver = true;
        // The methods are looked up beforehand so that a misspelt event name gives a warning.
        if (!receiver) {
            Log::Warning("animation event " + e.function + " of clip " + clip.path + " has no receiver on " +
                         root.Name());
            continue;
        }
        root.SendMessage(e.function, e.arg);
        // Must come before root is used again, since the event may have destroyed it.
        if (!alive()) return false;
    }
    return true;
}

void ForEachClipWindow(const AnimationClip& clip, float prev, float now, bool fromStart,
                       const std::function<bool(float, float, bool)>& fn) {
    const float L = clip.length;
    if (now < prev) return;
    if (L <= 0 || !clip.Looping()) {
        // Both ends are held at the length: once past it, as from 1.2 to 1.3 with length 1, the
        // window is empty and end events do not repeat.
        float a = std::min(prev, L), b = std::min(now, L);
        // The first window is passed on even when it is a single point, so a clip of length 0
        // still fires its events at 0.
        if (fromStart) fn(std::max(0.0f, a), b, true);
        else if (b > a) fn(a, b, false);
        return;
    }
    // Looping: one window per cycle crossed (at most a few dozen per step).
    const int maxCycles = 64;
    // With a loop of length 1, a move from 0.9 to 2.1 covers cycles 0 to 2 and gives (0.9, 1], [0,
    // 1] and [0, 0.1].
    int k0 = int(std::floor(prev / L));
    int k1 = int(std::floor(now / L));
    // Bounds the work when a long step meets a very short clip. The oldest cycles are dropped and
    // their events do not fire.
    if (k1 - k0 > maxCycles) k0 = k1 - maxCycles;
    for (int k = k0; k <= k1; ++k) {
        float a = std::max(prev, float(k) * L) - float(k) * L;
        float b = std::min(now, float(k + 1) * L) - float(k) * L;
        // Later cycles include their start, as no earlier window covered clip time 0 of that
        // cycle.
        bool inclusive = (k == k0 && fromStart) || k > k0;
        // Odd cycles play backward. With length 1, a move from 1.2 to 1.5 has a = 0.2 and b = 0.5,
        // so clip time covers 0.5 to 0.8.
        if (clip.wrap == ClipWrapMode::PingPong && (k % 2 != 0)) {
            // A backward half: clip time runs from L - a down to L - b.
            float hi = L - a, lo = L - b;
            if (!fn(lo, hi, inclusive || k > k0)) return;
            continue;
        }
        // A single point counts only when inclusive. Landing on exactly 2 with length 1 gives [0,
        // 0], and the next step starts after 0, so an event at 0 fires once.
        if (b < a || (b == a && !inclusive)) continue;
        if (!fn(a, b, inclusive)) return;
    }
}

}  // namespace engine
