/*
 * Takes players from the pool, starts a clip on them and files them as sounds or music. Being in a
 * list is what lets a player be muted with its kind and returned by the per-frame update, which
 * also fades music in. RemoveAudio and ClearSounds return players earlier.
 */
#include "framework/AudioController.h"

#include <algorithm>

#include "framework/GamePullController.h"
#include "framework/ResourcesController.h"
#include "framework/Settings.h"

namespace Ostrevane {

using namespace engine;

Ref<AudioSource> AudioController::SourceOf(const Ref<Object>& player) {
    return player ? player->GetComponent<AudioSource>() : Ref<AudioSource>();
}

void AudioController::EngineCreate() {
    // An instance already being destroyed does not count, so a new controller can take over from
    // it.
    if (instance && instance.Get() != this && !instance->BeingDestroyed()) {
        engine::Destroy(Ref<Object>(&object()));
        return;
    }
    sounds.clear();
    musics.clear();
    instance = this;
}

Ref<Object> AudioController::CreateAudio(const std::string& name, bool isLoop, bool isMusic) {
    if (Settings::HubAudioFlag() == 1) return {};
    Ref<Object> player = GamePullController::CreateAudio();
    auto src = SourceOf(player);
    if (!src) {
        Log::Error("The sound player has no audio source");
        return player;
    }
    src->clip = ResourcesController::Load<AudioClip>("Audio/" + name + "Ostrev");
    src->SetLoop(isLoop);
    src->Play();
    (isMusic ? musics : sounds).push_back(player);
    // A kind that is switched off still plays, only muted, so unmuting the list makes it audible
    // partway through.
    src->SetMute(isMusic ? !Settings::music() : !Settings::sounds());
    // Start of the fade; EngineUpdate raises the volume from here.
    if (isMusic) src->SetVolume(0);
    return player;
}

void AudioController::RemoveAudio(Ref<Object> player) {
    // Tries both lists, so the caller need not know the kind. The player leaves them before it
    // goes back to the pool, or a later update could return it a second time.
    sounds.erase(std::remove(sounds.begin(), sounds.end(), player), sounds.end());
    musics.erase(std::remove(musics.begin(), musics.end(), player), musics.end());
    GamePullController::DestroyAudio(player);
}

void AudioController::PauseAudio(Ref<Object> player) {
    if (auto s = SourceOf(player)) s->Pause();
}
void AudioController::UnPauseAudio(Ref<Object> player) {
    if (auto s = SourceOf(player)) s->UnPause();
}

void AudioController::SetMute(std::vector<Ref<Object>>& players, bool mute) {
    for (auto& p : players)
        if (auto s = SourceOf(p)) s->SetMute(mute);
}
void AudioController::MuteSounds() { SetMute(sounds, true); }
void AudioController::UnMuteSounds() { SetMute(sounds, false); }
void AudioController::MuteMusic() { SetMute(musics, true); }
void AudioController::UnMuteMusic() { SetMute(musics, false); }

void AudioController::ClearSounds() {
    // Moved out first, so the member list is already empty while the players go back; clear() is
    // there because a moved-from vector has no guaranteed content.
    auto list = std::move(sounds);
    sounds.clear();
    for (auto& p : list) GamePullController::DestroyAudio(p);
}

// Not playing is not enough, since a paused player is also silent: one paused at 2 s of a 5 s clip
// stays. A player without a source or clip never counts as finished.
bool AudioController::Finished(const Ref<Object>& player) {
    auto s = SourceOf(player);
    if (!s || !s->clip) return false;
    // The audio layer reads a one-shot that ended by itself as stopped at its full length.
    return !s->IsPlaying() && s->Time() >= s->ClipLength() - 1e-4f;
}

void AudioController::EngineUpdate() {
    // A quarter per second takes the volume from 0 to 1 in 4 s. The frame time is capped at 0.2 s,
    // so a long hitch adds 0.05 at most instead of jumping the fade.
    const float step = std::min(Time::DeltaTime(), 0.2f) * 0.25f;
    // Runs backwards so that erasing an entry does not shift those still to be visited; the test
    // before the decrement also copes with an empty list and an unsigned index.
    for (size_t i = musics.size(); i-- > 0;) {
        Ref<Object> p = musics[i];
        if (auto s = SourceOf(p))
            if (s->Volume() < 1) s->SetVolume(s->Volume() + step);
        if (Finished(p)) {
            GamePullController::DestroyAudio(p);
            musics.erase(musics.begin() + long(i));
        }
    }
    for (size_t i = sounds.size(); i-- > 0;) {
        Ref<Object> p = sounds[i];
        if (Finished(p)) {
            GamePullController::DestroyAudio(p);
            sounds.erase(sounds.begin() + long(i));
        }
    }
}

void AudioController::EngineDumpState(nlohmann::json& out) const {
    DumpFields f(out);
    f["sounds"] = sounds.size();
    f["musics"] = musics.size();
}

}  // namespace Ostrevane
