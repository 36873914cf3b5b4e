// Field codecs for the value kinds scene data can set: numbers, bools, strings,
// vectors, quaternions, colours, lists, object and component references.
//
// JSON forms: vectors [x, y(, z(, w))], quaternions [x, y, z, w], colours [r, g, b, a]
// in 0..1 or "#RRGGBB(AA)", object references by path from the root ("Canvas/Play",
// "#2" for a repeated sibling name), component references "PATH:Type", null for none.
#pragma once

#include <string>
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

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void Load(T& v, const json& j, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) v = j.get<bool>();
            else if (j.is_number()) v = j.get<double>() != 0;
            else ctx.Error("expected a bool, got " + j.dump());
        } else {
            if (j.is_number()) v = j.get<T>();
            else if (j.is_boolean()) v = T(j.get<bool>() ? 1 : 0);
            else ctx.Error("expected a number, got " + j.dump());
        }
    }
    static json Dump(const T& v, const DumpContext&) {
        if constexpr (std::is_same_v<T, float>) return JsonFloat(v);
        else return v;
    }
    static void Copy(T& d, const T& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(std::string& v, const json& j, LoadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else if (j.is_null()) v.clear();
        else ctx.Error("expected a string, got " + j.dump());
    }
    static json Dump(const std::string& v, const DumpContext&) { return v; }
    static void Copy(std::string& d, const std::string& s, const RemapContext&) { d = s; }
};

template <class V, int N>
struct VecCodec {
    static void Load(V& v, const json& j, LoadContext& ctx) {
        float f[4] = {0, 0, 0, 0};
        if (!ReadVec(j, f, N)) {
            ctx.Error("expected " + std::to_string(N) + " numbers, got " + j.dump());
            return;
        }
        for (int i = 0; i < N; ++i) v[i] = f[i];
    }
    static json Dump(const V& v, const DumpContext&) { return JsonVec(v); }
    static void Copy(V& d, const V& s, const RemapContext&) { d = s; }
};
template <> struct FieldCodec<Vec2> : VecCodec<Vec2, 2> {};
template <> struct FieldCodec<Vec3> : VecCodec<Vec3, 3> {};
template <> struct FieldCodec<Vec4> : VecCodec<Vec4, 4> {};

template <>
struct FieldCodec<Quat> {
    static void Load(Quat& v, const json& j, LoadContext& ctx);
    static json Dump(const Quat& v, const DumpContext&) { return JsonQuat(v); }
    static void Copy(Quat& d, const Quat& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<Color> {
    static void Load(Color& v, const json& j, LoadContext& ctx) {
        if (!ReadColor(j, v)) ctx.Error("expected a colour, got " + j.dump());
    }
    static json Dump(const Color& v, const DumpContext&) { return JsonColor(v); }
    static void Copy(Color& d, const Color& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<Rect> {
    static void Load(Rect& v, const json& j, LoadContext& ctx) {
        float f[4];
        if (!ReadVec(j, f, 4)) {
            ctx.Error("expected [x, y, width, height], got " + j.dump());
            return;
        }
        v = {f[0], f[1], f[2], f[3]};
    }
    static json Dump(const Rect& v, const DumpContext&) {
        return {JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.width), JsonFloat(v.height)};
    }
    static void Copy(Rect& d, const Rect& s, const RemapContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(std::vector<T>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_array()) {
            ctx.Error("expected a list, got " + j.dump());
            return;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Load(v[i], j[i], ctx);
    }
    static json Dump(const std::vector<T>& v, const DumpContext& ctx) {
        json out = json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::Dump(e, ctx));
        return out;
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const RemapContext& remap) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(d[i], s[i], remap);
    }
};

// std::vector<bool> packs its elements, so it cannot use the list codec above.
template <>
struct FieldCodec<std::vector<bool>> {
    static void Load(std::vector<bool>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_array()) {
            ctx.Error("expected a list, got " + j.dump());
            return;
        }
        v.assign(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            bool b = false;
            FieldCodec<bool>::Load(b, j[i], ctx);
            v[i] = b;
        }
    }
    static json Dump(const std::vector<bool>& v, const DumpContext&) {
        json out = json::array();
        for (bool b : v) out.push_back(b);
        return out;
    }
    static void Copy(std::vector<bool>& d, const std::vector<bool>& s, const RemapContext&) { d = s; }
};

template <>
struct FieldCodec<Ref<Object>> {
    static void Load(Ref<Object>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Error("expected an object path, got " + j.dump());
            return;
        }
        v = ctx.ResolveObject(j.get<std::string>());
        if (!v) ctx.Error("object " + j.get<std::string>() + " not found");
    }
    static json Dump(const Ref<Object>& v, const DumpContext& ctx) {
        return v ? json(ctx.PathOf(v.Get())) : json(nullptr);
    }
    static void Copy(Ref<Object>& d, const Ref<Object>& s, const RemapContext& remap) { d = remap.Remap(s); }
    static bool IsMissing(const Ref<Object>& v) { return !v; }
};

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Load(Ref<C>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Error("expected a component reference, got " + j.dump());
            return;
        }
        std::string s = j.get<std::string>();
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
    static json Dump(const Ref<C>& v, const DumpContext& ctx) {
        if (!v) return nullptr;
        return ctx.PathOf(&v->object()) + ":" + v->TypeName();
    }
    static void Copy(Ref<C>& d, const Ref<C>& s, const RemapContext& remap) { d = remap.Remap(s); }
    static bool IsMissing(const Ref<C>& v) { return !v; }
};

}  // namespace engine
