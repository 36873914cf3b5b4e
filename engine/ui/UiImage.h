// UiImage ("Image" in scene data): a sprite (or a plain rectangle without one) drawn in a UI rectangle, tinted
// by its colour. Simple images stretch the sprite over the rectangle; sliced ones keep
// the sprite's borders; filled ones draw a part of it: horizontally, vertically or
// radially (a clock hand sweep over 360 degrees) by fill amount 0..1 from an origin.
//
//   "components": [{"type": "Image", "fields": {"sprite": "UI/Timer", "type": "Filled",
//                   "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.25}}]
//   img->SetFillAmount(0.5f);
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Origins: horizontal Left = 0, Right = 1; vertical Bottom = 0, Top = 1; radial 360
// Bottom = 0, Right = 1, Top = 2, Left = 3.

class UiImage : public Graphic {
public:
    std::shared_ptr<engine::Sprite> sprite;  // none draws a plain rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    static void Describe(TypeBuilder<UiImage>& t);

    const std::shared_ptr<engine::Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> s) { sprite = std::move(s); }
    // The sprite's name ("" without a sprite).
    std::string SpriteName() const;
    // Sets the rectangle's size to the sprite's size in canvas units.
    void SetNativeSize();
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float a) { fillAmount = Clamp01(a); }

    void EngineDumpState(json& fields) const override;
    void BuildMesh(UiMesh& mesh) const override;
};

}  // namespace engine
