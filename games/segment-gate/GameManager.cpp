/*
 * Drives a run from the menu to the scene reload. Creation checks the colours, turns the ball off
 * and shows the records; DOStart slides the ball in and schedules the first bar, and each bar's
 * arrival then sends the next. Bars report a matched gate to Add1Point and anything else to
 * GameOver, which books the score and leaves the reload to a routine. The colour list is shared
 * and reordered in place, so its order means nothing between calls, only its contents do.
 */
#include "games/segment-gate/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/segment-gate/InputTouch.h"
#include "games/segment-gate/Obstacle.h"
#include "games/segment-gate/Player.h"
#include "games/segment-gate/Util.h"
#include "hub/GameData.h"
#include "shared/UIController.h"

namespace Torvanel::Drumbeck {

using namespace engine;
using Torvanel::UI::UIController;

namespace {

// Falls back to a scene search while the panel's static pointer is unset; the result can still be
// null, so each caller tests it.
Ref<UIController> Panel() { return UIController::self ? UIController::self : FindObjectOfType<UIController>(); }

// Counts an entry only when no earlier one equals it, alpha ignored: red, red, blue gives 1, 1, 2.
int DistinctColors(const std::vector<Color>& colors) {
    int n = 0;
    for (size_t i = 0; i < colors.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = Util::IsEqual(colors[i], colors[j]);
        n += !seen;
    }
    return n;
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("numberOfPlayToShowInterstitial", &GameManager::numberOfPlayToShowInterstitial);
    t.Field("colors", &GameManager::colors);
    t.Field("background", &GameManager::background).Required();
    t.Field("obtacleTemplate", &GameManager::obtacleTemplate).Required();
    t.Field("soundJump", &GameManager::soundJump).Required();
    t.Field("soundFail", &GameManager::soundFail).Required();
    t.Field("soundPoint", &GameManager::soundPoint).Required();
    t.Field("MUSIC", &GameManager::MUSIC).Required();
    t.Field("isGameOver", &GameManager::isGameOver);
    t.Field("pointText", &GameManager::pointText).Required();
    t.Field("textLast", &GameManager::textLast).Required();
    t.Field("textBest", &GameManager::textBest).Required();
    t.Method("DOStart", &GameManager::DOStart);
    t.Method("OnTouchScreen", &GameManager::OnTouchScreen);
    // DOStart invokes this method by the same string, so the two must change together.
    t.Method("SpawnObstacle", &GameManager::SpawnObstacle);
    t.Method("Add1Point", &GameManager::Add1Point);
    // GameOver is overloaded; the cast picks the version that takes a bool.
    t.Method("GameOver", static_cast<void (GameManager::*)(bool)>(&GameManager::GameOver));
    t.Method("PlaySoundJump", &GameManager::PlaySoundJump);
    t.Method("PlaySoundFail", &GameManager::PlaySoundFail);
    t.Method("PlaySoundPoint", &GameManager::PlaySoundPoint);
    t.Method("ShowAds", &GameManager::ShowAds);
    t.Method("ReportScoreToLeaderboard", &GameManager::ReportScoreToLeaderboard);
    t.Method("OnUIAnimOutStarted", &GameManager::OnUIAnimOutStarted);
}

std::vector<Color> GameManager::DefaultColors() {
    return {Color(1.0f, 0.302f, 0.427f, 1), Color(0.231f, 0.808f, 0.675f, 1)};
}

void GameManager::CheckColors() {
    // Two different colours are the minimum: with one, Player::DOColor could never find a colour
    // other than the ball's present one.
    if (DistinctColors(colors) < 2) {
        Log::Error(LogName() + ": " + std::to_string(colors.size()) +
                   " colours, fewer than two different ones; playing with two default colours");
        colors = DefaultColors();
        return;  // the bar's segments cannot fit a list the scene never meant
    }
    if (!obtacleTemplate || !obtacleTemplate->root) return;
    auto bar = obtacleTemplate->Root().GetComponent<Obstacle>();
    if (!bar) {
        Log::Error(LogName() + ": the bar template carries no Obstacle");
        return;
    }
    // With 5 segments and 4 colours, 4 segments are coloured and the fifth keeps whatever colour
    // it had. The run still goes on.
    if (bar->srs.size() != colors.size())
        Log::Error(LogName() + ": a bar has " + std::to_string(bar->srs.size()) + " segments for " +
                   std::to_string(colors.size()) + " colours; only the first " +
                   std::to_string(std::min(bar->srs.size(), colors.size())) + " take one");
}

// ---------------------------------------------------------------- scene start

void GameManager::EngineCreate() {
    // Comes before SetPoint and before any bar is sent, so both work on a list already checked or
    // replaced.
    CheckColors();
    player = FindObjectOfType<Player>(true);
    if (player) player->object().SetActive(false);
    else Log::Error(LogName() + ": the scene has no ball (Player)");
    audioSource = object().GetComponent<AudioSource>();
    if (Time::RealTime() < 2) Tweens::Init();
    // Shuffles the list and writes "0", but stops short of the pop, the new colour and the sound.
    SetPoint(0);
    Settings().gravity2d = {0, -20};
    if (auto panel = Panel()) panel->DOAnimIN();
    if (pointText) pointText->object().SetActive(false);
    if (textLast) textLast->SetText("Last\n" + std::to_string(Util::GetLastScore()));
    if (textBest) textBest->SetText("Best\n" + std::to_string(Util::GetBestScore()));
}

// The event is static and outlives the scene, so the handler has to be taken off with the manager.
void GameManager::EngineDestroy() { InputTouch::OnTouchScreen.Remove(this, &GameManager::OnTouchScreen); }

void GameManager::SetPoint(int value) {
    Util::Shuffle(colors);
    m_point = value;
    if (pointText) pointText->SetText(std::to_string(value));
    // The zero set at creation ends here; only a scored gate goes further.
    if (value <= 0) return;
    if (player) {
        // The pop reads the ball's colour, so it must precede DOColor: "+2" then shows the colour
        // of the segment just passed.
        player->DOPointAnim();
        player->DOColor(colors);
    }
    PlaySoundPoint();
}

// ---------------------------------------------------------------- a run

void GameManager::DOStart() {
    // Removing before adding keeps a single subscription even if DOStart is called twice.
    InputTouch::OnTouchScreen.Remove(this, &GameManager::OnTouchScreen);
    InputTouch::OnTouchScreen.Add(this, &GameManager::OnTouchScreen);
    if (audioSource && MUSIC) {
        audioSource->clip = MUSIC;
        audioSource->loop = true;
        audioSource->Play();
    }
    if (player) {
        player->object().SetActive(true);
        player->DOColor(colors);
        const float w = Util::GetCamWidth();
        // With a view 6 wide centred on 0, the ball starts at x = -4, beyond the left edge at -3,
        // and slides to -1.5. Its height is 6 / 2.2, about 2.73.
        player->transform().SetPosition({w / -1.5f, w / 2.2f, 0});
        Tweens::MoveX(player->object(), -0.25f * w, 0.3f).SetLink(this).OnComplete([self = Ref<GameManager>(this)] {
            if (!self) return;
            if (self->player) self->player->DOStart();
            // Does the same clean-up as a first tap. Its own call to the ball's DOStart then
            // changes nothing, since the ball is already started.
            self->OnTouchScreen();
        });
    }
    if (pointText) {
        pointText->SetAlpha(0);
        pointText->object().SetActive(true);
        Tweens::Fade(*pointText, 1, 1).SetLink(this);
    }
    // Counted from the start of the run, not from the first tap.
    Invoke(this, "SpawnObstacle", 1);
}

// Whichever comes first, tap or end of slide, unsubscribes the manager, so later taps reach only
// the ball.
void GameManager::OnTouchScreen() {
    InputTouch::OnTouchScreen.Remove(this, &GameManager::OnTouchScreen);
    if (!player) return;
    player->DOStart();
    // Stops the entry slide: after an early tap the ball stays at the x it has reached and does
    // not go on to a quarter of the width left of centre.
    Tweens::Kill(player->object());
}

void GameManager::SpawnObstacle() {
    // The game-over test breaks the chain: a bar that arrives after the end calls back here and no
    // new one follows.
    if (isGameOver || !obtacleTemplate || !background) return;
    Ref<Object> o = Instantiate(*obtacleTemplate, background, false);
    if (!o) return;
    const float w = Util::GetCamWidth();
    // Mirrors the end point in Obstacle::DOMove: for a width of 6 the bar goes from 3.15 to -3.15,
    // 6.3 units in 2 s.
    o->transform().SetPosition({w * 1.05f * 0.5f, 0, 0});
    o->transform().SetLocalScale({0.25f, 0.25f, 0});
    auto bar = o->GetComponent<Obstacle>();
    if (!bar) return;
    bar->DOColor(colors);
    // The next bar is made only when this one arrives. The callback holds a Ref and tests it, as
    // the manager may be gone by then.
    bar->DOMove(2, [self = Ref<GameManager>(this)] {
        if (self) self->SpawnObstacle();
    });
}

// Going through SetPoint brings the text, pop, new colour and sound along with the two points.
void GameManager::Add1Point() { SetPoint(SaturatingAdd(m_point, 2)); }

// ---------------------------------------------------------------- sound

void GameManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!audioSource || !clip) return;
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Effects play only while the stored audio setting is 0; without game data they stay silent.
    // The music is started directly by DOStart.
    if (!data || data->GetGameAudio() != 0) return;
    audioSource->PlayOneShot(clip);
}

// ---------------------------------------------------------------- the end

void GameManager::ShowAds() {
    // GameOver raises this same counter, so calling both for one run would count it twice.
    Prefs::AddInt(Util::GAMEOVER_COUNT, 1);
    Prefs::Save();
}

void GameManager::OnUIAnimOutStarted() {
    if (auto panel = Panel()) panel->HideLumbriskShare();
}

void GameManager::GameOver(bool fromUpOrDown) {
    // One end can be reported several times, for instance by solid contacts once the triggers are
    // turned off below. Only the first may pay the wallet and write the records.
    if (isGameOver) return;
    if (auto panel = Panel()) panel->DOTakeScreenshotWithLumbriskShare();
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(m_point);
    Prefs::AddInt(Util::GAMEOVER_COUNT, 1);
    Prefs::Save();
    Util::SetLastScore(m_point);

    // Also read by SpawnObstacle, which sends no more bars, and by sliding bars, which stop
    // scoring.
    isGameOver = true;
    PlaySoundFail();
    if (player) player->DisableTouch();
    // The ball stays visible and solid for 0.3 s before its collider and sprite go; the object
    // itself remains, so the bursts continue.
    Tweens::DelayedCall(
        this, 0.3f,
        [self = Ref<GameManager>(this)] {
            if (!self || !self->player) return;
            if (self->player->_collider) Destroy(Ref<Component>(self->player->_collider.Get()));
            self->player->DesactivateRenderer();
        },
        true);
    if (fromUpOrDown) {
        if (player) player->DOParticle(5);
    } else {
        // The ball and the bars meet as solid bodies until the ball's collider goes.
        for (auto& c : FindObjectsOfType<Collider2D>()) c->SetTrigger(false);
    }
    StartRoutine(this, GameOverRoutine());
}

// Bursts at once, then every fifth frame until more than 2 s of real time have passed. At 60
// frames a second that is a burst about every 0.083 s, some 24 after the first.
Routine GameManager::GameOverRoutine() {
    const double start = Time::RealTime();
    if (player) player->DOParticle(5);
    for (;;) {
        for (int i = 0; i < 5; ++i) co_await NextFrame();
        if (Time::RealTime() - start > 2) {
            // Nothing may follow the reload, so the routine returns at once.
            Util::ReloadLevel();
            co_return;
        }
        if (player) player->DOParticle(5);
    }
}

void GameManager::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["point"] = m_point;
    // The key is written even without a ball, as null.
    if (player) fields["player"] = PathOf(&player->object());
    else fields["player"] = nullptr;
}

}  // namespace Torvanel::Drumbeck
