// How the game plugs into the framework.
//
// The framework runs exactly one game, `Ostrevane::GameController`, which the game
// itself defines (the turning-path game in games/turning-path/). The framework needs
// only a small static face of it, declared here as GameControllerFace:
//   - the platform kind, `platform` (PC = 0: mouse and keys; Phone = 1: touches), which
//     the scene start sets to Phone and the slide input reads;
//   - the four static pointer handlers OnOver, OnButtonDown, OnButtonUp and OnClick
//     (screen position in pixels, lower-left origin) that the slide input calls;
//   - a construction hook that the scene start runs as its step 6.
//
// The game plugs in by deriving its controller from the face, so that
// GameController::platform and GameController::Platform::Phone are the face's, by
// declaring its own four static handlers, and by calling Plug once, from its type
// registration:
//
//   namespace Ostrevane {
//   class GameController : public GameControllerFace {
//   public:
//       static inline std::shared_ptr<GameController> instance;
//       static std::shared_ptr<GameController> Create();  // the constructor of the game
//       static void OnOver(engine::Vec2 position);
//       static void OnButtonDown(engine::Vec2 position);
//       static void OnButtonUp(engine::Vec2 position);
//       static void OnClick(engine::Vec2 position);
//       ...
//   };
//   }
//   // in the game's registration file:
//   Ostrevane::GameControllerFace::Plug<Ostrevane::GameController>();
//
// Plug<Game> installs Game's four handlers and, as the construction hook, a call of
// Game::Create(). SetHandlers and SetConstructor do the same piece by piece. A handler
// the game does not declare stays the face's own, which does nothing; without a
// construction hook the scene start logs a warning and builds no game.
//
// The game then runs on the framework's interfaces only: its constructor sets
// UpdateController::toUpdate and toFixedStep, creates the GUIController, the
// SlideController and the CameraController, calls UpdateController::SetGameCamera and
// builds its screens from the GUI classes; its handlers cast their ray through the main
// camera (GUIController::RaycastButton) and pass hits to GUIController.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Math.h"

namespace Ostrevane {

class GameController;  // the game itself, defined by the game on this face

class GameControllerFace {
public:
    enum class Platform { PC = 0, Phone = 1 };
    static inline Platform platform = Platform::PC;

    // The slide input's calls; each forwards to the game's handler when one is plugged.
    static void OnOver(engine::Vec2 position);
    static void OnButtonDown(engine::Vec2 position);
    static void OnButtonUp(engine::Vec2 position);
    static void OnClick(engine::Vec2 position);

    using Handler = std::function<void(engine::Vec2)>;
    struct Handlers {
        Handler onOver, onButtonDown, onButtonUp, onClick;
    };
    static void SetHandlers(Handlers handlers);
    static void SetConstructor(std::function<void()> construct);
    // Step 6 of the scene start: runs the construction hook; false (with a warning)
    // when no game is plugged in.
    static bool Construct();
    static bool HasGame();
    // Forgets the plugged game (tests).
    static void Unplug();

    template <class Game>
    static void Plug() {
        static_assert(std::is_base_of_v<GameControllerFace, Game>, "the game derives from GameControllerFace");
        Handlers h;
        // A handler that Game does not declare itself would resolve to the face's own
        // forwarding function; leave that one empty.
        if (&Game::OnOver != &GameControllerFace::OnOver) h.onOver = &Game::OnOver;
        if (&Game::OnButtonDown != &GameControllerFace::OnButtonDown) h.onButtonDown = &Game::OnButtonDown;
        if (&Game::OnButtonUp != &GameControllerFace::OnButtonUp) h.onButtonUp = &Game::OnButtonUp;
        if (&Game::OnClick != &GameControllerFace::OnClick) h.onClick = &Game::OnClick;
        SetHandlers(std::move(h));
        SetConstructor([] { Game::Create(); });
    }

protected:
    GameControllerFace() = default;
};

}  // namespace Ostrevane
