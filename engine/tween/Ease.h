// Easing curves: the standard equations (linear; sine, quad, cubic, quart, quint, expo,
// circ and bounce, each in, out and in-out; back with an overshoot parameter).
//
//   float y = EaseValue(Ease::OutBack, 0.5f);          // overshoot 1.70158
//   float z = EaseValue(Ease::InBack, 0.5f, 0.6f);
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Types.h"

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;
// The ease of every tween that does not set one.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for t in [0, 1] (back eases leave [0, 1] on purpose).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Names in enum order ("Linear", "InSine", ...), for scene-data fields of type Ease:
//   t.Field("rotateEaseType", &Ring::rotateEaseType, EaseEnumNames());
EnumNames EaseEnumNames();
const char* EaseName(Ease ease);
bool ParseEase(const std::string& name, Ease& out);

}  // namespace engine
