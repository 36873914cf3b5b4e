// Writing a component's observable state for the state dump (EngineDumpState) without
// the JSON library in the unit:
//
//   void Spinner::EngineDumpState(engine::json& out) const {
//       engine::DumpFields f(out);
//       f["speed"] = speed;                    // numbers and bools as they are
//       f["smooth"] = engine::JsonFloat(speed);  // the shortest decimal of a float
//       f["target"] = target;                  // Vec2/3/4, Quat, Color: lists of JsonFloat
//       f["names"] = names;                    // lists of any of these
//   }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

namespace detail {
json& Member(json& object, std::string_view key);
void WriteJson(json& out, std::string_view s);
void WriteJson(json& out, const std::string& s);
void WriteJson(json& out, const char* s);
void WriteJson(json& out, std::nullptr_t);
void WriteJson(json& out, const Vec2& v);
void WriteJson(json& out, const Vec3& v);
void WriteJson(json& out, const Vec4& v);
void WriteJson(json& out, const Quat& q);
void WriteJson(json& out, const Color& c);
void WriteJson(json& out, const json& value);
template <class T>
    requires std::is_arithmetic_v<T>
void WriteJson(json& out, T v) {
    WriteScalar(out, v);
}
template <class E>
    requires std::is_enum_v<E>
void WriteJson(json& out, E v) {
    WriteScalar(out, std::underlying_type_t<E>(v));
}
template <class T>
void WriteJson(json& out, const std::vector<T>& list) {
    MakeList(out);
    for (const auto& e : list) WriteJson(AppendItem(out), e);
}
}  // namespace detail

class DumpFields {
public:
    explicit DumpFields(json& fields) : fields_(fields) {}

    class Value {
    public:
        template <class T>
        Value& operator=(const T& v) {
            detail::WriteJson(out_, v);
            return *this;
        }

    private:
        friend class DumpFields;
        explicit Value(json& out) : out_(out) {}
        json& out_;
    };

    // The field `key`, added when missing.
    Value operator[](std::string_view key) { return Value(detail::Member(fields_, key)); }

private:
    json& fields_;
};

}  // namespace engine
