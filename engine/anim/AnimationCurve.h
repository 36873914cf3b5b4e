// Float curves: keyframes with in and out tangents, Hermite interpolation between keys,
// held flat outside the first and last key. Scene data and animation clips set them.
//
//   AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
//   float v = c.Evaluate(0.25f);
//
// JSON (scene fields and clip curves): a list of keys, each [time, value] or
// [time, value, inTangent, outTangent] or {"time": t, "value": v, "in": a, "out": b}.
// Missing tangents make the curve a straight line to the neighbouring keys; a tangent
// of "constant" (or an infinite one) holds the key's value until the next key.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // sorted by time

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
    // The value of the last key at or before t (for on/off properties).
    float EvaluateStep(float t) const;
    size_t Length() const { return keys.size(); }
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }
    void AddKey(Keyframe k);
    void SortKeys();

    static constexpr float kConstant = std::numeric_limits<float>::infinity();
};

// Reads keys from JSON as described above; false with a message on bad input.
bool ReadCurve(const json& j, AnimationCurve& out, std::string& error);
json CurveToJson(const AnimationCurve& c);

template <>
struct FieldCodec<AnimationCurve> : DumpReturns<AnimationCurve> {
    static void Load(AnimationCurve& v, const json& j, LoadContext& ctx) {
        std::string error;
        if (!ReadCurve(j, v, error)) ctx.Error(error);
    }
    static void DumpInto(const AnimationCurve& v, const DumpContext&, json& out);
    static void Copy(AnimationCurve& d, const AnimationCurve& s, const RemapContext&) { d = s; }
};

}  // namespace engine
