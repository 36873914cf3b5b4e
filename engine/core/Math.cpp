/*
 * Stateless maths for colours, rotations, scalar easing, vectors and boxes. Rotation code mostly
 * passes through NormalizeQuat, and degenerate input such as a zero axis yields the identity
 * instead of NaN. The angle helpers build on Repeat, and the direction helpers on SafeNormalize.
 * SmoothDamp carries motion between calls in the caller's velocity, so the same variable must be
 * passed back each step.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstring>

namespace engine {

bool Color::operator==(const Color& o) const {
    float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Clamping first keeps the cast in range: 1.7 gives 255, and 0.5 gives 127.5, which rounds to 128.
static uint8_t ToByte(float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); }

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color FromColor32(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Writes out only after every digit has parsed, so a failed call leaves the caller's colour alone.
// Six digits leave alpha at 255.
bool ParseHexColor(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned x = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + k];
            // Makes room for the next hex digit: "80" goes 8, then 8 * 16 + 0 = 128.
            x <<= 4;
            if (ch >= '0' && ch <= '9') x |= unsigned(ch - '0');
            else if (ch >= 'a' && ch <= 'f') x |= unsigned(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F') x |= unsigned(ch - 'A' + 10);
            else return false;
        }
        v[i] = x;
    }
    out = FromColor32(Color32(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3])));
    return true;
}

float LinearToGamma(float v) {
    // The straight segment near black also takes negative input, so pow never gets a negative
    // base.
    if (v <= 0.0031308f) return v * 12.92f;
    return 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}
float GammaToLinear(float v) {
    if (v <= 0.04045f) return v / 12.92f;
    return std::pow((v + 0.055f) / 1.055f, 2.4f);
}
Color LinearToGamma(const Color& c) { return {LinearToGamma(c.r), LinearToGamma(c.g), LinearToGamma(c.b), c.a}; }
Color GammaToLinear(const Color& c) { return {GammaToLinear(c.r), GammaToLinear(c.g), GammaToLinear(c.b), c.a}; }

Quat NormalizeQuat(const Quat& q) {
    float len2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // Written as a negated comparison so that NaN also lands here; the second test catches a
    // length that overflowed to infinity.
    if (!(len2 > 1e-20f) || !std::isfinite(len2)) return Quat(1, 0, 0, 0);
    float inv = 1.0f / std::sqrt(len2);
    return Quat(q.w * inv, q.x * inv, q.y * inv, q.z * inv);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    float len = glm::length(axis);
    if (len < 1e-8f) return Quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quat QuatFromEuler(const Vec3& e) {
    return NormalizeQuat(AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1}));
}

// fmod keeps the sign of its input, so -90 stays -90 and the addition turns it into 270.
static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    // Values a hair below zero come out as 360 after the addition; fold them to 0.
    if (r > 359.9999f) r = 0.0f;
    return r;
}

// Reads the angles back from R = Ry * Rx * Rz, where row 1, column 2 is -sin(x) and the other
// elements used share a factor cos(x) that atan2 cancels.
Vec3 EulerFromQuat(const Quat& qIn) {
    Quat q = NormalizeQuat(qIn);
    Mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    auto at = [&](int row, int col) { return m[col][row]; };
    float sx = -at(1, 2);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x near 90 or 270, cos(x) vanishes and y and z turn about the same axis. Only their
        // combination can be recovered, so z is set to 0 and y takes the whole turn.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = SafeNormalize(from), b = SafeNormalize(to);
    // SafeNormalize returns length 1 or 0, so 0.5 separates usable directions from zero ones.
    if (glm::length(a) < 0.5f || glm::length(b) < 0.5f) return Quat(1, 0, 0, 0);
    float d = glm::dot(a, b);
    if (d > 0.999999f) return Quat(1, 0, 0, 0);
    // Opposite vectors have no cross product to turn about, so a perpendicular axis is chosen:
    // from x, or from y when a itself lies along x.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(Vec3(1, 0, 0), a);
        if (glm::length(axis) < 1e-4f) axis = glm::cross(Vec3(0, 1, 0), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = glm::cross(a, b);
    // (1 + cos, cross) is the half-angle quaternion before scaling. At 90 degrees w and the vector
    // length are both 1, which normalise to 0.7071 each.
    return NormalizeQuat(Quat(1.0f + d, c.x, c.y, c.z));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = SafeNormalize(forward);
    if (glm::length(f) < 0.5f) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // An up vector that is zero or parallel to forward gives no right axis. The x axis is tried
    // next, then z in case forward lies along x.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(1, 0, 0), f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    // Already unit length, because f and r are perpendicular unit vectors.
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);  // columns: right, up, forward
    return NormalizeQuat(glm::quat_cast(m));
}

Quat InverseQuat(const Quat& q) { return glm::inverse(NormalizeQuat(q)); }

float QuatAngle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; this also keeps
    // the result within 0 to 180.
    float d = std::fabs(glm::dot(NormalizeQuat(a), NormalizeQuat(b)));
    return d > 1.0f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quat SlerpQuat(const Quat& a, const Quat& b, float t) {
    return NormalizeQuat(glm::slerp(NormalizeQuat(a), NormalizeQuat(b), Clamp01(t)));
}

Mat4 TRS(const Vec3& pos, const Quat& rot, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(NormalizeQuat(rot));
    // Scaling the columns applies scale before rotation, in the object's own axes; the translation
    // column is set afterwards and stays unscaled.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(pos, 1.0f);
    return m;
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float InverseLerp(float a, float b, float v) {
    // Avoids dividing by zero. A descending range works: a = 10, b = 0, v = 2.5 gives 0.75.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    if (length == 0) return 0;
    // floor rounds downward, so negative input wraps up from the far end: -30 with length 360
    // gives 330. The clamp absorbs rounding error at the edges.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a cycle of twice the length: t = 5 with length 3 stays 5 after Repeat, then 3 - |5 - 3| =
// 1.
float PingPong(float t, float length) {
    if (length == 0) return 0;
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed turn, in (-180, 180]: 350 to 10 gives 20, and 10 to 350 gives 340, then -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Lands exactly on the target once within reach. A negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero-length test matters for a negative maxDelta, where the first test fails and the
    // division would be 0 / 0.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic is flat at both ends: t = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, with a fixed floor so that numbers near zero can
    // still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

bool ApproxEqual(const Vec2& a, const Vec2& b) {
    Vec2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
bool ApproxEqual(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Vec2 SafeNormalize(const Vec2& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec2(0);
}
Vec3 SafeNormalize(const Vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}

// Expects n at unit length: (1, -1) against (0, 1) gives (1, 1).
Vec2 Reflect(const Vec2& dir, const Vec2& n) { return dir - 2.0f * glm::dot(dir, n) * n; }
Vec3 Reflect(const Vec3& dir, const Vec3& n) { return dir - 2.0f * glm::dot(dir, n) * n; }

float Angle(const Vec2& a, const Vec2& b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
float Angle(const Vec3& a, const Vec3& b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
float SignedAngle(const Vec2& from, const Vec2& to) {
    // Positive means counter-clockwise with x right and y up. Sign(0) is 1, so exactly opposite
    // vectors give +180.
    float s = Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * s;
}

Vec2 ClampMagnitude(const Vec2& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0 ? v / len * maxLength : v;
}
Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0 ? v / len * maxLength : v;
}
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    float n2 = glm::dot(normal, normal);
    // Dividing by the squared length lets the normal have any length; one near zero leaves v
    // unchanged.
    if (n2 < 1e-12f) return v;
    return v - normal * (glm::dot(v, normal) / n2);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x). It stays between 0 and 1 for x >= 0, so long frames damp rather than
    // blow up.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed. The working target is then moved to match, while original
    // keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        // out equals original here, so velocity ends at 0 and the next step starts from rest.
        velocity = deltaTime > 0 ? (out - original) / deltaTime : 0.0f;
    }
    return out;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 original = target;
    // Limits the length of the whole vector, not each axis, so the direction of travel is kept.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    Vec3 tgt = current - change;
    Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    Vec3 out = tgt + (change + temp) * e;
    // A positive dot product means the result lies beyond the target as seen from the start.
    if (glm::dot(original - current, out - original) > 0.0f) {
        out = original;
        velocity = deltaTime > 0 ? (out - original) / deltaTime : Vec3(0);
    }
    return out;
}

// Grows the box and never shrinks it. A default box is a point at the origin, so start from the
// first point unless the origin belongs inside.
void Bounds::Encapsulate(const Vec3& p) {
    Vec3 mn = glm::min(Min(), p), mx = glm::max(Max(), p);
    *this = FromMinMax(mn, mx);
}
void Bounds::Encapsulate(const Bounds& b) {
    Vec3 mn = glm::min(Min(), b.Min()), mx = glm::max(Max(), b.Max());
    *this = FromMinMax(mn, mx);
}
bool Bounds::Contains(const Vec3& p) const {
    Vec3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}
// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& b) const {
    Vec3 a0 = Min(), a1 = Max(), b0 = b.Min(), b1 = b.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}
Bounds Bounds::Transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1.0f));
    // Each new half extent sums the absolute contributions of the old ones, which gives the corner
    // box without visiting corners. Unit extents turned 45 degrees about z become about 1.414 in x
    // and y.
    Vec3 e(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * extents[j];
    return {c, e};
}

}  // namespace engine
