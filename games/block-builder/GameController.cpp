/*
 * Runs one round of block stacking through two routines that take turns. RandomizeCube moves a
 * preview block around the last placed block and records the chosen face; a tap starts
 * TouchHandler, which stops the hop, turns the preview into a placed block, updates score and
 * level, and starts the hop again. They hand over through randomizedCube_, lastLocalFreePos_ and
 * lastCube_, while touchDisabled_ keeps a second tap out. EngineUpdate watches for tipping, and
 * PreGameOver shuts both paths down.
 */
#include "games/block-builder/GameController.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "games/block-builder/CameraController.h"
#include "games/block-builder/Cube.h"
#include "games/block-builder/CubesManager.h"
#include "games/block-builder/MeshUtils.h"
#include "games/block-builder/ScoreManager.h"
#include "hub/GameData.h"

namespace Pardavel {

using namespace engine;

namespace {

constexpr int kPointsPerCube = 6;
constexpr float kTipRise = 0.015f;
// Measured from the block's centre: a neighbouring unit block begins 0.5 away, so a ray of 1
// reaches into it.
constexpr float kRayLength = 1;
constexpr float kFallenY = -100;

// The six face directions, in the order the free faces are listed.
const Vec3 kFaceDirections[6] = {{0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
const Vec3 kDown{0, -1, 0};

}  // namespace

void GameController::Describe(TypeBuilder<GameController>& t) {
    t.Field("cubePrefab", &GameController::cubePrefab);
    t.Field("firstCube", &GameController::firstCube).Required();
    t.Field("cameraController", &GameController::cameraController);
    t.Field("storeysPerLevel", &GameController::storeysPerLevel);
    t.Field("nextLevelStoreys", &GameController::nextLevelStoreys);
    t.Field("cubeRandomizeInterval", &GameController::cubeRandomizeInterval);
    t.Field("intervalDecrementFactor", &GameController::intervalDecrementFactor);
    t.Field("emissiveColor", &GameController::emissiveColor);
    t.Field("emissiveIntensity", &GameController::emissiveIntensity);
    t.Method("RestartGame", &GameController::RestartGame);
    t.Method("GameOver", &GameController::GameOver);
}

void GameController::EngineStart() {
    if (CubesManager::Instance) currentType_ = CubesManager::Instance->ActiveCubeType();
    if (auto r = firstCube->GetComponent<MeshRenderer>(); r && currentType_.material) r->SetMaterial(currentType_.material);

    initialFirstCubePos_ = firstCube->transform().Position();
    lastCube_ = firstCube;

    if (auto score = ScoreManager::Instance) {
        score->Reset();
        // The base block counts as the first one, so a run opens with 1 * 6 = 6 points.
        score->SetScore(cubeNum_ * kPointsPerCube);
        score->SetHeight(storey_);
    }

    maxY_ = initialFirstCubePos_.y;
    // From here on the setting serves as the running threshold: with the defaults, 0 + 10 makes
    // storey 10 the first level-up.
    nextLevelStoreys += storeysPerLevel;

    rigidBody_ = object().GetComponent<Body3D>();
    StartRandomizeCube();
}

void GameController::EngineUpdate() {
    if (!hasFallen_) {
        // The tip test comes before the tap, so a tap in the frame in which the structure tips
        // places nothing.
        if (CheckFalling()) {
            hasFallen_ = true;
            PreGameOver();
        } else if (Input::GetMouseButtonDown(0) && !touchDisabled_) {
            StartRoutine(this, TouchHandler(), "TouchHandler");
        }
    }
    // A structure that fell off the world stops where it is.
    if (transform().Position().y < kFallenY && rigidBody_) {
        Destroy(Ref<Component>(rigidBody_));
        // The height stays below the limit in later frames; clearing the reference keeps the body
        // from being destroyed again.
        rigidBody_.Reset();
    }
}

// Only a rise counts. For a base block that started at y = 0.5, a height of 0.52 is a fall, while
// 0.51 or any sinking is not.
bool GameController::CheckFalling() const {
    if (!firstCube) return false;
    return firstCube->transform().Position().y - initialFirstCubePos_.y >= kTipRise;
}

void GameController::StartRandomizeCube() { randomCubeRoutine_ = StartRoutine(this, RandomizeCube(), "RandomizeCube"); }

// Clearing the handle lets this be called again when no hop is running, as PreGameOver may do
// after TouchHandler.
void GameController::StopRandomizeCube() {
    if (randomCubeRoutine_) StopRoutine(randomCubeRoutine_);
    randomCubeRoutine_ = {};
}

// The free faces are found once per placed block; the hop then only chooses among them,
// never the same face twice in a row while there are two or more. The rays go along the
// world axes and the offsets are applied in the last block's own frame: the two agree
// while the structure stands upright.
Routine GameController::RandomizeCube() {
    Ref<Object> last = lastCube_;
    if (!last || !firstCube) co_return;
    std::vector<Vec3> localFreePos;
    localFreePos.reserve(6);
    Vec3 origin = last->transform().Position();
    // A ray that hits something marks the face as taken. The downward face also needs a height
    // check with 0.1 of tolerance: with the base at y = 0.5, a last block at 1.5 may offer the
    // cell at 0.5, but a last block at 0.5 may not offer the one at -0.5.
    for (const Vec3& dir : kFaceDirections) {
        if (Physics3D::Raycast(origin, dir, kRayLength)) continue;
        // Never below the base block's level.
        if (dir == kDown && last->transform().TransformPoint(kDown).y < firstCube->transform().Position().y - 0.1f)
            continue;
        localFreePos.push_back(dir);
    }
    if (localFreePos.empty()) {
        PreGameOver();
        co_return;
    }

    // Taps open only here, once a free face is known to exist. TouchHandler closes them again for
    // the whole placement.
    touchDisabled_ = false;
    if (cubePrefab) randomizedCube_ = Instantiate(*cubePrefab, Vec3(0), Quat(1, 0, 0, 0));
    if (!randomizedCube_) co_return;
    // The preview takes no part in collisions until TouchHandler places it and switches the
    // collider back on.
    if (auto box = randomizedCube_->GetComponent<BoxCollider3D>()) box->SetEnabled(false);
    if (auto r = randomizedCube_->GetComponent<MeshRenderer>()) {
        if (currentType_.material) r->SetMaterial(currentType_.material);
        if (const auto& m = r->material()) {
            m->EnableKeyword("_EMISSION");
            m->SetColor("_EmissionColor", emissiveColor * LinearToGamma(emissiveIntensity));
        }
    }

    int lastIndex = -1;
    const int n = int(localFreePos.size());
    while (true) {
        // The wait below gives other code time to destroy either object or the structure time to
        // tip, so all of this is checked before every hop.
        if (CheckFalling() || !randomizedCube_ || !last) co_return;
        // A repeated face is drawn again. With a single face the draw would repeat forever, hence
        // the n > 1 condition; the initial lastIndex of -1 matches no face.
        int index = RandomInt(0, n);
        while (n > 1 && index == lastIndex) index = RandomInt(0, n);
        lastLocalFreePos_ = localFreePos[size_t(index)];
        randomizedCube_->transform().SetPositionAndRotation(last->transform().TransformPoint(lastLocalFreePos_),
                                                            last->transform().Rotation());
        lastIndex = index;
        co_await WaitSeconds(cubeRandomizeInterval);
    }
}

// Places the preview block. The work is spread over several frames, so references are tested again
// after the waits.
Routine GameController::TouchHandler() {
    touchDisabled_ = true;
    if (firstTouch_) {
        firstTouch_ = false;
        NewGameEvent.Raise(GameEvent::START);
    }

    StopRandomizeCube();
    // The block moves from the member to a local, so a PreGameOver during the waits below, which
    // destroys randomizedCube_, cannot remove a block already placed.
    Ref<Object> newCube = randomizedCube_;
    randomizedCube_.Reset();
    if (!newCube || !lastCube_ || !firstCube) co_return;

    // The pose is computed afresh because the structure may have moved since the last hop.
    newCube->transform().SetPositionAndRotation(lastCube_->transform().TransformPoint(lastLocalFreePos_),
                                                lastCube_->transform().Rotation());
    if (auto r = newCube->GetComponent<MeshRenderer>())
        if (const auto& m = r->material()) m->DisableKeyword("_EMISSION");
    if (auto box = newCube->GetComponent<BoxCollider3D>()) box->SetEnabled(true);
    // Parenting must come before the merge, which reads the block's local transform as its place
    // within the base block.
    newCube->SetParent(firstCube, true);

    cubeNum_ += 1;
    lastCube_ = newCube;

    MergeIntoStructure(newCube);
    co_await NextFrame();

    if (newCube)
        if (auto cube = newCube->GetComponent<Cube>()) cube->StartParticle(10);
    co_await NextFrame();

    // The half-block margin tells a new storey from a sideways placement: with maxY_ at 0.5, a
    // block at 1.5 passes the limit of 1.0 and one at 0.5 does not.
    if (newCube && newCube->transform().Position().y > maxY_ + 0.5f) {
        maxY_ = newCube->transform().Position().y;
        storey_ += 1;
        if (auto score = ScoreManager::Instance) score->SetHeight(storey_);
        if (storey_ >= nextLevelStoreys) {
            PlaySound(&SoundManager::levelUp);
            // With the default settings levels fall at storeys 10, 20 and 30, and the hop interval
            // goes from 1 to 0.5, 0.25 and 0.125 seconds.
            nextLevelStoreys += storeysPerLevel;
            cubeRandomizeInterval *= intervalDecrementFactor;
            if (cameraController) cameraController->ZoomOut();
        }
        PlaySound(&SoundManager::placeCubeUp);
    } else {
        PlaySound(&SoundManager::placeCube);
    }

    if (auto score = ScoreManager::Instance) score->SetScore(cubeNum_ * kPointsPerCube);
    // Taps stay disabled during this wait while EngineUpdate goes on testing for a fall.
    co_await WaitSeconds(0.5);

    // A game over that began meanwhile (the structure tipped and rocked back) keeps the
    // preview away for good.
    if (!CheckFalling() && !hasFallen_) StartRandomizeCube();
}

void GameController::MergeIntoStructure(const Ref<Object>& newCube) {
    auto baseRenderer = firstCube->GetComponent<MeshRenderer>();
    auto newRenderer = newCube->GetComponent<MeshRenderer>();
    if (!baseRenderer || !newRenderer || !baseRenderer->mesh || !newRenderer->mesh) return;
    const Transform& base = firstCube->transform();
    const Transform& block = newCube->transform();
    // The new block is listed second because RemoveRedundantTriangles takes the triangles at the
    // end of the list as the added ones.
    auto merged = CombineMeshes({
        {baseRenderer->mesh, TRS(Vec3(0), base.LocalRotation(), base.LocalScale())},
        {newRenderer->mesh, TRS(block.LocalPosition(), block.LocalRotation(), block.LocalScale())},
    });
    MeshUtils::RemoveRedundantTriangles(*merged, *newRenderer->mesh, 3, 0.01f);
    merged->name = "Structure";
    // Only the renderer goes off, since the block's faces are now drawn by the base mesh. The
    // object stays: it carries the collider and is the block the next preview hops around.
    newRenderer->SetEnabled(false);
    baseRenderer->mesh = merged;
}

void GameController::PreGameOver() {
    if (gameOverBegun_) return;  // once per run, whichever test triggers it
    gameOverBegun_ = true;
    // Set here too because a run can also end for lack of a free face, without a fall. It stops
    // further tip tests and keeps TouchHandler from starting a new hop.
    hasFallen_ = true;
    touchDisabled_ = true;
    StopRandomizeCube();
    if (randomizedCube_) Destroy(randomizedCube_);
    randomizedCube_.Reset();
    PlaySound(&SoundManager::gameOver);
    // The string matches the method name registered in Describe.
    Invoke(this, "GameOver", 2);
}

// The score is paid before the event is raised, so listeners find the wallet already updated. The
// event is raised even when there is no store or score manager.
void GameController::GameOver() {
    auto store = hub::Singleton<hub::GameData>::Instance();
    if (store && ScoreManager::Instance) store->AddGamePoint(ScoreManager::Instance->Score());
    NewGameEvent.Raise(GameEvent::GAMEOVER);
}

// A run changes nextLevelStoreys and cubeRandomizeInterval in place, so a restart relies on the
// reload to bring back their scene values.
void GameController::RestartGame() { Scenes::Load(Scenes::ActiveName()); }

// Takes a pointer to a SoundManager member, so callers can name a sound without first checking
// that the manager exists.
void GameController::PlaySound(Sound SoundManager::*which) {
    if (auto sm = SoundManager::Instance) sm->PlaySound((*sm).*which, true, 1);
}

void GameController::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["touchDisabled"] = touchDisabled_;
    f["hasFallen"] = hasFallen_;
    f["cubeNum"] = cubeNum_;
    f["storey"] = storey_;
    f["maxY"] = JsonFloat(maxY_);
    f["lastLocalFreePos"] = lastLocalFreePos_;
    f["hopping"] = IsHopping();
}

}  // namespace Pardavel
