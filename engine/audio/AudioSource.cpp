/*
 * Plays clips through OpenAL sources, with one Voice for the main clip and one for each
 * overlapping one-shot. Enabled components sit in a registry that UpdateAll walks twice a frame:
 * Refresh pushes gain, pitch and pause state to the device and tops up streams, then the device
 * renders, then Poll looks for sounds that have ended. A voice without a device source is moved
 * along by Poll instead. User pause, zero pitch and the listener's pause meet in Running(), and
 * ApplyRunState brings the device in line with it.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Events.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::vector<Ref<AudioSource>>& Registry() {
    static std::vector<Ref<AudioSource>> r;
    return r;
}
// At pitch 1 a full queue of 44.1 kHz audio lasts about 0.75 s, which is how long a frame may
// stall before the sound breaks off.
constexpr int kStreamBuffers = 3;
constexpr int kStreamFrames = 11025;  // a quarter second at 44.1 kHz
}  // namespace

// One playing sound: the source's clip or a one-shot. Without a device source (none
// open, or the device's limit reached) it keeps time on a virtual clock.
struct AudioSource::Voice {
    // 0 marks a virtual voice, for which vtime and vdone stand in for the device's position and
    // state.
    unsigned src = 0;
    std::shared_ptr<AudioClip> clip;
    float scale = 1;
    bool loop = false;
    double vtime = 0;
    bool vdone = false;
    // streaming: an Ogg file, or a clip mixed as it plays
    OggVorbis_File* vf = nullptr;
    std::unique_ptr<ClipReader> reader;
    ALuint buffers[kStreamBuffers] = {};
    int64_t queuedFrames[kStreamBuffers] = {};
    // The buffers form a ring: head is the oldest queued slot, and the next free one is (head +
    // queued) % kStreamBuffers.
    int head = 0, queued = 0;
    int64_t playedFrames = 0;  // frames of buffers already played through
    // Nothing is left to decode, though buffers already queued may still be playing.
    bool eof = false;

    ~Voice() { Release(); }
    // The source goes before the buffers, because OpenAL refuses to delete buffers still attached
    // to one. Handles are zeroed on the way, so a second call, such as the destructor after Stop,
    // does nothing more.
    void Release() {
        if (src) audio_detail::ReleaseSource(src);
        src = 0;
        if (vf) {
            ov_clear(vf);
            delete vf;
            vf = nullptr;
        }
        reader.reset();
        // The buffers are generated together, so the first one speaks for the set. Once the device
        // is closed no OpenAL call may be made for them.
        if (buffers[0] && audio_detail::IsOpen()) alDeleteBuffers(kStreamBuffers, buffers);
        std::fill(std::begin(buffers), std::end(buffers), 0u);
        queued = head = 0;
    }
    bool Streaming() const { return vf || reader; }
    // A virtual voice reads as playing until it is done, even while paused.
    ALint State() const {
        if (!src) return vdone ? AL_STOPPED : AL_PLAYING;
        ALint s = AL_STOPPED;
        alGetSourcei(src, AL_SOURCE_STATE, &s);
        return s;
    }
    double Seconds() const {
        if (!src) return vtime;
        if (Streaming()) {
            ALint off = 0;
            alGetSourcei(src, AL_SAMPLE_OFFSET, &off);
            // The device counts its offset from the start of the queue, so the frames already
            // unqueued are added, and the modulo folds in the loops. For an 88200-frame clip at
            // 44.1 kHz, 88200 played frames plus an offset of 11025 give 0.25 s. The minimum of 1
            // avoids a division by zero.
            int64_t total = std::max<int64_t>(1, clip->Frames());
            return double((playedFrames + off) % total) / clip->sampleRate;
        }
        ALfloat s = 0;
        alGetSourcef(src, AL_SEC_OFFSET, &s);
        return s;
    }
    // Decodes one buffer's worth; false at the end of the data.
    bool Decode(ALuint buf, int64_t& frames) {
        std::vector<int16_t> pcm(size_t(kStreamFrames) * size_t(clip->channels));
        if (reader) {
            frames = 0;
            while (frames < kStreamFrames) {
                int64_t n = reader->Read(pcm.data() + size_t(frames) * size_t(clip->channels), kStreamFrames - frames);
                if (n <= 0) {
                    // A looping clip rewinds and goes on filling the same buffer, so the seam has
                    // no gap. The test for an empty clip keeps this loop from spinning forever.
                    if (!loop || clip->Frames() == 0) break;
                    reader->Seek(0);
                    continue;
                }
                frames += n;
            }
            // A short last buffer still counts as data; the end is reported by the next call,
            // which decodes nothing.
            if (frames == 0) return false;
            alBufferData(buf, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                         ALsizei(size_t(frames) * size_t(clip->channels) * 2), clip->sampleRate);
            return true;
        }
        size_t bytes = 0, want = pcm.size() * 2;
        int section = 0;
        while (bytes < want) {
            // Asks for little-endian signed 16-bit samples. One call may return less than
            // requested, hence the loop up to want, which is 44100 bytes for stereo (11025 frames
            // x 2 channels x 2 bytes).
            long n = ov_read(vf, reinterpret_cast<char*>(pcm.data()) + bytes, int(want - bytes), 0, 2, 1, &section);
            // A hole is a gap in the data, after which decoding can go on.
            if (n == OV_HOLE) continue;
            if (n <= 0) {
                if (n == 0 && loop && ov_pcm_seek(vf, 0) == 0) continue;
                break;
            }
            bytes += size_t(n);
        }
        frames = int64_t(bytes / 2 / size_t(clip->channels));
        if (frames == 0) return false;
        alBufferData(buf, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(), ALsizei(bytes),
                     clip->sampleRate);
        return true;
    }
    void Refill() {
        if (!Streaming() || !src) return;
        ALint processed = 0;
        alGetSourcei(src, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0 && queued > 0) {
            ALuint b = buffers[head];
            // OpenAL gives buffers back in the order they were queued, so the one at head is the
            // right one. Its frames move to playedFrames before the slot is reused, which keeps
            // Seconds() continuous.
            alSourceUnqueueBuffers(src, 1, &b);
            playedFrames += queuedFrames[head];
            head = (head + 1) % kStreamBuffers;
            --queued;
        }
        while (!eof && queued < kStreamBuffers) {
            // With head 2 and two buffers queued, the free slot is (2 + 2) % 3 = 1.
            int slot = (head + queued) % kStreamBuffers;
            int64_t frames = 0;
            if (!Decode(buffers[slot], frames)) {
                eof = true;
                break;
            }
            queuedFrames[slot] = frames;
            alSourceQueueBuffers(src, 1, &buffers[slot]);
            ++queued;
        }
    }
    // Starts the stream at `seconds`.
    bool OpenStream(double seconds) {
        // SetTime reopens a stream that is already open, so the old decoder is closed first.
        if (vf) {
            ov_clear(vf);
            delete vf;
            vf = nullptr;
        }
        if (clip->ReadWhilePlaying()) {
            reader = clip->OpenReader();
            if (!reader) return false;
        } else {
            vf = new OggVorbis_File;
            if (ov_fopen(clip->streamFile.c_str(), vf) != 0) {
                delete vf;
                vf = nullptr;
                return false;
            }
        }
        if (!buffers[0]) alGenBuffers(kStreamBuffers, buffers);
        // The source must be stopped before its queue can be detached; after that the buffers are
        // free to be filled again.
        alSourceStop(src);
        alSourcei(src, AL_BUFFER, 0);
        queued = head = 0;
        eof = false;
        int64_t frame = int64_t(seconds * clip->sampleRate);
        if (frame > 0) {
            if (vf) ov_pcm_seek(vf, frame);
            else reader->Seek(frame);
        }
        // Counting from the seek position keeps Seconds() relative to the start of the clip. At
        // 44.1 kHz, 1.5 s gives 66150.
        playedFrames = frame;
        // Fills the queue but does not start the source, which is left to the caller.
        Refill();
        return true;
    }
};

// Defined here because the unique_ptr members need the complete Voice type, which the header just
// declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}

// Multiplies the clamped volume, the voice's scale and the group's gain: 0.8 x 0.5 x 0.4 gives
// 0.16. Mute silences the voice without stopping it, so its time runs on.
float AudioSource::Gain(float scale) const {
    if (mute) return 0;
    float g = Volume() * scale;
    if (outputAudioMixerGroup) g *= outputAudioMixerGroup->Gain();
    return std::max(0.0f, g);
}

bool AudioSource::Running() const { return !userPaused_ && !frozen_ && !listenerHeld_; }

void AudioSource::RecordPlay(const AudioClip& c) const {
    RecordEvent("sound", {{"clip", c.name}, {"source", PathOf(&object())}});
}

// Readies a voice at its beginning without starting it; ApplyRunState does that, so a held source
// stays silent. With no free source, a stream that won't open or no buffer, the voice is left
// virtual and still keeps time.
void AudioSource::StartVoice(Voice& v, bool fromStart) {
    (void)fromStart;
    v.vtime = 0;
    v.vdone = false;
    if (!v.src) v.src = audio_detail::AcquireSource();
    if (!v.src) return;  // virtual
    alSourceStop(v.src);
    alSourcei(v.src, AL_BUFFER, 0);
    // OpenAL takes no pitch of 0, so a tiny one stands in while the frozen state keeps the source
    // paused.
    alSourcef(v.src, AL_PITCH, std::max(Pitch(), 1e-4f));
    alSourcef(v.src, AL_GAIN, Gain(v.scale));
    if (v.clip->Streamed() || v.clip->ReadWhilePlaying()) {
        // Device looping would repeat the queued buffers instead of handing them back; Decode does
        // the wrapping for streams.
        alSourcei(v.src, AL_LOOPING, AL_FALSE);
        if (!v.OpenStream(0)) {
            audio_detail::ReleaseSource(v.src);
            v.src = 0;
        }
        return;
    }
    unsigned buf = audio_detail::BufferFor(*v.clip);
    if (!buf) {
        audio_detail::ReleaseSource(v.src);
        v.src = 0;
        return;
    }
    alSourcei(v.src, AL_BUFFER, ALint(buf));
    alSourcei(v.src, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    alSourcef(v.src, AL_SEC_OFFSET, 0);
}

// Starts or pauses device voices to match Running(). The state is checked first because
// alSourcePlay on a source that is already playing would restart it. Virtual voices need nothing
// here, as Poll holds them while not running.
void AudioSource::ApplyRunState() {
    bool run = Running();
    auto apply = [&](Voice& v) {
        if (!v.src) return;
        ALint s = v.State();
        if (run && s != AL_PLAYING && !(s == AL_STOPPED && v.vdone)) alSourcePlay(v.src);
        else if (!run && s == AL_PLAYING) alSourcePause(v.src);
    };
    if (main_ && playing_) apply(*main_);
    for (auto& v : oneShots_) apply(*v);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled() || BeingDestroyed()) return;
    RecordPlay(*clip);
    if (!main_) main_ = std::make_unique<Voice>();
    main_->clip = clip;
    main_->loop = loop;
    main_->scale = 1;
    // These flags are set before ApplyRunState, which passes over the main voice unless playing_
    // is set and reads the rest through Running().
    playing_ = true;
    ended_ = false;
    userPaused_ = false;
    frozen_ = Pitch() <= 0;
    frozenTime_ = 0;  // a frozen start holds at the beginning
    listenerHeld_ = Settings().listenerPaused;
    StartVoice(*main_, true);
    ApplyRunState();
}

void AudioSource::Stop() {
    // Clearing ended_ as well makes Time() read 0 after a stop, not the clip's length.
    playing_ = ended_ = userPaused_ = false;
    if (main_) main_->Release();
    oneShots_.clear();
}

// Holds the one-shots along with the main clip. A one-shot begun while paused waits for UnPause,
// while Play lifts the pause itself.
void AudioSource::Pause() {
    userPaused_ = true;
    ApplyRunState();
}

void AudioSource::UnPause() {
    userPaused_ = false;
    ApplyRunState();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float scale) {
    if (!c || !IsActiveAndEnabled() || BeingDestroyed()) return;
    RecordPlay(*c);
    auto v = std::make_unique<Voice>();
    v->clip = c;
    v->scale = std::max(0.0f, scale);
    v->loop = false;
    listenerHeld_ = Settings().listenerPaused;
    // The pitch may have changed since the last frame, so the frozen state is brought up to date
    // before the voice can start.
    UpdateFrozen();
    StartVoice(*v, true);
    // Must be in the list before ApplyRunState, which starts the voices it finds there.
    oneShots_.push_back(std::move(v));
    ApplyRunState();
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& c, const Vec3& position, float vol) {
    if (!c) return;
    Ref<Object> o = Object::Create("One shot audio");
    o->transform().SetPosition(position);
    auto s = o->AddComponent<AudioSource>();
    s->clip = c;
    // Off so that enabling the object cannot play the clip a second time.
    s->playOnAwake = false;
    s->SetVolume(vol);
    s->Play();
    // Gone once the sound has played (see Poll), or when its scene goes.
    s->autoDestroy_ = true;
}

// Reports a user pause as not playing, while a source held by zero pitch or by the listener still
// counts as playing.
bool AudioSource::IsPlaying() const {
    if (userPaused_) return false;
    if (playing_) return true;
    for (auto& v : oneShots_)
        if (v->src ? v->State() != AL_STOPPED : !v->vdone) return true;
    return false;
}

void AudioSource::UpdateFrozen() {
    bool want = Pitch() <= 0;
    // The position is taken just at the change to frozen, so a time set by SetTime during the
    // freeze is not overwritten.
    if (want && !frozen_) frozenTime_ = main_ && playing_ ? float(main_->Seconds()) : 0;
    frozen_ = want;
}

float AudioSource::Time() const {
    if (ended_) return ClipLength();
    if (!playing_ || !main_) return 0;
    if (frozen_) return frozenTime_;
    return float(main_->Seconds());
}

void AudioSource::SetTime(float seconds) {
    if (!main_ || !main_->clip) return;
    float len = main_->clip->Length();
    // Stays just short of the end so the offset falls inside the clip: 5 s on a 3 s clip becomes
    // 2.9999.
    seconds = Clamp(seconds, 0.0f, std::max(0.0f, len - 1e-4f));
    ended_ = false;
    if (frozen_) frozenTime_ = seconds;
    Voice& v = *main_;
    v.vtime = seconds;
    v.loop = loop;
    if (!v.src) return;
    if (v.Streaming()) {
        // Reopening the stream stops the source, so it is started again if it should be running. A
        // clip held whole in one buffer can simply move its offset.
        bool run = Running() && playing_;
        v.OpenStream(seconds);
        if (run) alSourcePlay(v.src);
    } else {
        alSourcef(v.src, AL_SEC_OFFSET, seconds);
    }
}

void AudioSource::EngineEnable() {
    Registry().push_back(Ref<AudioSource>(this));
    if (playOnAwake && clip) Play();
}

void AudioSource::EngineDisable() {
    Stop();
    Ref<AudioSource> self(this);
    auto& r = Registry();
    // Drops references that have gone empty along with this one.
    r.erase(std::remove_if(r.begin(), r.end(), [&](auto& x) { return !x || x == self; }), r.end());
}

void AudioSource::EngineDestroy() { Stop(); }

// The fields are public and may be written directly, so gain, pitch and looping are applied again
// each frame instead of relying on the setters.
void AudioSource::Refresh() {
    listenerHeld_ = Settings().listenerPaused;
    UpdateFrozen();
    const float p = std::max(Pitch(), 1e-4f);
    if (main_ && main_->src) {
        main_->loop = loop;
        alSourcef(main_->src, AL_GAIN, Gain(1));
        alSourcef(main_->src, AL_PITCH, p);
        if (!main_->Streaming()) alSourcei(main_->src, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    for (auto& v : oneShots_)
        if (v->src) {
            alSourcef(v->src, AL_GAIN, Gain(v->scale));
            alSourcef(v->src, AL_PITCH, p);
        }
    ApplyRunState();
    auto refill = [&](Voice& v) {
        if (!v.Streaming()) return;
        v.Refill();
        // A long hitch can drain the queue: carry on rather than read it as the end.
        if (Running() && !v.eof && v.State() == AL_STOPPED) alSourcePlay(v.src);
    };
    if (main_ && playing_) refill(*main_);
    for (auto& v : oneShots_) refill(*v);
}

void AudioSource::Poll(double dt) {
    const bool run = Running();
    auto advanceVirtual = [&](Voice& v) {
        if (v.src || v.vdone || !run) return;
        // Virtual time runs at the pitch, as the device would. A looping 2 s clip that reaches 2.1
        // s wraps to 0.1 s.
        v.vtime += dt * Pitch();
        double len = v.clip->Length();
        if (v.vtime >= len) {
            if (v.loop && len > 0) v.vtime = std::fmod(v.vtime, len);
            else v.vdone = true;
        }
    };
    if (main_ && playing_) {
        Voice& v = *main_;
        advanceVirtual(v);
        // A stopped device source means the end just while the source should be running, and for a
        // stream just once all its data has been decoded.
        bool done = v.src ? (run && v.State() == AL_STOPPED && (!v.Streaming() || v.eof)) : v.vdone;
        if (done) {
            playing_ = false;
            // Marks a natural end, after which Time() reads the full length; the release hands the
            // device source back.
            ended_ = true;
            v.Release();
        }
    }
    for (auto& v : oneShots_) advanceVirtual(*v);
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](auto& v) { return v->src ? (run && v->State() == AL_STOPPED) : v->vdone; }),
                    oneShots_.end());
    if (autoDestroy_ && !playing_ && oneShots_.empty()) Destroy(Ref<Object>(&object()));
}

void AudioSource::UpdateAll(double dt) {
    // Mixers go first so that the gains read in Refresh are this frame's.
    AudioMixer::UpdateAll(float(dt));
    audio_detail::SetListenerGain(Clamp01(Settings().listenerVolume));
    // Works on a copy, because a callback may disable a source and so erase it from the registry;
    // each reference is checked again before use for the same reason.
    auto sources = Registry();
    for (auto& s : sources)
        if (AudioSource* p = s.Get()) Guarded(p, "audio", [p] { p->Refresh(); });
    // Rendering sits between the passes, so Poll sees the device state after this frame's samples
    // have been mixed.
    audio_detail::Render(dt);
    for (auto& s : sources)
        if (AudioSource* p = s.Get()) Guarded(p, "audio", [p, dt] { p->Poll(dt); });
}

void AudioSource::EngineDumpState(json& f) const {
    f["clipName"] = clip ? json(clip->name) : json(nullptr);
    // Writes the clamped values that playback uses, not the raw fields.
    f["volume"] = JsonFloat(Volume());
    f["pitch"] = JsonFloat(Pitch());
    f["mute"] = mute;
    f["loop"] = loop;
    f["isPlaying"] = IsPlaying();
    f["time"] = JsonFloat(Time());
}

}  // namespace engine
