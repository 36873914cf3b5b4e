/*
 * Moves each obstacle toward the camera and settles how it ends: passed, which scores, or hit,
 * which ends the run. Enabling a copy picks its shape, and each frame moves it at a pace that
 * GameManager derives from the points, which a pass raises in turn. The collision half sits on the
 * shapes and reaches ObstacleLogic through their parents.
 */
#include "games/tunnel-turn/Obstacle.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/prefs/Prefs.h"
#include "games/tunnel-turn/GameManager.h"

namespace Torvanel::Grindlow {

using namespace engine;

void ObstacleLogic::Describe(TypeBuilder<ObstacleLogic>& t) {
    t.Field("explosion", &ObstacleLogic::explosion);
    t.Field("behindPlayer", &ObstacleLogic::behindPlayer);
    t.Field("_gameManager", &ObstacleLogic::_gameManager);
}

void ObstacleLogic::EngineCreate() { _gameManager = FindObjectOfType<GameManager>(); }

Ref<GameManager> ObstacleLogic::gameManager() {
    if (!_gameManager) _gameManager = FindObjectOfType<GameManager>();
    return _gameManager;
}

void ObstacleLogic::EngineEnable() {
    behindPlayer = false;
    Object& self = object();
    const int count = self.ChildCount();
    if (count == 0) return;
    const int shown = GlobalRng().Next(count);
    // All shapes go off first, so exactly one is on whatever state the template left them in.
    for (int i = 0; i < count; ++i) self.Child(i)->SetActive(false);
    self.Child(shown)->SetActive(true);
}

int ObstacleLogic::ShownShape() const {
    const Object& self = object();
    for (int i = 0; i < self.ChildCount(); ++i)
        if (self.Child(i)->ActiveSelf()) return i;
    return -1;
}

void ObstacleLogic::EngineUpdate() {
    auto gm = gameManager();
    if (!gm) return;
    // With the default values and no points this comes to 2 x 0.5 x 5 = 5 units a second.
    const float step = gm->obstacleSpeedMultiplicator * gm->_scrollSpeed() * Time::DeltaTime() * kSpeedFactor;
    transform().Translate({0, 0, -step}, Space::Self);
    auto cam = Camera::Main();
    if (!cam) return;
    const float d = glm::distance(cam->transform().Position(), transform().Position());
    if (d < kBehindPlayerDistance) behindPlayer = true;
    // The object can still be updated after the Destroy call below, and the last check keeps it
    // from scoring again.
    if (d < kPassDistance && behindPlayer && !object().BeingDestroyed()) {
        gm->SetPoint(SaturatingAdd(gm->point(), 1));
        Destroy(Ref<Object>(&object()));
    }
}

Ref<Object> ObstacleLogic::DoExplosion() {
    if (!explosion) return {};
    Ref<Object> copy = Instantiate(*explosion);
    Destroy(copy, kExplosionLifetime);
    return copy;
}

void ObstacleCollisionDetection::Describe(TypeBuilder<ObstacleCollisionDetection>& t) {
    t.Method(kTriggerMessage, &ObstacleCollisionDetection::OnTriggerEnter);
}

void ObstacleCollisionDetection::OnTriggerEnter(Ref<Collider3D> other) {
    if (!other) return;
    Object& hit = other->object();
    // A substring test, so a name such as Player(Clone) counts too.
    if (hit.Name().find(kPlayerName) == std::string::npos) return;
    if (auto logic = object().GetComponentInParent<ObstacleLogic>())
        if (auto boom = logic->DoExplosion()) boom->transform().SetPosition(hit.transform().Position());
    // Several colliders of a shape may each report the hit; GameOver ignores the repeats.
    if (auto gm = FindObjectOfType<GameManager>()) gm->GameOver();
}

}  // namespace Torvanel::Grindlow
