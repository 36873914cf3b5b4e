// The preference store and binary save records: types, persistence, crash safety and
// broken files.
#include <filesystem>
#include <fstream>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFile.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

class Storage : public EngineTest {
protected:
    fs::path Folder() const { return DataFolder::Get(); }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }
};

TEST_F(Storage, KeysAreTypedAndCaseSensitiveAndAWrongTypeGetReturnsTheDefault) {
    Prefs::SetInt("best", 3);
    Prefs::SetInt("Best", 4);
    Prefs::SetFloat("quadx", 0.25f);
    Prefs::SetString("Language", "French");
    EXPECT_EQ(Prefs::GetInt("best"), 3);
    EXPECT_EQ(Prefs::GetInt("Best"), 4);
    EXPECT_EQ(Prefs::GetInt("BEST", -1), -1);
    EXPECT_EQ(Prefs::GetInt("quadx", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("best", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("best", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("quadx"), 0.25f);
    Prefs::SetString("best", "text");  // a key holds one value of one type
    EXPECT_EQ(Prefs::GetInt("best", -1), -1);
    EXPECT_EQ(Prefs::TypeOf("best"), "string");
}

TEST_F(Storage, WritesPersistAtTheEndOfTheFrameWithoutASave) {
    Prefs::SetInt("GamePoint", 30);
    EXPECT_TRUE(Prefs::Dirty());
    Frames(1);
    EXPECT_FALSE(Prefs::Dirty());
    EXPECT_FALSE(fs::exists(Folder() / "prefs.json.tmp"));
    Prefs::Open();  // as if the app started again
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 30);
}

TEST_F(Storage, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const char* broken[] = {"{not json", "[]", R"({"version": 2, "values": {}})",
                            R"({"version": 1, "values": {"a": {"type": "int", "value": "x"}}})",
                            R"({"version": 1, "values": {"a": {"type": "int", "value": 99999999999}}})",
                            R"({"version": 1, "values": {"a": {"type": "blob", "value": 1}}})"};
    for (const char* text : broken) {
        fs::remove(Folder() / "prefs.json.bad");
        WriteFile("prefs.json", text);
        Prefs::Open();
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
        EXPECT_TRUE(fs::exists(Folder() / "prefs.json.bad")) << text;
        EXPECT_FALSE(fs::exists(Folder() / "prefs.json")) << text;
    }
}

TEST_F(Storage, SaveRecordsRoundTripAndBrokenFilesReadAsAbsent) {
    ByteWriter w;
    w.Bool(true);
    w.Int32(-5);
    w.Int32Array({1, 2, 3});
    ASSERT_TRUE(SaveFile::Write("/GameData.dat", "TEST", 1, w.Bytes()));
    auto payload = SaveFile::Read("/GameData.dat", "TEST", 1);
    ASSERT_TRUE(payload);
    ByteReader r(*payload);
    bool b = false;
    int32_t i = 0;
    std::vector<int32_t> arr;
    EXPECT_TRUE(r.Bool(b) && r.Int32(i) && r.Int32Array(arr, 12) && r.AtEnd());
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(arr, (std::vector<int32_t>{1, 2, 3}));

    std::string good;
    {
        std::ifstream in(Folder() / "GameData.dat", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto flip = [&](size_t at) {
        std::string s = good;
        s[at] = char(s[at] ^ 0x40);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"short", good.substr(0, 10)},
                 {"truncated", good.substr(0, good.size() - 1)},
                 {"trailing", good + "x"},
                 {"wrong magic", flip(0)},
                 {"bad version", flip(4)},
                 {"bad length", flip(8)},
                 {"bad payload", flip(13)},
                 {"bad checksum", flip(good.size() - 1)}};
    for (const auto& c : cases) {
        WriteFile("GameData.dat", c.bytes);
        EXPECT_FALSE(SaveFile::Read("/GameData.dat", "TEST", 1)) << c.what;
        EXPECT_TRUE(fs::exists(Folder() / "GameData.dat.bad")) << c.what;
        EXPECT_FALSE(SaveFile::Exists("/GameData.dat")) << c.what;
    }
    EXPECT_FALSE(SaveFile::Read("/GameData.dat", "TEST", 1));  // absent: no error
}

TEST_F(Storage, ReaderChecksCountsAgainstTheBytesLeftAndItsCap) {
    ByteWriter w;
    w.UInt32(1000000);  // claims a million ints, holds none
    std::vector<int32_t> v;
    ByteReader r(w.Bytes());
    EXPECT_FALSE(r.Int32Array(v, 2000000));
    ByteWriter w2;
    w2.Int32Array({1, 2, 3});
    ByteReader r2(w2.Bytes());
    EXPECT_FALSE(r2.Int32Array(v, 2));  // over the cap
    std::vector<uint8_t> notBool = {7};
    ByteReader r3(notBool);
    bool b;
    EXPECT_FALSE(r3.Bool(b));
}

TEST_F(Storage, SaveFileNamesMustStayInTheDataFolder) {
    ByteWriter w;
    EXPECT_FALSE(SaveFile::Write("/../escape.dat", "TEST", 1, w.Bytes()));
    EXPECT_FALSE(SaveFile::Write("sub/dir.dat", "TEST", 1, w.Bytes()));
    EXPECT_TRUE(DataFolder::Join("/GameDataOndrel.dat").size() > 0);
}

}  // namespace
}  // namespace enginetest
