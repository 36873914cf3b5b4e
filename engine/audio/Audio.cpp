/*
 * Connects the audio module to the engine: component types, asset loaders, the device, the
 * per-frame source update and the shutdown callback. Install does this once per process, and later
 * calls return at once whatever their options. Clips are loaded by file extension into an
 * AudioClip.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Systems.h"

namespace engine {

void RegisterMixerLoader();

namespace {

// Any extension other than .ogg and .synth is decoded as WAV. Decoders report failure as a null
// clip with a reason, which becomes an exception naming the file. An unreadable .wav yields no
// bytes and so fails the header check.
std::shared_ptr<Asset> LoadClip(const std::string& file, const std::string&, int) {
    std::string ext = std::filesystem::path(file).extension().string();
    std::string err;
    std::shared_ptr<AudioClip> c;
    if (ext == ".ogg") {
        c = DecodeOggFile(file, err);
    } else if (ext == ".synth") {
        std::ifstream in(file);
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) err = "not valid JSON";
        else c = Synth::RenderOnNeed(j, err);  // mixed at its first play
    } else {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.size() > (512u << 20)) err = "file too large";
        else c = DecodeWav(bytes, err);
    }
    if (!c) throw std::runtime_error(file + ": " + err);
    return c;
}

}  // namespace

namespace Audio {

void Install(const Options& o) {
    static bool done = false;
    if (done) return;
    done = true;
    {
        auto scope = Types().Owner(kOwnerEngine);
        Types().Add<AudioSource>("AudioSource");
        Types().Add<AudioListener>("AudioListener");
    }
    Assets::RegisterLoader(typeid(AudioClip), {"resources", {".wav", ".ogg", ".synth"}, LoadClip});
    RegisterMixerLoader();
    // Both this exit handler and the shutdown callback may run, since Close does nothing when the
    // device is not open.
    if (o.enabled && audio_detail::Open(o.headless)) std::atexit([] { audio_detail::Close(); });
    Systems::Add(Stage::EndOfFrame, 0, "audio", [] { AudioSource::UpdateAll(Time::UnscaledDeltaTime()); });
    Systems::AddShutdown("audio", [] { audio_detail::Close(); });
}

bool HasDevice() { return audio_detail::IsOpen(); }
float OutputPeak() { return audio_detail::LastPeak(); }

}  // namespace Audio
}  // namespace engine
