// The game manager and its save record: first start, reading back, files that cannot
// be read, arrays fitted to their lengths, reset and failed writes.
#include <fstream>

#include "engine/prefs/SaveFile.h"
#include "tests/games/piece-removal/PieceRemovalFixture.h"

namespace pieceremovaltest {
namespace {

using Kestrune::GameDataOndrel;
using Kestrune::GameManager;

// Checks how the game manager moves progress between its working copy and the record on disk. Each
// test first arranges the file or the preferences, then lets a manager come to life, either alone
// through NewManager or with a loaded scene, and compares its fields with what is expected.
// ReadFile looks at the disk without going through a manager, so a value changed in memory but not
// stored shows up as a difference. The order matters: the record is read when the manager is
// created, so anything it should find must be written before that.
class SaveRecord : public PieceRemovalTest {
protected:
    // A manager made the way a scene makes one: created, it reads (or writes) the record.
    Ref<GameManager> NewManager() {
        Ref<Object> o = Object::Create("GameManager");
        return o->AddComponent<GameManager>();
    }
    // Empty both when SaveFile rejects the file and when it is absent. Tests assert on the result
    // once before they dereference it where absence is possible.
    static std::optional<GameDataOndrel> ReadFile() {
        auto payload = SaveFile::Read(GameDataOndrel::kFileName, GameDataOndrel::kMagic, GameDataOndrel::kVersion);
        if (!payload) return std::nullopt;
        return GameDataOndrel::Decode(*payload);
    }
    static void WriteRecord(const GameDataOndrel& d) {
        // A fatal assertion inside a helper leaves only the helper, not the calling test, and it
        // compiles only because the helper returns void.
        ASSERT_TRUE(SaveFile::Write(GameDataOndrel::kFileName, GameDataOndrel::kMagic, GameDataOndrel::kVersion,
                                    d.Encode()));
    }
    // Bypasses SaveFile::Write, so the bytes land without the type tag and version that it is
    // given. Truncation makes an empty vector produce a file of zero length.
    static void WriteRaw(const std::vector<uint8_t>& bytes) {
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The music switch is left out on purpose: it follows the GameAudio preference on first start,
    // so each test checks it for its own setting.
    static void ExpectDefaults(const GameManager& gm) {
        EXPECT_EQ(gm.points, 10);
        EXPECT_EQ(gm.bestScore, 0);
        EXPECT_EQ(gm.lastScore, 0);
        EXPECT_EQ(gm.selectedSkin, 0);
        std::vector<bool> skins(12, false);
        skins[0] = true;
        EXPECT_EQ(gm.skinUnlocked, skins);
        EXPECT_EQ(gm.achievements, std::vector<bool>(5, false));
        EXPECT_EQ(gm.levels, (std::vector<bool>{true, false, false, false, false}));
        EXPECT_EQ(gm.starAchieved, std::vector<int>(5, 0));
        EXPECT_FALSE(gm.fbBtnClicked);
        EXPECT_FALSE(gm.twitterBtnClicked);
        EXPECT_TRUE(gm.canShowAds);
        // True marks a record that was never initialised, so a manager that has finished starting
        // must hold false here.
        EXPECT_FALSE(gm.isGameStartedFirstTime);
    }
};

TEST_F(SaveRecord, FirstStartWritesTheDefaultRecordAndTheMenuShowsIt) {
    StartScene("MenuOndrel");
    auto gm = Manager();
    ASSERT_TRUE(gm);
    ExpectDefaults(*gm);
    EXPECT_TRUE(gm->isMusicOn);
    EXPECT_TRUE(Logged("no saved progress"));
    // No test code has called Save, so a readable file proves that starting the manager wrote it.
    auto file = ReadFile();
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->isGameStartedFirstTime);
    EXPECT_EQ(file->points, 10);
    EXPECT_TRUE(file->isMusicOn);
    EXPECT_EQ(TextOf("Canvas/Top/Points/Value"), "10");
    EXPECT_EQ(TextOf("Canvas/Scores/BestCard/Value"), "0");
    EXPECT_EQ(TextOf("Canvas/Scores/LastCard/Value"), "0");
}

TEST_F(SaveRecord, FirstStartWithTheHubSoundOffStoresTheSwitchOff) {
    // For this preference 1 means sound off and 0 means sound on. It has to be set before the
    // manager is created, which is when the switch is derived from it.
    Prefs::SetInt("GameAudio", 1);
    auto gm = NewManager();
    EXPECT_FALSE(gm->isMusicOn);
    ASSERT_TRUE(ReadFile());
    EXPECT_FALSE(ReadFile()->isMusicOn);
}

TEST_F(SaveRecord, ProgressSurvivesASceneLoad) {
    StartScene("MenuOndrel");
    auto gm = Manager();
    gm->points = 37;
    gm->bestScore = 120;
    gm->lastScore = 35;
    gm->skinUnlocked[4] = true;
    gm->selectedSkin = 4;
    gm->levels[1] = true;
    gm->starAchieved[0] = 2;
    gm->achievements[1] = true;
    // The next scene builds its own manager, which can learn these values only from the file.
    // Without this save it would come up with the earlier record.
    ASSERT_TRUE(gm->Save());
    SwitchTo("LevelsOndrel");
    auto next = Manager();
    ASSERT_TRUE(next);
    EXPECT_NE(next.Get(), gm.Get());
    EXPECT_FALSE(gm) << "the old manager went with its scene";
    EXPECT_EQ(next->points, 37);
    EXPECT_EQ(next->bestScore, 120);
    EXPECT_EQ(next->lastScore, 35);
    EXPECT_TRUE(next->SkinOwned(4));
    EXPECT_EQ(next->selectedSkin, 4);
    EXPECT_EQ(next->levels, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(next->starAchieved[0], 2);
    EXPECT_TRUE(next->achievements[1]);
    // Levels 0 and 1 are open out of five, hence 2/5.
    EXPECT_EQ(TextOf("Canvas/Solved/Value"), "2/5");
}

TEST_F(SaveRecord, AFileThatCannotBeReadIsKeptAsideAndReplacedByDefaults) {
    // The 500 points, the owned skins and the three-star levels all differ from the defaults, so a
    // damaged variant accepted by mistake would fail ExpectDefaults.
    GameDataOndrel good;
    good.isGameStartedFirstTime = false;
    good.points = 500;
    good.skinUnlocked.assign(12, true);
    good.achievements.assign(5, false);
    good.levels.assign(5, true);
    good.starAchieved.assign(5, 3);
    auto payload = good.Encode();
    auto withTrailing = payload;
    withTrailing.push_back(0);
    // One byte too many and three too few: decoding has to use up the payload exactly, neither
    // ignoring a rest nor reading past the end.
    auto truncated = std::vector<uint8_t>(payload.begin(), payload.end() - 3);
    // A skin count far beyond its bound, in an otherwise valid record.
    auto hugeCount = payload;
    // The index follows the layout that Encode produces. If a field in front of the skin count
    // changes size, this offset has to move with it, or the case would damage some other field.
    hugeCount[5 + 8] = 0xff;
    hugeCount[5 + 8 + 1] = 0xff;
    struct Case {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"another record type",
         [] { SaveFile::Write(GameDataOndrel::kFileName, "TSMR", 1, {1, 2, 3, 4}); }},
        {"random bytes", [] { WriteRaw({'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}); }},
        {"empty", [] { WriteRaw({}); }},
        {"trailing bytes",
         [&] { SaveFile::Write(GameDataOndrel::kFileName, GameDataOndrel::kMagic, 1, withTrailing); }},
        {"truncated payload",
         [&] { SaveFile::Write(GameDataOndrel::kFileName, GameDataOndrel::kMagic, 1, truncated); }},
        {"count beyond its bound",
         [&] { SaveFile::Write(GameDataOndrel::kFileName, GameDataOndrel::kMagic, 1, hugeCount); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The set-aside copy and the captured log are cleared for every case, otherwise the
        // leftovers of the previous one would satisfy the checks below.
        fs::remove(SavePath() + ".bad");
        Log::ClearCaptured();
        c.write();
        auto gm = NewManager();
        ExpectDefaults(*gm);
        EXPECT_TRUE(Logged("cannot be read"));
        EXPECT_TRUE(fs::exists(SavePath() + ".bad"));
        auto file = ReadFile();
        ASSERT_TRUE(file);
        EXPECT_EQ(file->points, 10);
        // The whole object goes, not just the component, and a frame passes before the next case
        // creates its own manager.
        Destroy(Ref<Object>(&gm->object()));
        Frames(1);
    }
}

TEST_F(SaveRecord, ARecordMarkedAsNeverInitialisedIsReplaced) {
    GameDataOndrel d;
    // The file itself decodes well, so the flag is what makes the manager drop the 999 points and
    // store defaults instead.
    d.isGameStartedFirstTime = true;
    d.points = 999;
    WriteRecord(d);
    auto gm = NewManager();
    ExpectDefaults(*gm);
    EXPECT_FALSE(ReadFile()->isGameStartedFirstTime);
}

TEST_F(SaveRecord, ArraysAreFittedToTheirLengthsAndIndicesClamped) {
    GameDataOndrel d;
    d.isGameStartedFirstTime = false;
    d.points = 42;
    // Three skins are padded with false to twelve, while seven achievements are cut to five, which
    // drops the two true entries at the end.
    d.skinUnlocked = {true, true, false};
    d.achievements = {true, false, false, false, false, true, true};
    // The highest skin index is 11, so 40 becomes 11. Star counts are held to 0 through 3: 7
    // becomes 3, -2 becomes 0, and the three entries past the fifth are dropped.
    d.selectedSkin = 40;
    d.levels = {true, true};
    d.starAchieved = {7, -2, 1, 0, 0, 3, 3, 3};
    WriteRecord(d);
    auto gm = NewManager();
    EXPECT_EQ(gm->points, 42);
    std::vector<bool> skins(12, false);
    skins[0] = skins[1] = true;
    EXPECT_EQ(gm->skinUnlocked, skins);
    EXPECT_EQ(gm->achievements, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(gm->selectedSkin, 11);
    EXPECT_EQ(gm->levels, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(gm->starAchieved, (std::vector<int>{3, 0, 1, 0, 0}));
    // Out-of-range reads stay safe.
    EXPECT_EQ(gm->StarsOf(9), 0);
    EXPECT_FALSE(gm->LevelUnlocked(-1));
}

TEST_F(SaveRecord, ResetRestoresTheDefaultsButKeepsTheSelectedSkin) {
    // Makes the manager start with music off, so the true expected after the reset comes from the
    // reset and is not left over from the start.
    Prefs::SetInt("GameAudio", 1);
    auto gm = NewManager();
    gm->skinUnlocked[4] = true;
    gm->selectedSkin = 4;
    gm->points = 99;
    gm->starAchieved[2] = 3;
    gm->Save();
    gm->ResetGameManager();
    EXPECT_EQ(gm->points, 10);
    EXPECT_EQ(gm->starAchieved, std::vector<int>(5, 0));
    EXPECT_FALSE(gm->SkinOwned(4));
    // The selection stays at 4 although skin 4 is no longer owned, so code that reads selectedSkin
    // cannot take ownership for granted after a reset.
    EXPECT_EQ(gm->selectedSkin, 4);
    EXPECT_TRUE(gm->isMusicOn);
    EXPECT_TRUE(Logged("GameManager Reset"));
    // The reset stores the record itself; no Save follows it here.
    EXPECT_EQ(ReadFile()->selectedSkin, 4);
    EXPECT_EQ(ReadFile()->points, 10);
}

TEST_F(SaveRecord, AFailedWriteKeepsTheWorkingCopyForTheNextSave) {
    auto gm = NewManager();
    // The file written at creation has to go first, because a directory cannot be made where a
    // file already exists.
    fs::remove(SavePath());
    fs::create_directories(SavePath());  // the file cannot be replaced while this is there
    gm->points = 77;
    EXPECT_FALSE(gm->Save());
    EXPECT_EQ(gm->points, 77);
    EXPECT_TRUE(Logged("could not be written"));
    fs::remove_all(SavePath());
    // Nothing is set again before this second attempt: the 77 points come from the working copy
    // that the failed save left alone.
    EXPECT_TRUE(gm->Save());
    ASSERT_TRUE(ReadFile());
    EXPECT_EQ(ReadFile()->points, 77);
}

TEST_F(SaveRecord, TheManagerOfAnUnloadedSceneReadsAsAbsent) {
    StartScene("LevelsOndrel");
    auto first = Manager();
    ASSERT_TRUE(first);
    SwitchTo("MenuOndrel");
    // The reference turns false by itself once its manager is destroyed with the scene. Code that
    // outlives a scene has to test it or ask Manager() again.
    EXPECT_FALSE(first);
    ASSERT_TRUE(Manager());
    EXPECT_EQ(Manager()->sceneName, "MenuOndrel");
}

}  // namespace
}  // namespace pieceremovaltest
