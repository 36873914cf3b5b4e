/*
 * Drives a run from the intro zoom to the reload of the scene. EngineStart prepares colours,
 * camera and panel; DOStart works out radiusBorder, by which the ring, the player, the dots and
 * the hazards are placed, so it has to come before them. Collected dots report back through
 * Add1Point. isGameOver goes from false to true once and is not reset here, so the next run
 * depends on the reload.
 */
#include "games/ring-crossing/GameManagerVessiko.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "games/ring-crossing/BallVessiko.h"
#include "games/ring-crossing/CircleVessiko.h"
#include "games/ring-crossing/DotToCollectVessiko.h"
#include "games/ring-crossing/SoundManagerVessiko.h"
#include "games/ring-crossing/UtilVessiko.h"
#include "hub/GameData.h"
#include "shared/UIController.h"

namespace Torvanel::Vessiko {

using namespace engine;
using Torvanel::UI::UIController;

namespace {

Ref<UIController> Panel() { return UIController::self ? UIController::self : FindObjectOfType<UIController>(); }

}  // namespace

void GameManagerVessiko::Describe(TypeBuilder<GameManagerVessiko>& t) {
    t.Field("listColors", &GameManagerVessiko::listColors);
    t.Field("listDotColors", &GameManagerVessiko::listDotColors);
    t.Field("dotMaterial", &GameManagerVessiko::dotMaterial).Required();
    t.Field("m_currentMainColor", &GameManagerVessiko::m_currentMainColor);
    t.Field("particleExplosion", &GameManagerVessiko::particleExplosion).Required();
    t.Field("numberOfPlayToShowInterstitial", &GameManagerVessiko::numberOfPlayToShowInterstitial);
    t.Field("numberOfDotsToCreate", &GameManagerVessiko::numberOfDotsToCreate);
    t.Field("timeAnimItemInDotToCollect", &GameManagerVessiko::timeAnimItemInDotToCollect);
    t.Field("timeForCompleteCirclePlayer", &GameManagerVessiko::timeForCompleteCirclePlayer);
    t.Field("cameraSize", &GameManagerVessiko::cameraSize);
    t.Field("playerJumpSpeedInSeconds", &GameManagerVessiko::playerJumpSpeedInSeconds);
    t.Field("pointText", &GameManagerVessiko::pointText).Required();
    t.Field("dotToCollectTemplate", &GameManagerVessiko::dotToCollectTemplate).Required();
    t.Field("ballTemplate", &GameManagerVessiko::ballTemplate).Required();
    t.Field("player", &GameManagerVessiko::player).Required();
    t.Method("DOStart", &GameManagerVessiko::DOStart);
    t.Method("Add1Point", &GameManagerVessiko::Add1Point);
    t.Method("InstantiateHazard", &GameManagerVessiko::InstantiateHazard);
    t.Method("DOInstantiateDotToCollect", &GameManagerVessiko::DOInstantiateDotToCollect);
    t.Method("DOMainColorChange", &GameManagerVessiko::DOMainColorChange);
    t.Method("StartDotColorChange", &GameManagerVessiko::StartDotColorChange);
    t.Method("GameOver", &GameManagerVessiko::GameOver);
    t.Method("ShowAds", &GameManagerVessiko::ShowAds);
    t.Method("ReportScoreToLeaderboard", &GameManagerVessiko::ReportScoreToLeaderboard);
    t.Method("OnUIAnimOutStarted", &GameManagerVessiko::OnUIAnimOutStarted);
}

// ---------------------------------------------------------------- scene start

void GameManagerVessiko::EngineCreate() {
    soundManager = FindObjectOfType<SoundManagerVessiko>();
    if (Time::RealTime() < 1) Tweens::Init();
    UtilVessiko::CleanMemory();
    // Each list must hold at least two colours: EngineStart takes front() of one, undefined on an
    // empty vector, and StartDotColorChange needs two entries of the other.
    if (listColors.size() < 2) listColors = {Color::Blue(), Color(0, 1, 1, 1), Color::Green()};
    if (listDotColors.size() < 2) listDotColors = {Color::Red(), Color::Yellow()};
}

void GameManagerVessiko::EngineStart() {
    UtilVessiko::Shuffle(listColors);
    SetCurrentMainColor(listColors.front());
    if (auto cam = Camera::Main()) cam->orthographicSize = 0.01f;
    if (auto panel = Panel()) panel->DOAnimIN();
    CameraSizeTo(cameraSize, 1).SetEase(Ease::InBack).OnComplete([] { Time::SetTargetFrameRate(60); });
    ShowRecords();
}

void GameManagerVessiko::ShowRecords() {
    UIController::SetUIBestScore(UtilVessiko::GetBestScore());
    UIController::SetUILastScore(UtilVessiko::GetLastScore());
}

// The camera is checked in the getter and setter too, because the tween calls them on later
// frames, when it may be gone.
Tween GameManagerVessiko::CameraSizeTo(float size, float duration) {
    Ref<Camera> cam = Camera::Main();
    if (!cam) return {};
    return Tweens::To(
               cam, [cam] { return cam ? cam->orthographicSize : 0.0f; },
               [cam](const float& v) {
                   if (cam) cam->orthographicSize = v;
               },
               size, duration)
        .SetLink(this);
}

// Colour changes during play go through here, so that the field and the ring's line stay in step.
void GameManagerVessiko::SetCurrentMainColor(const Color& c) {
    m_currentMainColor = c;
    OnMainColorChanged.Raise(c);
}

// ---------------------------------------------------------------- a run

void GameManagerVessiko::DOStart() {
    point = 0;
    if (pointText) pointText->SetText("0");
    if (player) player->transform().SetEulerAngles({0, 0, 0});

    Ref<Camera> cam = Camera::Main();
    if (cam) {
        float remembered = cam->orthographicSize;
        cam->orthographicSize = cameraSize;
        // The ring spans 60% of the view's width at cameraSize, whatever the zoom is now: size 5
        // and aspect 0.5 give a width of 5, a diameter of 3 and a radius of 1.5.
        radiusBorder = cameraSize * 2 * cam->Aspect() * 0.6f * 0.5f;
        cam->orthographicSize = remembered;
    }

    if (player) {
        player->object().SetActive(true);
        player->DOPosition(radiusBorder, 0);
    }
    circle = FindObjectOfType<CircleVessiko>();
    if (circle) {
        circle->transform().SetPosition({0, 0, 98});
        circle->DOStart(radiusBorder);
    }
    StartDotColorChange();
    // First after one second, then every five, in addition to the hazard that each completed set
    // brings.
    InvokeRepeating(this, "InstantiateHazard", 1, 5);
    if (soundManager) soundManager->PlayStartVoice();

    // The camera pops in; the player takes taps and orbits once it has.
    if (!cam) return;
    Tweens::Kill(cam);  // the intro's zoom, when play comes before it ends
    cam->orthographicSize = 0.1f;
    CameraSizeTo(5, 0.3f).SetEase(Ease::OutBack).OnComplete([self = Ref<GameManagerVessiko>(this)] {
        // Control, orbit and the first dots wait for the zoom to end; after a game over none of
        // them may start.
        if (!self || self->isGameOver) return;
        if (self->player) {
            self->player->ActivateTouchControl();
            self->player->DOStart();
        }
        self->DOInstantiateDotToCollect();
    });
}

void GameManagerVessiko::DOInstantiateDotToCollect() {
    if (!dotToCollectTemplate) return;
    for (int i = 0; i < numberOfDotsToCreate; ++i) {
        Ref<Object> o = Instantiate(*dotToCollectTemplate);
        if (!o) continue;
        o->SetActive(true);
        // Multiplying before dividing keeps the integer rounding under one degree: 15 dots stand
        // at 0, 24, 48 and so on up to 336, while 7 dots start at 0, 51, 102, 154. A count of zero
        // skips the loop, so nothing divides by it.
        if (auto dot = o->GetComponent<DotToCollectVessiko>()) dot->Init(float((i * 360) / numberOfDotsToCreate));
    }
}

void GameManagerVessiko::InstantiateHazard() {
    if (!ballTemplate) return;
    Ref<Object> o = Instantiate(*ballTemplate);
    auto ball = o ? o->GetComponent<BallVessiko>() : Ref<BallVessiko>();
    if (!ball) return;
    ball->is_hazard = true;
    ball->DOPosition(radiusBorder, 0);
}

void GameManagerVessiko::Add1Point() {
    // Dots still flying in or touched while the game-over effect plays score nothing:
    // the run's records and pay are already written.
    if (isGameOver) return;
    ++point;
    if (pointText) pointText->SetText(std::to_string(ScoreOf(point)));
    if (soundManager) soundManager->PlayPoint();
    // A set is complete at each multiple of its size: with 15 dots at 15, 30 and 45, where the
    // score reads 2, 5 and 7. The test for zero comes first because a modulo by zero is undefined.
    if (numberOfDotsToCreate > 0 && point % numberOfDotsToCreate == 0) {
        DOInstantiateDotToCollect();
        InstantiateHazard();
        DOMainColorChange();
        if (soundManager) soundManager->PlayReloadVoice();
    }
}

// ---------------------------------------------------------------- colours

void GameManagerVessiko::DOMainColorChange() {
    UtilVessiko::Shuffle(listColors);
    StartRoutine(this, DoMainColorLerp(currentMainColor(), listColors.front(), 1), "DoMainColorLerp");
}

// The colours are taken by value: the routine outlives the call, and currentMainColor() refers to
// the very field the loop overwrites. With time 1 and frames of 0.4 s, f is 0.4, 0.8 and then 1,
// clamped from 1.2.
Routine GameManagerVessiko::DoMainColorLerp(Color from, Color to, float time) {
    float timer = 0;
    while (timer <= time) {
        timer += Time::DeltaTime();
        float f = time > 0 ? std::clamp(timer / time, 0.0f, 1.0f) : 1.0f;
        SetCurrentMainColor(Lerp(from, to, f));
        co_await NextFrame();
    }
    SetCurrentMainColor(to);
}

void GameManagerVessiko::StartDotColorChange() {
    if (!dotMaterial || listDotColors.size() < 2) return;
    // The tween's functions hold their own shared pointer, so the material lives as long as they
    // do. One tween recolours every dot, as their sprites share it.
    std::shared_ptr<Material> m = dotMaterial;
    m->SetColor(listDotColors[0]);
    Tweens::To(
        this, [m] { return m->color(); }, [m](const Color& c) { m->SetColor(c); }, listDotColors[1], 1)
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(this);
}

// ---------------------------------------------------------------- effects and the end

void GameManagerVessiko::DOParticle(Vec3 position) {
    if (!particleExplosion) return;
    Ref<Object> e = Instantiate(*particleExplosion, position, Quat(1, 0, 0, 0));
    if (!e) return;
    if (auto ps = e->GetComponentInChildren<ParticleSystem>()) ps->startColor = currentMainColor();
}

void GameManagerVessiko::DOPlayerJumpFinished() {
    if (OnPlayerJumpFinished.HasSubscribers()) OnPlayerJumpFinished.Raise();
}

void GameManagerVessiko::ShowAds() {
    // With the limit at 5, successive game overs leave 1, 2, 3, 4 and then 0 in the preferences,
    // so the count carries on across runs.
    int c = SaturatingAdd(Prefs::GetInt(UtilVessiko::GAMEOVER_COUNT, 0), 1);
    Prefs::SetInt(UtilVessiko::GAMEOVER_COUNT, c);
    Prefs::Save();
    Prefs::SetInt(UtilVessiko::GAMEOVER_COUNT, c >= numberOfPlayToShowInterstitial ? 0 : c);
    Prefs::Save();
}

void GameManagerVessiko::OnUIAnimOutStarted() {
    if (auto panel = Panel()) panel->HideLumbriskShare();
}

void GameManagerVessiko::GameOver(Ref<Object> t1) {
    // Further contacts during the closing effect stop here; otherwise the score would be paid out
    // again.
    if (isGameOver) return;
    if (auto panel = Panel()) panel->DOTakeScreenshotWithLumbriskShare();
    ShowAds();
    const int score = ScoreOf(point);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(score);

    isGameOver = true;
    if (player) player->DesactivateTouchControl();
    Tweens::KillAll();
    // Stored before ShowRecords, which reads the scores back through UtilVessiko.
    UtilVessiko::SetLastScore(score);
    ShowRecords();
    // Ends a colour fade in progress, which is a routine and not a tween.
    StopAllRoutines(this);
    CancelInvoke(this, "InstantiateHazard");
    // Has to come before the pulse and the camera move below, which it would stop as well.
    Tweens::KillAll();  // every orbit and slide stops where it is
    if (soundManager) soundManager->PlayGameOverVoice();

    // Holds its own reference because it may run after GameOver has returned. The camera move
    // takes one second and the reload waits for its end.
    auto closeIn = [self = Ref<GameManagerVessiko>(this)] {
        if (!self) return;
        self->CameraSizeTo(0.1f, 1).SetEase(Ease::InBack).OnComplete([] { UtilVessiko::ReloadLevel(); });
    };
    if (!t1) {
        closeIn();
        return;
    }
    // Five legs of 0.1 s make half a second, so the reload comes about 1.5 s after the contact.
    Tweens::Scale(t1, 1.5f, 0.1f).SetLoops(5, LoopType::Yoyo).SetLink(this).OnComplete(closeIn);
}

void GameManagerVessiko::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["radiusBorder"] = JsonFloat(radiusBorder);
    fields["isGameOver"] = isGameOver;
    fields["point"] = point;
    fields["score"] = ScoreOf(point);
}

}  // namespace Torvanel::Vessiko
