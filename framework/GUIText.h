// GUIText: a 3D text object (pool kind Text). Setting its text translates it when it is
// marked translatable (Settings::GetText) and remaps its glyphs for the current language
// (Settings::TranslateText); its font is "Fonts/TextFont" + the current language and its
// texture "Fonts/Textures/TextFont7", whatever font name is asked for.
//
//   auto t = GUIText::Create("TAP TO RESTART", -1, {0, 0}, {0.1575f, 0.1575f},
//                            GUIText::FontName::Font0, true, 4, false);
//   t->text("42");
#pragma once

#include "engine/render/TextMesh.h"
#include "framework/GUIObject.h"

namespace framework {

class GUIText : public GUIObject {
public:
    enum class FontName { Font0, Font1, Font2, Font3, Font4, Font5, Font6, Font7 };

    bool isTranslatable = false;
    std::string translatingText;  // the text as given, before translation

    // Takes a text object and registers it.
    static std::shared_ptr<GUIText> Create();
    // Metre form: text, layer, position and size in metres, font name, static flag,
    // anchor (0-8 row by row from the upper left; 4 = middle centre), translatable.
    static std::shared_ptr<GUIText> Create(const std::string& text, float layer, engine::Vec2 position,
                                           engine::Vec2 size, FontName font, bool isStatic, int anchor,
                                           bool isTranslatable);
    // Anchored form: text, sides in pixels, size in pixels, font name, layer, anchor,
    // useScale, translatable.
    static std::shared_ptr<GUIText> Create(const std::string& text, std::optional<float> left,
                                           std::optional<float> top, std::optional<float> right,
                                           std::optional<float> bottom, engine::Vec2 sizeInPixels, FontName font,
                                           float layer, int anchor, bool useScale, bool isTranslatable);

    std::string text() const;
    void text(const std::string& s);
    int anchor() const;
    void anchor(int a);
    // Ignores the value: sets the texture from "Fonts/Textures/TextFont7".
    void fontName(FontName font);
    // Translates the text anew (when translatable) and sets the current language's font.
    void OnLanguageChange();
    void Destroy() override;

protected:
    GUIText() = default;
    engine::Ref<engine::TextMesh> TextComponent() const;
};

}  // namespace framework
