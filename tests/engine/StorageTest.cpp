// The preference store and binary save records: types, persistence, crash safety and
// broken files.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFile.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

// Tests the preference store and the binary save records on real files in the data folder.
// Prefs::Open() stands for a restart: it loads the store from disk again, so a value read after it
// must have been written before. Many tests damage a file with WriteFile(), open it again, and
// check both what was kept and what was set aside with a .bad ending. Changed preferences are
// written at the end of a frame, so Frames(1) serves as a save unless a test calls Save() itself.
class Storage : public EngineTest {
protected:
    // Asks for the folder on each call, so it follows DataFolder::Set(). A test that moves the
    // folder must keep its own copy of the first path.
    fs::path Folder() const { return DataFolder::Get(); }
    void WriteFile(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the next line reads it.
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }
    static int CapturedErrors() {
        int n = 0;
        for (const auto& e : Log::Captured()) n += e.level == LogLevel::Error;
        return n;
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
    // Numbers are not converted between types: the stored 0.25 gives the default 7 and not 0.
    // Asking for an int as a float behaves the same way.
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
    // No temporary file is left behind at this name once the write is done.
    EXPECT_FALSE(fs::exists(Folder() / "prefs.json.tmp"));
    Prefs::Open();  // as if the app started again
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 30);
}

TEST_F(Storage, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // In turn: text that does not parse, JSON that is not an object, another version, and a file
    // with no values.
    const char* broken[] = {"{not json", "[]", R"({"version": 2, "values": {}})", R"({"version": 1})"};
    for (const char* text : broken) {
        // Clears the copy left by the previous round, so that finding one below proves this round
        // made it.
        fs::remove(Folder() / "prefs.json.bad");
        WriteFile("prefs.json", text);
        Prefs::Open();
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
        EXPECT_TRUE(fs::exists(Folder() / "prefs.json.bad")) << text;
        EXPECT_FALSE(fs::exists(Folder() / "prefs.json")) << text;
    }
    // Something other than a file (a fifo would block the start) is kept aside the same way.
    fs::remove(Folder() / "prefs.json.bad");
    fs::create_directory(Folder() / "prefs.json");
    Prefs::Open();
    EXPECT_TRUE(fs::is_directory(Folder() / "prefs.json.bad"));
    fs::remove(Folder() / "prefs.json.bad");
    // Opening a fifo for reading normally blocks until someone opens it for writing, so the store
    // must not open this as it would a plain file.
    ASSERT_EQ(::mkfifo((Folder() / "prefs.json").c_str(), 0644), 0);
    Prefs::Open();  // returns: nothing waits for a writer
    EXPECT_EQ(fs::status(Folder() / "prefs.json.bad").type(), fs::file_type::fifo);
    Prefs::SetInt("a", 1);
    Prefs::Save();
    // Once the odd entry is out of the way, the name can hold a normal file again.
    EXPECT_TRUE(fs::is_regular_file(Folder() / "prefs.json"));
    fs::remove(Folder() / "prefs.json.bad");
}

TEST_F(Storage, BadEntriesAreSkippedAndTheGoodOnesKept) {
    // In turn: a value of the wrong type, an int beyond 32 bits, an unknown type, a null, a number
    // above the largest float (about 3.4e38), and an entry that is not an object.
    const char* badEntries[] = {R"({"type": "int", "value": "x"})", R"({"type": "int", "value": 99999999999})",
                                R"({"type": "blob", "value": 1})", R"({"type": "float", "value": null})",
                                R"({"type": "float", "value": 1e39})", R"(7)"};
    for (const char* bad : badEntries) {
        fs::remove(Folder() / "prefs.json.bad");
        // The bad entry stands between good ones, so the load must go on past it to find volume.
        WriteFile("prefs.json", std::string(R"({"version": 1, "values": {"GamePoint": {"type": "int", "value": 250},
            "Language": {"type": "string", "value": "French"}, "broken": )") + bad + R"(,
            "volume": {"type": "float", "value": 0.5}}})");
        Prefs::Open();
        EXPECT_EQ(Prefs::GetInt("GamePoint"), 250) << bad;
        EXPECT_EQ(Prefs::GetString("Language"), "French") << bad;
        EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f) << bad;
        EXPECT_FALSE(Prefs::HasKey("broken")) << bad;
        EXPECT_TRUE(fs::exists(Folder() / "prefs.json.bad")) << bad;  // the original, copied aside
    }
    Frames(1);  // the good entries are written back cleanly
    Prefs::Open();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 250);
    EXPECT_EQ(Prefs::TypesJson().size(), 3u);
}

TEST_F(Storage, ValuesTheFileCannotHoldAreRefusedAndTheOldValueStays) {
    Prefs::SetString("name", "Ana");
    Prefs::SetFloat("speed", 2.5f);
    // Starts the error count afresh, so the 5 below belongs to the five refused calls.
    Log::ClearCaptured();
    Prefs::SetString("name", "\xff\xfe");                                // not UTF-8
    // The length of 4 covers the three letters and the lone 0xC3, which opens a UTF-8 sequence
    // that never ends.
    Prefs::SetString(std::string("bad\xc3", 4), "x");                      // a key that is not UTF-8
    Prefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("speed", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("speed", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("name"), "Ana");
    EXPECT_EQ(Prefs::GetFloat("speed"), 2.5f);
    EXPECT_EQ(Prefs::TypesJson().size(), 2u);
    EXPECT_EQ(CapturedErrors(), 5);  // one each
    Frames(1);
    Prefs::Open();
    EXPECT_EQ(Prefs::GetString("name"), "Ana");
    EXPECT_EQ(Prefs::GetFloat("speed"), 2.5f);
}

TEST_F(Storage, CountersStopAtTheIntRange) {
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // max - 2 + 5 would pass the largest int by 3, and overflowing a signed int is undefined in
    // C++, so the sum stops at max.
    EXPECT_EQ(SaturatingAdd(max - 2, 5), max);
    EXPECT_EQ(SaturatingAdd(max, 1), max);
    EXPECT_EQ(SaturatingAdd(min + 1, -5), min);
    EXPECT_EQ(SaturatingAdd(-3, 5), 2);
    EXPECT_EQ(Prefs::AddInt("count", 3), 3);  // absent counts as 0
    Prefs::SetInt("count", max - 1);
    EXPECT_EQ(Prefs::AddInt("count", 20), max);
    EXPECT_EQ(Prefs::GetInt("count"), max);
    EXPECT_EQ(Prefs::AddInt("count", -max), 0);
}

TEST_F(Storage, EachWriteHasATemporaryFileOfItsOwn) {
    // A leftover (or another writer's) temporary file at the old shared name is no obstacle.
    fs::create_directory(Folder() / "prefs.json.tmp");
    Prefs::SetInt("GamePoint", 12);
    Prefs::Save();
    EXPECT_FALSE(Prefs::Dirty());
    // Removed before the loop, which would otherwise take this planted directory for a leftover.
    fs::remove(Folder() / "prefs.json.tmp");
    for (const auto& e : fs::directory_iterator(Folder())) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    Prefs::Open();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 12);
}

TEST_F(Storage, ASaveThatFailsIsReportedOnceAndDoneWhenTheFolderIsBack) {
    const fs::path original = Folder(), folder = Folder() / "moved";
    fs::remove_all(folder);
    // A plain file at this path makes it unusable as a folder, so each save into it fails.
    std::ofstream(folder) << "a file where the data folder should be";
    DataFolder::Set(folder.string());
    Log::ClearCaptured();
    Prefs::SetInt("GamePoint", 40);
    Frames(30);
    Prefs::SetInt("GamePoint", 41);
    // The second change makes another save necessary while the folder is still unusable, yet the
    // error count below stays at 1.
    Frames(30);
    EXPECT_EQ(CapturedErrors(), 1);
    EXPECT_TRUE(Prefs::Dirty());
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 41);  // kept in memory
    fs::remove(folder);
    fs::create_directory(folder);
    // Nothing new is set here. The pending change alone makes the store try again.
    Frames(1);
    EXPECT_FALSE(Prefs::Dirty());
    EXPECT_EQ(CapturedErrors(), 1);
    bool recovered = false;
    for (const auto& e : Log::Captured()) recovered |= e.message.find("saved again") != std::string::npos;
    EXPECT_TRUE(recovered);
    Prefs::Open();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 41);
    // Put back so that later steps work in the first folder and not in the one deleted next.
    DataFolder::Set(original.string());
    fs::remove_all(folder);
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
    // Fields are read in the order they were written, and && stops at the first that fails.
    // AtEnd() confirms that no bytes are left over.
    EXPECT_TRUE(r.Bool(b) && r.Int32(i) && r.Int32Array(arr, 12) && r.AtEnd());
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(arr, (std::vector<int32_t>{1, 2, 3}));

    std::string good;
    {
        std::ifstream in(Folder() / "GameData.dat", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Flips a single bit and keeps the length, so each damaged copy differs from the good file in
    // one byte. The offsets 0, 4, 8 and 13 and the last byte hit the parts named in the cases.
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
        // The broken file has been moved away, so it reads as absent and the next round can write
        // the name anew.
        EXPECT_FALSE(SaveFile::Exists("/GameData.dat")) << c.what;
    }
    EXPECT_FALSE(SaveFile::Read("/GameData.dat", "TEST", 1));  // absent: no error
}

TEST_F(Storage, ReaderChecksCountsAgainstTheBytesLeftAndItsCap) {
    ByteWriter w;
    w.UInt32(1000000);  // claims a million ints, holds none
    std::vector<int32_t> v;
    ByteReader r(w.Bytes());
    // The cap of 2000000 would allow this count, so the refusal comes from the missing bytes: a
    // million ints need 4000000.
    EXPECT_FALSE(r.Int32Array(v, 2000000));
    ByteWriter w2;
    w2.Int32Array({1, 2, 3});
    ByteReader r2(w2.Bytes());
    // Here all three ints are present, and only the cap of 2 refuses them.
    EXPECT_FALSE(r2.Int32Array(v, 2));  // over the cap
    std::vector<uint8_t> notBool = {7};
    ByteReader r3(notBool);
    bool b;
    // A byte of 7 is refused and not taken as true.
    EXPECT_FALSE(r3.Bool(b));
}

TEST_F(Storage, SaveFileNamesMustStayInTheDataFolder) {
    ByteWriter w;
    // A leading slash alone is accepted, as in the round trip above. Climbing out of the folder or
    // naming a subfolder is not.
    EXPECT_FALSE(SaveFile::Write("/../escape.dat", "TEST", 1, w.Bytes()));
    EXPECT_FALSE(SaveFile::Write("sub/dir.dat", "TEST", 1, w.Bytes()));
    EXPECT_TRUE(DataFolder::Join("/GameDataOndrel.dat").size() > 0);
}

}  // namespace
}  // namespace enginetest
