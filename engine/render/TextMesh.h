// TextMesh: a text in the world, in the object's x-y plane, drawn from a bitmap font
// (built from a TTF, Font.h) whose atlas is the material's main texture. It renders
// digits, '+', spaces and mixed-case Latin (any character the font has).
//
// Size: one em is characterSize x fontSize / 10 local units (fontSize 0 takes the
// font's bitmap size), so the object's local scale sets the glyph size in the world.
// The anchor (0-8 row by row from the upper left; 4 = middle centre) is the point of
// the text block that sits at the object's origin.
//
//   auto t = obj->AddComponent<TextMesh>();
//   t->font = Assets::Load<Font>("Fonts/TextFontEnglish");
//   t->text = "+10"; t->anchor = TextAnchor::MiddleCenter;
//   t->color = Color(1, 1, 1, 0.5f);
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TextMesh : public Renderer {
public:
    std::string text;
    std::shared_ptr<Font> font;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    int fontSize = 0;
    float characterSize = 1;
    float lineSpacing = 1;
    Color color = Color::White();

    static void Describe(TypeBuilder<TextMesh>& t);
    Bounds LocalBounds() const override;
    void CollectDraws(RenderQueue& queue, const Camera& camera) override;
    std::optional<std::string> EngineShownText() const override { return text; }
    void EngineDumpState(json& fields) const override;

    // The laid-out glyph quads in local space (six vertices per character).
    const TextGeometry& Geometry() const;

private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        int anchor = 0, alignment = 0, size = 0;
        float charSize = 0, spacing = 0;
        uint64_t generation = 0;
        bool operator==(const Key&) const = default;
    };
    mutable Key key_;
    mutable TextGeometry geometry_;
    mutable bool built_ = false;
};

}  // namespace engine
