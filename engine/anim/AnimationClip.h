// Animation clips: curves over named properties of an object and its children, and
// events that call a method by name, loaded from data/resources/<path>.anim (JSON):
//
//   {"length": 1.0,                       // seconds; default: the last key or event
//    "wrap": "once",                      // once | loop | pingPong | clampForever
//    "curves": [
//      {"path": "", "property": "position.y", "keys": [[0, 0], [0.5, 2], [1, 0]]},
//      {"path": "Ring", "component": "SpriteRenderer", "property": "color.a",
//       "keys": [[0, 1, 0, 0], [1, 0, 0, 0]]},
//      {"path": "Label", "component": "Text", "property": "enabled", "keys": [[0, 1], [0.5, 0]]},
//      {"path": "Star", "property": "active", "keys": [[0, 0], [0.2, 1]]}],
//    "events": [{"time": 1.0, "function": "Recycle"},
//               {"time": 0.5, "function": "OnCounterAnimationDone", "arg": 2}]}
//
// "path" is relative to the animated object ("" is the object itself, "A/B" a
// descendant); keys are as in AnimationCurve.h. Properties: "position", "rotation",
// "scale" (local; .x .y .z), "active", a component's "enabled"; "color" (.r .g .b .a) of
// Image, Text, SpriteRenderer, TextMesh and MeshRenderer (its own material's tint);
// Image "fillAmount"; CanvasGroup "alpha"; RectTransform "anchoredPosition", "sizeDelta"
// (.x .y). An event calls the method on every component of the animated object that
// registered it (an int, float, string or bool "arg" is passed when given), when the
// playhead reaches its time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimProperty.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Assets.h"

namespace engine {

enum class ClipWrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
    float time = 0;
    std::string function;
    Arg arg;
};

struct ClipCurve {
    std::string path;
    std::string component;  // type name, or "" for the property's own kind
    std::string property;   // "family.channel" or a single-valued name
    AnimationCurve curve;
};

class AnimationClip : public Asset {
public:
    float length = 0;
    ClipWrapMode wrap = ClipWrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    bool Looping() const { return wrap == ClipWrapMode::Loop || wrap == ClipWrapMode::PingPong; }
    // Clip time for a playhead time (wrapped or held by the wrap mode).
    float WrapTime(float t) const;

    // Parses a clip; false with a message naming what is wrong.
    static bool FromJson(const json& j, AnimationClip& out, std::string& error);
};

// The curves of one or more clips bound to the things they animate under one root.
// Bindings hold handles, so a destroyed target is skipped, never followed.
class AnimBindings {
public:
    // Binds every clip's curves; unknown properties and missing targets are logged
    // once and skipped. Default values are read now.
    void Bind(Object& root, const std::vector<const AnimationClip*>& clips, const std::string& owner);
    // Writes clip `index` at clip time `t`. With writeDefaults, properties that other
    // bound clips animate and this one does not go back to their values at Bind time.
    void Sample(size_t index, float t, bool writeDefaults);
    bool Empty() const { return groups_.empty(); }
    void Clear();

private:
    struct Group {
        Ref<Tracked> target;
        const AnimPropertyInfo* prop = nullptr;
        Vec4 defaults{0};
        Vec4 lastSet{0};
        bool hasLast = false;
        unsigned mask = 0;  // channels any clip animates
    };
    struct Bound {
        size_t group;
        int channel;
        const AnimationCurve* curve;
    };
    std::vector<Group> groups_;
    std::vector<std::vector<Bound>> clips_;
};

// Fires the events of `clip` whose time lies in (from, to] (or [from, to] when
// `inclusive`), in time order, on the components of `root`. Stops early and returns
// false when `alive` says the caller is gone or stopped (an event may deactivate it).
bool FireClipEvents(const AnimationClip& clip, float from, float to, bool inclusive, Object& root,
                    const std::function<bool()>& alive);

// Clip time windows crossed when a playhead moves from `prev` to `now` (both
// unwrapped), per wrap mode; events fire in each window.
void ForEachClipWindow(const AnimationClip& clip, float prev, float now, bool fromStart,
                       const std::function<bool(float from, float to, bool inclusive)>& fn);

void RegisterClipLoader();

}  // namespace engine
