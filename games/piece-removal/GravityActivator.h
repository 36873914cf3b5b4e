// The support zone: a piece that enters its trigger starts testing its support.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "games/piece-removal/PieceScript.h"

namespace Kestrune {

class GravityActivator : public engine::Component, public engine::ContactListener2D {
public:
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override {
        if (!other) return;
        if (auto piece = other->object().GetComponent<PieceScript>()) piece->isRayOn = true;
    }
};

}  // namespace Kestrune
