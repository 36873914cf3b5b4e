/*
 * A mouse press during a live, unpaused run casts a ray from the main camera through the pointer
 * and removes the piece it hits. In the endless scene the hit also scores; in level scenes it does
 * not. A pooled explosion in the piece's colour is shown at the pointer, and the piece is
 * deactivated, not destroyed.
 */
#include "games/piece-removal/InputHandler.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/InGameGUI.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/ObjectPooling.h"
#include "games/piece-removal/PieceScript.h"

namespace Kestrune {

using namespace engine;

void InputHandler::Describe(TypeBuilder<InputHandler>& t) {
    t.Field("pieceLayer", &InputHandler::pieceLayer);
    t.Field("score", &InputHandler::score);
    t.Method("DetectPiece", &InputHandler::DetectPiece);
}

void InputHandler::EngineCreate() {
    if (!instance) instance = Ref<InputHandler>(this);
}

void InputHandler::EngineStart() { sound = object().GetComponent<AudioSource>(); }

// The scene decides which interface is asked, since each keeps its own pause flag. An absent
// interface counts as not paused.
bool InputHandler::GuiPaused() {
    auto gm = GameManager::instance;
    if (gm && gm->IsEndless()) return InGameGUI::instance && InGameGUI::instance->gamePause;
    return LevelGuiManager::instance && LevelGuiManager::instance->gamePause;
}

void InputHandler::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!Input::GetMouseButtonDown(0) || !gm || gm->gameOver || GuiPaused()) return;
    DetectPiece();
}

void InputHandler::DetectPiece() {
    auto cam = Camera::Main();
    if (!cam) return;
    Ray ray = cam->ScreenPointToRay(Input::MousePosition());
    // A camera looking along the depth axis gives a zero 2D direction: a point test.
    RaycastHit2D hit = Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, INFINITY,
                                          pieceLayer);
    if (!hit) return;
    if (sound && sound->clip) sound->PlayOneShot(sound->clip);
    auto gm = GameManager::instance;
    if (gm && gm->IsEndless()) {
        // The total is kept in this component and copied over the manager's value, so a change
        // made to currentScore elsewhere is lost at the next hit.
        score += kPiecePoints;
        gm->currentScore = score;
    }
    Object& pieceObject = hit.object();
    auto piece = pieceObject.GetComponent<PieceScript>();
    // An object on the piece layer without a PieceScript is removed as well, with a white
    // explosion.
    Color color = piece ? piece->GetColor() : Color::White();
    if (auto pool = ObjectPooling::instance)
        if (Ref<Object> fx = pool->GetExplosionEffect()) {
            // Place and colour are set before the effect is activated, so one that starts on
            // activation does not show with values from its last use.
            fx->transform().SetPositionAndRotation(ray.origin, Quat{1, 0, 0, 0});
            if (auto ps = fx->GetComponentInChildren<ParticleSystem>(true)) ps->startColor = FromColor32(ToColor32(color));
            fx->SetActive(true);
        }
    pieceObject.SetActive(false);
}

}  // namespace Kestrune
