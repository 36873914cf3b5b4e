/*
 * Turns presses and arrow keys into hops of one physics body and reports what that body meets. The
 * body starts kinematic; the frame that sees the first press or key makes it dynamic, starts the
 * run and goes straight on to the hop. Contacts come in through the two physics callbacks, which
 * end in Dead or in a score and a new stage. The run's state is read from GameController each
 * time, so it is kept in one place only.
 */
#include "games/hop-climber/BrickController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "games/hop-climber/GameController.h"
#include "games/hop-climber/Obstacles.h"
#include "games/hop-climber/SoundManager.h"

namespace Fawnridge {

using namespace engine;

void BrickController::Describe(TypeBuilder<BrickController>& t) {
    t.Field("jumpHeight", &BrickController::jumpHeight);
    t.Field("moveSpeed", &BrickController::moveSpeed);
    t.Field("deadSound", &BrickController::deadSound).Required();
    t.Field("moveSound", &BrickController::moveSound).Required();
    t.Field("scoreSound", &BrickController::scoreSound).Required();
    t.Field("soundManager", &BrickController::soundManager).Required();
    t.Field("maxWidth", &BrickController::maxWidth);
    t.Field("fingerId", &BrickController::fingerId);
    t.Method("MoveLeft", &BrickController::MoveLeft);
    t.Method("MoveRight", &BrickController::MoveRight);
    t.Method("DoMove", &BrickController::DoMove);
    t.Method("Dead", &BrickController::Dead);
}

// The side limit is the world x of the screen's right edge less half the sprite's width: an edge
// at 2.8 and a half width of 0.3 give 2.5. EngineUpdate mirrors it to the left, which fits a
// camera centred on x 0. Without a main camera the scene's maxWidth stays.
void BrickController::EngineStart() {
    mainBody2D = object().GetComponent<Body2D>();
    if (mainBody2D) mainBody2D->SetBodyType(BodyType2D::Kinematic);
    if (Platform::IsMobile()) fingerId = 0;
    float halfWidth = 0;
    if (auto sprite = object().GetComponent<SpriteRenderer>()) halfWidth = sprite->WorldBounds().Size().x / 2;
    if (auto cam = Camera::Main()) {
        const Vec3 corner = cam->ScreenToWorldPoint({float(Screen::Width()), float(Screen::Height()), 0});
        // A sprite wider than the view would make the limit negative, and std::clamp is undefined
        // when its low bound is above its high one.
        maxWidth = std::max(0.0f, corner.x - halfWidth);
    }
}

// On a screen 1080 wide the half is 540: 539.9 floors to 539 and gives -1, 541 gives 1, and
// anything from 540 up to 541 gives 0, so no hop.
int BrickController::SideOf(float screenX) {
    const int x = int(std::floor(screenX));
    const int half = Screen::Width() / 2;
    return x < half ? -1 : x > half ? 1 : 0;
}

void BrickController::EngineUpdate() {
    auto gc = GameController::instance;
    // After the end the clamp below stops as well; Dead has frozen x by then.
    if (!gc || gc->currentState == GameStates::GAMEOVER) return;
    // A press that begins over the interface (the pause button) is the interface's.
    const bool press = Input::GetMouseButtonDown(0) && !EventSystem::IsPointerOverUI(fingerId);
    const bool left = Input::GetKeyDown(Key::Left);
    const bool right = Input::GetKeyDown(Key::Right);
    // Pausing leaves currentState alone, so the time scale is what keeps a press from hopping or
    // starting a run while paused.
    const bool running = Time::TimeScale() == 1;

    if (gc->currentState == GameStates::PREGAME && running && (press || left || right)) {
        if (mainBody2D) mainBody2D->SetBodyType(BodyType2D::Dynamic);
        gc->StartGame();
    }
    // Not an else: StartGame has just changed the state, so the press that starts the run also
    // hops in this frame.
    if (gc->currentState == GameStates::INGAME && running) {
        auto cam = Camera::Main();
        // Screen y counts up from the bottom edge, so this is true once the brick's position, not
        // its top, is below the view.
        if (cam && cam->WorldToScreenPoint(transform().Position()).y < 0) {
            Dead();
            return;
        }
        if (press) {
            if (int side = SideOf(Input::MousePosition().x)) DoMove(float(side));
        }
        // A key in the same frame as a press is applied after it and replaces its velocity; left
        // wins when both keys go down.
        if (left)
            DoMove(-1);
        else if (right)
            DoMove(1);
    }
    // Only the position is corrected, so a brick pushed against the edge keeps its vertical speed.
    // It is written only when out of range.
    if (mainBody2D) {
        const Vec2 p = mainBody2D->Position();
        const float x = std::clamp(p.x, -maxWidth, maxWidth);
        if (x != p.x) mainBody2D->SetPosition({x, p.y});
    }
}

// With the default speeds a left hop sets (-3, 8) however fast the brick was falling, so every hop
// starts alike. The state is not tested here; EngineUpdate does that before it calls.
void BrickController::DoMove(float direction) {
    if (soundManager) soundManager->PlaySingleSoundEffect(moveSound);
    if (mainBody2D) mainBody2D->SetVelocity({moveSpeed * direction, jumpHeight});
}

void BrickController::Dead() {
    // Once per run: whatever else the brick touches on its way down changes nothing.
    auto gc = GameController::instance;
    if (!gc || gc->currentState != GameStates::INGAME) return;
    if (soundManager) soundManager->PlaySoundEffect(deadSound);
    // It falls straight down and may turn: only its x stays held.
    if (mainBody2D) mainBody2D->SetConstraints(FreezePositionX2D);
    // This moves the state to GAMEOVER, which is what makes the test at the top turn away a second
    // call.
    gc->GameOver();
}

void BrickController::EngineCollisionEnter2D(const Collision2D& collision) {
    if (GameController::State() != GameStates::INGAME) return;
    if (collision.object && collision.object->CompareTag(kObstacleTag)) Dead();
}

void BrickController::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (GameController::State() != GameStates::INGAME || !other) return;
    Object& trigger = other->object();
    // The trigger is switched off below once it has scored, so a further contact with it stops
    // here instead of adding points and another stage.
    if (!trigger.CompareTag(kScoreTag) || !trigger.ActiveInHierarchy()) return;
    if (soundManager) soundManager->PlaySoundEffect(scoreSound);
    if (auto gc = GameController::instance) gc->addScore();
    if (auto spawner = ObstacleSpawner::instance) spawner->SpawnStage();
    trigger.SetActive(false);
}

}  // namespace Fawnridge
