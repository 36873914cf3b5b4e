#include "engine/core/Fields.h"

#include <charconv>
#include <cmath>

namespace engine {

double JsonFloat(float f) {
    if (!std::isfinite(f)) return double(f);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}

json JsonVec(const Vec2& v) { return {JsonFloat(v.x), JsonFloat(v.y)}; }
json JsonVec(const Vec3& v) { return {JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.z)}; }
json JsonVec(const Vec4& v) { return {JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.z), JsonFloat(v.w)}; }
json JsonQuat(const Quat& q) { return {JsonFloat(q.x), JsonFloat(q.y), JsonFloat(q.z), JsonFloat(q.w)}; }
json JsonColor(const Color& c) { return {JsonFloat(c.r), JsonFloat(c.g), JsonFloat(c.b), JsonFloat(c.a)}; }

bool ReadVec(const json& j, float* out, int n) {
    if (j.is_number() && n == 1) {
        out[0] = j.get<float>();
        return true;
    }
    if (!j.is_array() || int(j.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!j[size_t(i)].is_number()) return false;
        out[i] = j[size_t(i)].get<float>();
    }
    return true;
}

bool ReadColor(const json& j, Color& out) {
    if (j.is_string()) return ParseHexColor(j.get<std::string>().c_str(), out);
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        f[i] = j[i].get<float>();
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

void FieldCodec<Quat>::Load(Quat& v, const json& j, LoadContext& ctx) {
    float f[4];
    if (ReadVec(j, f, 4)) {
        v = NormalizeQuat(MakeQuat(f[0], f[1], f[2], f[3]));
    } else if (ReadVec(j, f, 3)) {
        v = QuatFromEuler({f[0], f[1], f[2]});  // Euler angles in degrees
    } else {
        ctx.Error("expected a quaternion [x, y, z, w] or Euler angles [x, y, z], got " + j.dump());
    }
}

}  // namespace engine
