// Front door of the audio module: sources, clips, mixer groups and snapshots, and the
// global listener, on OpenAL Soft.
//
// Headless runs (and any run without an output device) play into an OpenAL Soft
// loopback device that renders exactly the frame's delta of samples after every frame
// (frame step 15), so that playback positions, ends and loops follow the frame clock.
// The listener volume and pause are engine-wide settings (Settings().listenerVolume,
// listenerPaused): 0 silences every source; pause holds every source, and plays
// started while paused wait for the unpause.
//
// Asset files under data/resources: .wav, .ogg and .synth clips (AudioClip.h,
// Synth.h); .mixer mixers (AudioMixer.h).
//
//   auto clip = Assets::Load<AudioClip>("Audio/Pop");
//   obj->GetComponent<AudioSource>()->PlayOneShot(clip, 0.5f);
//   AudioListenerSettings::SetVolume(0);
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"

namespace engine {

namespace Audio {
struct Options {
    bool headless = true;  // loopback device
    bool enabled = true;   // false: no device; sources keep time on a virtual clock
};
void Install(const Options& options);
bool HasDevice();
// Headless: the loudest output sample of the last frame (0..1), for checks that
// something is (or is not) heard.
float OutputPeak();
}  // namespace Audio

namespace AudioListenerSettings {
inline float Volume() { return Settings().listenerVolume; }
inline void SetVolume(float v) { Settings().listenerVolume = Clamp01(v); }
inline bool Paused() { return Settings().listenerPaused; }
inline void SetPaused(bool p) { Settings().listenerPaused = p; }
}  // namespace AudioListenerSettings

}  // namespace engine
