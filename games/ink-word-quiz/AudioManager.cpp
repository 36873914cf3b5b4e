/*
 * Keeps the quiz's sound and music switches in step with the hub's flags and spreads changes
 * through two static events. A click on a toggle button passes the input gate and reaches the
 * audio manager, which flips its switch, stores it in the hub and raises the event; the background
 * music and the button images react to it. Listeners subscribe on enable and unsubscribe on
 * disable, and the buttons also read the current switch on enable to catch up on changes they
 * missed.
 */
#include "games/ink-word-quiz/AudioManager.h"

#include "engine/prefs/Prefs.h"
#include "games/ink-word-quiz/InputManager.h"
#include "games/ink-word-quiz/QuizRules.h"
#include "hub/GameData.h"

namespace Wendrath {

using namespace engine;

static Ref<hub::GameData> Hub() { return hub::Singleton<hub::GameData>::Instance(); }

// ---- AudioManager ----

void AudioManager::Describe(TypeBuilder<AudioManager>& t) {
    t.Field("isSoundEnabled", &AudioManager::isSoundEnabled);
    t.Field("isMusicEnabled", &AudioManager::isMusicEnabled);
    t.Field("audioSource", &AudioManager::audioSource);
    t.Field("clickSound", &AudioManager::clickSound);
    t.Field("answerSound", &AudioManager::answerSound);
    t.Field("gameOverSound", &AudioManager::gameOverSound);
    t.Method("ToggleSoundStatus", &AudioManager::ToggleSoundStatus);
    t.Method("ToggleMusicStatus", &AudioManager::ToggleMusicStatus);
    t.Method("PlayButtonClickSound", &AudioManager::PlayButtonClickSound);
    t.Method("PlayAnswerSound", &AudioManager::PlayAnswerSound);
    t.Method("PlayGameOverSound", &AudioManager::PlayGameOverSound);
}

// Looks the manager up again whenever the stored reference is empty, so callers may come before
// EngineCreate has run, but must be ready for an empty result.
Ref<AudioManager> AudioManager::instance() {
    if (!stored_) stored_ = FindObjectOfType<AudioManager>(true);
    return stored_;
}

void AudioManager::EngineCreate() {
    // A second manager on another object removes its whole object. The comparison is needed
    // because instance() may already have stored this very manager.
    if (stored_ && &stored_->object() != &object()) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    stored_ = FindObjectOfType<AudioManager>(true);
}

void AudioManager::initAudioStatus() {
    auto data = Hub();
    if (!data) return;
    // The hub's flags are inverted: 0 is on, and any other value counts as off here, so a stored 1
    // gives false.
    isSoundEnabled = data->GetGameAudio() == 0;
    isMusicEnabled = data->GetGameMusic() == 0;
    // Both switches default to on, so only an off state is announced, and not before both fields
    // are set.
    if (!isSoundEnabled && OnSoundStatusChangedEvent.HasSubscribers()) OnSoundStatusChangedEvent.Raise(false);
    if (!isMusicEnabled && OnMusicStatusChangedEvent.HasSubscribers()) OnMusicStatusChangedEvent.Raise(false);
}

void AudioManager::ToggleSoundStatus() {
    isSoundEnabled = !isSoundEnabled;
    // The field and the hub are updated before the event, so a listener that reads either one sees
    // the new state.
    if (auto data = Hub()) data->SetGameAudio(isSoundEnabled ? 0 : 1);
    if (OnSoundStatusChangedEvent.HasSubscribers()) OnSoundStatusChangedEvent.Raise(isSoundEnabled);
}

void AudioManager::ToggleMusicStatus() {
    Prefs::SetInt(Keys::kIsMusicEnabled, isMusicEnabled ? 1 : 0);  // the state before the change
    isMusicEnabled = !isMusicEnabled;
    if (auto data = Hub()) data->SetGameMusic(isMusicEnabled ? 0 : 1);
    if (OnMusicStatusChangedEvent.HasSubscribers()) OnMusicStatusChangedEvent.Raise(isMusicEnabled);
}

void AudioManager::PlaySound(const AssetRef<AudioClip>& clip) {
    auto self = instance();
    if (!self || !self->isSoundEnabled || !clip || !audioSource) return;
    audioSource->PlayOneShot(clip);
}

// ---- BackgroundMusic ----

// The music follows the hub's switch from the start. The game's own "isMusicEnabled" is
// still written by the toggle, but the hub's switches change only "GameMusic", so the
// hub's flag is the one that says what the player asked for.
void BackgroundMusic::EngineCreate() {
    auto data = Hub();
    // Without hub data the music stays silent until a change event turns it on.
    if (data && data->GetGameMusic() == 0)
        if (auto s = Source()) s->Play();
}

void BackgroundMusic::EngineEnable() {
    // The event is static and can outlive this component, so EngineDisable has to take the
    // subscription back.
    AudioManager::OnMusicStatusChangedEvent.Add(this, &BackgroundMusic::OnMusicStatusChanged);
}

void BackgroundMusic::EngineDisable() {
    AudioManager::OnMusicStatusChangedEvent.Remove(this, &BackgroundMusic::OnMusicStatusChanged);
}

void BackgroundMusic::OnMusicStatusChanged(bool on) {
    auto s = Source();
    if (!s) return;
    if (on) {
        // Leaves a running track alone, so a repeated "on" does not restart it.
        if (!s->IsPlaying()) s->Play();
    } else {
        s->Stop();
    }
}

// ---- the toggle buttons ----

namespace {
// The shared click of both toggles; `toggle` flips the switch on the audio manager.
void ToggleClick(void (AudioManager::*toggle)()) {
    if (!InputManager::Gate()) return;
    // Holds touches back for half a second, so a quick second tap does not flip the switch
    // straight back.
    if (InputManager::instance) InputManager::instance->DisableTouchForDelay(0.5f);
    auto audio = AudioManager::instance();
    if (!audio) return;
    // The click plays under the old switch: turning sound off is still heard, while turning it on
    // is silent.
    audio->PlayButtonClickSound();
    (audio.Get()->*toggle)();
}

void ShowSprite(const Ref<UiImage>& image, const std::shared_ptr<Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}
}  // namespace

void SoundButton::Describe(TypeBuilder<SoundButton>& t) {
    t.Field("btnSound", &SoundButton::btnSound);
    t.Field("btnSoundImage", &SoundButton::btnSoundImage);
    t.Field("soundOnSprite", &SoundButton::soundOnSprite);
    t.Field("soundOffSprite", &SoundButton::soundOffSprite);
    t.Method("initSoundStatus", &SoundButton::initSoundStatus);
}

void SoundButton::EngineStart() {
    if (btnSound) btnSound->onClick.AddListener(this, [this] { OnClick(); });
}

void SoundButton::EngineEnable() {
    AudioManager::OnSoundStatusChangedEvent.Add(this, &SoundButton::OnSoundStatusChanged);
    // initAudioStatus announces only switches that are off, and a disabled button gets no events,
    // so the sprite is set from the current state here.
    initSoundStatus();
}

void SoundButton::EngineDisable() {
    AudioManager::OnSoundStatusChangedEvent.Remove(this, &SoundButton::OnSoundStatusChanged);
}

void SoundButton::initSoundStatus() {
    auto audio = AudioManager::instance();
    // With no manager the button shows its "on" sprite, matching the switch's default.
    OnSoundStatusChanged(!audio || audio->isSoundEnabled);
}

void SoundButton::OnSoundStatusChanged(bool on) { ShowSprite(btnSoundImage, on ? soundOnSprite : soundOffSprite); }

void SoundButton::OnClick() { ToggleClick(&AudioManager::ToggleSoundStatus); }

void MusicButton::Describe(TypeBuilder<MusicButton>& t) {
    t.Field("btnMusic", &MusicButton::btnMusic);
    t.Field("btnMusicImage", &MusicButton::btnMusicImage);
    t.Field("musicOnSprite", &MusicButton::musicOnSprite);
    t.Field("musicOffSprite", &MusicButton::musicOffSprite);
    t.Method("initMusicStatus", &MusicButton::initMusicStatus);
}

void MusicButton::EngineStart() {
    if (btnMusic) btnMusic->onClick.AddListener(this, [this] { OnClick(); });
}

void MusicButton::EngineEnable() {
    AudioManager::OnMusicStatusChangedEvent.Add(this, &MusicButton::OnMusicStatusChanged);
    initMusicStatus();
}

void MusicButton::EngineDisable() {
    AudioManager::OnMusicStatusChangedEvent.Remove(this, &MusicButton::OnMusicStatusChanged);
}

void MusicButton::initMusicStatus() {
    auto audio = AudioManager::instance();
    OnMusicStatusChanged(!audio || audio->isMusicEnabled);
}

void MusicButton::OnMusicStatusChanged(bool on) { ShowSprite(btnMusicImage, on ? musicOnSprite : musicOffSprite); }

// The click sound depends on the sound switch, not on the music switch flipped here.
void MusicButton::OnClick() { ToggleClick(&AudioManager::ToggleMusicStatus); }

}  // namespace Wendrath
