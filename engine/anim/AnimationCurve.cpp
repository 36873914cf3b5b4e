/*
 * Evaluates keyframed float curves and converts them to and from JSON. The constructor, AddKey and
 * ReadCurve leave the keys in time order, and both evaluators rely on that order without checking
 * it, so code that edits the public key list directly must call SortKeys before evaluating.
 * Evaluate blends between two keys by their tangents, while EvaluateStep ignores tangents.
 * ReadCurve fills in tangents the JSON omits, and CurveToJson writes them out explicitly.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no slope; zero avoids dividing by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents at both ends give 3s² - 2s³ of the rise: a quarter of the way through, 0.15625
    // of it.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe k) {
    keys.push_back(k);
    SortKeys();
}

void AnimationCurve::SortKeys() {
    // Stable, so keys with equal times keep their insertion order and the one added last is what
    // EvaluateStep returns at that time.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    // These two returns also protect the lookup below: with t strictly inside the range, the key
    // found has a predecessor and is not the end iterator.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // First key after t.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite tangent would turn the polynomial into infinity or NaN, so the hold is decided
    // first. Either side of the segment can ask for it.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor dt. Keys (0, 0) and (2, 4) with slope
    // 2 at t = 0.5 give 0.5625 + 0.625 - 0.1875 = 1, on the straight line.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::EvaluateStep(float t) const {
    if (keys.empty()) return 0;
    float v = keys.front().value;
    for (const auto& k : keys) {
        if (k.time > t) break;
        v = k.value;
    }
    return v;
}

namespace {
bool ReadTangent(const json& j, float& out, bool& given) {
    // Null counts as not given, so [time, value, null, 2] sets the out tangent and leaves the in
    // tangent to be derived.
    given = true;
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    if (j.is_string() && (j == "constant" || j == "inf" || j == "Infinity")) {
        out = AnimationCurve::kConstant;
        return true;
    }
    if (j.is_null()) {
        given = false;
        return true;
    }
    return false;
}
}  // namespace

// The result is assigned only on success; a failed read leaves the curve as it was. Null is
// accepted and means an empty curve.
bool ReadCurve(const json& jIn, AnimationCurve& out, std::string& error) {
    const json* j = &jIn;
    if (jIn.is_object() && jIn.contains("keys")) j = &jIn["keys"];
    if (j->is_null()) {
        out.keys.clear();
        return true;
    }
    if (!j->is_array()) {
        error = "expected a list of keys, got " + j->dump();
        return false;
    }
    std::vector<Keyframe> keys;
    std::vector<std::pair<bool, bool>> given;  // in, out tangent given
    for (const auto& k : *j) {
        Keyframe f;
        bool gi = false, go = false;
        bool ok = true;
        if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
            f.time = k[0].get<float>();
            f.value = k[1].get<float>();
            if (k.size() >= 3) ok = ok && ReadTangent(k[2], f.inTangent, gi);
            if (k.size() >= 4) ok = ok && ReadTangent(k[3], f.outTangent, go);
        } else if (k.is_object() && k.contains("time") && k.contains("value") && k["time"].is_number() &&
                   k["value"].is_number()) {
            f.time = k["time"].get<float>();
            f.value = k["value"].get<float>();
            if (k.contains("in")) ok = ok && ReadTangent(k["in"], f.inTangent, gi);
            if (k.contains("out")) ok = ok && ReadTangent(k["out"], f.outTangent, go);
        } else {
            ok = false;
        }
        if (!ok) {
            error = "bad curve key " + k.dump();
            return false;
        }
        keys.push_back(f);
        given.emplace_back(gi, go);
    }
    // Keys in time order; missing tangents take the slope toward the neighbours.
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices keeps each key paired with its given flags.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
    std::vector<Keyframe> sorted;
    std::vector<std::pair<bool, bool>> sortedGiven;
    for (size_t i : order) sorted.push_back(keys[i]), sortedGiven.push_back(given[i]);
    auto slope = [&](size_t a, size_t b) {
        float dt = sorted[b].time - sorted[a].time;
        return dt > 0 ? (sorted[b].value - sorted[a].value) / dt : 0.0f;
    };
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Outer tangents with no neighbour stay 0. Keys [0,0], [1,2], [3,2] give the middle key in
        // 2 and out 0, so both segments are straight.
        if (!sortedGiven[i].first) sorted[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
        if (!sortedGiven[i].second) sorted[i].outTangent = i + 1 < sorted.size() ? slope(i, i + 1) : 0.0f;
    }
    out.keys = std::move(sorted);
    return true;
}

json CurveToJson(const AnimationCurve& c) {
    json out = json::array();
    // JSON has no infinity, so infinite tangents are written as the word ReadTangent accepts.
    auto tangent = [](float t) -> json { return std::isinf(t) ? json("constant") : json(JsonFloat(t)); };
    for (const auto& k : c.keys)
        out.push_back({JsonFloat(k.time), JsonFloat(k.value), tangent(k.inTangent), tangent(k.outTangent)});
    return out;
}

void FieldCodec<AnimationCurve>::DumpInto(const AnimationCurve& v, const DumpContext&, json& out) {
    out = CurveToJson(v);
}

}  // namespace engine
