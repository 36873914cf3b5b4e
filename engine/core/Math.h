// Maths types and helpers shared by the whole engine and the games (glm underneath).
//
// One convention everywhere: left-handed axes (x right, y up, z forward), angles
// in degrees, Euler (x, y, z) applied z first, then x, then y (R = Ry * Rx * Rz),
// Euler angles read back in [0, 360). A positive z angle turns counter-clockwise
// on screen for a camera looking along +z.
//
//   Quat q = QuatFromEuler({0, 90, 0});   // q * Vec3(0, 0, 1) == Vec3(1, 0, 0)
//   Vec3 e = EulerFromQuat(q);            // (0, 90, 0)
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Mat3 = glm::mat3;

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Equal when the summed squared channel differences are below 1e-10.
    bool operator==(const Color& o) const;
    bool operator!=(const Color& o) const { return !(*this == o); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// 8-bit colour; conversion from float rounds to nearest.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color32&) const = default;
};
Color32 ToColor32(const Color& c);
Color FromColor32(const Color32& c);
// Parses "#RRGGBB" or "#RRGGBBAA"; false on bad text.
bool ParseHexColor(const char* text, Color& out);

float LinearToGamma(float v);
float GammaToLinear(float v);
Color LinearToGamma(const Color& c);
Color GammaToLinear(const Color& c);

// Quaternion from raw components, in x, y, z, w order (glm's constructor takes w first).
inline Quat MakeQuat(float x, float y, float z, float w) { return Quat(w, x, y, z); }
// Unit quaternion; a zero quaternion becomes the identity.
Quat NormalizeQuat(const Quat& q);
Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& q);  // each angle in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat LookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});
Quat InverseQuat(const Quat& q);
float QuatAngle(const Quat& a, const Quat& b);  // degrees between two rotations
Quat SlerpQuat(const Quat& a, const Quat& b, float t);
Mat4 TRS(const Vec3& pos, const Quat& rot, const Vec3& scale);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t);
float InverseLerp(float a, float b, float v);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Sign(float v);  // 1 for v >= 0, else -1
bool Approximately(float a, float b);

// Squared-distance equality below 1e-10.
bool ApproxEqual(const Vec2& a, const Vec2& b);
bool ApproxEqual(const Vec3& a, const Vec3& b);
// Normalised copy; the zero vector (length below 1e-5) stays zero.
Vec2 SafeNormalize(const Vec2& v);
Vec3 SafeNormalize(const Vec3& v);
Vec2 Reflect(const Vec2& dir, const Vec2& normal);
Vec3 Reflect(const Vec3& dir, const Vec3& normal);
// Unsigned angle in degrees; 0 when sqrt(|a|^2 |b|^2) < 1e-15.
float Angle(const Vec2& a, const Vec2& b);
float Angle(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec2& from, const Vec2& to);
Vec2 ClampMagnitude(const Vec2& v, float maxLength);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);

// Critically damped spring toward target with a running velocity (omega = 2 / smoothTime),
// guarded against overshooting the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

// Axis-aligned bounds (centre and half extents).
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const Vec3& mn, const Vec3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
    void Encapsulate(const Vec3& p);
    void Encapsulate(const Bounds& b);
    bool Contains(const Vec3& p) const;
    bool Intersects(const Bounds& b) const;
    // Bounds of this box after a transform (the box of the eight transformed corners).
    Bounds Transformed(const Mat4& m) const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
};

}  // namespace engine
