// AudioClip: decoded sound, loaded by resource path ("Audio/Click").
//
// Files under data/resources:
//   X.wav    RIFF WAVE, PCM 8/16/24/32-bit or 32-bit float, mono or stereo
//   X.ogg    Ogg Vorbis (libvorbisfile); long clips (over 20 s) are streamed while
//            they play instead of being decoded whole
//   X.synth  a sound synthesized from a small description (Synth.h): checked and its
//            length known at load, its samples mixed at its first play (a long one
//            piece by piece as it plays, when its gain is known before mixing)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

// Reads a clip's samples a piece at a time while it plays (a long synthesized clip).
class ClipReader {
public:
    virtual ~ClipReader() = default;
    // Up to `frames` frames (interleaved) from the reading position; fewer only at the end.
    virtual int64_t Read(int16_t* out, int64_t frames) = 0;
    virtual void Seek(int64_t frame) = 0;
};

class AudioClip : public Asset {
public:
    ~AudioClip() override;
    int channels = 1;        // 1 or 2
    int sampleRate = 44100;
    // Streamed clips keep their file and decode while playing.
    std::string streamFile;
    int64_t streamFrames = 0;

    bool Streamed() const { return !streamFile.empty(); }
    int64_t Frames() const {
        if (Streamed()) return streamFrames;
        if (onNeed_) return onNeedFrames_;
        return int64_t(samples_.size()) / std::max(1, channels);
    }
    float Length() const { return float(double(Frames()) / double(std::max(1, sampleRate))); }

    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  const std::string& name = {});
    // A clip of `frames` frames whose samples `make` gives when they are first needed
    // (Samples(), a play); its length is known before.
    // With `reader`, a source plays it from readers it opens (mixing as it plays) instead of
    // making all its samples at its first play.
    static std::shared_ptr<AudioClip> OnNeed(int64_t frames, int channels, int sampleRate,
                                             std::function<std::vector<int16_t>()> make,
                                             std::function<std::unique_ptr<ClipReader>()> reader = {});
    bool ReadWhilePlaying() const { return bool(openReader_); }
    std::unique_ptr<ClipReader> OpenReader() const { return openReader_ ? openReader_() : nullptr; }
    // The samples, interleaved; empty for a streamed clip. Made now if they were left for
    // later (safe from any thread: the first caller makes them, the others wait for them).
    const std::vector<int16_t>& Samples() const;
    bool SamplesMade() const;

    // Device side, owned by the audio module.
    mutable unsigned alBuffer = 0;
    mutable uint32_t alGeneration = 0;

private:
    friend std::shared_ptr<AudioClip> DecodeOggFile(const std::string&, std::string&, bool);
    mutable std::vector<int16_t> samples_;
    // A clip made on need keeps its length from the start (neither changes after creation)
    // and what makes its samples, cleared under makeLock_ once they are made.
    bool onNeed_ = false;
    int64_t onNeedFrames_ = 0;
    mutable std::mutex makeLock_;
    mutable std::function<std::vector<int16_t>()> make_;
    std::function<std::unique_ptr<ClipReader>()> openReader_;  // set at creation only
};

// Decoders, exposed for tests and tools. Empty result (with the reason) on bad data.
std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, std::string& error);
std::shared_ptr<AudioClip> DecodeOggFile(const std::string& file, std::string& error, bool allowStreaming = true);
// Encodes a whole-sample clip as Ogg Vorbis (for tools that bake synthesized music).
bool WriteOggFile(const AudioClip& clip, const std::string& file, std::string& error, float quality = 0.4f);

}  // namespace engine
