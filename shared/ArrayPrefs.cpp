/*
 * Converts typed values and arrays to preference text and back. A fixed-size array goes through
 * its Layout into 32-bit words, which StoreWords puts behind a type code and saves as Base64;
 * ReadWords checks and reverses that before GetArray rebuilds the elements. Bool and String arrays
 * build their own byte blocks but share the Base64 step. Vectors, rotations and colours are saved
 * as Float arrays, while bools and 64-bit integers go to integer preferences. Nothing is cached,
 * so each read decodes the stored text again.
 */
#include "shared/ArrayPrefs.h"

#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace shared {

using engine::Color;
namespace Log = engine::Log;
namespace Prefs = engine::Prefs;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

// The position of a character is its 6-bit value. Sextet is the inverse and has to agree with this
// order.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Examples: 'A' gives 0, 'a' gives 26 and '0' gives 52. The padding sign "=" gives -1, which
// DecodeBase64 uses to refuse misplaced padding.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Shifts fix the byte order whatever the host's own is: 0x01020304 is appended as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
// Does no bounds check; the caller must have made sure that four bytes exist from `at` on.
uint32_t GetU32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(in[at + size_t(i)]) << (8 * i);
    return v;
}

// Only logs. The caller still has to return its own empty result.
void Corrupt(const std::string& key) { Log::Error("Corrupt preference file for " + key); }

// UTF-8 text as code points; none when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = uint8_t(s[i]);
        // n is the number of continuation bytes the lead byte announces, so 0xE2 gives 2. A
        // continuation byte in lead position matches no pattern and gives -1.
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // i + n is the index of the character's last byte, so a sequence cut off by the end of the
        // text is refused before it is read.
        if (n < 0 || i + size_t(n) >= s.size()) return std::nullopt;
        char32_t cp = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= n; ++k) {
            auto c = uint8_t(s[i + size_t(k)]);
            if ((c >> 6) != 2) return std::nullopt;
            // Each continuation byte adds six bits. For E2 82 AC the value grows from 0x2 to 0x82
            // to 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are invalid.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // For example C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused.
        // Without this check one character could have several spellings.
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += size_t(n) + 1;
    }
    return out;
}

// Code points from 0x10000 up take a surrogate pair in UTF-16, hence two units. String lengths are
// stored in these units, not in bytes.
int Utf16Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

// The inverse of DecodeUtf8 for one code point: 0x20AC becomes E2 82 AC. It does not check the
// range, so it expects values that DecodeUtf8 has accepted.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// ---- fixed-size arrays: code byte, then 32-bit little-endian fields ----

void StoreWords(const std::string& key, ArrayPrefs::ArrayType type, const std::vector<uint32_t>& words) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + words.size() * 4);
    // The code is written even for an empty array, so a stored empty array is a one-byte block and
    // its key exists, unlike a key that was never set.
    bytes.push_back(uint8_t(type));
    for (uint32_t w : words) PutU32(bytes, w);
    Prefs::SetString(key, ArrayPrefs::EncodeBase64(bytes));
}

// The fields of a stored array of `type`; none when the key is missing or the value is
// unreadable (logged).
std::optional<std::vector<uint32_t>> ReadWords(const std::string& key, ArrayPrefs::ArrayType type, int fields) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    auto bytes = ArrayPrefs::DecodeBase64(Prefs::GetString(key));
    size_t per = size_t(fields) * 4;
    // What follows the code byte must be whole elements. For Vector3 `per` is 12, so 25 bytes hold
    // two elements, 1 byte holds none, and 24 bytes are refused.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % per != 0) {
        Corrupt(key);
        return std::nullopt;
    }
    // This runs after the size check, so a wrong type can be logged either way. One Vector2 (9
    // bytes) read as Int32 is reported as a type mismatch, but read as Vector3 it is reported as
    // corrupt, since 8 is not a multiple of 12.
    if ((*bytes)[0] != uint8_t(type)) {
        Log::Error(key + " is not a " + ArrayPrefs::TypeName(type) + " array");
        return std::nullopt;
    }
    std::vector<uint32_t> words;
    words.reserve((bytes->size() - 1) / 4);
    // The fields start at offset 1 and so are not aligned, which is why they are put together byte
    // by byte.
    for (size_t at = 1; at + 4 <= bytes->size(); at += 4) words.push_back(GetU32(*bytes, at));
    return words;
}

// Copies the bit pattern instead of converting the number, so a float returns exactly as saved,
// including negative zero.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
float Float(uint32_t w) { return std::bit_cast<float>(w); }

// Element conversions for the fixed-size types.
template <class T>
struct Layout;
// Each specialisation names the type code and the words per element. Put must append exactly
// `fields` words and Get must read them in the same order, because GetArray steps by that count.
// The general template has no body, so an unsupported element type does not compile.
template <> struct Layout<int32_t> {
    static constexpr auto type = ArrayPrefs::ArrayType::Int32;
    static constexpr int fields = 1;
    // The cast keeps the bits, so -1 is stored as 0xFFFFFFFF and Get turns it back into -1.
    static void Put(std::vector<uint32_t>& w, const int32_t& v) { w.push_back(uint32_t(v)); }
    static int32_t Get(const uint32_t* w) { return int32_t(w[0]); }
};
template <> struct Layout<float> {
    static constexpr auto type = ArrayPrefs::ArrayType::Float;
    static constexpr int fields = 1;
    static void Put(std::vector<uint32_t>& w, const float& v) { w.push_back(Bits(v)); }
    static float Get(const uint32_t* w) { return Float(w[0]); }
};
template <> struct Layout<Vec2> {
    static constexpr auto type = ArrayPrefs::ArrayType::Vector2;
    static constexpr int fields = 2;
    static void Put(std::vector<uint32_t>& w, const Vec2& v) { w.push_back(Bits(v.x)), w.push_back(Bits(v.y)); }
    static Vec2 Get(const uint32_t* w) { return {Float(w[0]), Float(w[1])}; }
};
template <> struct Layout<Vec3> {
    static constexpr auto type = ArrayPrefs::ArrayType::Vector3;
    static constexpr int fields = 3;
    static void Put(std::vector<uint32_t>& w, const Vec3& v) {
        w.push_back(Bits(v.x)), w.push_back(Bits(v.y)), w.push_back(Bits(v.z));
    }
    static Vec3 Get(const uint32_t* w) { return {Float(w[0]), Float(w[1]), Float(w[2])}; }
};
// The order is x, y, z, w, and GetQuaternion relies on the same order when it reads a single
// rotation from a Float array.
template <> struct Layout<Quat> {
    static constexpr auto type = ArrayPrefs::ArrayType::Quaternion;
    static constexpr int fields = 4;
    static void Put(std::vector<uint32_t>& w, const Quat& q) {
        w.push_back(Bits(q.x)), w.push_back(Bits(q.y)), w.push_back(Bits(q.z)), w.push_back(Bits(q.w));
    }
    static Quat Get(const uint32_t* w) { return engine::MakeQuat(Float(w[0]), Float(w[1]), Float(w[2]), Float(w[3])); }
};
// An element is as long as a Quat, so only the type code tells the two kinds of array apart.
template <> struct Layout<Color> {
    static constexpr auto type = ArrayPrefs::ArrayType::Color;
    static constexpr int fields = 4;
    static void Put(std::vector<uint32_t>& w, const Color& c) {
        w.push_back(Bits(c.r)), w.push_back(Bits(c.g)), w.push_back(Bits(c.b)), w.push_back(Bits(c.a));
    }
    static Color Get(const uint32_t* w) { return {Float(w[0]), Float(w[1]), Float(w[2]), Float(w[3])}; }
};

// Flattens the elements into one word list and replaces whatever the key held. It has no failing
// case of its own, so the result is always true.
template <class T>
bool SetArray(const std::string& key, const std::vector<T>& values) {
    std::vector<uint32_t> words;
    words.reserve(values.size() * Layout<T>::fields);
    for (const T& v : values) Layout<T>::Put(words, v);
    StoreWords(key, Layout<T>::type, words);
    return true;
}

// A missing key, an unreadable value and a stored empty array all come back as an empty vector;
// only the unreadable one is logged.
template <class T>
std::vector<T> GetArray(const std::string& key) {
    std::vector<T> out;
    auto words = ReadWords(key, Layout<T>::type, Layout<T>::fields);
    if (!words) return out;
    // With Vec2 and four words, i takes the values 0 and 2 and yields two elements.
    for (size_t i = 0; i + Layout<T>::fields <= words->size(); i += Layout<T>::fields)
        out.push_back(Layout<T>::Get(words->data() + i));
    return out;
}

// The default stands in only for a missing key. A key that exists but cannot be read goes through
// `get` and yields an empty array, not `size` defaults. A negative size counts as 0.
template <class T, class G>
std::vector<T> OrDefault(const std::string& key, const T& defaultValue, int size, G&& get) {
    if (!Prefs::HasKey(key)) return std::vector<T>(size_t(std::max(0, size)), defaultValue);
    return get(key);
}

// A single value kept as a Float array of n elements.
bool SetFloats(const std::string& key, std::initializer_list<float> values) {
    // The value is saved under the Float code, so reading the same key with GetVector2Array, for
    // example, logs a type mismatch and returns nothing.
    return ArrayPrefs::SetFloatArray(key, std::vector<float>(values));
}
// The first n floats, or none when fewer are stored.
std::optional<std::vector<float>> GetFloats(const std::string& key, size_t n) {
    auto v = ArrayPrefs::GetFloatArray(key);
    // A longer array is accepted and returned whole; callers use just the first n elements.
    if (v.size() < n) return std::nullopt;
    return v;
}

}  // namespace

const char* ArrayPrefs::TypeName(ArrayType type) {
    switch (type) {
        case ArrayType::Float: return "Float";
        case ArrayType::Int32: return "Int32";
        case ArrayType::Bool: return "Bool";
        case ArrayType::String: return "String";
        case ArrayType::Vector2: return "Vector2";
        case ArrayType::Vector3: return "Vector3";
        case ArrayType::Quaternion: return "Quaternion";
        case ArrayType::Color: return "Color";
    }
    // Reached only by a number cast to ArrayType that matches no enumerator.
    return "?";
}

// ---- Base64 ----

std::string ArrayPrefs::EncodeBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Four characters for each group of three bytes, counting a partial group as full: 4 bytes
    // give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes make 24 bits, cut into four 6-bit indexes from the top. Bytes 01 00 00 give
        // indexes 0, 16, 0, 0, which is "AQAA".
        uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills one character and two bits of the next; the other four bits are zero. The
        // byte 3 gives indexes 0 and 48, so "Aw==".
        uint32_t v = uint32_t(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        // Two bytes fill three characters, with the last two bits zero. The decoder insists on
        // those zero bits.
        uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> ArrayPrefs::DecodeBase64(const std::string& text) {
    // Empty text passes and gives an empty block, so callers that need a code byte test for that
    // themselves.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // Padding counts only in the last group, and a third-place "=" only when the fourth is
        // also "=". Any other "=" reaches Sextet and is refused.
        if (last) pad = (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=');
        int s[4];
        for (int k = 0; k < 4; ++k) {
            if (k >= 4 - pad) {
                s[k] = 0;
                continue;
            }
            s[k] = Sextet(text[i + size_t(k)]);
            if (s[k] < 0) return std::nullopt;  // a stray "=" or a character outside the alphabet
        }
        // "Aw==" gives 48 << 12 = 0x30000, which is the byte 3 with 16 zero bits below. "Ax=="
        // gives 0x31000 and fails the next check, so each block has one accepted text.
        uint32_t v = uint32_t(s[0]) << 18 | uint32_t(s[1]) << 12 | uint32_t(s[2]) << 6 | uint32_t(s[3]);
        // Canonical form: the bits after the last data byte are zero.
        if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0)) return std::nullopt;
        // The byte count follows from the padding: three bytes without any, two with one sign, one
        // with two.
        out.push_back(uint8_t(v >> 16));
        if (pad < 2) out.push_back(uint8_t(v >> 8));
        if (pad < 1) out.push_back(uint8_t(v));
    }
    return out;
}

// ---- single values ----

bool ArrayPrefs::SetBool(const std::string& key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
    return true;
}
// A missing key reads as false, and so does any stored integer other than 1.
bool ArrayPrefs::GetBool(const std::string& key) { return Prefs::GetInt(key, 0) == 1; }
bool ArrayPrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default matters only when the key is missing; a stored 2 reads as false even if the
    // default is true.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool ArrayPrefs::SetLong(const std::string& key, int64_t value) {
    // The halves are split on the unsigned value, so negative numbers keep their exact bit
    // pattern.
    auto u = uint64_t(value);
    Prefs::SetInt(key + "_lowBits", int32_t(uint32_t(u)));
    Prefs::SetInt(key + "_highBits", int32_t(uint32_t(u >> 32)));
    return true;
}
int64_t ArrayPrefs::GetLong(const std::string& key, int64_t defaultValue) {
    // Only the low half decides whether a value is stored. If just the high half is missing, it
    // reads as 0.
    if (!Prefs::HasKey(key + "_lowBits")) return defaultValue;
    // The uint32_t cast stops sign extension. For 2147483648 the low half is stored as a negative
    // int; widened with its sign, it would set all the upper bits and spoil the high half.
    uint64_t low = uint32_t(Prefs::GetInt(key + "_lowBits", 0));
    uint64_t high = uint32_t(Prefs::GetInt(key + "_highBits", 0));
    return int64_t(high << 32 | low);
}

bool ArrayPrefs::SetVector2(const std::string& key, const Vec2& v) { return SetFloats(key, {v.x, v.y}); }
// A missing key, an unreadable value and fewer than two floats all give the zero vector.
Vec2 ArrayPrefs::GetVector2(const std::string& key) {
    auto f = GetFloats(key, 2);
    return f ? Vec2((*f)[0], (*f)[1]) : Vec2(0);
}
Vec2 ArrayPrefs::GetVector2(const std::string& key, const Vec2& defaultValue) {
    // The default covers a missing key only. A key that is present but unreadable gives zero, and
    // the other single-value getters with a default follow the same pattern with their own
    // fallbacks.
    return Prefs::HasKey(key) ? GetVector2(key) : defaultValue;
}
bool ArrayPrefs::SetVector3(const std::string& key, const Vec3& v) { return SetFloats(key, {v.x, v.y, v.z}); }
Vec3 ArrayPrefs::GetVector3(const std::string& key) {
    auto f = GetFloats(key, 3);
    return f ? Vec3((*f)[0], (*f)[1], (*f)[2]) : Vec3(0);
}
Vec3 ArrayPrefs::GetVector3(const std::string& key, const Vec3& defaultValue) {
    return Prefs::HasKey(key) ? GetVector3(key) : defaultValue;
}
bool ArrayPrefs::SetQuaternion(const std::string& key, const Quat& q) { return SetFloats(key, {q.x, q.y, q.z, q.w}); }
Quat ArrayPrefs::GetQuaternion(const std::string& key) {
    auto f = GetFloats(key, 4);
    // The fallback is four zeros, which is not the identity rotation. Callers that need a usable
    // rotation must handle it.
    return f ? engine::MakeQuat((*f)[0], (*f)[1], (*f)[2], (*f)[3]) : engine::MakeQuat(0, 0, 0, 0);
}
Quat ArrayPrefs::GetQuaternion(const std::string& key, const Quat& defaultValue) {
    return Prefs::HasKey(key) ? GetQuaternion(key) : defaultValue;
}
bool ArrayPrefs::SetColor(const std::string& key, const Color& c) { return SetFloats(key, {c.r, c.g, c.b, c.a}); }
Color ArrayPrefs::GetColor(const std::string& key) {
    Color c;
    return TryGetColor(key, c) ? c : Color::Clear();
}
Color ArrayPrefs::GetColor(const std::string& key, const Color& defaultValue) {
    return Prefs::HasKey(key) ? GetColor(key) : defaultValue;
}
// `out` is written only on success, so a caller can fill it with a fallback first.
bool ArrayPrefs::TryGetColor(const std::string& key, Color& out) {
    auto f = GetFloats(key, 4);
    if (!f) return false;
    out = {(*f)[0], (*f)[1], (*f)[2], (*f)[3]};
    return true;
}

// ---- fixed-size arrays ----

bool ArrayPrefs::SetIntArray(const std::string& key, const std::vector<int32_t>& v) { return SetArray(key, v); }
bool ArrayPrefs::SetFloatArray(const std::string& key, const std::vector<float>& v) { return SetArray(key, v); }
bool ArrayPrefs::SetVector2Array(const std::string& key, const std::vector<Vec2>& v) { return SetArray(key, v); }
bool ArrayPrefs::SetVector3Array(const std::string& key, const std::vector<Vec3>& v) { return SetArray(key, v); }
bool ArrayPrefs::SetQuaternionArray(const std::string& key, const std::vector<Quat>& v) { return SetArray(key, v); }
bool ArrayPrefs::SetColorArray(const std::string& key, const std::vector<Color>& v) { return SetArray(key, v); }

std::vector<int32_t> ArrayPrefs::GetIntArray(const std::string& key) { return GetArray<int32_t>(key); }
std::vector<int32_t> ArrayPrefs::GetIntArray(const std::string& key, int32_t d, int size) {
    // The getter is passed as a function, so the stored text is decoded only after OrDefault has
    // found the key.
    return OrDefault(key, d, size, GetArray<int32_t>);
}
std::vector<float> ArrayPrefs::GetFloatArray(const std::string& key) { return GetArray<float>(key); }
std::vector<float> ArrayPrefs::GetFloatArray(const std::string& key, float d, int size) {
    return OrDefault(key, d, size, GetArray<float>);
}
std::vector<Vec2> ArrayPrefs::GetVector2Array(const std::string& key) { return GetArray<Vec2>(key); }
std::vector<Vec2> ArrayPrefs::GetVector2Array(const std::string& key, const Vec2& d, int size) {
    return OrDefault(key, d, size, GetArray<Vec2>);
}
std::vector<Vec3> ArrayPrefs::GetVector3Array(const std::string& key) { return GetArray<Vec3>(key); }
std::vector<Vec3> ArrayPrefs::GetVector3Array(const std::string& key, const Vec3& d, int size) {
    return OrDefault(key, d, size, GetArray<Vec3>);
}
std::vector<Quat> ArrayPrefs::GetQuaternionArray(const std::string& key) { return GetArray<Quat>(key); }
std::vector<Quat> ArrayPrefs::GetQuaternionArray(const std::string& key, const Quat& d, int size) {
    return OrDefault(key, d, size, GetArray<Quat>);
}
std::vector<Color> ArrayPrefs::GetColorArray(const std::string& key) { return GetArray<Color>(key); }
std::vector<Color> ArrayPrefs::GetColorArray(const std::string& key, const Color& d, int size) {
    return OrDefault(key, d, size, GetArray<Color>);
}

// ---- Bool arrays: code, count, packed bits ----

bool ArrayPrefs::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    std::vector<uint8_t> bytes;
    bytes.push_back(uint8_t(ArrayType::Bool));
    // The count is stored because the packed bits cannot show it: 3 and 8 booleans both take one
    // byte.
    PutU32(bytes, uint32_t(values.size()));
    // Five bytes of code and count, then the bits rounded up to whole bytes: 9 values need 5 + 2 =
    // 7. The zero fill matters, because the loop only ever sets bits.
    bytes.resize(5 + (values.size() + 7) / 8, 0);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) bytes[5 + i / 8] |= uint8_t(1u << (i % 8));
    Prefs::SetString(key, EncodeBase64(bytes));
    return true;
}

std::vector<bool> ArrayPrefs::GetBoolArray(const std::string& key) {
    std::vector<bool> out;
    if (!Prefs::HasKey(key)) return out;
    auto bytes = DecodeBase64(Prefs::GetString(key));
    if (!bytes || bytes->size() < 5) {
        Corrupt(key);
        return out;
    }
    if ((*bytes)[0] != uint8_t(ArrayType::Bool)) {
        Log::Error(key + " is not a boolean array");
        return out;
    }
    // Read as signed, so a count with its top bit set turns negative and is refused with the other
    // bad counts.
    auto count = int32_t(GetU32(*bytes, 1));
    // The count must fit in the bits that follow it.
    if (count < 0 || uint64_t(count) > uint64_t(bytes->size() - 5) * 8) {
        Corrupt(key);
        return out;
    }
    // Sized only after the count has been checked against the data, so a damaged count cannot ask
    // for a huge array.
    out.resize(size_t(count));
    // Element 10, for example, is bit 2 of byte 6. Bits past the count are ignored.
    for (size_t i = 0; i < out.size(); ++i) out[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1u;
    return out;
}
std::vector<bool> ArrayPrefs::GetBoolArray(const std::string& key, bool d, int size) {
    // The lambda picks the overload with one argument; the bare name would be ambiguous as a
    // template argument.
    return OrDefault(key, d, size, [](const std::string& k) { return GetBoolArray(k); });
}

// ---- String arrays: Base64 header of lengths, "|", the strings joined ----

bool ArrayPrefs::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    std::vector<uint8_t> header{uint8_t(ArrayType::String)};
    std::string joined;
    for (const auto& s : values) {
        // Each string is checked before anything is saved, so one bad string leaves the key's old
        // value untouched.
        auto cps = DecodeUtf8(s);
        if (!cps) {
            Log::Error("Strings must be valid UTF-8 text when setting " + key);
            return false;
        }
        // Units differ from bytes: U+00E9 takes two bytes but one unit, and U+1F600 takes four
        // bytes and two units.
        int units = 0;
        for (char32_t cp : *cps) units += Utf16Units(cp);
        if (units > 255) {
            Log::Error("Strings cannot be longer than 255 characters when setting " + key);
            return false;
        }
        // The limit of 255 above is what lets the length fit in this one byte.
        header.push_back(uint8_t(units));
        joined += s;
    }
    // "|" is not in the Base64 alphabet, so the first one ends the header and the strings may
    // contain "|" themselves.
    Prefs::SetString(key, EncodeBase64(header) + "|" + joined);
    return true;
}

std::vector<std::string> ArrayPrefs::GetStringArray(const std::string& key) {
    std::vector<std::string> out;
    if (!Prefs::HasKey(key)) return out;
    std::string text = Prefs::GetString(key);
    size_t bar = text.find('|');
    // Even an array with no strings has a four-character header, "Aw==", so an earlier bar cannot
    // be valid.
    if (bar == std::string::npos || bar < 4) {
        Corrupt(key);
        return out;
    }
    auto header = DecodeBase64(text.substr(0, bar));
    if (!header || header->empty()) {
        Corrupt(key);
        return out;
    }
    if ((*header)[0] != uint8_t(ArrayType::String)) {
        Log::Error(key + " is not a string array");
        return out;
    }
    // The joined text is decoded as a whole, because the header counts UTF-16 units and so cannot
    // be used as byte offsets.
    auto cps = DecodeUtf8(text.substr(bar + 1));
    if (!cps) {
        Corrupt(key);
        return out;
    }
    // One cursor runs through all the strings; each starts where the one before it ended.
    size_t at = 0;
    for (size_t i = 1; i < header->size(); ++i) {
        int want = (*header)[i];
        std::string s;
        // A length of 0 skips the loop and gives an empty string without using any text.
        while (want > 0) {
            if (at >= cps->size()) {
                Corrupt(key);  // runs past the end of the text
                // Returns an empty list and drops the strings already read, so a caller never gets
                // part of an array.
                return {};
            }
            // A length of 1 that meets a two-unit character ends at -1, which is refused below.
            want -= Utf16Units((*cps)[at]);
            AppendUtf8(s, (*cps)[at++]);
        }
        if (want < 0) {
            Corrupt(key);  // a length that splits a character in two
            return {};
        }
        out.push_back(std::move(s));
    }
    // Text left over after the last length is ignored without a log entry.
    return out;
}
std::vector<std::string> ArrayPrefs::GetStringArray(const std::string& key, const std::string& d, int size) {
    return OrDefault(key, d, size, [](const std::string& k) { return GetStringArray(k); });
}

}  // namespace shared
