// Text layout: a string (with "\n" line breaks) in a font at a pixel size becomes
// textured quads, six vertices per character (two triangles: top-left, top-right,
// bottom-right, bottom-right, bottom-left, top-left), which callers may change (a
// vertex gradient, letter spacing) before drawing them. Line breaks give no vertices;
// spaces and characters the font lacks give an empty quad at the pen position, so
// character i of the string (not counting line breaks) owns vertices 6i .. 6i+5.
//
//   TextStyle st;
//   st.font = Font::Default(); st.size = 48; st.anchor = TextAnchor::MiddleCenter;
//   TextGeometry g = LayoutText("Best\n120", st, Rect{0, 0, 400, 200});
//   Draw2D::Triangles(list, g.texture, g.vertices, sortKey);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Vertex.h"

namespace engine {

// The nine anchors, numbered row by row from the upper left (4 = middle centre).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };
// The line alignment that goes with an anchor's column (the UI's single setting).
TextAlignment AlignmentOf(TextAnchor anchor);

struct TextStyle {
    std::shared_ptr<Font> font;  // none: the default font
    int size = 32;               // pixels per em at scale 1 (0: the font's bitmap size)
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    Color color = Color::White();
    float scale = 1;     // output units per pixel
    bool wrap = false;   // break lines at spaces to fit the box width
};

struct TextGeometry {
    std::shared_ptr<Texture> texture;  // the glyph atlas
    std::vector<Vertex2D> vertices;
    Rect extent;              // the laid-out block in output units
    int characterCount = 0;   // characters with vertices
    int lineCount = 0;
    uint64_t atlasGeneration = 0;  // re-lay out when the font's changes
};

// Lays out `text` in `box` (output units, y up): the anchor picks the point of the box
// and of the text block that coincide; a box of size zero anchors the text at a point.
TextGeometry LayoutText(const std::string& text, const TextStyle& style, const Rect& box = {});
TextGeometry LayoutText(const std::u32string& text, const TextStyle& style, const Rect& box = {});
// Width and height of the block, without building vertices.
Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth = 0);

}  // namespace engine
