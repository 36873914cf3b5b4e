// The preference-array text format: exact bytes, round trips, and strict, bounded reads
// of values that were edited by hand.
#include "engine/prefs/Prefs.h"
#include "shared/ArrayPrefs.h"
#include "tests/engine/TestSupport.h"

namespace {

using namespace engine;
using shared::ArrayPrefs;

// Fixture for the stored text format. In the values below, the first decoded byte gives the
// element type: 0 for floats, 1 for ints, 2 for bools and 3 for strings. The tests compare exact
// bytes as well as round trips, because a writer and reader changed together would still agree
// with each other while values already stored became unreadable.
class ArrayPrefsTest : public enginetest::EngineTest {
protected:
    // The error lines logged since the test began.
    std::vector<std::string> Errors() const {
        // Errors pile up over the whole test, so each comparison lists all those logged so far, in
        // order.
        std::vector<std::string> out;
        for (const auto& e : Log::Captured())
            if (e.level == LogLevel::Error) out.push_back(e.message);
        return out;
    }
    // Text that doesn't decode gives an empty vector, so a wrong value fails the comparison
    // instead of breaking the test run.
    static std::vector<uint8_t> Bytes(const std::string& key) {
        return ArrayPrefs::DecodeBase64(Prefs::GetString(key)).value_or(std::vector<uint8_t>{});
    }
};

TEST_F(ArrayPrefsTest, ColourIsAFloatArrayOfSeventeenBytes) {
    EXPECT_TRUE(ArrayPrefs::SetColor("BACKGROUND_COLOR", Color(1, 0, 0, 1)));
    // One type byte and four floats of 4 bytes make 17 bytes. Base64 turns them into 24
    // characters, with one padding sign because the last group holds two bytes. 1.0f is
    // 0x3F800000, stored low byte first as 00 00 80 3F.
    EXPECT_EQ(Prefs::GetString("BACKGROUND_COLOR"), "AAAAgD8AAAAAAAAAAAAAgD8=");
    EXPECT_EQ(Bytes("BACKGROUND_COLOR"), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0,
                                                               0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(ArrayPrefs::GetColor("BACKGROUND_COLOR", Color::Blue()), Color(1, 0, 0, 1));
    // Blue differs from both the stored red and the clear colour, so it shows when the default was
    // used: only for an absent key.
    EXPECT_EQ(ArrayPrefs::GetColor("missing", Color::Blue()), Color::Blue());
    Color c;
    EXPECT_FALSE(ArrayPrefs::TryGetColor("missing", c));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ArrayPrefsTest, ShortOrForeignColourReadsAsClear) {
    Prefs::SetString("three", "AAAAgD8AAAAAAAAAAA==");  // a Float array of three elements
    // The key exists, so the caller's default doesn't apply. Three floats are a valid array but
    // too short for a colour, which gives clear without an error.
    EXPECT_EQ(ArrayPrefs::GetColor("three", Color::Blue()), Color::Clear());
    Color c;
    EXPECT_FALSE(ArrayPrefs::TryGetColor("three", c));
    EXPECT_TRUE(Errors().empty());

    // Four ints take the same 17 bytes as a colour, so only the type byte tells them apart, and
    // this mismatch is logged.
    ArrayPrefs::SetIntArray("ints", {1, 0, 0, 1});
    EXPECT_EQ(Prefs::GetString("ints"), "AQEAAAAAAAAAAAAAAAEAAAA=");
    EXPECT_EQ(ArrayPrefs::GetColor("ints", Color::Blue()), Color::Clear());
    EXPECT_EQ(Errors(), std::vector<std::string>{"ints is not a Float array"});
}

TEST_F(ArrayPrefsTest, FixedSizeArraysRoundTripLittleEndian) {
    ArrayPrefs::SetIntArray("i", {-1, 0x01020304});
    EXPECT_EQ(Bytes("i"), (std::vector<uint8_t>{1, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("i"), (std::vector<int32_t>{-1, 0x01020304}));

    ArrayPrefs::SetVector3Array("v3", {{1, 2, 3}, {-4, 5.5f, 0}});
    // One type byte, then three 4-byte floats for each of the two vectors: 25 bytes.
    EXPECT_EQ(Bytes("v3").size(), 1u + 2 * 12);
    auto v3 = ArrayPrefs::GetVector3Array("v3");
    ASSERT_EQ(v3.size(), 2u);
    EXPECT_EQ(v3[1], Vec3(-4, 5.5f, 0));

    ArrayPrefs::SetQuaternion("q", MakeQuat(0.1f, 0.2f, 0.3f, 0.9f));
    Quat q = ArrayPrefs::GetQuaternion("q");
    EXPECT_FLOAT_EQ(q.x, 0.1f);
    EXPECT_FLOAT_EQ(q.w, 0.9f);
    ArrayPrefs::SetVector2("v2", {7, -8});
    EXPECT_EQ(ArrayPrefs::GetVector2("v2", {1, 1}), Vec2(7, -8));
    EXPECT_EQ(ArrayPrefs::GetVector2("none", {1, 1}), Vec2(1, 1));

    ArrayPrefs::SetFloatArray("empty", {});
    // An empty array is still stored, as its type byte alone. That is how it differs from an
    // absent key, which gets the default elements.
    EXPECT_EQ(Prefs::GetString("empty"), "AA==");
    EXPECT_TRUE(ArrayPrefs::GetFloatArray("empty").empty());
    EXPECT_EQ(ArrayPrefs::GetFloatArray("none", 2.5f, 3), (std::vector<float>{2.5f, 2.5f, 2.5f}));
    EXPECT_TRUE(ArrayPrefs::GetFloatArray("empty", 2.5f, 3).empty());  // stored, so not the default
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ArrayPrefsTest, BoolArraysPackEightToAByte) {
    // Nine elements are the fewest that need a second byte of bits.
    std::vector<bool> nine(9, false);
    nine[0] = nine[3] = nine[8] = true;
    ArrayPrefs::SetBoolArray("b", nine);
    auto bytes = Bytes("b");
    // One type byte, four bytes of count and two bytes of bits. Element 0 sets bit 0 and element 3
    // sets bit 3, so the first bit byte is 1 + 8 = 9.
    ASSERT_EQ(bytes.size(), 7u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 9);
    EXPECT_EQ(bytes[5], 0b00001001);
    EXPECT_EQ(bytes[6], 0b00000001);  // element 8: bit 0 of byte 6
    EXPECT_EQ(ArrayPrefs::GetBoolArray("b"), nine);

    // A count larger than the bits that follow is corrupt, not a read past the end.
    Prefs::SetString("big", ArrayPrefs::EncodeBase64({2, 0xFF, 0xFF, 0, 0, 0xFF}));
    // The count reads as 65535, but the single byte after it holds only 8 bits.
    EXPECT_TRUE(ArrayPrefs::GetBoolArray("big").empty());
    Prefs::SetString("negative", ArrayPrefs::EncodeBase64({2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Four 0xFF bytes read as a count of -1, which must be refused before it is used as a size.
    EXPECT_TRUE(ArrayPrefs::GetBoolArray("negative").empty());
    Prefs::SetString("short", ArrayPrefs::EncodeBase64({2, 1}));
    // Only one byte follows the type, too few for the 4-byte count.
    EXPECT_TRUE(ArrayPrefs::GetBoolArray("short").empty());
    ArrayPrefs::SetIntArray("ints", {1});
    EXPECT_TRUE(ArrayPrefs::GetBoolArray("ints").empty());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Corrupt preference file for big", "Corrupt preference file for negative",
                                                  "Corrupt preference file for short", "ints is not a boolean array"}));
}

TEST_F(ArrayPrefsTest, StringArraysCountUtf16UnitsAndCheckEveryLength) {
    std::vector<std::string> words{"a|b", "", "caf\xC3\xA9", "\xF0\x9F\x99\x82"};  // a bar inside, an emoji of 2 units
    ASSERT_TRUE(ArrayPrefs::SetStringArray("s", words));
    std::string text = Prefs::GetString("s");
    // Base64 has no bar in its alphabet, so the first one found ends the header, even though the
    // first word contains a bar too.
    size_t bar = text.find('|');
    // After the type comes one length byte for each string, in UTF-16 units and not in stored
    // bytes: the accented word is 4 units in 5 bytes, the emoji 2 units in 4 bytes.
    EXPECT_EQ(ArrayPrefs::DecodeBase64(text.substr(0, bar)), (std::vector<uint8_t>{3, 3, 0, 4, 2}));
    EXPECT_EQ(text.substr(bar + 1), "a|bcaf\xC3\xA9\xF0\x9F\x99\x82");
    EXPECT_EQ(ArrayPrefs::GetStringArray("s"), words);

    // Each length has a single byte, so 255 is the longest that fits. A refused write leaves no
    // key behind.
    EXPECT_FALSE(ArrayPrefs::SetStringArray("long", {std::string(256, 'x')}));
    EXPECT_FALSE(Prefs::HasKey("long"));
    EXPECT_TRUE(ArrayPrefs::SetStringArray("long", {std::string(255, 'x')}));

    const std::string header = ArrayPrefs::EncodeBase64({3, 5});
    // The header promises five units and only three follow.
    Prefs::SetString("pastEnd", header + "|abc");
    Prefs::SetString("noBar", header);
    // Three characters before the bar can't form a complete base64 group of four.
    Prefs::SetString("early", "AAA|x");
    Prefs::SetString("split", ArrayPrefs::EncodeBase64({3, 1}) + "|\xF0\x9F\x99\x82");  // half an emoji
    // This header is well formed but carries the float type, so it gets the type message and not
    // the corrupt one.
    Prefs::SetString("floats", ArrayPrefs::EncodeBase64({0}) + "|");
    for (const char* key : {"pastEnd", "noBar", "early", "split", "floats"})
        EXPECT_TRUE(ArrayPrefs::GetStringArray(key).empty()) << key;
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Strings cannot be longer than 255 characters when setting long",
                            "Corrupt preference file for pastEnd", "Corrupt preference file for noBar",
                            "Corrupt preference file for early", "Corrupt preference file for split",
                            "floats is not a string array"}));
    EXPECT_EQ(ArrayPrefs::GetStringArray("none", "-", 2), (std::vector<std::string>{"-", "-"}));
}

TEST_F(ArrayPrefsTest, DecodingIsStrict) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Accepted text comes in groups of four, with padding only at the very end and the unused bits
    // zero. In "AB==" the B adds a 1 below the first full byte, so two texts would otherwise
    // decode to the same byte. The last row also shuts out white space and the URL variant of the
    // alphabet.
    const Case cases[] = {
        {"", true},          {"AA==", true},  {"AAA=", true},     {"AAAA", true},      {"AQ==", true},
        {"AB==", false},     // bits after the last byte
        {"AAB=", false},     {"A===", false}, {"AA=A", false},    {"A", false},        {"AA", false},
        {"AA==AA==", false}, {"AA!=", false}, {"AA\n=", false},   {"AA ==", false},    {"AA-_", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ArrayPrefs::DecodeBase64(c.text).has_value(), c.ok) << c.text;
    // The 16 bits split into 62, 63 and 60, giving the two symbols outside letters and digits,
    // then 8.
    EXPECT_EQ(ArrayPrefs::EncodeBase64({0xFB, 0xFF}), "+/8=");
    EXPECT_EQ(ArrayPrefs::DecodeBase64("+/8="), (std::vector<uint8_t>{0xFB, 0xFF}));

    // Hand-edited values read as empty with the corrupt message; so does a key of another type.
    Prefs::SetString("junk", "not base64!");
    // Empty text is valid base64 but decodes to no bytes, so the type byte is missing and the
    // value counts as corrupt.
    Prefs::SetString("blank", "");
    Prefs::SetString("ragged", ArrayPrefs::EncodeBase64({0, 1, 2, 3}));  // (4 - 1) % 4 != 0
    Prefs::SetInt("number", 7);
    for (const char* key : {"junk", "blank", "ragged", "number"})
        EXPECT_TRUE(ArrayPrefs::GetFloatArray(key).empty()) << key;
    EXPECT_EQ(Errors().size(), 4u);
    EXPECT_EQ(Errors()[0], "Corrupt preference file for junk");
}

TEST_F(ArrayPrefsTest, BoolsAreIntegersAndLongsAreTwoHalves) {
    EXPECT_TRUE(ArrayPrefs::SetBool("flag", true));
    EXPECT_EQ(Prefs::TypeOf("flag"), "int");
    EXPECT_EQ(Prefs::GetInt("flag"), 1);
    EXPECT_TRUE(ArrayPrefs::GetBool("flag"));
    // Only a stored 1 reads as true; another non-zero number does not.
    Prefs::SetInt("two", 2);
    EXPECT_FALSE(ArrayPrefs::GetBool("two"));
    EXPECT_TRUE(ArrayPrefs::GetBool("none", true));
    EXPECT_FALSE(ArrayPrefs::GetBool("none"));

    ArrayPrefs::SetLong("big", -5000000000LL);
    EXPECT_EQ(ArrayPrefs::GetLong("big"), -5000000000LL);
    // The high half is rounded down: -2 * 4294967296 + 3589934592 = -5000000000, so the low half
    // has to be joined as an unsigned number.
    EXPECT_EQ(Prefs::GetInt("big_highBits"), -2);
    EXPECT_EQ(ArrayPrefs::GetLong("none", 42), 42);
}

}  // namespace
