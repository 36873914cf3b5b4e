// Animator state machines: states that play clips, parameters (trigger, bool, int,
// float) and transitions with conditions and exit times. One layer (layer 0).
//
//   animator->SetTrigger("FadeOut");
//   animator->SetBool("show", false);
//   animator->Play("hit");                       // from normalised time 0, every call
//   float wait = animator->GetCurrentAnimatorStateInfo(0).length;
//
// Controllers are assets, data/resources/<path>.controller (JSON):
//
//   {"parameters": [{"name": "show", "type": "bool", "default": false},
//                   {"name": "FadeOut", "type": "trigger"},
//                   {"name": "level", "type": "int"}, {"name": "speed", "type": "float", "default": 1}],
//    "states": [{"name": "Idle", "clip": "Rings/Idle"},
//               {"name": "FadeOut", "clip": "Rings/FadeOut", "speed": 1, "loop": false},
//               {"name": "Empty"}],
//    "defaultState": "Idle",              // default: the first state
//    "writeDefaults": true,               // default true (below)
//    "transitions": [
//      {"from": "Idle", "to": "FadeOut", "conditions": [{"parameter": "FadeOut"}]},
//      {"from": "*", "to": "Fill", "conditions": [{"parameter": "Fill"}], "canTransitionToSelf": true},
//      {"from": "Shown", "to": "Hidden", "conditions": [{"parameter": "show", "is": false}]},
//      {"from": "Hit", "to": "Idle", "exitTime": 1.0},
//      {"from": "A", "to": "B", "conditions": [{"parameter": "level", "greater": 2}], "offset": 0}]}
//
// Conditions: a trigger is set; a bool "is" true (default) or false; an int or float
// "greater", "less", "equals" or "notEquals" a value. A transition from "*" (any state)
// is tried first. An exit time (normalised) must be reached as well as the conditions;
// a transition without conditions needs one. Taking a transition consumes its triggers;
// triggers stay set until a transition consumes them or ResetTrigger. Transitions are
// immediate (no cross-fade); at most one is taken before and one after each step.
//
// A state's clip loops when the clip's wrap mode is loop or pingPong (or "loop" says so).
// With writeDefaults, properties that some state animates and the current one does not
// hold the values they had when the animator first started.
//
// The animator starts in its default state with default parameters each time it is
// enabled (activation included); it advances in frame step 9, in scaled time or, with
// updateMode UnscaledTime, in real time. Animation events run in that step.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

enum class AnimatorParamType { Float, Int, Bool, Trigger };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class AnimatorController : public Asset {
public:
    struct Parameter {
        std::string name;
        AnimatorParamType type = AnimatorParamType::Bool;
        float defaultValue = 0;
    };
    struct State {
        std::string name;
        std::string clipPath;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
        int loop = -1;  // -1: as the clip says
        bool Looping() const { return loop >= 0 ? loop == 1 : (clip && clip->Looping()); }
        float Length() const { return clip ? clip->length : 0.0f; }
    };
    enum class Test { Set, IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
    struct Condition {
        std::string parameter;
        Test test = Test::Set;
        float value = 0;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        float offset = 0;
        bool canTransitionToSelf = true;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;
    bool writeDefaults = true;

    int FindState(const std::string& name) const;
    const Parameter* FindParameter(const std::string& name) const;
    // Parses a controller; clips are loaded through the resource store. False with a
    // message on bad input.
    static bool FromJson(const json& j, AnimatorController& out, std::string& error, int owner);
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds of one play of the state
    float normalizedTime = 0;  // plays so far (1 = once through; grows on while looping)
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;  // 0 halts; setting it back resumes where it was
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static void Describe(TypeBuilder<Animator>& t);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Plays a state on layer 0 from normalised time `normalizedTime`, now (the state
    // info reads the new state at once), replaying it when it is already current.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    void PlayState(const std::string& state) { Play(state); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(const std::string& name) const { return controller && controller->FindState(name) >= 0; }
    // True once the animator has a controller and runs (enabled on an active object).
    bool IsInitialized() const { return initialized_ && IsActiveAndEnabled(); }
    float Speed() const { return speed; }
    void SetSpeed(float s) { speed = std::max(0.0f, s); }
    void SetController(std::shared_ptr<AnimatorController> c);

    // ---- engine side ----
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(json& fields) const override;
    void Step(float dt);  // frame step 9
    float StateTime() const { return time_; }

private:
    void Initialize();
    void Enter(int state, float normalizedTime);
    bool TryTransition(float prevNorm, float norm, bool afterStep);
    bool Holds(const AnimatorController::Transition& t) const;
    float Normalized(float time) const;
    float* Param(const std::string& name, AnimatorParamType type, bool warn);
    const float* Param(const std::string& name) const;

    bool initialized_ = false;
    int state_ = -1;
    float time_ = 0;     // seconds into the current state (unwrapped)
    bool entered_ = false;  // the state began and its first step has not run
    std::map<std::string, float> params_;
    AnimBindings bindings_;
    std::vector<size_t> stateClip_;  // state -> clip index in the bindings
    bool defaultsBound_ = false;
};

namespace Animators {
void Install();  // loaders, properties, types, frame step 9
void StepAll();
}  // namespace Animators

}  // namespace engine
