// Field codecs for the value kinds scene data can set: numbers, bools, strings,
// vectors, quaternions, colours, lists, object and component references.
//
// JSON forms: vectors [x, y(, z(, w))], quaternions [x, y, z, w], colours [r, g, b, a]
// in 0..1 or "#RRGGBB(AA)", object references by path from the root ("Canvas/Play",
// "#2" for a repeated sibling name), component references "PATH:Type", null for none.
//
// Nothing here needs the JSON library: the codecs read and write through the helpers
// below (defined in Fields.cpp), so that units describing fields need not include it.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

// A float as the JSON number with the shortest decimal that reads back to the same float.
double JsonFloat(float f);
json JsonVec(const Vec2& v);
json JsonVec(const Vec3& v);
json JsonVec(const Vec4& v);
json JsonQuat(const Quat& q);
json JsonColor(const Color& c);

bool ReadVec(const json& j, float* out, int n);
bool ReadColor(const json& j, Color& out);

namespace detail {
// Records "<expected>, got <the value>".
void ErrorGot(LoadContext& ctx, const std::string& expected, const json& got);
// Numbers and bools (defined for every arithmetic type in Fields.cpp): a number or a bool
// is taken either way; anything else is an error and leaves `v` as it was.
template <class T>
void LoadArithmetic(T& v, const json& j, LoadContext& ctx);
// `out` becomes the value as the JSON library stores that type.
template <class T>
void WriteScalar(json& out, T v);
void WriteString(json& out, std::string_view s);
void WriteNull(json& out);
void WriteVec(json& out, const Vec2& v);  // each component as JsonFloat
void WriteVec(json& out, const Vec3& v);
void WriteVec(json& out, const Vec4& v);
// A list or null (length 0); false, with the error, for anything else.
bool ReadList(const json& j, LoadContext& ctx, size_t& length);
const json& ListItem(const json& j, size_t i);
// `out` becomes an empty list; AppendItem adds a null item and returns it.
void MakeList(json& out);
json& AppendItem(json& out);
// A reference by text (a path): false, with "<expected>, got ..." unless a string or null.
bool ReadReference(const json& j, LoadContext& ctx, const char* expected, std::string& text, bool& isNull);
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> : DumpReturns<T> {
    static void Load(T& v, const json& j, LoadContext& ctx) { detail::LoadArithmetic(v, j, ctx); }
    static void DumpInto(const T& v, const DumpContext&, json& out) {
        if constexpr (std::is_same_v<T, float>) detail::WriteScalar(out, JsonFloat(v));
        else detail::WriteScalar(out, v);
    }
    static void Copy(T& d, const T& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> : DumpReturns<std::string> {
    static void Load(std::string& v, const json& j, LoadContext& ctx);
    static void DumpInto(const std::string& v, const DumpContext&, json& out) { detail::WriteString(out, v); }
    static void Copy(std::string& d, const std::string& s, const RemapContext&) { d = s; }
};

template <class V, int N>
struct VecCodec : DumpReturns<V> {
    static void Load(V& v, const json& j, LoadContext& ctx) {
        float f[4] = {0, 0, 0, 0};
        if (!ReadVec(j, f, N)) {
            detail::ErrorGot(ctx, "expected " + std::to_string(N) + " numbers", j);
            return;
        }
        for (int i = 0; i < N; ++i) v[i] = f[i];
    }
    static void DumpInto(const V& v, const DumpContext&, json& out) { detail::WriteVec(out, v); }
    static void Copy(V& d, const V& s, const RemapContext&) { d = s; }
};
template <> struct FieldCodec<Vec2> : VecCodec<Vec2, 2> {};
template <> struct FieldCodec<Vec3> : VecCodec<Vec3, 3> {};
template <> struct FieldCodec<Vec4> : VecCodec<Vec4, 4> {};

template <>
struct FieldCodec<Quat> : DumpReturns<Quat> {
    static void Load(Quat& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Quat& v, const DumpContext&, json& out);
    static void Copy(Quat& d, const Quat& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<Color> : DumpReturns<Color> {
    static void Load(Color& v, const json& j, LoadContext& ctx) {
        if (!ReadColor(j, v)) detail::ErrorGot(ctx, "expected a colour", j);
    }
    static void DumpInto(const Color& v, const DumpContext&, json& out);
    static void Copy(Color& d, const Color& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<Rect> : DumpReturns<Rect> {
    static void Load(Rect& v, const json& j, LoadContext& ctx) {
        float f[4];
        if (!ReadVec(j, f, 4)) {
            detail::ErrorGot(ctx, "expected [x, y, width, height]", j);
            return;
        }
        v = {f[0], f[1], f[2], f[3]};
    }
    static void DumpInto(const Rect& v, const DumpContext&, json& out);
    static void Copy(Rect& d, const Rect& s, const RemapContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> : DumpReturns<std::vector<T>> {
    static void Load(std::vector<T>& v, const json& j, LoadContext& ctx) {
        size_t n = 0;
        if (!detail::ReadList(j, ctx, n)) return;
        v.clear();
        v.resize(n);
        for (size_t i = 0; i < n; ++i) FieldCodec<T>::Load(v[i], detail::ListItem(j, i), ctx);
    }
    static void DumpInto(const std::vector<T>& v, const DumpContext& ctx, json& out) {
        detail::MakeList(out);
        for (const auto& e : v) detail::DumpValueInto(e, ctx, detail::AppendItem(out));
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const RemapContext& remap) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(d[i], s[i], remap);
    }
};

// std::vector<bool> packs its elements, so it cannot use the list codec above.
template <>
struct FieldCodec<std::vector<bool>> : DumpReturns<std::vector<bool>> {
    static void Load(std::vector<bool>& v, const json& j, LoadContext& ctx) {
        size_t n = 0;
        if (!detail::ReadList(j, ctx, n)) return;
        v.assign(n, false);
        for (size_t i = 0; i < n; ++i) {
            bool b = false;
            FieldCodec<bool>::Load(b, detail::ListItem(j, i), ctx);
            v[i] = b;
        }
    }
    static void DumpInto(const std::vector<bool>& v, const DumpContext&, json& out) {
        detail::MakeList(out);
        for (bool b : v) detail::WriteScalar(detail::AppendItem(out), b);
    }
    static void Copy(std::vector<bool>& d, const std::vector<bool>& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<Ref<Object>> : DumpReturns<Ref<Object>> {
    static void Load(Ref<Object>& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Ref<Object>& v, const DumpContext& ctx, json& out);
    static void Copy(Ref<Object>& d, const Ref<Object>& s, const RemapContext& remap) { d = remap.Remap(s); }
    static bool IsMissing(const Ref<Object>& v) { return !v; }
};

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> : DumpReturns<Ref<C>> {
    static void Load(Ref<C>& v, const json& j, LoadContext& ctx) {
        std::string s;
        bool isNull = false;
        if (!detail::ReadReference(j, ctx, "expected a component reference", s, isNull)) return;
        if (isNull) {
            v.Reset();
            return;
        }
        auto colon = s.rfind(':');
        Ref<Component> c;
        if (colon != std::string::npos) {
            c = ctx.ResolveComponent(s.substr(0, colon), s.substr(colon + 1));
        } else if (auto o = ctx.ResolveObject(s)) {
            c = o->template GetComponent<C>();
        }
        v = RefCast<C>(c);
        if (!v) ctx.Error("component " + s + " not found");
    }
    static void DumpInto(const Ref<C>& v, const DumpContext& ctx, json& out) {
        if (!v) detail::WriteNull(out);
        else detail::WriteString(out, ctx.PathOf(&v->object()) + ":" + v->TypeName());
    }
    static void Copy(Ref<C>& d, const Ref<C>& s, const RemapContext& remap) { d = remap.Remap(s); }
    static bool IsMissing(const Ref<C>& v) { return !v; }
};

}  // namespace engine
