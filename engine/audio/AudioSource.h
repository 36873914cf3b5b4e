// AudioSource: plays clips on a scene object. Every play is recorded as a `sound`
// event in the run's report.
//
//  - Play() restarts the clip from the start; Stop(), Pause(), UnPause().
//  - PlayOneShot(clip, scale) overlaps what plays, at volume x scale and the source's
//    pitch (a later pitch change applies to it too).
//  - volume is clamped to 0..1; mute keeps the source playing silently.
//  - pitch 0 freezes playback (OpenAL cannot: it is emulated by pausing): while frozen
//    the source reads back pitch 0, IsPlaying() true and a fixed time; a pitch above 0
//    resumes it unless code paused it. Negative pitches count as 0.
//  - Time() is the play position in seconds; a looping clip wraps back near 0; a clip
//    that ended by itself reads its full length with IsPlaying() false.
//  - Sources stop when their object becomes inactive; with playOnAwake they play on
//    every enable (creation, activation, pooling).
//  - The global listener (Settings().listenerVolume, listenerPaused) scales and pauses
//    every source; plays started while it is paused wait for the unpause.
//
//   auto src = obj->AddComponent<AudioSource>();
//   src->clip = Assets::Load<AudioClip>("Audio/Hit");
//   src->PlayOneShot(src->clip, 0.5f);
//   AudioSource::PlayClipAtPoint(clip, Camera::Main()->transform().Position());
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Core.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    static void Describe(TypeBuilder<AudioSource>& t);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // A temporary object ("One shot audio") that plays the clip once and goes.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position, float volume = 1);

    bool IsPlaying() const;
    float Time() const;
    void SetTime(float seconds);
    float Volume() const { return Clamp01(volume); }
    void SetVolume(float v) { volume = Clamp01(v); }
    float Pitch() const { return pitch < 0 ? 0 : pitch; }
    void SetPitch(float p) { pitch = p < 0 ? 0 : p; }
    void SetMute(bool m) { mute = m; }
    void SetLoop(bool l) { loop = l; }
    float ClipLength() const { return clip ? clip->Length() : 0; }
    std::string ClipName() const { return clip ? clip->name : std::string(); }

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    void EngineDumpState(json& fields) const override;

    // Frame step 15: the listener, gains, pitches and streams, then the frame's samples.
    static void UpdateAll(double frameSeconds);

    struct Voice;

private:
    void StartVoice(Voice& v, bool fromStart);
    void ApplyRunState();
    void UpdateFrozen();
    void Refresh();
    void Poll(double dt);
    bool Running() const;
    void RecordPlay(const AudioClip& c) const;
    float Gain(float scale) const;

    std::unique_ptr<Voice> main_;
    std::vector<std::unique_ptr<Voice>> oneShots_;
    bool playing_ = false;     // playing or frozen (Play called, not stopped, not ended)
    bool userPaused_ = false;
    bool ended_ = false;       // the clip reached its end by itself
    bool frozen_ = false;      // pitch 0
    bool listenerHeld_ = false;
    float frozenTime_ = 0;
    bool autoDestroy_ = false;
};

// The scene's listener: a marker for scene data (the listener itself is global).
class AudioListener : public Component {};

}  // namespace engine
