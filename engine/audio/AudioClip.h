// AudioClip: decoded sound, loaded by resource path ("Audio/Click").
//
// Files under data/resources:
//   X.wav    RIFF WAVE, PCM 8/16/24/32-bit or 32-bit float, mono or stereo
//   X.ogg    Ogg Vorbis (libvorbisfile); long clips (over 20 s) are streamed while
//            they play instead of being decoded whole
//   X.synth  a sound synthesized at load from a small description (Synth.h)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class AudioClip : public Asset {
public:
    ~AudioClip() override;
    int channels = 1;        // 1 or 2
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // interleaved; empty for a streamed clip
    // Streamed clips keep their file and decode while playing.
    std::string streamFile;
    int64_t streamFrames = 0;

    bool Streamed() const { return !streamFile.empty(); }
    int64_t Frames() const { return Streamed() ? streamFrames : int64_t(samples.size()) / std::max(1, channels); }
    float Length() const { return float(double(Frames()) / double(std::max(1, sampleRate))); }

    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  const std::string& name = {});

    // Device side, owned by the audio module.
    mutable unsigned alBuffer = 0;
    mutable uint32_t alGeneration = 0;
};

// Decoders, exposed for tests and tools. Empty result (with the reason) on bad data.
std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, std::string& error);
std::shared_ptr<AudioClip> DecodeOggFile(const std::string& file, std::string& error, bool allowStreaming = true);
// Encodes a whole-sample clip as Ogg Vorbis (for tools that bake synthesized music).
bool WriteOggFile(const AudioClip& clip, const std::string& file, std::string& error, float quality = 0.4f);

}  // namespace engine
