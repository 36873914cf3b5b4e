/*
 * Drives one run from the menu to the reload. Creation checks and shuffles the colour pairs, and
 * EngineStart hooks up the panel, scores, camera and music. The start button leads to
 * SpawnPlatformStart, which lays the first row over several frames; StartTheGame then sets the
 * platforms, the runner and the score tick going. Placement shares count, lastPlatform and the
 * platforms pool, while the score picks the colours. GameOver hands the highest platform number to
 * the leaving platforms' callbacks, and PlatformLeft starts the reload when that platform reports.
 */
#include "games/flip-runner/GameManager.h"

#include <algorithm>

#include "engine/core/DumpFields.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "games/flip-runner/CameraFollowPlayer.h"
#include "games/flip-runner/CanvasBlur.h"
#include "games/flip-runner/Constants.h"
#include "games/flip-runner/Platform.h"
#include "games/flip-runner/Player.h"
#include "games/flip-runner/Util.h"
#include "hub/GameData.h"
#include "shared/UIController.h"

namespace Torvanel::Ombrastel {

using namespace engine;
using Torvanel::UI::UIController;

namespace {

constexpr float kLeaveStagger = 0.02f;  // seconds between two platforms leaving at the end
constexpr float kReloadDelay = 0.5f;    // real seconds from the last platform out to the reload

// May still be empty when the scene has no panel, so callers test the result.
Ref<UIController> Panel() { return UIController::self ? UIController::self : FindObjectOfType<UIController>(); }

}  // namespace

KqColor GameManager::DefaultColors() { return {Color(0.11f, 0.31f, 0.85f, 1), Color(0.12f, 0.25f, 0.69f, 1)}; }

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("colors", &GameManager::colors);
    t.Field("randomizeColors", &GameManager::randomizeColors);
    t.Field("changeColorEachXPoints", &GameManager::changeColorEachXPoints);
    t.Field("platformTemplate", &GameManager::platformTemplate).Required();
    t.Field("player", &GameManager::player).Required();
    t.Field("cameraFollowPlayer", &GameManager::cameraFollowPlayer).Required();
    t.Field("ExplosionGameOver", &GameManager::ExplosionGameOver);
    t.Field("timeToAddPoint", &GameManager::timeToAddPoint);
    t.Method("Add1Point", &GameManager::Add1Point);
    t.Method("OnClickedStart", &GameManager::OnClickedStart);
    t.Method("OnUIAnimOutStarted", &GameManager::OnUIAnimOutStarted);
    t.Method("SpawnPlatformStart", &GameManager::SpawnPlatformStart);
    t.Method("StartTheGame", &GameManager::StartTheGame);
    t.Method("GameOver", &GameManager::GameOver);
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    t.Method("SpawnPlatform", static_cast<Ref<Platform> (GameManager::*)()>(&GameManager::SpawnPlatform));
    t.Method("ShowAds", &GameManager::ShowAds);
    t.Method("ReportScoreToLeaderboard", &GameManager::ReportScoreToLeaderboard);
}

// ---------------------------------------------------------------- scene start

void GameManager::EngineCreate() {
    // Bad scene data must not stop the game: without colours every platform takes a
    // default pair, and a schedule step below 1 would divide by zero.
    if (colors.empty()) {
        Log::Error("GameManager: the scene gives no colour pairs; the platforms take a default pair");
        colors = {DefaultColors()};
    }
    if (changeColorEachXPoints <= 0) {
        Log::Error("GameManager: changeColorEachXPoints must be above 0; using 5");
        changeColorEachXPoints = 5;
    }
    if (randomizeColors) Util::Shuffle(colors);
}

void GameManager::EngineStart() {
    if (auto panel = Panel()) {
        // Removing this object's listeners first keeps the handler registered once, so one press
        // on play cannot lay the row twice.
        panel->OnUIAnimOutStart.RemoveListeners(this);
        panel->OnUIAnimOutStart.AddListener(this, [self = Ref<GameManager>(this)] {
            if (self) self->OnClickedStart();
        });
    }
    UIController::SetScore(0);
    UIController::SetUIBestScore(Util::GetBestScore());
    UIController::SetUILastScore(Util::GetLastScore());

    // The visible width is the same on every screen shape.
    if (auto cam = Camera::Main()) cam->orthographicSize = Constants::screenWidth / (2 * cam->Aspect());
    // Every edge in this scene is axis-aligned, so multisampling would only cost: the
    // blocks fill the screen. (The setting returns to its default in the hub.)
    Quality::SetAntiAliasing(0);

    transform().SetPosition({0, 0, 0});
    Util::CleanMemory();

    Ref<Object> music = FindObjectByName("MUSIC");
    audioSource = music ? music->GetComponent<AudioSource>() : Ref<AudioSource>();
    if (!audioSource) {
        Log::Error("GameManager: no object \"MUSIC\" with an audio source; the game plays no music");
        // Nothing but the mute follows, so leaving here skips no other setup. With audioSource
        // empty, GameOver plays no explosion either.
        return;
    }
    auto data = hub::Singleton<hub::GameData>::Instance();
    if (data && data->GetGameMusic() != 0) audioSource->SetMute(true);
}

void GameManager::EngineUpdate() {
    // Every press flips the travel, in every state: on the menu and its play button too.
    if (!Input::GetMouseButtonDown(0)) return;
    gravityUp = !gravityUp;
    if (player) player->ResetPitch();
}

// ---------------------------------------------------------------- score and colours

void GameManager::Add1Point() {
    // Saturates so that a long run cannot wrap to a negative score, which GetColor would turn into
    // a bad index.
    point = SaturatingAdd(point, 8);
    UIController::SetScore(point);
}

KqColor GameManager::GetColor() const {
    if (colors.empty()) return DefaultColors();
    const int step = std::max(1, changeColorEachXPoints);
    // The pairs cycle with the score. With a step of 5 and 3 pairs, 24 points give 24 / 5 = 4, and
    // 4 % 3 = 1 picks the second pair.
    return colors[size_t((point / step) % int(colors.size()))];
}

// ---------------------------------------------------------------- the run

void GameManager::OnClickedStart() {
    // Cleared so that the first platform to call StartTheGame gets past its guard.
    gameStarted = false;
    engine::StartRoutine(this, SpawnPlatformStart(), "SpawnPlatformStart");
}

void GameManager::OnUIAnimOutStarted() {
    if (auto panel = Panel()) panel->HideLumbriskShare();
}

Routine GameManager::SpawnPlatformStart() {
    for (int i = 0; i < Constants::numberOfPlatform; ++i) {
        // The loop index matches count on a fresh scene, so after these 45 the parameterless
        // SpawnPlatform carries on at 45.
        SpawnPlatform(i, false);
        co_await NextFrame();
    }
}

void GameManager::StartTheGame() {
    // Several platforms can call this as their intros end; only the first call may start the
    // runner and the score tick.
    if (gameStarted) return;
    gameStarted = true;
    for (auto& p : FindObjectsOfType<Platform>()) p->StartRoutine();
    if (player)
        player->DOStart([cam = cameraFollowPlayer] {
            // Runs when the runner calls back, not now, because DOStart measures the camera offset
            // at that moment and then keeps it.
            if (cam) cam->DOStart();
        });
    // The first points come after one full interval, not at the start.
    InvokeRepeating(this, "Add1Point", timeToAddPoint, timeToAddPoint);
}

Ref<Platform> GameManager::SpawnPlatform() { return SpawnPlatform(count, true); }

Ref<Platform> GameManager::SpawnPlatform(int i, bool withRoutine) {
    const KqColor pair = GetColor();
    // Neighbours alternate within the pair: odd indices take colorA, even ones colorB.
    const Color c = i % 2 != 0 ? pair.colorA : pair.colorB;
    // Must come before lastPlatform and the platform's heights are overwritten below, since the
    // walk continues from the previous platform.
    const PlatformPositions heights = GetRandomPosition(i);

    Ref<Platform> p;
    // A switched-off platform is reused before a new one is made, so the pool grows only when all
    // its platforms are active.
    for (auto& candidate : platforms)
        if (candidate && !candidate->object().ActiveSelf()) {
            p = candidate;
            break;
        }
    if (!p) {
        if (!platformTemplate) return {};
        Ref<Object> o = Instantiate(*platformTemplate, Ref<Object>(&object()));
        p = o ? o->GetComponent<Platform>() : Ref<Platform>();
        if (!p) {
            Log::Error("GameManager: the platform template has no Platform");
            if (o) Destroy(o);
            // Failed placements return before count moves on, so the next call tries the same
            // index again.
            return {};
        }
        platforms.push_back(p);
    }
    lastPlatform = p;
    p->object().SetActive(true);
    // Platform numbers lag the index by 15: index 0 becomes -15 and index 45 becomes 30. The
    // heights and the colour above use the unshifted index.
    if (withRoutine) p->Init(i - 15, c, heights);
    else p->InitWithoutRoutine(i - 15, c, heights);
    ++count;
    return p;
}

PlatformPositions GameManager::GetRandomPosition(int num) const {
    // Indices 0 to 49 are flat, so the five platforms after the starting 45 are too; the walk
    // begins at 50.
    if (num < 50 || !lastPlatform) return PlatformPositions(0, 0);
    return PlatformPositions::Next(lastPlatform->platformPosition);
}

// ---------------------------------------------------------------- the end

void GameManager::GameOver() {
    // Later calls stop here, so the score is paid into the wallet once and the platforms are sent
    // off once.
    if (over_) return;
    over_ = true;

    std::vector<Ref<Platform>> sorted;
    for (auto& p : platforms)
        if (p) sorted.push_back(p);
    // Largest x first; the delays below rely on this order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ref<Platform>& a, const Ref<Platform>& b) {
        return a->transform().Position().x > b->transform().Position().x;
    });

    // Has to precede the leaving animations started below, or it would end them too.
    Tweens::KillAll();
    Util::SetLastScore(point);
    auto data = hub::Singleton<hub::GameData>::Instance();
    if (data) data->AddGamePoint(point);
    // Played on the music's source, so a muted music silences it too.
    if (data && data->GetGameAudio() == 0 && audioSource && ExplosionGameOver)
        audioSource->PlayOneShot(ExplosionGameOver);
    // Stops the repeating score tick begun in StartTheGame.
    CancelInvoke(this);

    int numMax = 0;
    // Seeded from the first entry because numbers can be negative: starting from 0 could give a
    // maximum no platform has, and the reload would never be triggered.
    for (size_t i = 0; i < sorted.size(); ++i) numMax = i == 0 ? sorted[i]->num : std::max(numMax, sorted[i]->num);
    UIController::DOAnimOutScore();

    if (sorted.empty()) {
        // With no platform to report back, equal arguments pass the check in PlatformLeft and go
        // straight to the reload.
        PlatformLeft(numMax, numMax);
        return;
    }
    const size_t n = sorted.size();
    for (size_t i = 0; i < n; ++i)
        sorted[i]->AnimOut(float(n - i) * kLeaveStagger, [self = Ref<GameManager>(this), numMax](int num) {
            if (self) self->PlatformLeft(num, numMax);
        });
}

void GameManager::PlatformLeft(int num, int numMax) {
    // Each leaving platform reports here, but only the highest number goes on, so the blur and the
    // reload are started once.
    if (num != numMax) return;
    CanvasBlur::DOAnimGameOver();
    // The delay equals CanvasBlur's 0.5 s tween, which gives the images time to cover the screen
    // before the scene changes.
    Tweens::DelayedCall(this, kReloadDelay, [] { Util::ReloadLevel(); }, true);
}

void GameManager::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["platformCount"] = platforms.size();
    fields["gameStarted"] = gameStarted;
    fields["gameOver"] = over_;
    // Written as null while no platform has been placed, so the key is present in every dump.
    if (lastPlatform) fields["lastPlatform"] = lastPlatform->num;
    else fields["lastPlatform"] = nullptr;
    fields["gravityUp"] = gravityUp;
    fields["count"] = count;
    fields["point"] = point;
}

}  // namespace Torvanel::Ombrastel
