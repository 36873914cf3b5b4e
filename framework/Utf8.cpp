/*
 * Converts text between UTF-8 and code points, leaving the decoding to the engine's TextAsset and
 * doing the encoding by hand.
 */
#include "framework/Utf8.h"

#include "engine/core/Assets.h"

namespace framework {

std::u32string ToCodePoints(const std::string& utf8) {
    engine::TextAsset t;
    t.text = utf8;
    return t.CodePoints();
}

// The lead byte tells the length and each later byte carries six bits: U+00E9 gives C3 A9, and
// U+263A gives E2 98 BA.
std::string ToUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out += ToUtf8(c);
    return out;
}

}  // namespace framework
