/*
 * Holds one audio source for music and one for effects, and plays clips on them through static
 * calls that go by the shared instance. A clip asked for by name is first searched in the scene's
 * lists and then takes the same way as a clip passed directly, ending in PlayOneShot. A missing
 * manager, clip or name leaves silence and does not stop the game.
 */
#include "games/turn-path/SoundManagerFendry.h"

#include "hub/GameData.h"

namespace turn_path {

using namespace engine;

void SoundManagerFendry::Describe(TypeBuilder<SoundManagerFendry>& t) {
    t.Field("musics", &SoundManagerFendry::musics);
    t.Field("sounds", &SoundManagerFendry::sounds);
    t.Method("SetSound", &SoundManagerFendry::SetSound);
}

void SoundManagerFendry::EngineCreate() {
    // Set first, because PlaySfx and SoundVolume go through the instance; without it the "Start"
    // clip below would not be played.
    instance = Ref<SoundManagerFendry>(this);
    musicAudio = object().AddComponent<AudioSource>();
    musicAudio->playOnAwake = false;
    musicAudio->loop = true;
    soundFx = object().AddComponent<AudioSource>();
    soundFx->playOnAwake = false;
    // Runs after both sources exist and before anything plays, so a stored "off" already holds for
    // the first sound.
    SetSound();
    if (!musics.empty()) {
        musicAudio->clip = musics[size_t(RandomInt(0, int(musics.size())))];
        musicAudio->Play();
    }
    PlaySfx("Start");
}

float SoundManagerFendry::MusicVolume() { return instance && instance->musicAudio ? instance->musicAudio->Volume() : 0; }

void SoundManagerFendry::SetMusicVolume(float v) {
    if (instance && instance->musicAudio) instance->musicAudio->SetVolume(v);
}

float SoundManagerFendry::SoundVolume() { return instance && instance->soundFx ? instance->soundFx->Volume() : 0; }

void SoundManagerFendry::SetSoundVolume(float v) {
    if (instance && instance->soundFx) instance->soundFx->SetVolume(v);
}

void SoundManagerFendry::SetSound() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // The hub uses 1 for off; without hub data both sources get full volume.
    const bool musicOff = data && data->GetGameMusic() == 1;
    const bool soundOff = data && data->GetGameAudio() == 1;
    if (musicAudio) musicAudio->SetVolume(musicOff ? 0.0f : 1.0f);
    if (soundFx) soundFx->SetVolume(soundOff ? 0.0f : 1.0f);
}

void SoundManagerFendry::PlaySfx(const std::string& nameSound) {
    if (!instance) {
        Log::Debug("No SoundManager found");
        return;
    }
    PlaySound(nameSound, instance->sounds, instance->soundFx);
}

void SoundManagerFendry::PlaySfx(const Clip& clip) { PlaySfx(clip, 1); }

void SoundManagerFendry::PlaySfx(const Clip& clip, float volume) {
    if (!instance) {
        Log::Debug("No SoundManager found");
        return;
    }
    PlaySound(clip, instance->soundFx, volume);
}

void SoundManagerFendry::PlayMusic(const std::string& nameMusic) {
    if (!instance) {
        Log::Debug("No SoundManager found");
        return;
    }
    PlaySound(nameMusic, instance->musics, instance->musicAudio);
}

void SoundManagerFendry::PlaySound(const std::string& name, const std::vector<Clip>& pool,
                                   const Ref<AudioSource>& audio) {
    // Empty entries are passed over, and of two clips with the same name the earlier one plays.
    for (const Clip& c : pool)
        if (c && c->name == name) {
            PlaySound(c, audio);
            return;
        }
    Log::Debug("No audio found, check the name correctly");
}

void SoundManagerFendry::PlaySound(const Clip& clip, const Ref<AudioSource>& audioOut, float volume) {
    if (!clip || !audioOut) return;
    // With the effects volume at 1, a wall hit's factor of 0.45 gives 0.45; with effects switched
    // off the result is 0 whatever the factor.
    audioOut->PlayOneShot(clip, SoundVolume() * volume);
}

}  // namespace turn_path
