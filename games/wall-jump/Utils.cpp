/*
 * Gathers helpers for random draws, colour conversion, view tests and saturated addition. They
 * keep no state of their own, but the draws all advance one generator, so adding or reordering a
 * draw changes the later ones for a given seed. KqColor's converting constructor and operator lead
 * into FromColor and ToColor, so code can pass between the two colour types without naming either
 * function.
 */
#include "games/wall-jump/Utils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/render/Camera.h"

namespace Torvanel::Pelligrin {

using engine::Color;

KqColor::KqColor(const Color& c) : KqColor(Utils::FromColor(c)) {}
KqColor::operator Color() const { return Utils::ToColor(*this); }

Color Utils::GetRandomColor() {
    // Three statements fix the order of the draws; as constructor arguments their order would be
    // up to the compiler, and one seed could give different colours.
    float h = RandomRange(0.0f, 1.0f);
    float s = RandomRange(0.3f, 0.4f);
    float l = RandomRange(0.45f, 0.6f);
    return KqColor(h, s, l, 1);
}

float Utils::RandomValue() { return float(Random().NextDouble()); }

float Utils::RandomRange(float min, float max) {
    float v = min + (max - min) * float(Random().NextDouble());
    // Rounding to float can land on the upper bound; the range stays half-open.
    return v < max || max <= min ? v : std::nextafter(max, min);
}

int Utils::RandomRange(int min, int max) { return Random().Next(min, max); }

bool Utils::IsEqual(const Color& c, const Color& d) { return c.r == d.r && c.g == d.g && c.b == d.b && c.a == d.a; }

bool Utils::IsVisibleFrom(const engine::Object& object, const engine::Camera& camera) {
    if (!object.ActiveInHierarchy()) return false;
    return IsVisibleFrom(object.transform().Position(), camera);
}

bool Utils::IsVisibleFrom(const engine::Vec3& position, const engine::Camera& camera) {
    engine::Vec3 c = camera.transform().Position();
    return std::abs(position.x - c.x) < GetWidth(&camera) / 2 && std::abs(position.y - c.y) < camera.orthographicSize;
}

float Utils::GetWidth(const engine::Camera* camera) {
    return camera ? 2 * camera->orthographicSize * camera->Aspect() : 0;
}

float Utils::GetHeight(const engine::Camera* camera) { return camera ? 2 * camera->orthographicSize : 0; }

Color Utils::ToColor(const KqColor& c) {
    if (c.s == 0) return {c.l, c.l, c.l, c.a};
    float l = c.l;
    if (l <= 0) l = 0.001f;
    if (l >= 1) l = 0.999f;
    // q and p are the highest and lowest channel values: h = 0, s = 1, l = 0.5 gives q = 1, p = 0
    // and pure red.
    float q = l < 0.5f ? l * (1 + c.s) : l + c.s - l * c.s;
    float p = 2 * l - q;
    return {GetRGB(p, q, c.h + 1.0f / 3), GetRGB(p, q, c.h), GetRGB(p, q, c.h - 1.0f / 3), c.a};
}

// A single wrap each way is enough for t from -1 to 2, which covers a hue in [0, 1] shifted by a
// third.
float Utils::GetRGB(float v1, float v2, float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (6 * t < 1) return v1 + (v2 - v1) * 6 * t;
    if (2 * t < 1) return v2;
    if (3 * t < 2) return v1 + (v2 - v1) * (2.0f / 3 - t) * 6;
    return v1;
}

KqColor Utils::FromColor(const Color& c) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    KqColor out(0, 0, (max + min) / 2, c.a);
    // Grey has no hue, and going on would divide by d = 0.
    if (max == min) return out;
    float d = max - min;
    out.s = out.l > 0.5f ? d / (2 - max - min) : d / (max + min);
    float h;
    // The 6 keeps reds that lean to blue from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5, so
    // hue 0.917.
    if (max == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (max == c.g) h = (c.b - c.r) / d + 2;
    else h = (c.r - c.g) / d + 4;
    out.h = h / 6;
    return out;
}

void Utils::ReloadScene() { engine::Scenes::Load(engine::Scenes::ActiveName()); }

std::string Utils::GetSceneName() { return engine::Scenes::ActiveName(); }

int Utils::AddSaturated(int a, int b) {
    // Widened before adding, because overflow in int is undefined and could not be tested for
    // afterwards.
    int64_t sum = int64_t(a) + int64_t(b);
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return int(sum);
}

}  // namespace Torvanel::Pelligrin
