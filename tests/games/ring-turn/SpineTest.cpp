// The game manager, its save record, the title and mode screens and the sound switch.
#include "tests/games/ring-turn/RingTurnFixture.h"

#include <fstream>

#include "engine/ui/UiImage.h"
#include "hub/CommonData.h"

namespace ringturntest {
namespace {

// Drives the ring game's scenes from outside: each test prepares the save file or the preferences,
// loads a scene, clicks through its canvas, then checks the manager, the record on disk and the
// recorded sounds and events. The manager survives scene loads, so a test that needs the file read
// again must destroy it before loading the title. Values can therefore be checked in two places,
// in the live manager and in the record read back from disk. A table of damaged files runs through
// one parameterised test, with frames built by hand so that each breaks a chosen rule.
TEST_F(RingTurnTest, FirstLaunchWritesAFreshRecordThatTheNextLaunchReadsBack) {
    ASSERT_FALSE(SaveFile::Exists(GameDataTessmoor::kFileName));
    LoadScene("TitleTessmoor");
    auto first = ReadRecord();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, Record(false, true, 0, 0, 0));

    // The next launch: a new manager reads what the file holds and leaves it as it is.
    WriteRecord(Record(false, false, 12, 30, 7));
    // Taken after the test's own write, so a changed time later can only mean that the launch
    // rewrote the file.
    auto before = fs::last_write_time(SavePath());
    // Without this the surviving manager would keep its values in memory and the load would not
    // prove that the file was read.
    DestroyImmediate(Ref<Object>(&Gm()->object()));
    LoadScene("TitleTessmoor");
    EXPECT_EQ(Gm()->hiScoreSimple, 12);
    EXPECT_EQ(Gm()->hiScoreMedium, 30);
    EXPECT_EQ(Gm()->hiScoreHell, 7);
    EXPECT_FALSE(Gm()->isMusicOn);
    EXPECT_EQ(fs::last_write_time(SavePath()), before);

    // A record still marked as a first start is made afresh.
    WriteRecord(Record(true, false, 50, 50, 50));
    DestroyImmediate(Ref<Object>(&Gm()->object()));
    LoadScene("TitleTessmoor");
    // The first-start mark outweighs the stored values: 50 becomes 0 and music returns to on. The
    // file was readable, so no ".bad" copy is expected.
    EXPECT_EQ(Gm()->hiScoreSimple, 0);
    EXPECT_EQ(*ReadRecord(), Record(false, true, 0, 0, 0));
    EXPECT_FALSE(fs::exists(SavePath() + ".bad"));
}

// Files that do not hold exactly one record: each is kept as ".bad", the bests start at 0
// and a fresh record is written at once.
struct BrokenFile {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to, so the bytes are built
    // when the case runs and not during static initialisation.
    std::string (*bytes)();
};

// GoogleTest finds this by argument lookup and prints the case's name instead of a dump of the
// struct.
void PrintTo(const BrokenFile& f, std::ostream* os) { *os << f.name; }

// Builds a whole file: 4 bytes of magic, version, payload size, payload, checksum. Size and
// checksum are computed from the payload passed in, so a case with an altered payload still has a
// matching frame and fails for its own reason.
std::string Framed(const char* magic, uint32_t version, std::vector<uint8_t> payload) {
    ByteWriter head;
    head.UInt32(version);
    head.UInt32(uint32_t(payload.size()));
    ByteWriter crc;
    crc.UInt32(Crc32(payload.data(), payload.size()));
    std::string out(magic, 4);
    out.append(head.Bytes().begin(), head.Bytes().end());
    out.append(payload.begin(), payload.end());
    out.append(crc.Bytes().begin(), crc.Bytes().end());
    return out;
}
// The first-start flag is cleared because a set one would reset the bests anyway. The 99 makes a
// wrongly accepted file show up, since the test expects 0.
std::vector<uint8_t> GoodPayload() {
    GameDataTessmoor d;
    d.isGameStartedFirstTime = false;
    d.hiScoreSimple = 99;
    return d.Encode();
}

const BrokenFile kBroken[] = {
    {"Empty", [] { return std::string(); }},
    {"Text", [] { return std::string("hiScoreSimple=99\n"); }},
    {"AnotherGamesRecord", [] { return Framed("GDON", 1, GoodPayload()); }},
    {"NewerVersion", [] { return Framed("TSMR", 2, GoodPayload()); }},
    {"ShortPayload", [] {
         auto p = GoodPayload();
         p.pop_back();
         return Framed("TSMR", 1, p);
     }},
    {"LongPayload", [] {
         auto p = GoodPayload();
         p.push_back(0);
         return Framed("TSMR", 1, p);
     }},
    {"BoolOutOfRange", [] {
         auto p = GoodPayload();
         // Byte 1 holds a bool, so 2 is neither of its values. Framing happens afterwards, which
         // keeps the checksum right.
         p[1] = 2;
         return Framed("TSMR", 1, p);
     }},
    {"BadChecksum", [] {
         std::string s = Framed("TSMR", 1, GoodPayload());
         // The header takes 4 + 4 + 4 = 12 bytes, so this is payload byte 2. Flipping a bit after
         // framing leaves the stored checksum out of step with the payload.
         s[12 + 2] ^= 0x40;  // a byte of the first best
         return s;
     }},
};

class BrokenSaveFile : public RingTurnTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenSaveFile, IsKeptAsBadAndTheBestsStartAtZero) {
    WriteBytes(GetParam().bytes());
    LoadScene("TitleTessmoor");
    EXPECT_TRUE(fs::exists(SavePath() + ".bad"));
    EXPECT_EQ(Gm()->hiScoreSimple, 0);
    auto fresh = ReadRecord();
    // Stops the test here if no record could be read, before the next line dereferences it.
    ASSERT_TRUE(fresh) << "a fresh record is written at once";
    EXPECT_EQ(*fresh, Record(false, true, 0, 0, 0));
    EXPECT_TRUE(Logged("cannot be read"));
}

// The case name becomes the test's suffix, so names must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSaveFile, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RingTurnTest, AFailedSaveKeepsTheFileAndWritesTheValuesAtTheNextSave) {
    WriteRecord(Record(false, true, 40, 0, 0));
    LoadScene("TitleTessmoor");
    // The data folder is a file for a moment: the write fails before the file is touched.
    const std::string folder = DataFolder::Get(), blocked = DataFolder::Join("blocked");
    // The temporary stream closes at the end of this statement, so the plain file exists before
    // the data folder is pointed at it.
    std::ofstream(blocked) << "not a folder";
    DataFolder::Set(blocked);
    Gm()->hiScoreSimple = 55;
    EXPECT_FALSE(Gm()->Save());
    DataFolder::Set(folder);
    EXPECT_EQ(ReadRecord()->hiScoreSimple, 40) << "the old record is intact";
    EXPECT_EQ(Gm()->hiScoreSimple, 55);
    EXPECT_TRUE(Logged("could not be written"));
    // Nothing is assigned between the two saves, so the 55 reaching the file shows that the failed
    // one did not drop the value.
    EXPECT_TRUE(Gm()->Save());
    EXPECT_EQ(ReadRecord()->hiScoreSimple, 55);
}

TEST_F(RingTurnTest, TheManagerOutlivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    LoadScene("TitleTessmoor");
    Ref<GameManager> gm = Gm();
    ASSERT_TRUE(gm);
    // Set in memory only, without a save, so finding 21 at the end shows that the same object
    // lived on.
    gm->hiScoreMedium = 21;
    Click("Canvas/Play");
    Frames(1);
    ASSERT_EQ(Scenes::ActiveName(), "ModeTessmoor");
    Click("Canvas/Modes/Medium");
    Frames(1);
    ASSERT_EQ(Scenes::ActiveName(), "PlayTessmoor");
    EXPECT_EQ(gm->ringType, "threeRings");
    // To the hub and back to the title: the same manager, its mode and its bests.
    SwitchTo("MainMenu");
    SwitchTo("TitleTessmoor");
    EXPECT_EQ(Gm().Get(), gm.Get());
    EXPECT_EQ(gm->ringType, "threeRings");
    EXPECT_EQ(gm->hiScoreMedium, 21);
    EXPECT_EQ(FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RingTurnTest, TheSoundButtonSwitchesTheFlagTheListenerTheSpriteAndTheRecordTogether) {
    LoadScene("TitleTessmoor");
    auto menu = FindObjectOfType<MainMenuManager>();
    auto image = menu->musicBtn->object().GetComponent<UiImage>();
    EXPECT_EQ(image->sprite, menu->musicBtnSprite[1]);
    EXPECT_EQ(AudioListenerSettings::Volume(), 1.0f);

    Click("Canvas/Sound");
    // The shared flag is inverted: 1 means sound off, 0 means on. The record's flag runs the other
    // way, and sprite 0 is the off picture.
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(AudioListenerSettings::Volume(), 0.0f);
    EXPECT_EQ(image->sprite, menu->musicBtnSprite[0]);
    EXPECT_FALSE(ReadRecord()->isMusicOn);
    EXPECT_EQ(Sounds("Click"), 1) << "the press that turns sound off still clicks";

    Click("Canvas/Sound");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(AudioListenerSettings::Volume(), 1.0f);
    EXPECT_EQ(image->sprite, menu->musicBtnSprite[1]);
    EXPECT_TRUE(ReadRecord()->isMusicOn);
    EXPECT_EQ(Sounds("Click"), 1) << "turning sound on is silent";
}

TEST_F(RingTurnTest, EveryScreenSetsTheListenerFromTheHubsSoundFlag) {
    // Must be set before the load, since the screen takes its state from the flag as it starts.
    Prefs::SetInt("GameAudio", 1);
    LoadScene("TitleTessmoor");
    auto menu = FindObjectOfType<MainMenuManager>();
    EXPECT_EQ(menu->SoundSet, 1);
    EXPECT_EQ(menu->musicBtn->object().GetComponent<UiImage>()->sprite, menu->musicBtnSprite[0]);
    EXPECT_EQ(AudioListenerSettings::Volume(), 0.0f);
    Click("Canvas/Info");
    EXPECT_EQ(Sounds("Click"), 0) << "no click while sound is off";

    for (const char* scene : {"ModeTessmoor", "PlayTessmoor"}) {
        // Turned up by hand before each switch, so the 0 must come from the new screen and not be
        // left over from the last.
        AudioListenerSettings::SetVolume(1);
        SwitchTo(scene);
        EXPECT_EQ(AudioListenerSettings::Volume(), 0.0f) << scene;
    }
    Prefs::SetInt("GameAudio", 0);
    SwitchTo("ModeTessmoor");
    EXPECT_EQ(AudioListenerSettings::Volume(), 1.0f);
}

TEST_F(RingTurnTest, TheTitlesButtons) {
    LoadScene("TitleTessmoor");
    EXPECT_FALSE(Active("Canvas/InfoPanel"));
    Click("Canvas/Info");
    EXPECT_TRUE(Active("Canvas/InfoPanel"));
    Click("Canvas/InfoPanel/Card/Close");
    EXPECT_FALSE(Active("Canvas/InfoPanel"));

    ClearRecordedEvents();
    Click("Canvas/MoreGames");
    Click("Canvas/Rate");
    Click("Canvas/Leaderboard");
    std::vector<std::string> urls;
    for (const auto& e : RecordedEvents())
        if (e.value("kind", std::string()) == "url") urls.push_back(e.value("url", std::string()));
    // Three presses give three clicks but two addresses: the leaderboard button opens none.
    EXPECT_EQ(urls, (std::vector<std::string>{hub::CommonData::MoregameUrl, hub::CommonData::RateUrl}));
    EXPECT_EQ(Sounds("Click"), 3);

    // The decorative rings turn in opposite directions.
    auto menu = FindObjectOfType<MainMenuManager>();
    float a0 = menu->rings[0]->transform().EulerAngles().z, b0 = menu->rings[1]->transform().EulerAngles().z;
    Seconds(0.5);
    // Angles wrap at 360, so the plain difference can mislead: from 350 to 10 it is -340, which
    // the remainder turns into 20. This holds while a ring turns less than 180 degrees in the half
    // second.
    float da = std::remainder(menu->rings[0]->transform().EulerAngles().z - a0, 360.0f);
    float db = std::remainder(menu->rings[1]->transform().EulerAngles().z - b0, 360.0f);
    EXPECT_GT(da, 0);
    EXPECT_NEAR(da, -db, 1e-3);

    Click("Canvas/Exit");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(RingTurnTest, TheModeButtonsChooseTheModeAndBackReturnsToTheTitle) {
    struct Case {
        const char* button;
        const char* ringType;
        NumberOfColors colours;
    };
    for (Case c : {Case{"Simple", "twoRings", NumberOfColors::two}, Case{"Medium", "threeRings", NumberOfColors::three},
                   Case{"NightMare", "fourRings", NumberOfColors::four}}) {
        // Each case starts again from the mode screen. The manager still holds the previous case's
        // mode, so each button has to replace it.
        LoadScene("ModeTessmoor");
        Click(std::string("Canvas/Modes/") + c.button);
        Frames(1);
        ASSERT_EQ(Scenes::ActiveName(), "PlayTessmoor") << c.button;
        EXPECT_EQ(Gm()->ringType, c.ringType);
        // Both rings must exist before their colour counts are read through the references below.
        ASSERT_TRUE(Ring(WhichRing::left) && Ring(WhichRing::right));
        EXPECT_EQ(Ring(WhichRing::left)->numOfColors, c.colours);
        EXPECT_EQ(Ring(WhichRing::right)->numOfColors, c.colours);
    }
    LoadScene("ModeTessmoor");
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "TitleTessmoor");
}

}  // namespace
}  // namespace ringturntest
