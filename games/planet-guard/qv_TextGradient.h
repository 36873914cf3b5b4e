// A colour gradient over a text's (or an image's) triangles, top to bottom or left to
// right, laid on the vertex colours each time the mesh is built.
//
//   {"type": "qv_TextGradient", "fields": {"GradientType": "Vertical", "StartColor": "#ffe29a",
//                                          "EndColor": "#ff7a59", "useImageAlpha": true}}
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"

namespace planet_guard {

class qv_TextGradient : public engine::Component, public engine::UiMeshModifier {
public:
    enum class Type { Vertical, Horizontal };

    Type GradientType = Type::Vertical;
    float Offset = 0;
    engine::Color StartColor = engine::Color::White();
    engine::Color EndColor = engine::Color::Black();
    // Vertical gradients keep each vertex's own alpha; horizontal ones take the blend's.
    bool useImageAlpha = true;

    static void Describe(engine::TypeBuilder<qv_TextGradient>& t);
    void EngineModifyMesh(std::vector<engine::Vertex2D>& vertices) override;
};

}  // namespace planet_guard
