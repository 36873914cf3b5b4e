/*
 * Owns the single OpenAL device and context, a pool of reusable sources and the upload of clips
 * into buffers. Open must succeed before the other calls do anything; while closed they return
 * zero or leave at once. Render is driven by the frame's time: it mixes that much sound on a
 * loopback device, and on an output device it only pauses or resumes the mixing. Close raises no
 * generation, but the next Open does, which makes buffer ids cached in clips stale.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::audio_detail {

namespace {
constexpr int kRate = 44100;

// Plain globals, readable while static clips are freed at exit.
bool g_open = false;
// Raised by each successful Open, so the first device has generation 1 and a clip's initial 0
// never matches an open one.
uint32_t g_generation = 0;

// The pause and resume pointers stay null on a loopback device or without the extension, and
// Render then leaves the output device running. Sources move between free and used as they are
// released and acquired.
struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    double carry = 0;
    float peak = 0;
    std::vector<int16_t> scratch;
    std::vector<ALuint> free;
    std::vector<ALuint> used;  // acquired and not yet released
    // An output device is paused while nothing plays (ALC_SOFT_pause_device).
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
    bool paused = false;
};

// Whether any acquired source is playing: when none is, mixing gives only silence.
bool AnyPlaying(const Device& d) {
    for (ALuint s : d.used) {
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
    }
    return false;
}
Device& D() {
    static Device* d = new Device();  // never freed: the device lives until exit
    return *d;
}

bool OpenLoopback(Device& d) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::Error("OpenAL Soft has no loopback device (ALC_SOFT_loopback)");
        return false;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    d.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !d.render) return false;
    d.device = open(nullptr);
    if (!d.device) return false;
    // Stereo 16-bit has to agree with the scratch buffer that Render fills, which holds two
    // int16_t per frame.
    ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                      ALC_FREQUENCY, kRate, 0};
    d.context = alcCreateContext(d.device, attrs);
    if (!d.context) {
        alcCloseDevice(d.device);
        d.device = nullptr;
        return false;
    }
    d.loopback = true;
    return true;
}
}  // namespace

// Returns true if a device is already open, whichever kind was asked for. If no output device can
// be opened, it falls back to loopback, so sounds still advance with the frames.
bool Open(bool loopback) {
    Device& d = D();
    if (g_open) return true;
    // A loopback device needs no system audio back end; keep OpenAL Soft from loading
    // them (they load and unload libraries the sanitizers then trip over at exit).
    if (loopback) setenv("ALSOFT_DRIVERS", "null", 1);
    bool ok = false;
    if (!loopback) {
        d.device = alcOpenDevice(nullptr);
        if (d.device) {
            d.context = alcCreateContext(d.device, nullptr);
            ok = d.context != nullptr;
            if (!ok) {
                alcCloseDevice(d.device);
                d.device = nullptr;
            }
        }
        if (!ok) Log::Warning("no audio output device; sounds follow the frame clock silently");
    }
    if (!ok) ok = OpenLoopback(d);
    if (!ok) {
        Log::Error("cannot open an audio device");
        return false;
    }
    alcMakeContextCurrent(d.context);
    alDistanceModel(AL_NONE);  // 2D sound: no attenuation by distance
    if (!d.loopback && alcIsExtensionPresent(d.device, "ALC_SOFT_pause_device")) {
        d.pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(d.device, "alcDevicePauseSOFT"));
        d.resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(d.device, "alcDeviceResumeSOFT"));
    }
    ++g_generation;
    g_open = true;
    return true;
}

bool IsOpen() { return g_open; }
bool IsLoopback() { return g_open && D().loopback; }
uint32_t Generation() { return g_generation; }

void Close() {
    Device& d = D();
    if (!g_open) return;
    // Needs the context, so it comes before the teardown. Sources still in use are only forgotten
    // here and go with the context; a later ReleaseSource for one of them returns early because
    // g_open is false.
    if (!d.free.empty()) alDeleteSources(ALsizei(d.free.size()), d.free.data());
    d.free.clear();
    d.used.clear();
    if (d.paused && d.resume) d.resume(d.device);
    d.pause = nullptr;
    d.resume = nullptr;
    d.paused = false;
    g_open = false;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(d.context);
    alcCloseDevice(d.device);
    d.context = nullptr;
    d.device = nullptr;
    d.loopback = false;
}

void Render(double seconds) {
    Device& d = D();
    if (!g_open) return;
    if (!d.loopback) {
        // The output device's own thread mixes; it rests while nothing plays.
        if (!d.pause || !d.resume) return;
        bool playing = AnyPlaying(d);
        if (playing && d.paused) d.resume(d.device);
        else if (!playing && !d.paused) d.pause(d.device);
        // Remembering the state means the device is paused or resumed only when it changes.
        d.paused = !playing;
        return;
    }
    if (seconds <= 0) return;
    // The fraction of a sample frame is carried over so that the sound does not drift from the
    // clock: 0.016 s is 705.6 frames, so 705 are mixed and 0.6 kept, and the next 0.016 s gives
    // 706.2, so 706 are mixed.
    double want = seconds * kRate + d.carry;
    auto n = int64_t(std::floor(want));
    d.carry = want - double(n);
    // Nothing playing: the mix would be silence and would advance nothing.
    if (!AnyPlaying(d)) {
        // Without this LastPeak would go on reporting the last audible frame.
        d.peak = 0;
        return;
    }
    int peak = 0;
    while (n > 0) {
        // Mixing in pieces of at most 4096 frames keeps the scratch buffer small after a long
        // frame.
        int chunk = int(std::min<int64_t>(n, 4096));
        d.scratch.resize(size_t(chunk) * 2);
        d.render(d.device, d.scratch.data(), chunk);
        for (int16_t v : d.scratch) peak = std::max(peak, std::abs(int(v)));
        n -= chunk;
    }
    d.peak = float(peak) / 32767.0f;
}

// The peak is measured only while rendering to loopback, so an output device gives 0.
float LastPeak() { return IsLoopback() ? D().peak : 0.0f; }

void SetListenerGain(float g) {
    if (g_open) alListenerf(AL_GAIN, g);
}

// Returns the clip's buffer, uploading it on first use or after the device was reopened. 0 means
// there is nothing to attach: no device, a streamed or empty clip, or a failed upload.
unsigned BufferFor(const AudioClip& c) {
    if (!g_open || c.Streamed() || c.Frames() == 0) return 0;
    if (c.alBuffer && c.alGeneration == g_generation) return c.alBuffer;
    const auto& samples = c.Samples();  // a synthesized clip is mixed at its first play
    if (samples.empty()) return 0;
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, c.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), c.sampleRate);
    // The clip's cached id is left alone on failure, so the next call tries the upload again.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return 0;
    }
    c.alBuffer = b;
    c.alGeneration = g_generation;
    return b;
}

unsigned AcquireSource() {
    Device& d = D();
    if (!g_open) return 0;
    ALuint s = 0;
    if (!d.free.empty()) {
        s = d.free.back();
        d.free.pop_back();
    } else {
        // Clears any older error, so that the check below speaks only for alGenSources.
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) return 0;  // the device's limit: the voice goes silent
    }
    d.used.push_back(s);
    // A reused source still has its last user's settings, such as looping or pitch, so they are
    // set back to the defaults here.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcei(s, AL_LOOPING, AL_FALSE);
    alSourcef(s, AL_PITCH, 1);
    alSourcef(s, AL_GAIN, 1);
    return s;
}

// Each acquired source must be released once; a second release would list it in free twice and
// hand it to two users. It is stopped first because OpenAL refuses to change the buffer of a
// playing source, and detaching lets that buffer be deleted.
void ReleaseSource(unsigned s) {
    if (!g_open || !s) return;
    Device& d = D();
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    d.used.erase(std::remove(d.used.begin(), d.used.end(), s), d.used.end());
    d.free.push_back(s);
}

// An id from an earlier opening is ignored, since its buffer went with the old device.
void ReleaseBuffer(unsigned id, uint32_t generation) {
    if (g_open && id && generation == g_generation) alDeleteBuffers(1, &id);
}

}  // namespace engine::audio_detail
