/*
 * Two loops run side by side and meet in nextTargets: CreateWorld appends each new cube at the
 * back, while DOPlayerMove aims at the front one and removes it when the hop ends. Cubes that
 * leave let the generator go on, since it waits on the number in the scene. It starts with the
 * scene, so a path is already waiting when OnClickedStart begins the drop that leads into the
 * first hop. Player reports door contacts back through SetPoint and DOGameOver, and the latter
 * stops the tweens and reloads the scene.
 */
#include "games/form-switch/GameManager.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/form-switch/CubeElement.h"
#include "games/form-switch/InputTouch.h"
#include "games/form-switch/Player.h"
#include "games/form-switch/Util.h"
#include "hub/GameData.h"
#include "shared/UIController.h"

namespace Torvanel::Cantreth {

using namespace engine;
using Torvanel::UI::UIController;

namespace {

// Falls back to a search while UIController::self is unset; the result can still be empty, so
// callers test it.
Ref<UIController> Panel() { return UIController::self ? UIController::self : FindObjectOfType<UIController>(); }

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("cubeTemplate", &GameManager::cubeTemplate).Required();
    t.Field("numMaxOfCubeInScene", &GameManager::numMaxOfCubeInScene);
    t.Field("minNumOfCubeInLine", &GameManager::minNumOfCubeInLine);
    t.Field("maxNumOfCubeInLine", &GameManager::maxNumOfCubeInLine);
    t.Field("timeToMoveOnOneBlock", &GameManager::timeToMoveOnOneBlock);
    t.Field("numMaxOfCube", &GameManager::numMaxOfCube);
    t.Field("goodShapeColor", &GameManager::goodShapeColor);
    t.Field("playerColor", &GameManager::playerColor);
    t.Field("shapeColors", &GameManager::shapeColors);
    t.Field("textPoint", &GameManager::textPoint);
    t.Field("FX_Start", &GameManager::FX_Start);
    t.Field("FX_DoorMiss", &GameManager::FX_DoorMiss);
    t.Field("FX_DoorOK", &GameManager::FX_DoorOK);
    t.Field("FX_Reward", &GameManager::FX_Reward);
    t.Field("FX_NewCharacter", &GameManager::FX_NewCharacter);
    t.Field("audioSource", &GameManager::audioSource);
    t.Field("m_point", &GameManager::m_point);
    t.Field("player", &GameManager::player);
    t.Field("nextTargets", &GameManager::nextTargets);
    t.Field("x", &GameManager::x);
    t.Field("z", &GameManager::z);
    t.Field("numberOfPlayToShowInterstitial", &GameManager::numberOfPlayToShowInterstitial);
    t.Method("OnClickedStart", &GameManager::OnClickedStart);
    t.Method("OnTouchedDown", &GameManager::OnTouchedDown);
    t.Method("DOPlayerMove", &GameManager::DOPlayerMove);
    t.Method("DOGameOver", &GameManager::DOGameOver);
    t.Method("CreateWorld", &GameManager::CreateWorld);
    t.Method("PlaySoundFX_Start", &GameManager::PlaySoundFX_Start);
    t.Method("PlaySoundFX_DoorMiss", &GameManager::PlaySoundFX_DoorMiss);
    t.Method("PlaySoundFX_DoorOK", &GameManager::PlaySoundFX_DoorOK);
    t.Method("PlaySoundFX_Reward", &GameManager::PlaySoundFX_Reward);
    t.Method("PlaySoundFX_NewCharacter", &GameManager::PlaySoundFX_NewCharacter);
    t.Method("ShowAds", &GameManager::ShowAds);
}

// ---------------------------------------------------------------- scene start

void GameManager::EngineCreate() {
    nextTargets.clear();
    player = FindObjectOfType<Player>(true);
    if (player) player->DODestactivate();
    else Log::Error(object().Name() + ": the scene has no piece (Player)");
    Util::CleanMemory();
    Tweens::Init();
    // Zero only resets the display. The audio source is looked up on the next line, and SetPoint
    // plays its sound only for values above 0.
    SetPoint(0);
    audioSource = object().GetComponent<AudioSource>();
    if (auto panel = Panel()) {
        panel->SetBestText(Util::GetBestScore());
        panel->SetLastText(Util::GetLastScore());
    }
}

void GameManager::EngineEnable() {
    // Removing first keeps a repeated enable from subscribing twice, which would advance the shape
    // two steps per tap.
    InputTouch::OnTouchedDown.Remove(this, &GameManager::OnTouchedDown);
    InputTouch::OnTouchedDown.Add(this, &GameManager::OnTouchedDown);
}

// The event is static and outlives this component, so the subscription has to be taken back here.
void GameManager::EngineDisable() { InputTouch::OnTouchedDown.Remove(this, &GameManager::OnTouchedDown); }

void GameManager::EngineStart() { StartRoutine(this, CreateWorld()); }

void GameManager::SetPoint(int value) {
    if (!textPoint)
        if (auto panel = Panel()) textPoint = panel->scoreIngame;
    m_point = value;
    if (textPoint) textPoint->SetText(std::to_string(value));
    if (value > 0) PlaySoundFX_DoorOK();
}

// ---------------------------------------------------------------- the path

Ref<CubeElement> GameManager::InstantiateCube(int cx, int cz) {
    if (!cubeTemplate) return {};
    // Grid counters grow while world coordinates fall: counters (2, 3) give a cube at (-2, -1,
    // -3), one unit below the height 0 at which the piece hops.
    Ref<Object> o = Instantiate(*cubeTemplate, Vec3(float(-cx), -1.0f, float(-cz)), Quat(1, 0, 0, 0));
    return o ? o->GetComponent<CubeElement>() : Ref<CubeElement>();
}

int GameManager::GetNumberOfCubeInTheScene() { return int(FindObjectsOfType<CubeElement>().size()); }

Color GameManager::GetRandomShapeColor() {
    if (shapeColors.empty()) return Color::White();
    return shapeColors[size_t(Util::random().Next(int(shapeColors.size())))];
}

// Suspends at each co_await and resumes where it left off, with x and z carrying the path's end
// from run to run. A finished run leaves its counter one past its last cube, which makes the next
// run start on the neighbouring cell instead of on a cube already laid.
Routine GameManager::CreateWorld() {
    bool firstActivation = true;
    for (;;) {
        // A run along z; its door on its second to its fourth-from-last cube, none on
        // the scene's first run.
        const int stopZ = z + Util::random().Next(minNumOfCubeInLine, maxNumOfCubeInLine);
        // The upper bound is excluded. With z = 0 and a draw of 4, cubes 0 to 4 are laid and the
        // range [1, 2) leaves cube 1 for the door; a minNumOfCubeInLine below 4 could make this
        // range empty.
        const int doorZ = Util::random().Next(z + 1, stopZ - 2);
        // The wait before each cube still lets one through at exactly the cap, so a cap of 10 can
        // give 11 cubes.
        while (z <= stopZ) {
            while (GetNumberOfCubeInTheScene() > numMaxOfCubeInScene) co_await NextFrame();
            auto cube = InstantiateCube(x, z);
            if (!cube) {
                Log::Error(object().Name() + ": the cube template makes no CubeElement; the path stops");
                co_return;
            }
            if (z == doorZ) {
                if (firstActivation) {
                    firstActivation = false;
                } else {
                    cube->activateElement();
                    // Doors on runs along z are turned as well; those on runs along x are only
                    // activated.
                    cube->DORotateElement();
                }
            }
            nextTargets.push_back(cube);
            cube->isRightCube = true;
            ++z;
            co_await WaitSeconds(timeToMoveOnOneBlock);
        }
        // A run along x; its door on its third to its fourth-from-last cube.
        const int stopX = x + Util::random().Next(5, 10);
        const int doorX = Util::random().Next(x + 2, stopX - 2);
        while (x <= stopX) {
            while (GetNumberOfCubeInTheScene() > numMaxOfCubeInScene) co_await NextFrame();
            auto cube = InstantiateCube(x, z);
            if (!cube) {
                Log::Error(object().Name() + ": the cube template makes no CubeElement; the path stops");
                co_return;
            }
            if (x == doorX) cube->activateElement();
            nextTargets.push_back(cube);
            cube->isRightCube = false;
            ++x;
            co_await WaitSeconds(timeToMoveOnOneBlock);
        }
    }
}

// ---------------------------------------------------------------- a run

void GameManager::OnTouchedDown() {
    if (player) player->DOShape();
}

void GameManager::OnClickedStart() {
    PlaySoundFX_Start();
    if (!player) return;
    player->EnableShadows(false);
    player->DOActivate();
    auto cam = Camera::Main();
    if (cam) cam->object().SetParent({}, true);
    // From(true) makes 10 a starting offset: the piece falls from 10 above its place and reaches
    // it after 1 second. The camera was detached above so that it does not make that fall with the
    // piece.
    Tweens::MoveY(player->object(), 10, 1)
        .From(true)
        .SetEase(Ease::OutBounce)
        .SetLink(this)
        .OnComplete([self = Ref<GameManager>(this), cam = Ref<Object>(cam ? &cam->object() : nullptr)] {
            if (!self || !self->player) return;
            // From now on the camera follows the piece.
            if (cam) cam->SetParent(Ref<Object>(&self->player->object()), true);
            self->DOPlayerMove();
            self->player->EnableShadows(true);
        });
}

void GameManager::DOPlayerMove() {
    if (!player) return;
    Tweens::Kill(player->object());
    while (!nextTargets.empty() && !nextTargets.front()) nextTargets.erase(nextTargets.begin());
    if (nextTargets.empty()) {
        // The path has fallen behind: try again at the next frame (a tween, so that the
        // game over's kill of every tween stops it too).
        Tweens::DelayedCall(this, 0, [self = Ref<GameManager>(this)] {
            if (self) self->DOPlayerMove();
        });
        return;
    }
    const Vec3 to = nextTargets.front()->transform().Position();
    // Linear easing keeps the speed even from hop to hop: one cell in 0.15 s is about 6.7 cells a
    // second, the same pace at which the generator lays cubes.
    Tweens::Move(player->object(), {to.x, 0, to.z}, timeToMoveOnOneBlock)
        .SetEase(Ease::Linear)
        .SetLink(this)
        .OnComplete([self = Ref<GameManager>(this)] {
            if (!self) return;
            if (!self->nextTargets.empty()) {
                if (auto reached = self->nextTargets.front()) reached->DOAnimOut(self->timeToMoveOnOneBlock);
                self->nextTargets.erase(self->nextTargets.begin());
            }
            self->DOPlayerMove();
        });
}

void GameManager::DOGameOver() {
    // Saved before the panel is filled, so that a new best is already the one shown.
    Util::SetLastScore(m_point);
    if (auto panel = Panel()) {
        panel->SetBestText(Util::GetBestScore());
        panel->SetLastText(Util::GetLastScore());
    }
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(m_point);
    InputTouch::OnTouchedDown.Remove(this, &GameManager::OnTouchedDown);
    // Stops the hop and its retry. It must come before the camera tweens below, which it would
    // otherwise kill.
    Tweens::KillAll();
    PlaySoundFX_DoorMiss();

    // The pulse: five loops to 0.9 times the size and back, ending at 0.9; then a zoom
    // into the piece, to a hundredth of the size the camera had, then the reload.
    auto cam = Camera::Main();
    // The reload hangs on the end of the camera tweens, so without a camera it is called directly.
    if (!cam) {
        Util::ReloadLevel();
        return;
    }
    // Read once before the pulse so that both goals refer to the full size: a size of 5 pulses to
    // 4.5 and zooms to 0.05, where 0.01 of the pulsed size would be 0.045.
    const float size = cam->orthographicSize;
    auto get = [cam] { return cam ? cam->orthographicSize : 0.0f; };
    auto set = [cam](const float& v) {
        if (cam) cam->orthographicSize = v;
    };
    Tweens::To<float>(cam, get, set, 0.9f * size, 0.1f)
        .SetLoops(5, LoopType::Yoyo)
        .OnComplete([cam, get, set, size] {
            if (!cam) return;
            Tweens::To<float>(cam, get, set, 0.01f * size, 1).OnComplete([] { Util::ReloadLevel(); });
        });
}

// ---------------------------------------------------------------- sound

void GameManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!audioSource || !clip) return;
    auto data = hub::Singleton<hub::GameData>::Instance();
    // The hub's flag is inverted: 0 means sound on. Without hub data the clip is not played.
    if (!data || data->GetGameAudio() != 0) return;
    audioSource->PlayOneShot(clip);
}

}  // namespace Torvanel::Cantreth
