/*
 * Runs one round of the tunnel from menu to menu, with isGameOver as the switch between the two.
 * StartGame clears the old obstacles, launches the fade, hint and obstacle routines and opens the
 * run last; GameOver closes it, banks the points and leaves BackToMenu to restore the menu after a
 * delay. _point feeds back into the pace: passed obstacles raise it through SetPoint, and both the
 * scroll speed and the spawn wait are computed from it. Input only sets doRotate and direction,
 * which the physics step turns into rotation.
 */
#include "games/tunnel-turn/GameManager.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/tunnel-turn/CanvasManager.h"
#include "games/tunnel-turn/Obstacle.h"
#include "hub/GameData.h"

namespace Torvanel::Grindlow {

using namespace engine;

namespace {

// A stored value of 0 means sound on. The hub's live data wins when it exists; otherwise the saved
// preference is read directly.
bool SoundOn() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    return data ? data->GetGameAudio() == 0 : Prefs::GetInt(hub::GameData::kGameAudio) == 0;
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("obstacleParentTemplate", &GameManager::obstacleParentTemplate).Required();
    t.Field("pointSound", &GameManager::pointSound);
    t.Field("musics", &GameManager::musics);
    t.Field("audioSource", &GameManager::audioSource);
    t.Field("player", &GameManager::player).Required();
    t.Field("isGameOver", &GameManager::isGameOver);
    t.Field("_point", &GameManager::_point);
    t.Field("doRotate", &GameManager::doRotate);
    t.Field("direction", &GameManager::direction);
    t.Field("rotateSpeed", &GameManager::rotateSpeed);
    t.Field("wallParent", &GameManager::wallParent).Required();
    t.Field("spawnPoint", &GameManager::spawnPoint).Required();
    t.Field("wallMaterial", &GameManager::wallMaterial);
    t.Field("obstacleSpeedMultiplicator", &GameManager::obstacleSpeedMultiplicator);
    t.Field("scrollSpeed", &GameManager::scrollSpeed);
    t.Field("maxObstacles", &GameManager::maxObstacles);
    t.Field("maxWaitBetwwenObstacles", &GameManager::maxWaitBetwwenObstacles);
    t.Field("gravity", &GameManager::gravity);
    t.Field("_canvasManager", &GameManager::_canvasManager);
    t.Method("StartGame", &GameManager::StartGame);
    t.Method("GameOver", &GameManager::GameOver);
    t.Method("SetScores", &GameManager::SetScores);
    t.Method("PlayRandomMusic", &GameManager::PlayRandomMusic);
    t.Method("StopMusic", &GameManager::StopMusic);
    t.Method("TurnLeft", &GameManager::TurnLeft);
    t.Method("TurnRight", &GameManager::TurnRight);
    t.Method("StopRotate", &GameManager::StopRotate);
    t.Method("CheckPlayerPosition", &GameManager::CheckPlayerPosition);
    t.Method("ShowAds", &GameManager::ShowAds);
}

void GameManager::EngineCreate() {
    _canvasManager = FindObjectOfType<CanvasManager>();
    isGameOver = true;
    audioSource = object().GetComponent<AudioSource>();
    // The 3D gravity stays for as long as the app is in this game (the loader restores
    // the default when another subsystem's scene loads); the ambient light is this
    // scene's alone, as every scene brings its own.
    Settings().gravity3d = gravity;
    Time::SetTargetFrameRate(60);
    Settings().ambient.color = Color::White();
}

// Looks the canvas up again whenever the reference is empty; callers still have to handle an empty
// result when the scene has none.
Ref<CanvasManager> GameManager::canvas() {
    if (!_canvasManager) _canvasManager = FindObjectOfType<CanvasManager>();
    return _canvasManager;
}

// ---- speed, points and records ----

float GameManager::_scrollSpeed() const {
    // With scrollSpeed 0.5, 0 points give 0.5 and 10 points about 2.08, since 10^1.2 is about
    // 15.85.
    return scrollSpeed + std::pow(float(_point), 1.2f) / 10.0f;
}

float GameManager::WaitBetweenObstacles() const {
    // With a maximum of 2 s, 5 points give 1.5 s; the floor of about 0.67 s takes over from 14
    // points on.
    return std::max(maxWaitBetwwenObstacles - float(_point) / 10.0f, maxWaitBetwwenObstacles / 3.0f);
}

int GameManager::StoredScore(int points) {
    if (points <= 0) return 0;
    // Comparing with INT_MAX / 15 first keeps the product from overflowing, which is undefined for
    // int: 12 points give 180, and anything above 143165576 gives INT_MAX.
    return points > INT_MAX / kStoredScale ? INT_MAX : points * kStoredScale;
}

void GameManager::SetPoint(int value) {
    _point = value;
    // Outside a run the value is kept but neither shown nor sounded.
    if (isGameOver) return;
    if (auto c = canvas()) c->SetPoint(value);
    if (SoundOn() && audioSource && pointSound) audioSource->PlayOneShot(pointSound);
}

void GameManager::SetScores() {
    const int score = StoredScore(_point);
    Prefs::SetInt(kLastScoreKey, score);
    if (score > Prefs::GetInt(kBestScoreKey)) Prefs::SetInt(kBestScoreKey, score);
    Prefs::Save();
    if (auto c = canvas()) c->SetScoresCanvas();
}

// ---- the run ----

void GameManager::StartGame() {
    for (const auto& obstacle : FindObjectsOfType<ObstacleLogic>()) Destroy(Ref<Object>(&obstacle->object()));
    if (player) player->SetActive(true);
    FadeMenu(1, 0);
    // A hint or a return to the menu still pending from the last run must not act on this one.
    StopRoutine(hintIn_);
    StopRoutine(hintOut_);
    StopRoutine(backToMenu_);
    hintIn_ = StartRoutine(this, DoLerpAlphaTextTuto(0, 1, kHintFadeTime, kHintInDelay), "HintIn");
    hintOut_ = StartRoutine(this, DoLerpAlphaTextTuto(1, 0, kHintFadeTime, kHintOutDelay), "HintOut");
    StopRoutine(obstacleRoutine_);
    obstacleRoutine_ = StartRoutine(this, ObstacleRoutine(), "ObstacleRoutine");
    PlayRandomMusic();
    _point = 0;
    // While isGameOver is still true SetPoint would not refresh the text, so the canvas is told
    // directly.
    if (auto c = canvas()) c->SetPoint(0);
    isGameOver = false;
}

void GameManager::GameOver() {
    if (isGameOver) return;
    // Set before anything is paid out, so that a second hit cannot add the same points to the
    // wallet again.
    isGameOver = true;
    StopRoutine(obstacleRoutine_);
    obstacleRoutine_ = {};
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(StoredScore(_point));
    SetScores();
    if (player) player->SetActive(false);
    // BackToMenu zeroes _point, so it starts only after the wallet and the records have read it.
    backToMenu_ = StartRoutine(this, BackToMenu(), "BackToMenu");
}

Routine GameManager::BackToMenu() {
    co_await WaitSeconds(kMenuBackDelay);
    FadeMenu(0, 1);
    StopMusic();
    _point = 0;
}

Routine GameManager::ObstacleRoutine() {
    for (;;) {
        if (!spawnPoint || !obstacleParentTemplate) co_return;
        Ref<Object> obstacle = Instantiate(*obstacleParentTemplate, spawnPoint);
        // The copy hangs under spawnPoint, so a zero local pose lines it up with the tunnel's
        // current turn, and it rides with the walls from there.
        obstacle->transform().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
        co_await WaitSeconds(WaitBetweenObstacles());
        while (spawnPoint && spawnPoint->ChildCount() >= maxObstacles) co_await NextFrame();
        if (isGameOver) co_return;
        co_await NextFrame();
    }
}

// ---- music ----

void GameManager::PlayRandomMusic() {
    if (!SoundOn() || !audioSource) return;
    if (musics.empty()) {
        if (!warnedNoMusic_) Log::Warning(LogName() + ": no music to play");
        warnedNoMusic_ = true;
        return;
    }
    const auto& clip = musics[size_t(GlobalRng().Next(int(musics.size())))];
    if (!clip) return;
    audioSource->clip = clip;
    audioSource->Play();
}

void GameManager::StopMusic() {
    if (audioSource) audioSource->Stop();
}

// ---- controls ----

void GameManager::TurnLeft() {
    direction = 1;
    doRotate = true;
}

void GameManager::TurnRight() {
    direction = -1;
    doRotate = true;
}

void GameManager::StopRotate() { doRotate = false; }

void GameManager::CheckPlayerPosition() {
    if (!player) return;
    Vec3 p = player->transform().Position();
    p.x = Clamp(p.x, -4.5f, 4.5f);
    p.y = Clamp(p.y, -4.5f, 4.5f);
    player->transform().SetPosition(p);
}

void GameManager::EngineUpdate() {
    if (wallMaterial) wallMaterial->SetTextureOffset("_MainTex", {0, float(-Time::SceneTime() * _scrollSpeed())});
    if (isGameOver) {
        // Cleared on every frame without a run, so a turn held at the moment of the hit does not
        // go on in the menu.
        doRotate = false;
        return;
    }
    ReadInput();
}

void GameManager::ReadInput() {
    const int half = Screen::Width() / 2;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            doRotate = false;
        } else {
            doRotate = true;
            // On a screen 1080 wide half is 540: x = 540 turns +1 and x = 541 turns -1.
            direction = touch.position.x > float(half) ? -1 : 1;
        }
    }
    // Keys come after touches, so an arrow pressed in this frame overrides the fingers, but only
    // for this frame: a touch still held sets the direction again on the next.
    if (Input::GetKeyDown(Key::Left)) TurnLeft();
    if (Input::GetKeyDown(Key::Right)) TurnRight();
    if (Input::GetKeyUp(Key::Left) || Input::GetKeyUp(Key::Right)) StopRotate();
}

void GameManager::EnginePhysicsStep() {
    if (!doRotate || !wallParent) return;
    // At 200 degrees a second, a step of 0.02 s turns the walls by 4 degrees.
    wallParent->transform().Rotate({0, 0, 1}, rotateSpeed * float(direction) * Time::DeltaTime(), Space::World);
}

// ---- fades ----

void GameManager::FadeMenu(float from, float to) {
    // Two fades at once would both write the menu's alpha, so the older one is stopped first.
    StopRoutine(menuFade_);
    menuFade_ = StartRoutine(this, DoLerpAlphaCanvasGroup(from, to, kMenuFadeTime), "MenuFade");
}

Routine GameManager::DoLerpAlphaCanvasGroup(float from, float to, float time) {
    auto c = canvas();
    Ref<CanvasGroup> group = c ? c->menu : Ref<CanvasGroup>();
    if (!group) co_return;
    group->alpha = from;
    float timer = 0;
    while (timer <= time) {
        timer += Time::DeltaTime();
        // The group can vanish between two frames, so it is checked again on each pass.
        if (!group) co_return;
        group->alpha = Lerp(from, to, time > 0 ? timer / time : 1.0f);
        co_await NextFrame();
    }
    // The last pass has timer beyond time, so the exact end value is set here.
    if (group) group->alpha = to;
}

// StartGame starts this twice side by side: the fade in runs from about 1 s to 2 s after the start
// and the fade out from 5 s to 6 s, so the two do not overlap.
Routine GameManager::DoLerpAlphaTextTuto(float from, float to, float time, float wait) {
    co_await WaitSeconds(wait);
    Ref<CanvasManager> c = canvas();
    if (!c) co_return;
    c->ShowHint(Platform::IsMobile());
    c->SetHintAlpha(from);
    float timer = 0;
    while (timer <= time) {
        timer += Time::DeltaTime();
        if (!c) co_return;
        c->SetHintAlpha(Lerp(from, to, time > 0 ? timer / time : 1.0f));
        co_await NextFrame();
    }
    if (c) c->SetHintAlpha(to);
}

}  // namespace Torvanel::Grindlow
