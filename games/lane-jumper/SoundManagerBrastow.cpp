/*
 * Plays the lane jumper's music and effects through static calls that reach the scene's manager by
 * way of `instance`. EngineCreate has to run first: it sets `instance`, builds the two sources and
 * starts a random track if there is one. An effect asked for by name goes through Find to a clip,
 * then through the PlaySound overloads to PlayOneShot, while music replaces the clip of the music
 * source. A missing manager or an unknown name ends in a logged warning; an empty clip or source
 * is skipped silently.
 */
#include "games/lane-jumper/SoundManagerBrastow.h"

#include "hub/GameData.h"

namespace lane_jumper {

using namespace engine;

void SoundManagerBrastow::Describe(TypeBuilder<SoundManagerBrastow>& t) {
    t.Field("musics", &SoundManagerBrastow::musics);
    t.Field("sounds", &SoundManagerBrastow::sounds);
    // Bound to the ByName wrappers because PlaySfx is static and overloaded, so its bare address
    // would not name one member method.
    t.Method("PlaySfx", &SoundManagerBrastow::PlaySfxByName);
    t.Method("PlayMusic", &SoundManagerBrastow::PlayMusicByName);
}

void SoundManagerBrastow::EngineCreate() {
    instance = Ref<SoundManagerBrastow>(this);
    musicAudio = object().AddComponent<AudioSource>();
    musicAudio->playOnAwake = false;
    musicAudio->loop = true;
    musicAudio->SetVolume(0.5f);
    soundFx = object().AddComponent<AudioSource>();
    soundFx->playOnAwake = false;
    soundFx->SetVolume(1);
    // Muting sets the volume to 0 and leaves the source playing, so raising it later brings the
    // music back without a new start. It is done before Play, and without hub data the volumes
    // stay at 0.5 and 1.
    if (auto data = hub::Singleton<hub::GameData>::Instance()) {
        if (data->GetGameMusic() == 1) musicAudio->SetVolume(0);
        if (data->GetGameAudio() == 1) soundFx->SetVolume(0);
    }
    if (!musics.empty()) {
        musicAudio->clip = musics[size_t(RandomInt(0, int(musics.size())))];
        if (musicAudio->clip) musicAudio->Play();
    }
}

float SoundManagerBrastow::MusicVolume() { return instance && instance->musicAudio ? instance->musicAudio->Volume() : 0; }
void SoundManagerBrastow::SetMusicVolume(float v) {
    if (instance && instance->musicAudio) instance->musicAudio->SetVolume(v);
}
float SoundManagerBrastow::SoundVolume() { return instance && instance->soundFx ? instance->soundFx->Volume() : 0; }
void SoundManagerBrastow::SetSoundVolume(float v) {
    if (instance && instance->soundFx) instance->soundFx->SetVolume(v);
}

AssetRef<AudioClip> SoundManagerBrastow::Find(const std::vector<AssetRef<AudioClip>>& pool, const std::string& name) {
    // Names must match exactly, so "click" does not find "Click". Empty entries are passed over
    // before their name is read.
    for (const auto& clip : pool)
        if (clip && clip->name == name) return clip;
    return {};
}

void SoundManagerBrastow::PlaySfx(const AssetRef<AudioClip>& clip) { PlaySfx(clip, 1); }

void SoundManagerBrastow::PlaySfx(const AssetRef<AudioClip>& clip, float volume) {
    if (!instance) {
        Log::Warning(kNoManager);
        return;
    }
    PlaySound(clip, instance->soundFx, SoundVolume() * volume);
}

void SoundManagerBrastow::PlaySfx(const std::string& nameSound) {
    if (!instance) {
        Log::Warning(kNoManager);
        return;
    }
    PlaySound(nameSound, instance->sounds, instance->soundFx);
}

void SoundManagerBrastow::PlayMusic(const std::string& nameMusic) {
    if (!instance) {
        Log::Warning(kNoManager);
        return;
    }
    auto clip = Find(instance->musics, nameMusic);
    // Checked before the source is touched, so an unknown name leaves the current music playing.
    if (!clip) {
        Log::Warning(kNoClip);
        return;
    }
    if (auto music = instance->musicAudio) {
        music->clip = clip;
        music->Play();
    }
}

void SoundManagerBrastow::PlaySound(const AssetRef<AudioClip>& clip, Ref<AudioSource> audioOut) {
    PlaySound(clip, std::move(audioOut), 1);
}

void SoundManagerBrastow::PlaySound(const AssetRef<AudioClip>& clip, Ref<AudioSource> audioOut, float volume) {
    if (clip && audioOut) audioOut->PlayOneShot(clip, volume);
}

void SoundManagerBrastow::PlaySound(const std::string& name, const std::vector<AssetRef<AudioClip>>& pool,
                                    Ref<AudioSource> audio) {
    auto clip = Find(pool, name);
    if (!clip) {
        Log::Warning(kNoClip);
        return;
    }
    // The volume handed on is that of the effects source, whichever source `audio` is.
    PlaySound(clip, std::move(audio), SoundVolume());
}

void SoundManagerBrastow::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["musicVolume"] = musicAudio ? musicAudio->Volume() : 0.0f;
    f["soundVolume"] = soundFx ? soundFx->Volume() : 0.0f;
    f["music"] = musicAudio ? musicAudio->ClipName() : std::string();
}

}  // namespace lane_jumper
