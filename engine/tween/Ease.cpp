/*
 * Turns a fraction of elapsed time into an eased fraction, and converts curves to and from their
 * names. EaseValue fixes both ends itself and then picks a formula; most in-out curves are put
 * together by InOut from the matching in curve. The name table is indexed by the enum value, so
 * its order must follow Ease.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

const char* const kNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
constexpr size_t kCount = sizeof(kNames) / sizeof(kNames[0]);
// Catches a name missing from the table or one too many, but not two names in the wrong order.
static_assert(kCount == size_t(Ease::InOutBounce) + 1);

// Four parabolas, each shifted to its own low point and raised so that it meets its neighbours at
// 1. At t = 1/d the first gives n/d² = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out built from an in curve: the first half runs it, the second mirrors it.
template <class F>
float InOut(float t, F in) {
    // Both halves give 0.5 in the middle as long as in(1) is 1. For a square curve, t = 0.75 gives
    // 1 - 0.25 * 0.5 = 0.875.
    return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 - 2 * t) * 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t, float s) {
    // Makes the ends exact. InExpo alone would start at 2^-10, about 0.001, and the circle curves
    // would take the root of a negative number outside the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto pw = [](float x, int n) {
        float r = 1;
        for (int i = 0; i < n; ++i) r *= x;
        return r;
    };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic: return pw(t, 3);
        case Ease::OutCubic: return 1 - pw(1 - t, 3);
        case Ease::InOutCubic: return InOut(t, [&](float x) { return pw(x, 3); });
        case Ease::InQuart: return pw(t, 4);
        case Ease::OutQuart: return 1 - pw(1 - t, 4);
        case Ease::InOutQuart: return InOut(t, [&](float x) { return pw(x, 4); });
        case Ease::InQuint: return pw(t, 5);
        case Ease::OutQuint: return 1 - pw(1 - t, 5);
        case Ease::InOutQuint: return InOut(t, [&](float x) { return pw(x, 5); });
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return InOut(t, [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); });
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); });
        // Negative while t is below s / (s + 1), about 0.63 for the default overshoot; this is the
        // pull backwards before the move.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // InOut halves the dip, so the overshoot is enlarged first: 1.70158 becomes about
            // 2.595.
            float s2 = s * 1.525f;
            return InOut(t, [s2](float x) { return x * x * ((s2 + 1) * x - s2); });
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enum, which then runs as linear.
    return t;
}

EnumNames EaseEnumNames() {
    EnumNames n{};
    for (auto* s : kNames) n.names.emplace_back(s);
    return n;
}

const char* EaseName(Ease ease) {
    size_t i = size_t(ease);
    return i < kCount ? kNames[i] : "Linear";
}

// The match is exact, including case. On failure out keeps its value, so a caller can preset a
// default.
bool ParseEase(const std::string& name, Ease& out) {
    for (size_t i = 0; i < kCount; ++i)
        if (name == kNames[i]) {
            out = Ease(int(i));
            return true;
        }
    return false;
}

}  // namespace engine
