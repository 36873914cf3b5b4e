// The bars of the gate flapper. A sliding bar is a column of coloured segments, one per
// colour in a new order for every pass, that crosses the screen from right to left in
// 2 s; the ball must enter the segment of its own colour. The two border bars lie just
// outside the top and bottom of the play square and scroll for ever; touching one ends
// the run.
//
//   bar (Obstacle) -> segment (Brick, SpriteRenderer, trigger Collider2D) x colours
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvanel::Drumbeck {

class GameManager;
class Player;

class Obstacle : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;  // found at creation
    std::vector<engine::Ref<engine::SpriteRenderer>> srs;  // the segments
    bool isUp = false, isDown = false;  // a border bar; both false on a sliding bar

    bool isUpOrDown() const { return isUp || isDown; }

    static void Describe(engine::TypeBuilder<Obstacle>& t);
    void EngineCreate() override;
    void EngineStart() override;

    // Shuffles the segments, then segment i takes colour i.
    void DOColor(const std::vector<engine::Color>& colors);
    // A linear slide to just off the left edge in `time` seconds; at its end `callback`
    // (when given), then a sliding bar destroys itself.
    void DOMove(float time, std::function<void()> callback);
    // The endless scroll of a border bar: the top one left, the bottom one right, at one
    // unit a second over a period of two units.
    void DOUpOrDown();
    // The ball entered a segment of colour `color`.
    void OnTestTrigger2D(engine::Ref<Player> player, engine::Color color);

private:
    void ColorSegments(const std::vector<engine::Color>& colors);
    void PlaceAtBorder();
};

// One segment: hands the ball's entry to its bar, and ends the run on a solid contact.
class Brick : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<Obstacle> obstacle;  // found at creation
    engine::Ref<engine::SpriteRenderer> sr;

    static void Describe(engine::TypeBuilder<Brick>& t);
    void EngineCreate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
    void EngineCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace Torvanel::Drumbeck
