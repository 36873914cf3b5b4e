/*
 * Ties the names used for the quiz's component types to their C++ classes. The function is handed
 * to the engine through kGame, and each Add call pairs one class with its name in the registry.
 */
#include "games/ink-word-quiz/InkWordQuizTypes.h"

#include "engine/core/Types.h"
#include "games/ink-word-quiz/AudioManager.h"
#include "games/ink-word-quiz/GameUIController.h"
#include "games/ink-word-quiz/InputManager.h"
#include "games/ink-word-quiz/Modes.h"
#include "games/ink-word-quiz/Screens.h"

namespace Wendrath {

// The strings are separate from the class names, so renaming a class does not change its
// registered name. DiscPlay has no entry of its own; the modes built on it are added one by one.
void RegisterInkWordQuizTypes(engine::TypeRegistry& reg) {
    reg.Add<GameUIController>("Wendrath.GameUIController");
    reg.Add<InputManager>("Wendrath.InputManager");
    reg.Add<MainScreen>("Wendrath.MainScreen");
    reg.Add<SelectMode>("Wendrath.SelectMode");
    reg.Add<QuitConfirm>("Wendrath.QuitConfirm");
    reg.Add<GameOver>("Wendrath.GameOver");
    reg.Add<ExitButton>("Wendrath.ExitButton");
    reg.Add<RateButton>("Wendrath.RateButton");
    reg.Add<VideoAds>("Wendrath.VideoAds");
    reg.Add<GamePlay_Classic>("Wendrath.GamePlay_Classic");
    reg.Add<GamePlay_Chrono>("Wendrath.GamePlay_Chrono");
    reg.Add<GamePlay_FindColor>("Wendrath.GamePlay_FindColor");
    reg.Add<GamePlay_TapColor>("Wendrath.GamePlay_TapColor");
    reg.Add<Counter>("Wendrath.Counter");
    reg.Add<ProgressBarState>("Wendrath.ProgressBarState");
    reg.Add<AudioManager>("Wendrath.AudioManager");
    reg.Add<BackgroundMusic>("Wendrath.BackgroundMusic");
    reg.Add<SoundButton>("Wendrath.SoundButton");
    reg.Add<MusicButton>("Wendrath.MusicButton");
}

}  // namespace Wendrath
