/*
 * Ties the game's component classes to the names they are registered under. The game descriptor
 * kGame carries a pointer to this function, so the engine can fill its registry without knowing
 * the classes.
 */
#include "games/arrow-climber/ArrowClimberTypes.h"

#include "engine/core/Types.h"
#include "games/arrow-climber/AdsManager.h"
#include "games/arrow-climber/ArrowController.h"
#include "games/arrow-climber/Authoring.h"
#include "games/arrow-climber/CameraController.h"
#include "games/arrow-climber/CircleController.h"
#include "games/arrow-climber/GameManager.h"
#include "games/arrow-climber/InputManager.h"
#include "games/arrow-climber/LevelLoader.h"
#include "games/arrow-climber/LevelPiece.h"
#include "games/arrow-climber/ScoreManager.h"
#include "games/arrow-climber/SoundManager.h"
#include "games/arrow-climber/SpawnOnCrash.h"
#include "games/arrow-climber/TriggerDetector.h"
#include "games/arrow-climber/UIController.h"

namespace Brenwold {

// A component class of this game needs a line here to be found by name. The string is independent
// of the C++ name, so renaming a class need not change it, while changing the string affects
// whatever data refers to it. The authoring components are listed too: ExportLevel looks for
// GenerateJson and Snap on objects built from template files.
void RegisterArrowClimberTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Brenwold.GameManager");
    reg.Add<ScoreManager>("Brenwold.ScoreManager");
    reg.Add<UIController>("Brenwold.UIController");
    reg.Add<SoundManager>("Brenwold.SoundManager");
    reg.Add<InputManager>("Brenwold.InputManager");
    reg.Add<AdsManager>("Brenwold.AdsManager");
    reg.Add<ArrowController>("Brenwold.ArrowController");
    reg.Add<CircleController>("Brenwold.CircleController");
    reg.Add<TriggerDetector>("Brenwold.TriggerDetector");
    reg.Add<SpawnOnCrash>("Brenwold.SpawnOnCrash");
    reg.Add<LevelLoader>("Brenwold.LevelLoader");
    reg.Add<LevelPieceController>("Brenwold.LevelPieceController");
    reg.Add<SpikeController>("Brenwold.SpikeController");
    reg.Add<Rotate>("Brenwold.Rotate");
    reg.Add<CameraController>("Brenwold.CameraController");
    reg.Add<GenerateJson>("Brenwold.GenerateJson");
    reg.Add<Snap>("Brenwold.Snap");
    reg.Add<ScreenshotRecorder>("Brenwold.ScreenshotRecorder");
}

}  // namespace Brenwold
