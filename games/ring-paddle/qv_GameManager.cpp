/*
 * Runs the ring paddle from menu to game over and back into play, keeping score, record, ball
 * speed and sound setting. Two routines lead into play, StartWait from the menu and TryAgainWait
 * from the game-over panel, and both end by setting the static GameStarted, which the ball and the
 * paddle test before they move. During a run the ball calls OnBounce for a return and OnGameOver
 * once it is out. The record and the run count go to Prefs, while points and the sound flag go to
 * the hub's GameData.
 */
#include "games/ring-paddle/qv_GameManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/ring-paddle/qv_Ad.h"
#include "games/ring-paddle/qv_Ball.h"
#include "games/ring-paddle/qv_ColorChanger.h"
#include "games/ring-paddle/qv_Control.h"
#include "hub/GameData.h"

namespace Dunmerric {

using namespace engine;

void qv_GameManager::Describe(TypeBuilder<qv_GameManager>& t) {
    t.Field("PlatformSpeed", &qv_GameManager::PlatformSpeed);
    t.Field("BallSpeed", &qv_GameManager::BallSpeed);
    t.Field("IncreaseBallSpeedEach", &qv_GameManager::IncreaseBallSpeedEach);
    t.Field("IncreaseBallSpeedPerHit", &qv_GameManager::IncreaseBallSpeedPerHit);
    t.Field("CurrentScore", &qv_GameManager::CurrentScore);
    t.Field("BounceCount", &qv_GameManager::BounceCount);
    t.Field("BestScore", &qv_GameManager::BestScore);
    t.Field("GamesPlayed", &qv_GameManager::GamesPlayed);
    t.Field("audioEnable", &qv_GameManager::audioEnable);
    t.Field("ScoreText", &qv_GameManager::ScoreText).Required();
    t.Field("BestScoreMenuText", &qv_GameManager::BestScoreMenuText).Required();
    t.Field("GamePlayedText", &qv_GameManager::GamePlayedText).Required();
    t.Field("GameOverScoreText", &qv_GameManager::GameOverScoreText).Required();
    t.Field("BestScoreText", &qv_GameManager::BestScoreText).Required();
    t.Field("AudioImage", &qv_GameManager::AudioImage).Required();
    t.Field("AudioEnableIcon", &qv_GameManager::AudioEnableIcon).Required();
    t.Field("AudioDisableIcon", &qv_GameManager::AudioDisableIcon).Required();
    t.Field("CircleAnim", &qv_GameManager::CircleAnim).Required();
    t.Field("MenuAnim", &qv_GameManager::MenuAnim).Required();
    t.Field("GameOverAnim", &qv_GameManager::GameOverAnim).Required();
    t.Field("GameRoot", &qv_GameManager::GameRoot).Required();
    t.Field("GameOverSound", &qv_GameManager::GameOverSound);
    t.Method("StartGame", &qv_GameManager::StartGame);
    t.Method("TryAgain", &qv_GameManager::TryAgain);
    t.Method("SetAudio", &qv_GameManager::SetAudio);
    t.Method("ExitScene", &qv_GameManager::ExitScene);
    t.Method("SetPlayTime", &qv_GameManager::SetPlayTime);
    t.Method("OnBounce", &qv_GameManager::OnBounce);
    t.Method("OnGameOver", &qv_GameManager::OnGameOver);
    t.Method("StartWait", &qv_GameManager::StartWait);
    t.Method("TryAgainWait", &qv_GameManager::TryAgainWait);
}

// Gives null for a missing animator, so callers test one pointer before they touch the panel.
Object* qv_GameManager::PanelOf(const Ref<Animator>& anim) { return anim ? &anim->object() : nullptr; }

void qv_GameManager::EngineStart() {
    // Looked up while the field and the panel are still active: this search, unlike one given
    // true, passes over inactive objects, so it has to come before the SetActive(false) calls
    // below.
    m_Ball = FindObjectOfType<qv_Ball>();
    m_Platform = FindObjectOfType<qv_Control>();
    ColorChanger = FindObjectOfType<qv_ColorChanger>();
    Ad = FindObjectOfType<qv_Ad>();
    if (!m_Ball || !m_Platform || !ColorChanger || !Ad)
        Log::Error(LogName() + ": the scene lacks an active " +
                   (!m_Ball ? "qv_Ball" : !m_Platform ? "qv_Control" : !ColorChanger ? "qv_ColorChanger" : "qv_Ad"));
    Source = object().GetComponent<AudioSource>();

    if (GameRoot) GameRoot->SetActive(false);
    if (auto* panel = PanelOf(GameOverAnim)) panel->SetActive(false);
    GameStarted = false;

    GamesPlayed = Prefs::GetInt(GamesPlayedKey, 0);
    BestScore = Prefs::GetInt(BestScoreKey, 0);
    auto data = hub::Singleton<hub::GameData>::Instance();
    // The hub stores 0 for sound on; without a hub the sound is on.
    audioEnable = !data || data->GetGameAudio() == 0;
    if (BestScoreMenuText) BestScoreMenuText->SetText("BEST SCORE: " + std::to_string(BestScore));
    if (GamePlayedText) GamePlayedText->SetText("GAMES PLAYED: " + std::to_string(GamesPlayed));
    // BallSpeed grows during a run; OnGameOver restores it from this copy of the scene's value.
    defaultBallSpeed = BallSpeed;
    ShowAudio();
}

void qv_GameManager::ShowAudio() {
    AudioListenerSettings::SetVolume(audioEnable ? 1.0f : 0.0f);
    if (AudioImage) AudioImage->SetSprite(audioEnable ? AudioEnableIcon : AudioDisableIcon);
}

// Both start paths and SetPlayTime pass through here, so the stored total and the try counter rise
// together.
void qv_GameManager::CountGame() {
    GamesPlayed = SaturatingAdd(GamesPlayed, 1);
    Prefs::SetInt(GamesPlayedKey, GamesPlayed);
    if (Ad) Ad->SetTry();
}

// ---------------------------------------------------------------- starts

void qv_GameManager::StartGame() {
    StartRoutine(this, StartWait());
    CountGame();
    if (ColorChanger) ColorChanger->ChangeColor();
}

Routine qv_GameManager::StartWait() {
    if (MenuAnim) {
        // The length of the state the menu is in now, before the trigger's transition.
        MenuAnim->SetTrigger("start");
        co_await WaitSeconds(MenuAnim->GetCurrentAnimatorStateInfo(0).length);
    }
    if (auto* menu = PanelOf(MenuAnim)) menu->SetActive(false);
    if (GameRoot) GameRoot->SetActive(true);
    co_await WaitSeconds(1);
    // No Init is needed on this path: the ball took its downward velocity when it was created, and
    // it has not moved while GameStarted was false.
    GameStarted = true;
}

void qv_GameManager::TryAgain() {
    // The score is cleared here, not in OnGameOver, so the final value stays in place while the
    // game-over panel is up.
    CurrentScore = 0;
    if (ScoreText) ScoreText->SetText(std::to_string(CurrentScore));
    StartRoutine(this, TryAgainWait());
    CountGame();
    if (ColorChanger) ColorChanger->ChangeColor();
}

Routine qv_GameManager::TryAgainWait() {
    // Position and rotation go back before the panel hides, while the ball's velocity waits for
    // Init below; until GameStarted is set neither of them moves.
    if (m_Ball) m_Ball->ResetPosition();
    if (m_Platform) m_Platform->ResetRotation();
    if (GameOverAnim) {
        GameOverAnim->SetTrigger("hide");
        co_await WaitSeconds(GameOverAnim->GetCurrentAnimatorStateInfo(0).length);
    }
    if (auto* panel = PanelOf(GameOverAnim)) panel->SetActive(false);
    co_await WaitSeconds(1);
    // Replaces the velocity of the last bounce. OnGameOver has already restored BallSpeed, so the
    // new run starts at the default speed.
    if (m_Ball) m_Ball->Init();
    GameStarted = true;
}

void qv_GameManager::SetPlayTime() { CountGame(); }

// ---------------------------------------------------------------- the run

void qv_GameManager::OnBounce() {
    CurrentScore = SaturatingAdd(CurrentScore, 3);
    BounceCount = SaturatingAdd(BounceCount, 1);
    if (ScoreText) ScoreText->SetText(std::to_string(CurrentScore));
    if (CircleAnim) CircleAnim->Play("Point", 0, 0);

    // Stored at once, so an abandoned run keeps its record.
    if (BestScore < CurrentScore) {
        BestScore = CurrentScore;
        Prefs::SetInt(BestScoreKey, BestScore);
    }
    if (ColorChanger) ColorChanger->OnBounce();
    // The ball's velocity of this return is already set: the new speed counts from the next.
    if (BounceCount >= IncreaseBallSpeedEach) {
        BounceCount = 0;
        // With the default fields, returns 1 to 5 are computed with speed 3.3, returns 6 to 10
        // with 5.3 and returns 11 to 15 with 7.3.
        BallSpeed += IncreaseBallSpeedPerHit;
    }
}

void qv_GameManager::OnGameOver() {
    if (!GameStarted) return;  // once per run
    GameStarted = false;
    BounceCount = 0;
    BallSpeed = defaultBallSpeed;
    if (GameOverScoreText) GameOverScoreText->SetText(std::to_string(CurrentScore));
    if (BestScoreText) BestScoreText->SetText("BEST SCORE: " + std::to_string(BestScore));
    if (auto* panel = PanelOf(GameOverAnim)) panel->SetActive(true);
    // The next run counts its returns from zero; a fade already running goes on.
    if (ColorChanger) ColorChanger->Count = 0;

    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(CurrentScore);
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Needs the hub as well as a clip and a source: without GameData there is no game-over sound.
    if (GameOverSound && Source && data && data->GetGameAudio() == 0) {
        Source->clip = GameOverSound;
        Source->Play();
    }
}

// ---------------------------------------------------------------- buttons

void qv_GameManager::SetAudio() {
    audioEnable = !audioEnable;
    ShowAudio();
    // Inverted, since the hub holds 0 for on and 1 for off; EngineStart reads it back the same
    // way.
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->SetGameAudio(audioEnable ? 0 : 1);
}

void qv_GameManager::ExitScene() { Scenes::Load("MainMenu"); }

void qv_GameManager::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["GameStarted"] = GameStarted;
    f["defaultBallSpeed"] = defaultBallSpeed;
}

}  // namespace Dunmerric
