// Clip animation without a state machine: a list of clips played by name.
//
//   animation->Play("WhiteBackground");
//   animation->Play();                   // the default clip
//   if (!animation->IsPlaying()) ...
//
// Scene data: {"type": "Animation", "fields": {"clip": "Intro/PlayerFall",
//   "clips": ["Intro/Star", "Intro/WhiteBackground"], "playAutomatically": true}}
// A clip is named by the last part of its resource path. With playAutomatically the
// default clip plays from its start each time the component is enabled (activation
// included). A clip of wrap mode "once" stops at its end (its last pose stays); loop
// and pingPong play until stopped; clampForever holds its end and counts as playing.
// Playing advances in frame step 9, in scaled time (or real time with `unscaled`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class Animation : public Component {
public:
    std::shared_ptr<AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;  // the others that Play(name) finds
    bool playAutomatically = true;
    bool unscaled = false;

    static void Describe(TypeBuilder<Animation>& t);

    // False (with a warning) when no clip has that name.
    bool Play(const std::string& name);
    bool Play();
    void PlayDefault() { Play(); }
    void PlayNamed(const std::string& name) { Play(name); }
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const;
    // The clip playing (or last played), or null.
    const AnimationClip* Current() const;
    float PlayTime() const { return time_; }

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(json& fields) const override;
    void Step(float dt);  // frame step 9

private:
    std::vector<const AnimationClip*> All() const;
    void Bind();
    size_t current_ = SIZE_MAX;
    float time_ = 0;
    bool playing_ = false;
    bool fromStart_ = false;
    bool bound_ = false;
    AnimBindings bindings_;
};

namespace Animations {
void StepAll();
}

}  // namespace engine
