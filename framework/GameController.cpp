/*
 * Holds the one plugged game as a set of callbacks and passes pointer events and the construction
 * call on to it. Handlers and construction hook are stored together but set separately, and only
 * the hook decides whether a game counts as present.
 */
#include "framework/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Ostrevane {

namespace {
struct Plugged {
    GameControllerFace::Handlers handlers;
    std::function<void()> construct;
};
// Being a local static, the store is created on first use, so a game may plug in during static
// initialisation, whatever the order of the source files.
Plugged& P() {
    static Plugged p;
    return p;
}
void Forward(const GameControllerFace::Handler& h, engine::Vec2 position) {
    if (h) h(position);
}
}  // namespace

void GameControllerFace::OnOver(engine::Vec2 position) { Forward(P().handlers.onOver, position); }
void GameControllerFace::OnButtonDown(engine::Vec2 position) { Forward(P().handlers.onButtonDown, position); }
void GameControllerFace::OnButtonUp(engine::Vec2 position) { Forward(P().handlers.onButtonUp, position); }
void GameControllerFace::OnClick(engine::Vec2 position) { Forward(P().handlers.onClick, position); }

void GameControllerFace::SetHandlers(Handlers handlers) { P().handlers = std::move(handlers); }
void GameControllerFace::SetConstructor(std::function<void()> construct) { P().construct = std::move(construct); }
bool GameControllerFace::HasGame() { return bool(P().construct); }

bool GameControllerFace::Construct() {
    if (!P().construct) {
        engine::Log::Warning("No game is plugged into the framework: the scene starts without one");
        return false;
    }
    // Runs a copy, so the hook may replace or unplug itself while it is running.
    auto construct = P().construct;
    return engine::Guarded(std::string("Ostrevane.GameController"), "construction", [&] { construct(); });
}

void GameControllerFace::Unplug() { P() = Plugged{}; }

}  // namespace Ostrevane
