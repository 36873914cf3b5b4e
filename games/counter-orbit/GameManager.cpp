/*
 * Takes a run from the opening camera zoom to the scene reload. Creation and start fill in the
 * records and zoom in; DOStart then zeroes the score, measures the ring, places ring and dots, and
 * lets the end of a second zoom hand over to the first wave or the tutorial. Dots and obstacles
 * share radiusBorder, so Init has to run before they are placed. GameOver raises isGameOver, which
 * makes later catches and a late zoom callback do nothing, then stores the score and closes the
 * camera.
 */
#include "games/counter-orbit/GameManager.h"
#include <algorithm>

#include "engine/core/DumpFields.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "games/counter-orbit/CanvasTuto.h"
#include "games/counter-orbit/Circle.h"
#include "games/counter-orbit/PlayerX.h"
#include "games/counter-orbit/SoundManager.h"
#include "games/counter-orbit/Util.h"
#include "hub/GameData.h"
#include "shared/UIController.h"

namespace Torvanel::Kernwick {

using namespace engine;
using Torvanel::UI::UIController;

namespace {

constexpr float kSmallestCameraSize = 0.01f;

// The scene's panel, also while the scene is still being created (before the panel's own
// creation has set `self`).
Ref<UIController> Panel() { return UIController::self ? UIController::self : FindObjectOfType<UIController>(true); }

// Reads the stored scores at the moment of the call, so a new last score must be stored first, as
// GameOver does.
void ShowRecordsOnPanel() {
    if (auto panel = Panel()) {
        panel->SetBestText(Util::GetBestScore());
        panel->SetLastText(Util::GetLastScore());
    }
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("degreeSpace", &GameManager::degreeSpace);
    t.Field("backgroundColor", &GameManager::backgroundColor);
    t.Field("circleColor", &GameManager::circleColor);
    t.Field("playerColorA", &GameManager::playerColorA);
    t.Field("playerColorB", &GameManager::playerColorB);
    t.Field("cameraSize", &GameManager::cameraSize);
    t.Field("activateCameraShake", &GameManager::activateCameraShake);
    t.Field("numberOfPlayToShowInterstitial", &GameManager::numberOfPlayToShowInterstitial);
    t.Field("pointText", &GameManager::pointText).Required();
    t.Field("canvasScaler", &GameManager::canvasScaler);
    t.Field("circleTemplate", &GameManager::circleTemplate).Required();
    t.Field("particle", &GameManager::particle);
    t.Field("obstacleTemplate", &GameManager::obstacleTemplate).Required();
    t.Field("playerA", &GameManager::playerA).Required();
    t.Field("playerB", &GameManager::playerB).Required();
    t.Method("DOStart", &GameManager::DOStart);
    t.Method("Init", &GameManager::Init);
    t.Method("InstantiateCircle", &GameManager::InstantiateCircle);
    t.Method("DOPlayerPositionWhenCreateNewGame", &GameManager::DOPlayerPositionWhenCreateNewGame);
    t.Method("Add1Point", &GameManager::Add1Point);
    t.Method("Add1Turn", &GameManager::Add1Turn);
    t.Method("SetNewGame", &GameManager::SetNewGame);
    t.Method("DOPositionPlayers", &GameManager::DOPositionPlayers);
    t.Method("ActivateTouchControllPLayers", &GameManager::ActivateTouchControllPLayers);
    t.Method("DesactivateTouchControllPlayers", &GameManager::DesactivateTouchControllPlayers);
    t.Method("ReportScoreToLeaderboard", &GameManager::ReportScoreToLeaderboard);
    t.Method("ShowAds", &GameManager::ShowAds);
    t.Method("DOInstantiateObstacle", &GameManager::DOInstantiateObstacle);
    t.Method("CreateListItem", &GameManager::CreateListItem);
    t.Method("CreateItem1", &GameManager::CreateItem1);
    t.Method("CreateItem2", &GameManager::CreateItem2);
    t.Method("DOInstantiateObstacle_TUTO", &GameManager::DOInstantiateObstacle_TUTO);
    t.Method("TUTO_STEP1", &GameManager::TUTO_STEP1);
}

// ---------------------------------------------------------------- scene start

void GameManager::TakePanelTexts() {
    // With no panel yet, both references keep their old values and EngineStart tries again.
    if (auto panel = Panel()) {
        textLastScore = panel->textLast;
        textBestScore = panel->textBest;
    }
}

void GameManager::EngineCreate() {
    TakePanelTexts();
    soundManager = FindObjectOfType<SoundManager>();
    // A scene reload comes through here again; once real time has reached 1 second, the tween
    // set-up is skipped.
    if (Time::RealTime() < 1) Tweens::Init();
    Tweens::KillAll();
    Time::SetTargetFrameRate(60);
    Time::SetFixedDeltaTime(1.0f / 60);
    // Reads the fixed step set just above, so the order matters: 3 * 1/60 caps a slow frame at
    // 0.05 s.
    Time::SetMaximumDeltaTime(3 * Time::FixedDeltaTime());
    ShowRecordsOnPanel();
}

void GameManager::EngineStart() {
    if (auto cam = Camera::Main()) cam->orthographicSize = 0.01f;
    if (auto panel = Panel()) panel->DOAnimIN();
    // InBack first swings below its starting value, so from 0.01 the raw size turns negative and
    // the floor in CameraSizeTo holds it until the curve climbs.
    CameraSizeTo(cameraSize, 1).SetEase(Ease::InBack).OnComplete([] { Time::SetTargetFrameRate(60); });
    if (!textLastScore || !textBestScore) TakePanelTexts();  // a panel placed after the manager
    if (textLastScore) textLastScore->SetText("Last\n" + std::to_string(Util::GetLastScore()));
    if (textBestScore) textBestScore->SetText("Best\n" + std::to_string(Util::GetBestScore()));
}

// The touch event is static and outlives this manager, so its handlers must be taken off here.
void GameManager::EngineDestroy() { UnsubscribeTutorial(); }

// The camera is the tween's target, which is what lets DOStart cancel a running zoom by killing
// the camera's tweens. With no camera the result is an empty Tween.
Tween GameManager::CameraSizeTo(float size, float duration) {
    Ref<Camera> cam = Camera::Main();
    if (!cam) return {};
    return Tweens::To(
               cam, [cam] { return cam ? cam->orthographicSize : 0.0f; },
               // The back eases swing past their ends; a camera never shows less than a
               // sliver of the scene (a size at or below 0 would show nothing at all).
               [cam](const float& v) {
                   if (cam) cam->orthographicSize = std::max(v, kSmallestCameraSize);
               },
               size, duration)
        .SetLink(this);
}

// Searches the scene on each call and may find nothing, so callers test the result.
Ref<CanvasTuto> GameManager::Tuto() { return FindObjectOfType<CanvasTuto>(); }

// ---------------------------------------------------------------- a run

void GameManager::DOStart() {
    Time::SetTargetFrameRate(60);
    point = 0;
    if (pointText) pointText->SetText("0");
    DOPlayerPositionWhenCreateNewGame();
    // Must precede InstantiateCircle, which hands radiusBorder to the dots and the ring.
    Init();
    InstantiateCircle();

    // The camera pops in; the dots orbit and take taps once it has.
    Ref<Camera> cam = Camera::Main();
    // Runs after the zoom, when the manager may be gone or the run over, hence the test. Touch
    // control goes on first because the tutorial switches it off again; the other order would
    // leave the dots open to free taps. A best of 4 still gets the tutorial, 5 goes straight to a
    // wave.
    auto go = [self = Ref<GameManager>(this)] {
        if (!self || self->isGameOver) return;
        self->ActivateTouchControllPLayers();
        if (self->playerA) self->playerA->DOStart();
        if (self->playerB) self->playerB->DOStart();
        if (Util::GetBestScore() > kTutorialBest) self->DOInstantiateObstacle();
        else self->DOInstantiateObstacle_TUTO();
    };
    // No zoom means no completion to wait for, so play starts at once.
    if (!cam) {
        go();
        return;
    }
    Tweens::Kill(cam);  // the intro's zoom, when play comes before it ends
    cam->orthographicSize = 0.1f;
    CameraSizeTo(5, 0.3f).SetEase(Ease::OutBack).OnComplete(go);
}

void GameManager::Init() {
    Ref<Camera> cam = Camera::Main();
    if (!cam) return;
    // The present size is put back afterwards, so measuring leaves the visible zoom as it was.
    const float remembered = cam->orthographicSize;
    cam->orthographicSize = cameraSize;
    // The orthographic size is half the view's height, so this is 60% of half the width. Size 5 at
    // aspect 0.5 gives a width of 5 and a radius of 1.5.
    radiusBorder = cameraSize * 2 * cam->Aspect() * 0.6f * 0.5f;
    cam->orthographicSize = remembered;
}

void GameManager::InstantiateCircle() {
    for (auto& p : {playerA, playerB}) {
        if (!p) continue;
        p->object().SetActive(true);
        p->DOPosition(radiusBorder, 0);
    }
    // The dots are placed by now, so a missing template costs only the ring object; obstacles then
    // use the fallback width in jumpWidth.
    if (!circleTemplate) return;
    Ref<Object> o = Instantiate(*circleTemplate, Vec3(0, 0, 98), Quat(1, 0, 0, 0));
    auto circle = o ? o->GetComponent<Circle>() : Ref<Circle>();
    if (!circle) return;
    circle->SetRadius(radiusBorder);
    circle->DOStart();
}

// The tutorial's fixed obstacle angles count on both dots starting from 0 degrees.
void GameManager::DOPlayerPositionWhenCreateNewGame() {
    for (auto& p : {playerA, playerB})
        if (p) p->transform().SetEulerAngles({0, 0, 0});
}

// Resets score and dot angles only; COUNT_TURN, isGameOver and the obstacles on the ring stay as
// they are.
void GameManager::SetNewGame() {
    point = 0;
    if (pointText) pointText->SetText("0");
    DOPlayerPositionWhenCreateNewGame();
}

void GameManager::DOPositionPlayers() {
    for (auto& p : {playerA, playerB})
        if (p) p->DOPosition(radiusBorder, 0);
}

void GameManager::ActivateTouchControllPLayers() {
    for (auto& p : {playerA, playerB})
        if (p) p->ActivateTouchControl();
}

// Cuts off the dots' own tap handling; during the tutorial TutoTap still passes chosen taps to
// them directly.
void GameManager::DesactivateTouchControllPlayers() {
    for (auto& p : {playerA, playerB})
        if (p) p->DesactivateTouchControl();
}

float GameManager::waitTimeForObstacle() const { return Util::GetRandomNumber(0.8f, 1.5f); }

void GameManager::Add1Point() {
    // An obstacle met while the game-over effect plays scores nothing: the run's records
    // and pay are already written.
    if (isGameOver) return;
    point = SaturatingAdd(point, kPointsPerCatch);
    if (pointText) pointText->SetText(std::to_string(point));
    if (soundManager) soundManager->PlayPoint();
}

// The count may pass ten, but a wave takes at most kMaxWave: from 2, eight calls reach 10 and
// further ones no longer enlarge it.
void GameManager::Add1Turn() { COUNT_TURN = SaturatingAdd(COUNT_TURN, 1); }

// ---------------------------------------------------------------- the end

void GameManager::GameOver(Ref<Object> t1, Ref<Object> t2) {
    // Only the first call counts; a second would pay the wallet again.
    if (isGameOver) return;
    Util::SetLastScore(point);
    ShowRecordsOnPanel();
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(point);

    isGameOver = true;
    DesactivateTouchControllPlayers();
    // A tap left subscribed could still run a tutorial step, and the last step turns touch control
    // back on.
    UnsubscribeTutorial();
    Tweens::KillAll();  // both orbits stop where they are
    StopAllRoutines(this);
    // Must stay ahead of the pulses and the closing zoom below, or it would kill them too.
    Tweens::KillAll();
    if (soundManager) soundManager->PlayHit();

    auto closeIn = [self = Ref<GameManager>(this)] {
        if (!self) return;
        self->CameraSizeTo(0.1f, 1).SetEase(Ease::OutBack).OnComplete([] { Util::ReloadLevel(); });
    };
    if (t1) Tweens::Scale(t1, 1.5f, 0.1f).SetLoops(5, LoopType::Yoyo).SetLink(this);
    // The closing zoom normally waits for the pulse of t2, five legs of 0.1 s or 0.5 s in all.
    // Without t2 it starts at once, beside any pulse of t1.
    if (!t2) {
        closeIn();
        return;
    }
    Tweens::Scale(t2, 1.5f, 0.1f).SetLoops(5, LoopType::Yoyo).SetLink(this).OnComplete(closeIn);
}

// Reports values that change in play; Describe registers the set-up fields and methods instead.
void GameManager::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["isPlayingTuto"] = isPlayingTuto;
    fields["isGameOver"] = isGameOver;
    fields["point"] = point;
    fields["COUNT_TURN"] = COUNT_TURN;
    fields["radiusBorder"] = JsonFloat(radiusBorder);
}

}  // namespace Torvanel::Kernwick
