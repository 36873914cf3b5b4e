#include "games/planet-guard/qv_TextSpace.h"

#include "engine/ui/Text.h"

namespace planet_guard {

using namespace engine;

namespace {

// Characters per line of a UTF-8 text (code points; line breaks end lines and own none).
std::vector<int> LineLengths(const std::string& text) {
    std::vector<int> lines{0};
    for (unsigned char c : text) {
        if (c == '\n') lines.push_back(0);
        else if ((c & 0xC0) != 0x80) ++lines.back();
    }
    return lines;
}

}  // namespace

void qv_TextSpace::Describe(TypeBuilder<qv_TextSpace>& t) { t.Field("m_spacing", &qv_TextSpace::m_spacing); }

void qv_TextSpace::EngineModifyMesh(std::vector<Vertex2D>& vertices) {
    auto text = object().GetComponent<Text>();
    if (!text) {
        // Said once: the mesh is built every frame.
        if (!warned_) Log::Warning("LetterSpacing: Missing Text component");
        warned_ = true;
        return;
    }
    const float offset = spacing() * float(text->fontSize) / 100.0f;
    const float align = AlignX(text->alignment);
    size_t v = 0;
    for (int length : LineLengths(text->text)) {
        const float start = -align * offset * float(length - 1);
        for (int i = 0; i < length; ++i) {
            const float shift = start + offset * float(i);
            for (int k = 0; k < 6; ++k, ++v) {
                if (v >= vertices.size()) return;
                vertices[v].position.x += shift;
            }
        }
    }
}

}  // namespace planet_guard
