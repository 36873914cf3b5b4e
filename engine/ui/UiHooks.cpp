/*
 * Keeps the replaceable functions through which the UI reaches cameras and fonts, and forwards
 * calls to them. With a function unset, projection gives none, placement gives false and text is
 * measured by a rough estimate.
 */
#include "engine/ui/UiHooks.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine::UiHooks {

namespace {
struct State {
    WorldToScreenFn worldToScreen;
    PlaceCanvasFn placeCanvas;
    MeasureFn measure;
};
// Built on first use, so setters work even during static initialisation.
State& S() {
    static State s;
    return s;
}
}  // namespace

void SetWorldToScreen(WorldToScreenFn fn) { S().worldToScreen = std::move(fn); }
std::optional<Vec2> WorldToScreen(const Object* camera, const Vec3& world) {
    if (!S().worldToScreen) return std::nullopt;
    return S().worldToScreen(camera, world);
}

void SetCameraCanvasPlacer(PlaceCanvasFn fn) { S().placeCanvas = std::move(fn); }
bool PlaceCameraCanvas(Canvas& canvas) { return S().placeCanvas && S().placeCanvas(canvas); }
bool HasCameraCanvasPlacer() { return bool(S().placeCanvas); }

void SetTextMeasurer(MeasureFn fn) { S().measure = std::move(fn); }

Vec2 MeasureText(const Text& text, const std::string& s, float wrapWidth) {
    if (S().measure) return S().measure(text, s, wrapWidth);
    // Estimate: half an em per character, lines at 1.15 em.
    size_t longest = 0, current = 0;
    int lines = 1;
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes.
    for (char c : s) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    float em = float(text.fontSize);
    // "Best\n0" at size 64 and line spacing 1 gives 128 by 147.2; wrapWidth plays no part in the
    // estimate.
    return {float(longest) * em * 0.5f, float(lines) * em * 1.15f * text.lineSpacing};
}

}  // namespace engine::UiHooks
