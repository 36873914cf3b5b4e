/*
 * Keeps one shape object of the piece switched on and judges the door cubes the piece touches. The
 * start of a run and each tap change the active object; that object's ShapeElement then writes its
 * value into Player::shape, which EngineTriggerEnter compares with the cube's. The index count
 * only picks the object and takes no part in the comparison.
 */
#include "games/form-switch/Player.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "games/form-switch/CubeElement.h"
#include "games/form-switch/GameManager.h"

namespace Torvanel::Cantreth {

using namespace engine;

void Player::Describe(TypeBuilder<Player>& t) {
    t.Field("shape", &Player::shape, ShapeNames());
    t.Field("shapes", &Player::shapes);
    t.Field("count", &Player::count);
    t.Field("shadows", &Player::shadows);
    t.Field("gameManager", &Player::gameManager);
    t.Method("DOActivate", &Player::DOActivate);
    t.Method("DOShape", &Player::DOShape);
    t.Method("DODestactivate", &Player::DODestactivate);
    t.Method("DisableAll", &Player::DisableAll);
    t.Method("EnableShadows", &Player::EnableShadows);
}

void Player::EngineCreate() {
    DisableAll();
    FindManager();
}

// A scene's objects are created in scene order, so a manager placed after the piece is
// found at the start instead (before any tap or contact can need it).
void Player::EngineStart() { FindManager(); }

// Called at creation and again at the start; the early return once a manager is known keeps the
// colouring to one pass. The renderer search includes inactive objects because EngineCreate has
// just switched the shapes off.
void Player::FindManager() {
    if (gameManager) return;
    gameManager = FindObjectOfType<GameManager>(true);
    if (!gameManager) return;
    for (auto& s : shapes)
        if (s)
            for (auto& r : s->GetComponentsInChildren<MeshRenderer>(true))
                if (auto m = r->material()) m->SetColor(gameManager->playerColor);
}

void Player::EngineTriggerEnter(Ref<Collider3D> other) {
    if (!other || !gameManager) return;
    auto cube = other->object().GetComponent<CubeElement>();
    if (!cube) return;
    if (cube->shape == shape) {
        cube->DOShapeSelected();
        // The addition stops at the largest int instead of wrapping to a negative score.
        gameManager->SetPoint(SaturatingAdd(gameManager->point(), 6));
    } else {
        gameManager->DOGameOver();
    }
}

void Player::DOActivate() {
    DisableAll();
    count = 0;
    if (!shapes.empty() && shapes[0]) shapes[0]->SetActive(true);
}

void Player::DOShape() {
    DisableAll();
    if (shapes.empty()) return;
    // Three shapes give 0, 1, 2, 0. A negative count or one past the end also returns to 0, so the
    // index below stays in range.
    count = count < 0 || count + 1 >= int(shapes.size()) ? 0 : count + 1;
    if (shapes[size_t(count)]) shapes[size_t(count)]->SetActive(true);
}

void Player::DisableAll() {
    for (auto& s : shapes)
        if (s) s->SetActive(false);
}

void Player::EnableShadows(bool _enable) {
    for (auto& s : shadows)
        if (s) s->SetActive(_enable);
}

}  // namespace Torvanel::Cantreth
