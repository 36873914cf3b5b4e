/*
 * Breaks text into lines and places a quad for each character of those lines. MeasureText and
 * LayoutText share SplitLines, which works in font pixels; style.scale turns the results into
 * output units afterwards. LayoutText then finds the block's corner from the anchor, rasterises
 * the glyphs, and only after that reads the atlas size and walks each line with a pen. Without a
 * font, measuring gives zero size and layout gives empty geometry.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextAlignment AlignmentOf(TextAnchor a) {
    // Anchors run row by row in threes, so the remainder is the column: LowerCenter is 7, and 7 %
    // 3 = 1 gives Center.
    switch (int(a) % 3) {
        case 0: return TextAlignment::Left;
        case 1: return TextAlignment::Center;
        default: return TextAlignment::Right;
    }
}

namespace {

struct Line {
    size_t begin, end;  // character range, no line break inside
    float width;        // pixels
};

// A prev of 0 marks the start of a line, where there is no pair to kern.
float Advance(Font& f, char32_t c, char32_t prev, int size) {
    return f.GetGlyph(c, size).advance + (prev ? f.Kerning(prev, c, size) : 0.0f);
}

float Width(Font& f, const std::u32string& t, size_t b, size_t e, int size) {
    float w = 0;
    char32_t prev = 0;
    for (size_t i = b; i < e; ++i) {
        w += Advance(f, t[i], prev, size);
        prev = t[i];
    }
    return w;
}

// Splits on line breaks and, when wrapping, at spaces so that no line exceeds `maxWidth`
// pixels (a single long word stays whole).
std::vector<Line> SplitLines(Font& f, const std::u32string& t, int size, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes a line too. Empty
    // text therefore gives one line of width 0, and a trailing line break gives an extra empty
    // line.
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i] != U'\n') continue;
        // [start, i) is one hard line
        if (maxWidth > 0) {
            size_t lineStart = start;
            size_t lastBreak = std::string::npos;
            for (size_t k = start; k < i; ++k) {
                if (t[k] == U' ') lastBreak = k;
                // Breaks at the latest space seen. With 10-pixel characters and a limit of 35, "aa
                // bb" reaches 40 at the first b, so [0, 2) becomes a line and the next starts at
                // 3. A space at the very start of a line is no break point, as it would leave an
                // empty line.
                if (Width(f, t, lineStart, k + 1, size) > maxWidth && lastBreak != std::string::npos && lastBreak > lineStart) {
                    lines.push_back({lineStart, lastBreak, Width(f, t, lineStart, lastBreak, size)});
                    // Skips the space itself, which belongs to neither line.
                    lineStart = lastBreak + 1;
                    lastBreak = std::string::npos;
                }
            }
            lines.push_back({lineStart, i, Width(f, t, lineStart, i, size)});
        } else {
            lines.push_back({start, i, Width(f, t, start, i, size)});
        }
        start = i + 1;
    }
    return lines;
}

}  // namespace

Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
    auto font = style.font ? style.font : Font::Default();
    if (!font) return {0, 0};
    int size = style.size > 0 ? style.size : font->BitmapSize();
    auto t = DecodeUtf8(text);
    // wrapWidth is in output units, so it is divided by the scale to compare with pixel widths; 0
    // turns wrapping off.
    auto lines = SplitLines(*font, t, size, style.wrap && wrapWidth > 0 ? wrapWidth / std::max(1e-6f, style.scale) : 0);
    auto m = font->GetMetrics(size);
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    float lh = m.lineHeight * style.lineSpacing * font->LineSpacing();
    // The first line counts from ascent to descent and each further one adds a line step.
    // SplitLines returns at least one line, so size() - 1 cannot wrap around.
    float h = (m.ascent - m.descent) + lh * float(lines.size() - 1);
    return Vec2(w, h) * style.scale;
}

TextGeometry LayoutText(const std::string& text, const TextStyle& style, const Rect& box) {
    return LayoutText(DecodeUtf8(text), style, box);
}

TextGeometry LayoutText(const std::u32string& t, const TextStyle& style, const Rect& box) {
    TextGeometry g;
    auto font = style.font ? style.font : Font::Default();
    if (!font) return g;
    const int size = style.size > 0 ? style.size : font->BitmapSize();
    const float s = style.scale;
    const auto m = font->GetMetrics(size);
    auto lines = SplitLines(*font, t, size, style.wrap && box.width > 0 ? box.width / std::max(1e-6f, s) : 0);
    g.texture = font->Atlas(size);
    g.lineCount = int(lines.size());

    float blockW = 0;
    for (auto& l : lines) blockW = std::max(blockW, l.width);
    blockW *= s;
    const float lh = m.lineHeight * style.lineSpacing * font->LineSpacing() * s;
    const float blockH = (m.ascent - m.descent) * s + lh * float(lines.size() - 1);

    // Splits the anchor into a column and a row, each 0 to 2; half of it is the fraction across
    // the box and down from its top.
    const int col = int(style.anchor) % 3, row = int(style.anchor) / 3;
    const float colF = col * 0.5f;
    const float ax = box.x + colF * box.width;
    const float ay = box.y + (1.0f - row * 0.5f) * box.height;
    // The same fraction applies to box and block, so their anchor points meet. MiddleCenter with a
    // 100x40 block in a 400x200 box at the origin gives left 200 - 50 = 150 and top 100 + 20 =
    // 120.
    const float blockLeft = ax - colF * blockW;
    const float blockTop = ay + row * 0.5f * blockH;
    const float alignF = style.alignment == TextAlignment::Left ? 0.0f : style.alignment == TextAlignment::Center ? 0.5f : 1.0f;
    g.extent = {blockLeft, blockTop - blockH, blockW, blockH};

    // Read the atlas size after every glyph is in it (rasterising may grow it).
    for (auto& l : lines)
        for (size_t i = l.begin; i < l.end; ++i) font->GetGlyph(t[i], size);
    const float aw = float(std::max(1, g.texture->Width())), ah = float(std::max(1, g.texture->Height()));
    g.atlasGeneration = font->AtlasGeneration(size);

    // An upper bound: line breaks, and spaces dropped by wrapping, get no vertices.
    g.vertices.reserve(t.size() * 6);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        // Alignment moves a line within the block, independently of the anchor: a 60-wide line in
        // a 100-wide block starts 40 in when right-aligned.
        float pen = blockLeft + alignF * (blockW - l.width * s);
        float baseline = blockTop - m.ascent * s - lh * float(li);
        char32_t prev = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            char32_t c = t[i];
            if (prev) pen += font->Kerning(prev, c, size) * s;
            const Font::Glyph& gl = font->GetGlyph(c, size);
            float x0 = pen, x1 = pen, y0 = baseline, y1 = baseline;
            Vec2 uv0(0), uv1(0);
            // Otherwise all four corners stay at the pen, and the empty quad still takes its six
            // vertices.
            if (gl.present && gl.w > 0) {
                x0 = pen + gl.left * s;
                x1 = x0 + float(gl.w) * s;
                // top is measured up from the baseline: with top 20, height 24 and scale 1, the
                // quad spans 4 below to 20 above.
                y1 = baseline + gl.top * s;
                y0 = y1 - float(gl.h) * s;
                uv0 = {float(gl.x) / aw, float(gl.y) / ah};
                uv1 = {float(gl.x + gl.w) / aw, float(gl.y + gl.h) / ah};
            }
            Vertex2D tl{{x0, y1, 0}, {uv0.x, uv1.y}, style.color}, tr{{x1, y1, 0}, {uv1.x, uv1.y}, style.color};
            Vertex2D br{{x1, y0, 0}, {uv1.x, uv0.y}, style.color}, bl{{x0, y0, 0}, {uv0.x, uv0.y}, style.color};
            g.vertices.insert(g.vertices.end(), {tl, tr, br, br, bl, tl});
            ++g.characterCount;
            pen += gl.advance * s;
            prev = c;
        }
        // The line break itself has no quad.
    }
    (void)lines;
    return g;
}

}  // namespace engine
