// Typed arrays and small values kept in the preference store as text, in the one format
// every game of the collection shares.
//
// An array is one string value under its key: the standard Base64 text (RFC 4648, "="
// padding, no line breaks) of a byte block whose byte 0 is the element type's code.
//   - Float (0), Int32 (1), Vector2 (4), Vector3 (5), Quaternion (6), Color (7): then
//     each element's fields (1, 1, 2, 3, 4, 4 of them; quaternions x, y, z, w; colours
//     r, g, b, a) as 4 bytes little-endian each, floats in IEEE 754 single precision.
//   - Bool (2): then the count as a 32-bit little-endian integer, then the booleans
//     packed eight to a byte, element i at bit i % 8 of byte 5 + i / 8.
//   - String (3): the Base64 text of a header (the code, then one byte per string
//     holding its length in UTF-16 units, 0..255), then "|", then the strings joined.
// Single values: a colour, a 2D or 3D vector or a rotation is a Float array of 4, 2, 3
// or 4 elements; a bool is the integer 1 or 0 under the key (not an array text); a
// 64-bit integer is two integers under KEY_lowBits and KEY_highBits.
//
// The text comes from a file a user can edit, so decoding is strict (only the Base64
// alphabet, canonical padding) and every length is checked against the decoded bytes
// before anything is read. A bad value logs "Corrupt preference file for KEY" (or
// "KEY is not a Float array" for another element type) and reads as an empty array.
//
//   shared::ArrayPrefs::SetColor("BACKGROUND_COLOR", camera->backgroundColor);
//   engine::Color c = shared::ArrayPrefs::GetColor("BACKGROUND_COLOR", engine::Color::Black());
//   shared::ArrayPrefs::SetBool("LastWasBest", true);   // the integer 1
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace shared {

class ArrayPrefs {
public:
    ArrayPrefs() = delete;

    enum class ArrayType { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };
    // The enumerator's name ("Float", "Int32", ...).
    static const char* TypeName(ArrayType type);

    // ---- single values ----
    static bool SetBool(const std::string& key, bool value);
    // True when the stored integer is 1.
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);

    static bool SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);

    static bool SetVector2(const std::string& key, const engine::Vec2& v);
    // Zero when the stored array is shorter than 2.
    static engine::Vec2 GetVector2(const std::string& key);
    static engine::Vec2 GetVector2(const std::string& key, const engine::Vec2& defaultValue);
    static bool SetVector3(const std::string& key, const engine::Vec3& v);
    static engine::Vec3 GetVector3(const std::string& key);
    static engine::Vec3 GetVector3(const std::string& key, const engine::Vec3& defaultValue);
    static bool SetQuaternion(const std::string& key, const engine::Quat& q);
    static engine::Quat GetQuaternion(const std::string& key);
    static engine::Quat GetQuaternion(const std::string& key, const engine::Quat& defaultValue);
    static bool SetColor(const std::string& key, const engine::Color& c);
    // (0, 0, 0, 0) when the stored array is shorter than 4 (or unreadable).
    static engine::Color GetColor(const std::string& key);
    // `defaultValue` when the key is missing, otherwise as GetColor(key).
    static engine::Color GetColor(const std::string& key, const engine::Color& defaultValue);
    // True, with the colour, only when the key holds a readable array of at least four
    // floats: a caller can tell "not stored or unreadable" from a stored colour.
    static bool TryGetColor(const std::string& key, engine::Color& out);

    // ---- arrays ----
    // Fixed-size and Bool arrays always store and return true.
    static bool SetIntArray(const std::string& key, const std::vector<int32_t>& values);
    static bool SetFloatArray(const std::string& key, const std::vector<float>& values);
    static bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
    // False (logged, nothing stored) when a string is longer than 255 UTF-16 units or is
    // not valid UTF-8.
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& values);
    static bool SetVector2Array(const std::string& key, const std::vector<engine::Vec2>& values);
    static bool SetVector3Array(const std::string& key, const std::vector<engine::Vec3>& values);
    static bool SetQuaternionArray(const std::string& key, const std::vector<engine::Quat>& values);
    static bool SetColorArray(const std::string& key, const std::vector<engine::Color>& values);

    // Empty when the key is missing or its value is unreadable (logged). The forms with a
    // default and a size give `size` copies of the default when the key is missing.
    static std::vector<int32_t> GetIntArray(const std::string& key);
    static std::vector<int32_t> GetIntArray(const std::string& key, int32_t defaultValue, int size);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int size);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int size);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int size);
    static std::vector<engine::Vec2> GetVector2Array(const std::string& key);
    static std::vector<engine::Vec2> GetVector2Array(const std::string& key, const engine::Vec2& defaultValue,
                                                     int size);
    static std::vector<engine::Vec3> GetVector3Array(const std::string& key);
    static std::vector<engine::Vec3> GetVector3Array(const std::string& key, const engine::Vec3& defaultValue,
                                                     int size);
    static std::vector<engine::Quat> GetQuaternionArray(const std::string& key);
    static std::vector<engine::Quat> GetQuaternionArray(const std::string& key, const engine::Quat& defaultValue,
                                                        int size);
    static std::vector<engine::Color> GetColorArray(const std::string& key);
    static std::vector<engine::Color> GetColorArray(const std::string& key, const engine::Color& defaultValue,
                                                    int size);

    // ---- the text encoding, for tests and tools ----
    static std::string EncodeBase64(const std::vector<uint8_t>& bytes);
    // Strict RFC 4648: length a multiple of 4, only the standard alphabet, at most two
    // "=" at the very end, and zero bits after the last data bit. None otherwise.
    static std::optional<std::vector<uint8_t>> DecodeBase64(const std::string& text);
};

}  // namespace shared
