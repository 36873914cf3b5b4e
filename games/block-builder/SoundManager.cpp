/*
 * Plays the block game's effects and music through one audio source, and reads and dumps its sound
 * records as scene data. Each effect runs as a routine that counts itself in the record while it
 * plays, which limits overlapping plays and sets their volume. Music takes over the source's own
 * clip, which pause, resume and stop act on. The mute state is kept in the hub's store, and the
 * source gets a copy of it at start and at each toggle.
 */
#include "games/block-builder/SoundManager.h"

#include <nlohmann/json.hpp>

#include "hub/GameData.h"

namespace engine {

void FieldCodec<Pardavel::Sound>::Load(Pardavel::Sound& v, const json& j, LoadContext& ctx) {
    if (j.is_string()) {  // a bare clip path
        FieldCodec<std::shared_ptr<AudioClip>>::Load(v.clip, j, ctx);
        return;
    }
    if (!j.is_object()) {
        ctx.Error("expected a sound {clip}, got " + j.dump());
        return;
    }
    // An unknown key is reported but does not end the loop, so the remaining fields still load; a
    // field that is not given keeps its present value.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "clip") FieldCodec<std::shared_ptr<AudioClip>>::Load(v.clip, *it, ctx);
        else if (it.key() == "simultaneousPlayCount") FieldCodec<int>::Load(v.simultaneousPlayCount, *it, ctx);
        else ctx.Error("unknown sound field " + it.key());
    }
}

void FieldCodec<Pardavel::Sound>::DumpInto(const Pardavel::Sound& v, const DumpContext& ctx, json& out) {
    out = {{"clip", FieldCodec<std::shared_ptr<AudioClip>>::Dump(v.clip, ctx)},
            {"simultaneousPlayCount", v.simultaneousPlayCount}};
}

}  // namespace engine

namespace Pardavel {

using namespace engine;

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("maxSimultaneousSounds", &SoundManager::maxSimultaneousSounds);
    t.Field("button", &SoundManager::button);
    t.Field("placeCube", &SoundManager::placeCube);
    t.Field("placeCubeUp", &SoundManager::placeCubeUp);
    t.Field("levelUp", &SoundManager::levelUp);
    t.Field("gameOver", &SoundManager::gameOver);
    t.Method("ToggleMute", &SoundManager::ToggleMute);
    t.Method("PauseMusic", &SoundManager::PauseMusic);
    t.Method("ResumeMusic", &SoundManager::ResumeMusic);
    t.Method("Stop", &SoundManager::Stop);
}

void SoundManager::EngineCreate() { Instance = Ref<SoundManager>(this); }

void SoundManager::EngineStart() {
    audioSource_ = object().GetComponent<AudioSource>();
    if (audioSource_ && IsMuted()) audioSource_->SetMute(true);
}

Ref<AudioSource> SoundManager::Source() {
    // Looked up again whenever the reference is empty, so a call made before EngineStart also
    // finds the source. The result can still be empty, and callers test it.
    if (!audioSource_) audioSource_ = object().GetComponent<AudioSource>();
    return audioSource_;
}

bool SoundManager::IsMuted() const {
    auto store = hub::Singleton<hub::GameData>::Instance();
    // The flag is inverted: 1 means muted. Without a store the game counts as not muted.
    return store && store->GetGameAudio() == 1;
}

void SoundManager::ToggleMute() {
    bool nowMuted = !IsMuted();
    if (auto store = hub::Singleton<hub::GameData>::Instance()) store->SetGameAudio(nowMuted ? 1 : 0);
    MuteStatusChanged.Raise(nowMuted);
    if (auto src = Source()) src->SetMute(nowMuted);
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    StartRoutine(this, PlayRoutine(&sound, autoScaleVolume, maxVolumeScale), "PlaySound");
}

// `sound` is one of this component's own records, so it lives as long as the routine.
Routine SoundManager::PlayRoutine(Sound* sound, bool autoScaleVolume, float maxVolumeScale) {
    // A play over the limit is dropped, not queued: with a limit of 7, the eighth overlapping play
    // makes no sound.
    if (sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;
    sound->simultaneousPlayCount += 1;
    // The count already includes this play, so with a maximum of 1 the first play gets volume 1,
    // the second 0.5 and the third about 0.33.
    float volume = autoScaleVolume ? maxVolumeScale / float(sound->simultaneousPlayCount) : maxVolumeScale;
    lastVolume_ = volume;
    float length = sound->clip ? sound->clip->Length() : 0.0f;
    if (auto src = Source(); src && sound->clip) src->PlayOneShot(sound->clip, volume);
    // The slot is freed after 70 percent of the clip, so a 2 second clip counts for 1.4 seconds
    // and its tail can overlap plays that are no longer limited by it.
    co_await WaitSeconds(0.7 * double(length));
    sound->simultaneousPlayCount -= 1;
}

void SoundManager::PlayMusic(Sound& music, bool loop) {
    auto src = Source();
    if (!src) return;
    src->clip = music.clip;
    src->SetLoop(loop);
    src->Play();
}

void SoundManager::PauseMusic() {
    if (auto src = Source()) src->Pause();
}

void SoundManager::ResumeMusic() {
    if (auto src = Source()) src->UnPause();
}

void SoundManager::Stop() {
    if (auto src = Source()) src->Stop();
}

}  // namespace Pardavel
