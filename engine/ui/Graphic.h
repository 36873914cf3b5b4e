// Graphic: the base of everything a canvas draws (images, texts, toolkit widgets): a
// colour with alpha, whether it catches pointer hits, and the tint its selectable sets.
//
// The colour drawn is colour x tint x the alpha of the canvas groups above it.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Core.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

// What a graphic draws: triangles (three vertices each) in its rectangle's local space,
// with their colours, over one texture.
struct UiMesh {
    std::shared_ptr<Texture> texture;
    std::vector<Vertex2D> vertices;
};

// A component beside a graphic that changes its triangles before they are drawn (a
// vertex gradient, letter spacing). Texts give six vertices per character.
class UiMeshModifier {
public:
    virtual ~UiMeshModifier() = default;
    virtual void EngineModifyMesh(std::vector<Vertex2D>& vertices) = 0;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Describe(TypeBuilder<Graphic>& t);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float Alpha() const { return color.a; }
    virtual void SetAlpha(float a) { color.a = a; }
    // Set by a selectable's colour transition; multiplies the colour when drawn.
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }
    Color DrawnColor() const;

    Ref<RectTransform> Rect() const { return RectTransform::Of(object()); }
    Ref<Canvas> OwningCanvas() const;

    // True when the screen point (pixels, lower-left origin) lies in this graphic's rectangle.
    virtual bool HitsScreenPoint(const Vec2& screen) const;

    void EngineDumpState(json& fields) const override;
    // Fills the mesh in local units (the default: the rectangle in the drawn colour).
    virtual void BuildMesh(UiMesh& mesh) const;
    // The mesh with the object's enabled mesh modifiers applied.
    UiMesh FinalMesh() const;

private:
    Color tint_ = Color::White();
};

// The rectangle's corners on the screen, through its canvas's mode; none when it cannot
// be projected (a world canvas without a camera).
std::optional<std::array<Vec2, 4>> ScreenCorners(const RectTransform& rect);
// A world point of a UI element in screen pixels through the canvas it belongs to.
std::optional<Vec2> UiWorldToScreen(const Object& element, const Vec3& world);
// Point in the convex quadrilateral (either winding); false for a degenerate one.
bool PointInQuad(const Vec2& p, const std::array<Vec2, 4>& q);

}  // namespace engine
