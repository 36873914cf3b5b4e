/*
 * Recolours a mesh in two passes: the first finds its extent along the chosen axis, the second
 * blends each vertex by its place in that extent. Existing vertex colours are replaced, not
 * tinted.
 */
#include "games/planet-guard/qv_TextGradient.h"

#include <algorithm>

namespace planet_guard {

using namespace engine;

void qv_TextGradient::Describe(TypeBuilder<qv_TextGradient>& t) {
    t.Field("GradientType", &qv_TextGradient::GradientType, EnumNames{"Vertical", "Horizontal"});
    t.Field("Offset", &qv_TextGradient::Offset);
    t.Field("StartColor", &qv_TextGradient::StartColor);
    t.Field("EndColor", &qv_TextGradient::EndColor);
    t.Field("useImageAlpha", &qv_TextGradient::useImageAlpha);
}

void qv_TextGradient::EngineModifyMesh(std::vector<Vertex2D>& vertices) {
    if (vertices.empty()) return;
    const bool vertical = GradientType == Type::Vertical;
    auto coord = [vertical](const Vertex2D& v) { return vertical ? v.position.y : v.position.x; };
    float lo = coord(vertices.front()), hi = lo;
    for (const Vertex2D& v : vertices) {
        lo = std::min(lo, coord(v));
        hi = std::max(hi, coord(v));
    }
    // A mesh without extent along the gradient (a text of spaces) takes the gradient's start.
    const float range = hi - lo;
    for (Vertex2D& v : vertices) {
        // Offset shifts the blend: for an extent of 0 to 20, a vertex at 15 with Offset 0.25 gets
        // 0.75 - 0.25 = 0.5.
        const float t = (range > 0 ? (coord(v) - lo) / range : 0) - Offset;
        if (vertical) {
            const float alpha = v.color.a;
            // The colours are swapped because t grows with y, which leaves StartColor at the top.
            v.color = Lerp(EndColor, StartColor, t);
            if (useImageAlpha) v.color.a = alpha;
        } else {
            v.color = Lerp(StartColor, EndColor, t);
        }
    }
}

}  // namespace planet_guard
