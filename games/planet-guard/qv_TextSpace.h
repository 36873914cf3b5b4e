// Letter spacing for a text: each line's characters are pushed apart by `spacing`
// hundredths of the font size, the line staying left, centred or right by the text's
// alignment. Needs a Text on the same object.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"

namespace planet_guard {

class qv_TextSpace : public engine::Component, public engine::UiMeshModifier {
public:
    float m_spacing = 0;

    static void Describe(engine::TypeBuilder<qv_TextSpace>& t);

    float spacing() const { return m_spacing; }
    // The mesh is built again at every draw, so a new value shows at the next frame.
    void SetSpacing(float value) { m_spacing = value; }

    void EngineModifyMesh(std::vector<engine::Vertex2D>& vertices) override;

private:
    bool warned_ = false;
};

}  // namespace planet_guard
