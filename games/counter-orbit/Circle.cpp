/*
 * Builds the ring as a line of points around the object's own origin. The radius must be set
 * before DOStart, which finds the line, lays out the points and then applies colour and width.
 */
#include "games/counter-orbit/Circle.h"
#include <cmath>

#include "engine/core/DumpFields.h"
#include "games/counter-orbit/GameManager.h"

namespace Torvanel::Kernwick {

using namespace engine;

void Circle::Describe(TypeBuilder<Circle>& t) {
    t.Field("segments", &Circle::segments);
    t.Field("width", &Circle::width);
    t.Method("DOStart", &Circle::DOStart);
    t.Method("CreatePoints", &Circle::CreatePoints);
    t.Method("SetRadius", &Circle::SetRadius);
}

void Circle::EngineCreate() { gameManager = FindObjectOfType<GameManager>(); }

void Circle::DOStart() {
    line = object().GetComponent<LineRenderer>();
    if (!line) return;
    // Local space lets the ring follow its object's transform.
    line->useWorldSpace = false;
    CreatePoints();
    if (gameManager) {
        // The line's own material carries the colour; a line without one is tinted instead.
        if (const auto& m = line->material()) m->SetColor(gameManager->circleColor);
        else line->SetColors(gameManager->circleColor, gameManager->circleColor);
    }
    line->SetWidth(width, width);
}

void Circle::CreatePoints() {
    // Before DOStart has found a line this does nothing.
    if (!line) return;
    // At least one segment, so the division below never meets zero.
    const int n = segments > 0 ? segments : 1;
    line->SetPositionCount(n + 2);
    for (int i = 0; i < n + 2; ++i) {
        // With 200 segments the step is 1.8 degrees: point 200 lies at 380 degrees, on top of
        // point 0, which closes the ring.
        const float a = (20 + float(i) * (360.0f / float(n))) * kDeg2Rad;
        line->SetPosition(i, {std::sin(a) * radius, std::cos(a) * radius, 0});
    }
}

void Circle::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["radius"] = JsonFloat(radius);
}

}  // namespace Torvanel::Kernwick
