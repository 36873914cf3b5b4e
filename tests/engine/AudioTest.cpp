// Audio on the headless loopback device: playback follows the frame clock (silent
// frames mix nothing), pitch 0 freezes, the listener's volume and pause, mixer snapshots, one-shots and the sound
// events, and the clip decoders.
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "tests/engine/RenderSupport.h"

namespace enginetest {
namespace {

class AudioTest : public RenderTest {
protected:
    void TearDown() override {
        AudioListenerSettings::SetVolume(1);
        AudioListenerSettings::SetPaused(false);
        RenderTest::TearDown();
    }
    Ref<AudioSource> MakeSource(const std::string& clip, bool loop = false) {
        Ref<Object> o = Object::Create("Speaker");
        auto s = o->AddComponent<AudioSource>();
        s->clip = Assets::Load<AudioClip>(clip);
        s->loop = loop;
        EXPECT_TRUE(s->clip) << clip;
        return s;
    }
};

TEST_F(AudioTest, PlaybackTimeFollowsTheFrameClockLoopsAndEnds) {
    ASSERT_TRUE(Audio::HasDevice());
    auto s = MakeSource("Audio/Beep");
    EXPECT_NEAR(s->ClipLength(), 0.5f, 1e-3f);
    EXPECT_EQ(s->ClipName(), "Beep");
    Frames(1);  // the first frame has no delta
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    Frames(15);  // 15 frames of 1/60 s
    EXPECT_NEAR(s->Time(), 0.25f, 0.01f);
    EXPECT_GT(Audio::OutputPeak(), 0.1f);
    Frames(20);
    // A one-shot end is detectable: at the clip's length and not playing.
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), s->ClipLength(), 1e-4f);
    EXPECT_LT(Audio::OutputPeak(), 0.01f);
    // Looping wraps back near 0.
    s->loop = true;
    s->Play();
    Frames(33);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.05f, 0.02f);
    // Play restarts.
    s->Play();
    EXPECT_NEAR(s->Time(), 0.0f, 1e-4f);
}

// Frames in which nothing plays mix nothing (silence); a sound after a long silence, or
// after another one ended, still plays from its start on the frame clock.
TEST_F(AudioTest, SilentStretchesMixNothingAndLaterSoundsKeepTheClock) {
    ASSERT_TRUE(Audio::HasDevice());
    Frames(90);
    EXPECT_EQ(Audio::OutputPeak(), 0.0f);
    auto s = MakeSource("Audio/Beep");
    s->Play();
    Frames(15);
    EXPECT_NEAR(s->Time(), 0.25f, 0.01f);
    EXPECT_GT(Audio::OutputPeak(), 0.1f);
    Frames(40);  // ended, its voice still held
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(Audio::OutputPeak(), 0.0f);
    s->Play();
    Frames(6);
    EXPECT_NEAR(s->Time(), 0.1f, 0.01f);
    EXPECT_GT(Audio::OutputPeak(), 0.1f);
}

TEST_F(AudioTest, PitchZeroFreezesAndRestoringResumesUnlessPaused) {
    auto s = MakeSource("Audio/Loop", true);
    Frames(1);
    s->Play();
    Frames(12);  // 0.2 s
    struct Step {
        const char* what;
        std::function<void()> act;
        int frames;
        float pitch;
        bool playing;
        float time;  // expected time after the frames
    } steps[] = {
        {"freeze", [&] { s->SetPitch(0); }, 30, 0, true, 0.2f},
        {"still frozen when paused", [&] { s->Pause(); }, 10, 0, false, 0.2f},
        {"pitch back, but paused by code", [&] { s->SetPitch(1); }, 10, 1, false, 0.2f},
        {"unpause", [&] { s->UnPause(); }, 12, 1, true, 0.4f},
        {"double speed", [&] { s->SetPitch(2); }, 6, 2, true, 0.6f},
        {"negative counts as zero", [&] { s->SetPitch(-1); }, 20, 0, true, 0.6f},
        {"restore", [&] { s->SetPitch(1); }, 6, 1, true, 0.7f},
    };
    for (const auto& st : steps) {
        st.act();
        Frames(st.frames);
        EXPECT_FLOAT_EQ(s->Pitch(), st.pitch) << st.what;
        EXPECT_EQ(s->IsPlaying(), st.playing) << st.what;
        EXPECT_NEAR(s->Time(), st.time, 0.02f) << st.what;
    }
    // A source started at pitch 0 holds at its start, "playing".
    auto t = MakeSource("Audio/Beep");
    t->SetPitch(0);
    t->Play();
    Frames(10);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_FLOAT_EQ(t->Time(), 0);
}

TEST_F(AudioTest, ListenerVolumeSilencesAndPauseHoldsEverySource) {
    auto a = MakeSource("Audio/Loop", true);
    Frames(1);
    a->Play();
    Frames(3);
    float loud = Audio::OutputPeak();
    EXPECT_GT(loud, 0.05f);
    struct Case {
        float volume;
        bool paused;
        bool heard;
        bool advances;
    } cases[] = {{0, false, false, true}, {0.5f, false, true, true}, {1, true, false, false}, {1, false, true, true}};
    for (const auto& c : cases) {
        AudioListenerSettings::SetVolume(c.volume);
        AudioListenerSettings::SetPaused(c.paused);
        float before = a->Time();
        Frames(6);
        EXPECT_EQ(Audio::OutputPeak() > 0.01f, c.heard) << c.volume << " " << c.paused;
        EXPECT_EQ(std::abs(a->Time() - before) > 0.05f, c.advances) << c.volume << " " << c.paused;
        EXPECT_TRUE(a->IsPlaying());
    }
    // Plays started while paused wait for the unpause.
    AudioListenerSettings::SetPaused(true);
    auto b = MakeSource("Audio/Beep");
    b->Play();
    Frames(10);
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_FLOAT_EQ(b->Time(), 0);
    AudioListenerSettings::SetPaused(false);
    Frames(6);
    EXPECT_NEAR(b->Time(), 0.1f, 0.02f);
    // Mute keeps playing silently; volume clamps to 1.
    a->Stop();
    b->SetMute(true);
    Frames(3);
    EXPECT_LT(Audio::OutputPeak(), 0.01f);
    EXPECT_TRUE(b->IsPlaying());
    b->SetVolume(3);
    EXPECT_FLOAT_EQ(b->Volume(), 1);
}

TEST_F(AudioTest, SnapshotsMoveGroupGainsLinearlyInRealTime) {
    auto mixer = Assets::Load<AudioMixer>("Audio/Main");
    ASSERT_TRUE(mixer);
    auto music = LoadMixerGroup("Audio/Main/Music");
    auto quiet = LoadMixerSnapshot("Audio/Main/Quiet");
    auto full = LoadMixerSnapshot("Audio/Main/Full");
    ASSERT_TRUE(music && quiet && full);
    full->TransitionTo(0);
    EXPECT_FLOAT_EQ(music->Gain(), 1);
    Frames(1);
    quiet->TransitionTo(1.0f);
    Settings().timeScale = 0;  // real time: the time scale does not matter
    struct Point {
        int frames;
        float music, effects;
    } points[] = {{15, 0.8f, 0.875f}, {15, 0.6f, 0.75f}, {30, 0.2f, 0.5f}, {30, 0.2f, 0.5f}};
    for (const auto& p : points) {
        Frames(p.frames);
        EXPECT_NEAR(music->Gain(), p.music, 0.01f);
        EXPECT_NEAR(mixer->GroupGain("Effects"), p.effects, 0.01f);
    }
    Settings().timeScale = 1;
    // A source in a silent group is not heard.
    auto s = MakeSource("Audio/Loop", true);
    s->outputAudioMixerGroup = music;
    LoadMixerSnapshot("Audio/Main/Silent")->TransitionTo(0);
    s->Play();
    Frames(5);
    EXPECT_LT(Audio::OutputPeak(), 0.01f);
    EXPECT_TRUE(s->IsPlaying());
    full->TransitionTo(0);
    Frames(2);
    EXPECT_GT(Audio::OutputPeak(), 0.05f);
}

TEST_F(AudioTest, OneShotsOverlapAndEveryPlayIsASoundEvent) {
    auto s = MakeSource("Audio/Loop", true);
    s->object().SetName("Music");
    Frames(1);
    s->Play();
    auto pop = Assets::Load<AudioClip>("Audio/Pop");
    s->PlayOneShot(pop, 0.5f);
    s->PlayOneShot(Assets::Load<AudioClip>("Audio/Click"));
    EXPECT_TRUE(HasRecordedEvent("sound", "Pop"));
    EXPECT_TRUE(HasRecordedEvent("sound", "Click"));
    EXPECT_TRUE(HasRecordedEvent("sound", "Loop"));
    int sounds = 0;
    for (const auto& e : RecordedEvents())
        if (e["kind"] == "sound") {
            ++sounds;
            EXPECT_EQ(e["source"], "Music");
        }
    EXPECT_EQ(sounds, 3);
    Frames(2);
    EXPECT_NEAR(s->Time(), 2 / 60.0f, 0.01f);  // one-shots do not disturb the clip
    // A clip played at a point has a temporary source that goes when it is done.
    AudioSource::PlayClipAtPoint(pop, {1, 2, 3});
    EXPECT_TRUE(FindObjectByName("One shot audio"));
    Frames(10);
    EXPECT_FALSE(FindObjectByName("One shot audio"));
    // Deactivation stops the source; with playOnAwake, activation plays it again.
    s->object().SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    s->object().SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioTest, ManySourcesPlayAtOnce) {
    std::vector<Ref<AudioSource>> all;
    for (int i = 0; i < 40; ++i) all.push_back(MakeSource("Audio/Beep"));
    Frames(1);
    for (auto& s : all) s->Play();
    Frames(6);
    for (auto& s : all) EXPECT_NEAR(s->Time(), 0.1f, 0.02f);
}

std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    auto put = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    put("RIFF");
    u32(uint32_t(36 + data.size()));
    put("WAVE");
    put("fmt ");
    u32(16);
    u16(uint32_t(format));
    u16(uint32_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * bits / 8));
    u16(uint32_t(channels * bits / 8));
    u16(uint32_t(bits));
    put("data");
    u32(uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST_F(AudioTest, WavDecodingAcceptsPcmAndRefusesBrokenFiles) {
    std::string err;
    auto c = DecodeWav(Wav(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0}), err);
    ASSERT_TRUE(c) << err;
    ASSERT_EQ(c->Samples().size(), 2u);
    EXPECT_EQ(c->Samples()[0], 16384);  // 16-bit samples are kept exactly
    EXPECT_EQ(c->Samples()[1], -16384);
    auto s8 = DecodeWav(Wav(1, 2, 8000, 8, {128, 255, 0, 128}), err);
    ASSERT_TRUE(s8) << err;
    EXPECT_EQ(s8->channels, 2);
    EXPECT_EQ(s8->Frames(), 2);
    float one = 1.0f;
    std::vector<uint8_t> f(4);
    std::memcpy(f.data(), &one, 4);
    auto fl = DecodeWav(Wav(3, 1, 44100, 32, f), err);
    ASSERT_TRUE(fl) << err;
    EXPECT_EQ(fl->Samples()[0], 32767);

    auto truncated = Wav(1, 1, 22050, 16, {1, 2, 3, 4});
    truncated[40] = 0xFF;  // data chunk claims more bytes than there are
    std::vector<std::vector<uint8_t>> broken = {
        {},
        {'R', 'I', 'F', 'F'},
        Wav(1, 3, 22050, 16, {0, 0}),  // three channels
        Wav(2, 1, 22050, 16, {0, 0}),  // ADPCM
        Wav(1, 1, 10, 16, {0, 0}),     // absurd rate
        truncated,
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        err.clear();
        EXPECT_FALSE(DecodeWav(broken[i], err)) << i;
        EXPECT_FALSE(err.empty()) << i;
    }
}

TEST_F(AudioTest, OggClipsDecodeAndLongOnesStreamWhilePlaying) {
    nlohmann::json tone = {{"length", 25}, {"tones", {{{"wave", "sine"}, {"freq", 330}, {"duration", 25}}}}};
    std::string err;
    auto pcm = Synth::Render(tone, err);
    ASSERT_TRUE(pcm) << err;
    std::string file = OutputPath("long.ogg");
    ASSERT_TRUE(WriteOggFile(*pcm, file, err)) << err;
    auto whole = DecodeOggFile(file, err, false);
    ASSERT_TRUE(whole) << err;
    EXPECT_NEAR(whole->Length(), 25, 0.01f);
    EXPECT_FALSE(whole->Streamed());
    auto streamed = DecodeOggFile(file, err);
    ASSERT_TRUE(streamed) << err;
    EXPECT_TRUE(streamed->Streamed());
    EXPECT_NEAR(streamed->Length(), 25, 0.01f);
    EXPECT_FALSE(DecodeOggFile(OutputPath("missing.ogg"), err));

    auto s = MakeSource("Audio/Beep");
    s->clip = streamed;
    s->loop = true;
    Frames(1);
    s->Play();
    Frames(120);  // 2 s: the queue is refilled every frame
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 2.0f, 0.03f);
    EXPECT_GT(Audio::OutputPeak(), 0.1f);
    s->SetTime(24.5f);
    Frames(60);  // past the end: a looping stream wraps
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.5f, 0.05f);
    s->loop = false;
    s->SetTime(24.8f);
    Frames(30);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 25, 0.01f);
}

TEST_F(AudioTest, SynthDescriptionsRenderOrExplainWhatIsWrong) {
    EXPECT_NEAR(Synth::NoteFrequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(Synth::NoteFrequency("C5"), 523.2511, 1e-3);
    EXPECT_NEAR(Synth::NoteFrequency("C#5"), Synth::NoteFrequency("Db5"), 1e-9);
    EXPECT_EQ(Synth::NoteFrequency("H2"), 0);
    auto jingle = Assets::Load<AudioClip>("Audio/Jingle");
    ASSERT_TRUE(jingle);
    // 1/8 + 1/8 + 1/8 + 1/4 + 1/8 + 1/2 notes at 180 bpm; the last note's release
    // overlaps half its length.
    EXPECT_NEAR(jingle->Length(), (0.5 + 0.5 + 0.5 + 1 + 0.5 + 2) / 3.0 + 0.02, 0.005);
    std::string err;
    using nlohmann::json;
    struct Bad {
        json d;
    } bad[] = {{json::array()},
               {{{"tones", {{{"wave", "organ"}}}}}},
               {{{"tones", {{{"freq", "Q9"}}}}}},
               {{{"melody", {{{"notes", "C4:0"}}}}}},
               {{{"melody", {{{"notes", "C4:x"}}}}}},
               {{{"length", 1000}}}};
    for (const auto& b : bad) {
        err.clear();
        EXPECT_FALSE(Synth::Render(b.d, err)) << b.d.dump();
        EXPECT_FALSE(err.empty()) << b.d.dump();
        err.clear();
        EXPECT_FALSE(Synth::RenderOnNeed(b.d, err)) << b.d.dump();  // refused at load, not at the first play
        EXPECT_FALSE(err.empty()) << b.d.dump();
    }
}

// A .synth clip is mixed at its first play; its length is known before, and its samples
// are the ones an immediate render gives.
TEST_F(AudioTest, SynthesizedClipsAreMixedAtTheirFirstPlayWithTheSameSamples) {
    using nlohmann::json;
    const json cases[] = {
        {{"tones", {{{"wave", "noise"}, {"duration", 0.2}, {"lowpass", 1500}, {"decay", 0.05}},
                    {{"wave", "saw"}, {"freq", "A3"}, {"to", 880}, {"start", 0.1}, {"vibrato", {6, 0.3}}}}}},
        {{"sampleRate", 22050}, {"volume", 3}, {"length", 0.75},
         {"melody", {{{"wave", "square"}, {"tempo", 150}, {"notes", "C5+E5+G5:8 R:8 B4:4."}}}}},
        {{"volume", 0.5},
         {"tones", {{{"wave", "sine"}, {"freq", 660}, {"attack", 0.05}, {"release", 0.2}, {"volume", 0.7}},
                    {{"wave", "triangle"}, {"freq", "Eb4"}, {"start", 0.05}, {"duration", 0.3}, {"release", 0}}}}},
    };
    for (const auto& d : cases) {
        std::string err;
        auto now = Synth::Render(d, err);
        auto later = Synth::RenderOnNeed(d, err);
        ASSERT_TRUE(now && later) << err;
        EXPECT_FALSE(later->SamplesMade());
        EXPECT_EQ(later->Frames(), now->Frames()) << d.dump();
        EXPECT_EQ(later->Length(), now->Length());
        EXPECT_EQ(later->sampleRate, now->sampleRate);
        EXPECT_TRUE(later->Samples() == now->Samples()) << d.dump();
        EXPECT_TRUE(later->SamplesMade());
    }
    // Encoding reads the samples too: a clip not yet mixed is mixed for it, not refused.
    std::string err;
    auto unmade = Synth::RenderOnNeed(cases[0], err);
    ASSERT_TRUE(unmade) << err;
    const std::string ogg = OutputPath("later.ogg");
    ASSERT_TRUE(WriteOggFile(*unmade, ogg, err)) << err;
    auto back = DecodeOggFile(ogg, err, false);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->Frames(), unmade->Frames());
    // Through the loader and a source: nothing is mixed until it plays, then it sounds.
    auto s = MakeSource("Audio/Jingle");
    EXPECT_FALSE(s->clip->SamplesMade());
    EXPECT_GT(s->ClipLength(), 1.0f);
    Frames(1);
    EXPECT_FALSE(s->clip->SamplesMade());
    s->Play();
    Frames(10);
    EXPECT_TRUE(s->clip->SamplesMade());
    EXPECT_GT(Audio::OutputPeak(), 0.05f);
    std::ifstream in(std::string(TEST_DATA_DIR) + "/resources/Audio/Jingle.synth");
    auto now = Synth::Render(json::parse(in), err);
    ASSERT_TRUE(now) << err;
    EXPECT_TRUE(s->clip->Samples() == now->Samples());
}

// A long clip whose gain is known before mixing is mixed piece by piece as it plays: any pieces,
// and any place it is read from, give exactly the samples of a whole render.
TEST_F(AudioTest, LongSynthesizedClipsAreMixedAsTheyPlayWithTheSameSamples) {
    using nlohmann::json;
    json music = {{"volume", 0.5}, {"length", 3.5},
                  {"melody", {{{"wave", "saw"}, {"tempo", 140}, {"lowpass", 1200}, {"decay", 0.2}, {"volume", 0.3},
                               {"notes", "A2:8 A3:8 F2:8 F3:8 C3+G3:4 R:8 G2:8 B3:4. A2:8 E3:8 A2:2"}},
                              {{"wave", "triangle"}, {"tempo", 140}, {"attack", 0.05}, {"release", 0.3}, {"volume", 0.2},
                               {"notes", "E5:2 C5:2 D5:1"}}}},
                  {"tones", {{{"wave", "noise"}, {"start", 0.5}, {"duration", 0.04}, {"decay", 0.01}, {"volume", 0.2}},
                             {{"wave", "sine"}, {"freq", 880}, {"to", 440}, {"start", 1}, {"vibrato", {5, 0.4}}, {"volume", 0.3}},
                             {{"wave", "noise"}, {"start", 2.2}, {"duration", 0.04}, {"lowpass", 5000}, {"volume", 0.2}}}}};
    // Two voices of decaying notes, each note's tail under the next one's start, the second voice half a
    // beat behind: the volumes sounding at once add up to 1.8 (times 0.9), yet the envelopes never peak
    // together, so the gain is still the volume.
    json staggered = {{"volume", 0.9}, {"length", 3.2},
                      {"melody", {{{"wave", "square"}, {"tempo", 120}, {"decay", 0.05}, {"release", 0.1}, {"volume", 0.6},
                                   {"notes", "C4:8 E4:8 G4:8 C5:8 G4:8 E4:8 C4:8 E4:8 G4:8 C5:8 G4:8 E4:8"}},
                                  {{"wave", "saw"}, {"tempo", 120}, {"start", 0.125}, {"decay", 0.05}, {"release", 0.1},
                                   {"volume", 0.6}, {"notes", "A3:8 C4:8 E4:8 A4:8 E4:8 C4:8 A3:8 C4:8 E4:8 A4:8 E4:8 C4:8"}}}}};
    json chord = {{"volume", 0.8}, {"length", 3.0},  // three notes at full strength together: 1.5 times 0.8
                  {"tones", {{{"freq", 220}, {"duration", 3}, {"volume", 0.5}},
                             {{"freq", 277}, {"duration", 3}, {"volume", 0.5}},
                             {{"freq", 330}, {"duration", 3}, {"volume", 0.5}}}}};
    json loud = music;
    loud["volume"] = 3;
    const struct {
        const char* name;
        json description;
        bool asItPlays;
    } cases[] = {
        {"music", music, true},
        {"staggered decaying voices", staggered, true},
        {"short", {{"tones", {{{"duration", 0.3}}}}}, false},  // mixed whole at its first play
        {"a chord that may need scaling down", chord, false},
        {"too loud", loud, false},
    };
    std::string err;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto whole = Synth::Render(c.description, err);
        auto clip = Synth::RenderOnNeed(c.description, err);
        ASSERT_TRUE(whole && clip) << err;
        ASSERT_EQ(clip->ReadWhilePlaying(), c.asItPlays);
        if (!c.asItPlays) continue;
        const auto& want = whole->Samples();
        auto reader = clip->OpenReader();
        std::vector<int16_t> got, piece(5000);
        for (int64_t step : {1000, 4096, 7, 5000}) {
            for (int64_t n; (n = reader->Read(piece.data(), step)) > 0;) {
                got.insert(got.end(), piece.begin(), piece.begin() + n);
                if (got.size() % 3 == 0) break;  // change the piece size now and then
            }
        }
        for (int64_t n; (n = reader->Read(piece.data(), 5000)) > 0;) got.insert(got.end(), piece.begin(), piece.begin() + n);
        EXPECT_TRUE(got == want) << got.size() << " of " << want.size();
        const int64_t from = 2 * 44100 + 17;
        reader->Seek(from);
        std::vector<int16_t> rest;
        for (int64_t n; (n = reader->Read(piece.data(), 4096)) > 0;) rest.insert(rest.end(), piece.begin(), piece.begin() + n);
        EXPECT_TRUE(rest == std::vector<int16_t>(want.begin() + from, want.end()));
    }

    // Played by a source: it sounds, loops on the frame clock and never mixes the whole clip.
    auto clip = Synth::RenderOnNeed(music, err);
    auto s = MakeSource("Audio/Beep");
    s->clip = clip;
    s->loop = true;
    Frames(1);
    s->Play();
    Frames(60);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 1.0f, 0.03f);
    EXPECT_GT(Audio::OutputPeak(), 0.05f);
    Frames(180);  // past the end: back near the start
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.5f, 0.03f);
    s->loop = false;
    s->SetTime(3.0f);  // from a place in the middle of a tone
    Frames(6);
    EXPECT_NEAR(s->Time(), 3.1f, 0.03f);
    Frames(30);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), s->ClipLength(), 1e-4f);
    EXPECT_FALSE(clip->SamplesMade());
}

// Readers on several threads at once: the samples are made once and every reader sees them whole.
TEST_F(AudioTest, ClipsMadeOnNeedAreMadeOnceWhoeverAsksFirst) {
    std::atomic<int> made{0};
    auto clip = AudioClip::OnNeed(4096, 2, 22050, [&made] {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // readers arrive while it is being made
        return std::vector<int16_t>(4096 * 2, 7);
    });
    EXPECT_EQ(clip->Frames(), 4096);
    std::vector<std::thread> readers;
    std::atomic<int> whole{0};
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            const auto& v = clip->Samples();
            if (v.size() == 4096u * 2 && v.front() == 7 && v.back() == 7) ++whole;
        });
    for (auto& t : readers) t.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(whole.load(), 4);
    EXPECT_EQ(clip->Frames(), 4096);
}

}  // namespace
}  // namespace enginetest
