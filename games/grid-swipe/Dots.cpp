/*
 * Moves the grid's small objects by frame time, so a time scale of 0 halts them. The enemy takes
 * its direction from the side it enters on, and the popup takes its cell height from the player's
 * GameController.
 */
#include "games/grid-swipe/Dots.h"

#include "games/grid-swipe/GameController.h"

namespace grid_swipe {

using namespace engine;

void DotEnemy::Describe(TypeBuilder<DotEnemy>& t) {
    t.Field("direction", &DotEnemy::direction);
    t.Field("speed", &DotEnemy::speed);
}

void DotEnemy::EngineStart() {
    // A later match wins: a dot in a corner flies sideways.
    const Vec3 p = transform().Position();
    if (p.y > 5) direction = "down";
    if (p.y < -5) direction = "up";
    if (p.x < -5) direction = "right";
    if (p.x > 5) direction = "left";
}

void DotEnemy::EngineUpdate() {
    const float step = speed * Time::DeltaTime();
    Vec3 d(0);
    if (direction == "down") d.y = -step;
    else if (direction == "up") d.y = step;
    else if (direction == "right") d.x = step;
    else if (direction == "left") d.x = -step;
    transform().Translate(d, Space::World);
    const Vec3 p = transform().Position();
    // Lane entries lie 11 from the grid's centre. With the grid at the origin that is inside the
    // limit of 15, so a new dot is not removed before it has crossed.
    if (p.x > kGone || p.x < -kGone || p.y > kGone || p.y < -kGone) Destroy(Ref<Object>(&object()));
}

void DotPoint::EngineUpdate() { transform().Rotate(Vec3(0, 0, 1), kTurn * Time::DeltaTime(), Space::World); }

void PlusOne::Describe(TypeBuilder<PlusOne>& t) {
    t.Field("player", &PlusOne::player);
    t.Field("verticalValue", &PlusOne::verticalValue);
}

void PlusOne::EngineStart() {
    player = FindObjectByName("DotPlayer");
    if (player) {
        if (auto gc = player->GetComponent<GameController>()) verticalValue = gc->verticalValue;
    }
    Destroy(Ref<Object>(&object()), kLife);
}

void PlusOne::EngineUpdate() {
    // At 2 cells a second over kLife = 0.5 s, the popup rises by one cell.
    transform().Translate(Vec3(0, 2 * verticalValue * Time::DeltaTime(), 0), Space::World);
}

}  // namespace grid_swipe
