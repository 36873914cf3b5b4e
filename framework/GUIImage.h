// GUIImage: a picture quad (pool kind GUIImage, never a click target), and GUIImageAlpha,
// its alpha-blended form (GUIImageAlpha, or GUIImageAlphaExpensive when asked).
//
//   auto bg = GUIImage::Create("Textures/Interface/Background0", -100, {0, 0}, {14.4f, 25.6f}, false);
//   auto icon = GUIImage::Create("Textures/Interface/MoneyIcon", 20, 30, {}, {}, -1, -1, -1, true);
#pragma once

#include "framework/GUIObject.h"

namespace framework {

class GUIImage : public GUIObject {
public:
    // make: take an image quad and register it (not clickable); false builds the wrapper alone.
    static std::shared_ptr<GUIImage> Create(bool make = true);
    // Metre form: texture path, layer, position and size in metres, static flag.
    static std::shared_ptr<GUIImage> Create(const std::string& texture, float layer, engine::Vec2 position,
                                            engine::Vec2 size, bool isStatic);
    // Anchored form: texture path, sides in pixels (each optional), size in pixels,
    // layer, useScale.
    static std::shared_ptr<GUIImage> Create(const std::string& texture, std::optional<float> left,
                                            std::optional<float> top, std::optional<float> right,
                                            std::optional<float> bottom, float width, float height, float layer,
                                            bool useScale);
    void Destroy() override;

protected:
    GUIImage() = default;
    void Register();
    // The metre and anchored steps after registration (shared with GUIImageAlpha).
    void MetreSteps(const std::string& texture, float layer, engine::Vec2 position, engine::Vec2 size, bool isStatic);
    void AnchoredSteps(const std::string& texture, std::optional<float> left, std::optional<float> top,
                       std::optional<float> right, std::optional<float> bottom, float width, float height,
                       float layer, bool useScale);
    void SetSides(std::optional<float> left, std::optional<float> top, std::optional<float> right,
                  std::optional<float> bottom);
};

class GUIImageAlpha : public GUIImage {
public:
    bool isExpensive = false;

    // Takes an alpha quad (expensive or not) and registers it; its clickability stays
    // as the quad has it.
    static std::shared_ptr<GUIImageAlpha> Create(bool isExpensive);
    static std::shared_ptr<GUIImageAlpha> Create(const std::string& texture, float layer, engine::Vec2 position,
                                                 engine::Vec2 size, bool isStatic, bool isExpensive);
    static std::shared_ptr<GUIImageAlpha> Create(const std::string& texture, std::optional<float> left,
                                                 std::optional<float> top, std::optional<float> right,
                                                 std::optional<float> bottom, float width, float height,
                                                 float layer, bool useScale, bool isExpensive);
    void Destroy() override;

protected:
    GUIImageAlpha() = default;
    void RegisterAlpha(bool expensive);
};

}  // namespace framework
