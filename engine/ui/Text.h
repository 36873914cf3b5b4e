// Text: a string (with "\n" line breaks) in a TrueType font at a size, aligned in its
// UI rectangle, with colour and alpha. Its enable flag hides it.
//
//   "components": [{"type": "Text", "fields": {"text": "Best\n0", "fontSize": 64,
//                   "alignment": "MiddleCenter", "color": "#ffffff"}}]
//   label->SetText("12");
#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;  // none: the default UI font
    int fontSize = 32;
    UiAlign alignment = UiAlign::UpperLeft;
    float lineSpacing = 1;
    bool wrap = false;  // break lines at spaces to fit the width

    static void Describe(TypeBuilder<Text>& t);

    const std::string& GetText() const { return text; }
    void SetText(std::string s) { text = std::move(s); }
    // The size the text wants at its font size (unwrapped unless wrapping is on).
    Vec2 PreferredSize() const;

    std::optional<std::string> EngineShownText() const override { return text; }
    void EngineDumpState(json& fields) const override;
    void BuildMesh(UiMesh& mesh) const override;
    // The layout style at a canvas scale (glyphs are rasterised at the drawn size).
    TextStyle Style(float canvasScale = 1) const;

private:
    mutable TextGeometry cache_;
    mutable std::string cacheKey_;
};

}  // namespace engine
