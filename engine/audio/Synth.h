// Sound synthesis from small descriptions in data (.synth files), so that the games'
// clicks, pops, hits, jingles and short music loops need no recorded audio.
//
//   {"sampleRate": 44100,          default 44100
//    "volume": 0.8,                overall gain (the mix is scaled down if it would clip)
//    "length": 2.0,                seconds; default: until the last sound ends
//    "tones": [                    single sounds
//      {"wave": "sine",            sine | square | triangle | saw | noise
//       "freq": 880,               Hz, or a note name "A5"; noise ignores it
//       "to": 440,                 glide to this pitch over the tone (optional)
//       "start": 0, "duration": 0.08,   seconds
//       "volume": 1,
//       "attack": 0.002, "release": 0.03,  linear fade in and out (seconds)
//       "decay": 0.05,             optional exponential fall (time constant, seconds)
//       "lowpass": 2000,           optional one-pole low-pass cutoff in Hz
//       "vibrato": [6, 0.3]}],     optional rate (Hz) and depth (semitones)
//    "melody": [                   note sequences on a beat
//      {"wave": "square", "tempo": 120, "start": 0, "volume": 0.4,
//       "attack": 0.005, "release": 0.05, "decay": 0.3,
//       "notes": "C5:8 E5:8 G5:4 R:4 C5+E5+G5:2"}]}
//        a note is NAME[+NAME...]:N, lasting 4/N beats (":4" a beat, ":8" half a beat,
//        ":4." one and a half beats); "R" is a rest.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"

namespace engine::Synth {

// The clip, or none with `error` set.
std::shared_ptr<AudioClip> Render(const nlohmann::json& description, std::string& error);
// The same clip, checked now (the same errors) with its length known, its samples
// mixed when they are first needed (the first play); they are the ones Render gives.
std::shared_ptr<AudioClip> RenderOnNeed(const nlohmann::json& description, std::string& error);
// Frequency of a note name ("A4" = 440 Hz, "C#5", "Bb3"); 0 when it is not one.
double NoteFrequency(const std::string& name);

}  // namespace engine::Synth
