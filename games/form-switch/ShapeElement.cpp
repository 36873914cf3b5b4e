/*
 * Passes a shape object's value to its owner at the moment the object is enabled. The parent
 * lookup in EngineCreate has to come before that, or player is still empty and the piece keeps its
 * former shape.
 */
#include "games/form-switch/ShapeElement.h"

#include "games/form-switch/CubeElement.h"
#include "games/form-switch/Player.h"

namespace Torvanel::Cantreth {

using namespace engine;

void ShapeElement::Describe(TypeBuilder<ShapeElement>& t) {
    t.Field("shape", &ShapeElement::shape, ShapeNames());
    t.Field("player", &ShapeElement::player);
    t.Field("cube", &ShapeElement::cube);
}

void ShapeElement::EngineCreate() { player = object().GetComponentInParent<Player>(); }

void ShapeElement::EngineEnable() {
    if (player) player->shape = shape;
    if (cube) cube->shape = shape;
}

}  // namespace Torvanel::Cantreth
