/*
 * Switches scene objects off, either by their distance from the ball or by a trigger contact; each
 * component acts on its own object and shares no state with the others.
 */
#include "games/wall-jump/Obstacles.h"

#include "engine/render/Camera.h"

namespace Torvanel::Pelligrin {

using namespace engine;

void CheckIfOutOfScreen::Describe(TypeBuilder<CheckIfOutOfScreen>& t) {
    t.Field("m_renderer", &CheckIfOutOfScreen::m_renderer);
    t.Field("size", &CheckIfOutOfScreen::size);
}

void CheckIfOutOfScreen::EngineCreate() {
    if (auto camera = cam()) size = 2 * camera->orthographicSize;
}

void CheckIfOutOfScreen::EngineEnable() {
    // Stopping an earlier Check first keeps a re-enabled object to one running loop.
    StopRoutine(this, "Check");
    StartRoutine(this, Check(), "Check");
}

bool CheckIfOutOfScreen::IsBehind() {
    Transform* ball = playerTransform();
    if (!ball) return true;
    Vec3 along = ball->Position() - transform().Position();
    // With orthographicSize 5, size is 10 and the limit about 5.56, a little over half the view's
    // height, so an upright object's centre is below the lower edge of a camera level with the
    // ball.
    return glm::dot(along, transform().Up()) > size / 1.8f;
}

Routine CheckIfOutOfScreen::Check() {
    for (;;) {
        if (IsBehind()) {
            object().SetActive(false);
            co_return;
        }
        co_await WaitSeconds(1);
    }
}

void DesactivateIfPlayerFarAway::EngineUpdate() {
    Transform* ball = playerTransform();
    if (!ball) return;
    Vec3 d = ball->Position() - transform().Position();
    if (glm::length(Vec2(d.x, d.y)) > 10) object().SetActive(false);
}

void ObstacleDestroyer::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!other || !other->AttachedBody()) return;
    object().SetActive(false);
    transform().SetPosition({0, 0, 0});
}

}  // namespace Torvanel::Pelligrin
