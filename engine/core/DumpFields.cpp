/*
 * Implements the non-template JSON writers behind DumpFields, so that units dumping state can do
 * without the full JSON header; each writer replaces whatever its target node held.
 */
#include "engine/core/DumpFields.h"

#include <nlohmann/json.hpp>

namespace engine::detail {

// A missing key is added as null, and the reference returned lets WriteJson fill it in place.
json& Member(json& object, std::string_view key) { return object[std::string(key)]; }
void WriteJson(json& out, std::string_view s) { out = std::string(s); }
void WriteJson(json& out, const std::string& s) { out = s; }
void WriteJson(json& out, const char* s) { out = s; }
void WriteJson(json& out, std::nullptr_t) { out = nullptr; }
void WriteJson(json& out, const Vec2& v) { out = JsonVec(v); }
void WriteJson(json& out, const Vec3& v) { out = JsonVec(v); }
void WriteJson(json& out, const Vec4& v) { out = JsonVec(v); }
void WriteJson(json& out, const Quat& q) { out = JsonQuat(q); }
void WriteJson(json& out, const Color& c) { out = JsonColor(c); }
void WriteJson(json& out, const json& value) { out = value; }

}  // namespace engine::detail
