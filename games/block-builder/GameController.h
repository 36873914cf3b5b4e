// The block game's controller, on the structure object that carries the 3D rigid body.
//
// A glowing preview block hops at a fixed interval between the free faces of the block
// placed last; a tap places it there, the block becomes a child of the base block (so
// the whole structure is one compound body) and is merged into the base block's single
// mesh, and the hop starts again around it. Every `storeysPerLevel` new storeys the hop
// interval shrinks and the camera zooms out. The run ends when the last block has no
// free face or when the structure tips (the base block rises 0.015 or more); two seconds
// later the score (six points a block) is paid into the hub's wallet.
//
//   GameController::NewGameEvent.Add(this, &Hud::OnGameEvent);   // START, GAMEOVER
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Core.h"
#include "engine/physics3d/Physics3D.h"
#include "games/block-builder/CubeType.h"
#include "games/block-builder/SoundManager.h"

namespace Pardavel {

class CameraController;

enum class GameEvent : int32_t { START = 0, PAUSED = 1, GAMEOVER = 2 };

class GameController : public engine::Component {
public:
    // ---- settings ----
    std::shared_ptr<engine::Template> cubePrefab;  // a unit block: mesh, renderer, box collider, Cube
    engine::Ref<engine::Object> firstCube;         // the base block; holds the structure's mesh
    engine::Ref<CameraController> cameraController;
    int storeysPerLevel = 10;
    int nextLevelStoreys = 0;  // the scene start adds storeysPerLevel
    float cubeRandomizeInterval = 1;  // seconds between two hops
    float intervalDecrementFactor = 0.5f;
    engine::Color emissiveColor = engine::Color::White();
    float emissiveIntensity = 0.5f;  // linear

    // Raised with START on the first placement of a run and with GAMEOVER once the
    // run's result has been paid. PAUSED is never raised.
    static inline engine::Event<GameEvent> NewGameEvent;

    static void Describe(engine::TypeBuilder<GameController>& t);

    // A new run: reloads the active scene.
    void RestartGame();
    // Pays the score into the wallet and raises GAMEOVER (2 s after the game over began).
    void GameOver();

    // ---- state, for the screen and for checks ----
    bool TouchDisabled() const { return touchDisabled_; }
    bool HasFallen() const { return hasFallen_; }
    int CubeNum() const { return cubeNum_; }
    int Storey() const { return storey_; }
    float MaxY() const { return maxY_; }
    engine::Ref<engine::Object> RandomizedCube() const { return randomizedCube_; }
    engine::Ref<engine::Object> LastCube() const { return lastCube_; }
    engine::Vec3 LastLocalFreePos() const { return lastLocalFreePos_; }
    bool IsHopping() const { return engine::IsRoutineRunning(randomCubeRoutine_); }

    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(engine::json& fields) const override;

private:
    void StartRandomizeCube();
    void StopRandomizeCube();
    engine::Routine RandomizeCube();
    engine::Routine TouchHandler();
    // The tip test: the base block has risen 0.015 or more from its start.
    bool CheckFalling() const;
    void PreGameOver();
    // Folds `newCube` into the base block's mesh and switches its own renderer off.
    void MergeIntoStructure(const engine::Ref<engine::Object>& newCube);
    void PlaySound(Sound SoundManager::*which);

    engine::Ref<engine::Object> randomizedCube_;
    engine::Vec3 initialFirstCubePos_{0};
    bool touchDisabled_ = true;
    bool hasFallen_ = false;
    bool gameOverBegun_ = false;
    float maxY_ = 0;
    int cubeNum_ = 1;
    int storey_ = 0;
    bool firstTouch_ = true;
    CubeType currentType_;  // the run's block skin, read once at the start
    engine::Ref<engine::Object> lastCube_;
    engine::RoutineHandle randomCubeRoutine_;
    engine::Vec3 lastLocalFreePos_{0};
    engine::Ref<engine::Body3D> rigidBody_;
};

}  // namespace Pardavel
