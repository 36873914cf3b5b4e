/*
 * Converts engine values to and from JSON for loading fields and dumping state. The field loaders
 * check the JSON type first and, on a mismatch, report through the LoadContext and leave the field
 * as it was. Dumping writes into a node the caller supplies, with the floats of vectors, colours
 * and rectangles passing through JsonFloat. The detail helpers do the JSON work for template code
 * in other units.
 */
#include "engine/core/Fields.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

// The shortest decimal that reads back as the same float is parsed again as a double, so 0.1f is
// stored as 0.1; plain widening would print 0.10000000149011612.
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

// Needs exactly n numbers, or a bare number when n is 1. Elements are written as they are checked,
// so [1, "a"] returns false with out[0] already 1: use out only after true.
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
    // Alpha starts at 1, so [1, 0, 0] loads as opaque red; out is assigned only after every
    // element has passed.
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        f[i] = j[i].get<float>();
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

// ---------------------------------------------------------------- codec helpers

void detail::ErrorGot(LoadContext& ctx, const std::string& expected, const json& got) {
    ctx.Error(expected + ", got " + got.dump());
}

template <class T>
void detail::LoadArithmetic(T& v, const json& j, LoadContext& ctx) {
    // Booleans and numbers convert both ways: 2 loads into a bool as true, and true into an int as
    // 1. A fraction loaded into an integer is truncated, 2.7 to 2.
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number()) v = j.get<double>() != 0;
        else ErrorGot(ctx, "expected a bool", j);
    } else {
        if (j.is_number()) v = j.get<T>();
        else if (j.is_boolean()) v = T(j.get<bool>() ? 1 : 0);
        else ErrorGot(ctx, "expected a number", j);
    }
}

template <class T>
void detail::WriteScalar(json& out, T v) {
    out = v;
}

// Every arithmetic type a field may have.
#define ARCADE_ARITHMETIC(T)                                                 \
    template void detail::LoadArithmetic<T>(T&, const json&, LoadContext&); \
    template void detail::WriteScalar<T>(json&, T);
// The template bodies are in this unit, so code elsewhere can link only against the types
// instantiated in this list.
ARCADE_ARITHMETIC(bool)
ARCADE_ARITHMETIC(char)
ARCADE_ARITHMETIC(signed char)
ARCADE_ARITHMETIC(unsigned char)
ARCADE_ARITHMETIC(short)
ARCADE_ARITHMETIC(unsigned short)
ARCADE_ARITHMETIC(int)
ARCADE_ARITHMETIC(unsigned int)
ARCADE_ARITHMETIC(long)
ARCADE_ARITHMETIC(unsigned long)
ARCADE_ARITHMETIC(long long)
ARCADE_ARITHMETIC(unsigned long long)
ARCADE_ARITHMETIC(float)
ARCADE_ARITHMETIC(double)
ARCADE_ARITHMETIC(long double)
#undef ARCADE_ARITHMETIC

void detail::WriteString(json& out, std::string_view s) { out = std::string(s); }
void detail::WriteNull(json& out) { out = nullptr; }
void detail::WriteVec(json& out, const Vec2& v) { out = JsonVec(v); }
void detail::WriteVec(json& out, const Vec3& v) { out = JsonVec(v); }
void detail::WriteVec(json& out, const Vec4& v) { out = JsonVec(v); }

bool detail::ReadList(const json& j, LoadContext& ctx, size_t& length) {
    // Null passes as an empty list; length is not set when the result is false.
    if (j.is_null()) {
        length = 0;
        return true;
    }
    if (!j.is_array()) {
        ErrorGot(ctx, "expected a list", j);
        return false;
    }
    length = j.size();
    return true;
}

const json& detail::ListItem(const json& j, size_t i) { return j[i]; }

void detail::MakeList(json& out) { out = json::array(); }

json& detail::AppendItem(json& out) {
    // The reference lasts only until the next append, which may move the array's storage, so fill
    // the item before adding another.
    out.push_back(nullptr);
    return out.back();
}

bool detail::ReadReference(const json& j, LoadContext& ctx, const char* expected, std::string& text, bool& isNull) {
    // Null is a success that leaves text untouched, so callers must look at isNull before using
    // text.
    isNull = j.is_null();
    if (isNull) return true;
    if (!j.is_string()) {
        ErrorGot(ctx, expected, j);
        return false;
    }
    text = j.get<std::string>();
    return true;
}

// ---------------------------------------------------------------- codecs

void FieldCodec<std::string>::Load(std::string& v, const json& j, LoadContext& ctx) {
    if (j.is_string()) v = j.get<std::string>();
    else if (j.is_null()) v.clear();
    else detail::ErrorGot(ctx, "expected a string", j);
}

void FieldCodec<Quat>::DumpInto(const Quat& v, const DumpContext&, json& out) { out = JsonQuat(v); }
void FieldCodec<Color>::DumpInto(const Color& v, const DumpContext&, json& out) { out = JsonColor(v); }
void FieldCodec<Rect>::DumpInto(const Rect& v, const DumpContext&, json& out) {
    out = {JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.width), JsonFloat(v.height)};
}

void FieldCodec<Ref<Object>>::Load(Ref<Object>& v, const json& j, LoadContext& ctx) {
    std::string path;
    bool isNull = false;
    if (!detail::ReadReference(j, ctx, "expected an object path", path, isNull)) return;
    if (isNull) {
        v.Reset();
        return;
    }
    // The old reference is overwritten even when nothing is found, so an unknown path leaves v
    // empty, whereas a value of the wrong type has already returned with v unchanged.
    v = ctx.ResolveObject(path);
    if (!v) ctx.Error("object " + path + " not found");
}

void FieldCodec<Ref<Object>>::DumpInto(const Ref<Object>& v, const DumpContext& ctx, json& out) {
    if (v) out = ctx.PathOf(v.Get());
    else out = nullptr;
}

void FieldCodec<Quat>::Load(Quat& v, const json& j, LoadContext& ctx) {
    float f[4];
    // ReadVec demands an exact length, so at most one branch matches, and a failed first try only
    // alters the scratch array, never v.
    if (ReadVec(j, f, 4)) {
        v = NormalizeQuat(MakeQuat(f[0], f[1], f[2], f[3]));
    } else if (ReadVec(j, f, 3)) {
        v = QuatFromEuler({f[0], f[1], f[2]});  // Euler angles in degrees
    } else {
        detail::ErrorGot(ctx, "expected a quaternion [x, y, z, w] or Euler angles [x, y, z]", j);
    }
}

}  // namespace engine
