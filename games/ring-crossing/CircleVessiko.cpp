/*
 * Draws the ring as a line and keeps it in the main colour. The colour is followed only once
 * DOStart has fetched the renderer, placed the points and subscribed.
 */
#include "games/ring-crossing/CircleVessiko.h"

#include <algorithm>
#include <cmath>

#include "games/ring-crossing/GameManagerVessiko.h"

namespace Torvanel::Vessiko {

using namespace engine;

void CircleVessiko::Describe(TypeBuilder<CircleVessiko>& t) { t.Field("segments", &CircleVessiko::segments); }

void CircleVessiko::EngineCreate() { gameManager = FindObjectOfType<GameManagerVessiko>(); }

// The event is static and outlives the ring, so the handler must come off.
void CircleVessiko::EngineDisable() { GameManagerVessiko::OnMainColorChanged.Remove(this, &CircleVessiko::OnMainColorChanged); }
void CircleVessiko::EngineDestroy() { GameManagerVessiko::OnMainColorChanged.Remove(this, &CircleVessiko::OnMainColorChanged); }

void CircleVessiko::DOStart(float radius) {
    line = object().GetComponent<LineRenderer>();
    if (!line) return;
    const int n = std::max(segments, 1);
    line->useWorldSpace = false;
    line->SetPositionCount(n + 1);
    for (int i = 0; i <= n; ++i) {
        // Clockwise from straight up: with 100 segments, point 100 lies at 380 degrees, on top of
        // point 0 at 20, which closes the line.
        const float a = (20 + float(i) * (360.0f / float(n))) * kDeg2Rad;
        line->SetPosition(i, {std::sin(a) * radius, std::cos(a) * radius, 0});
    }
    const Color c = gameManager ? gameManager->currentMainColor() : Color::White();
    line->SetColors(c, c);
    line->SetWidth(2 * real_width, 2 * real_width);
    // Removing first keeps a repeated DOStart to one subscription.
    GameManagerVessiko::OnMainColorChanged.Remove(this, &CircleVessiko::OnMainColorChanged);
    GameManagerVessiko::OnMainColorChanged.Add(this, &CircleVessiko::OnMainColorChanged);
}

void CircleVessiko::OnMainColorChanged(Color c) {
    if (line) line->SetColors(c, c);
}

}  // namespace Torvanel::Vessiko
