// The language and translation tables, and the settings store of the framework game.
#include <fstream>
#include <sstream>

#include "engine/services/Device.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

using Tables = FrameworkTest;

// Reads in binary, so line ends and UTF-8 bytes reach the parsers unchanged. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(Tables, LanguagesAreRecordsOfFiveLines) {
    // The lines of a record are the names, the letters, the chances, the game letters and the font
    // letters; the first word of the first line is the name used for lookups.
    LanguageController::Parse(
        "English English\na b cd\n5 -2  +7 \nA  BC\nxyz\n"
        "French Fran\u00e7ais\n\u00e9 a\n1 2\nE\nAbc\n"
        "Dutch\nd\n1\nD");  // 14 lines: the last four are ignored
    ASSERT_EQ(LanguageController::languages, (std::vector<std::string>{"English", "French"}));
    // Each piece between spaces gives one letter, its first character, so "cd" counts as c.
    EXPECT_EQ(LanguageController::LanguageLetters("English"), U"abc");
    // The line is split at every single space, so the double space and the one at the end leave
    // empty pieces, which read as 0. The game letters below keep their empty piece too.
    EXPECT_EQ(LanguageController::LanguageLetterChances("English"), (std::vector<int>{5, -2, 0, 7, 0}));
    EXPECT_EQ(LanguageController::LanguageGameLetters("English"), (std::vector<std::string>{"A", "", "BC"}));
    EXPECT_EQ(LanguageController::LanguageFontLetters("English"), U"xyz");
    EXPECT_EQ(LanguageController::LanguageLetters("French"), U"\u00e9a");
    EXPECT_FALSE(LanguageController::IsKnownLanguage("Dutch"));
}

TEST_F(Tables, TheValidatorFindsATableCutShort) {
    for (const char* name : {"Languages", "Translations"}) {
        std::string text = ReadFile(std::string(TEST_DATA_DIR) + "/../../data/resources/framework/" + name + ".txt");
        ASSERT_FALSE(text.empty()) << name;
        auto check = std::string(name) == "Languages" ? LanguageController::CheckTable : TranslationsController::CheckTable;
        // An empty result means the table is accepted; otherwise the string says what is wrong.
        EXPECT_EQ(check(text), "") << name;
        // Cut anywhere but at the end of a whole record, the table is refused.
        for (size_t cut : {text.size() - 1, text.size() - 5, text.size() / 2, size_t(7)})
            EXPECT_NE(check(text.substr(0, cut)), "") << name << " cut at " << cut;
    }
    // The record has its five lines, but the byte FF cannot occur in UTF-8, so the table is
    // refused.
    EXPECT_NE(LanguageController::CheckTable("English English\n\xff\n1\nA\nA\n"), "");
}

TEST_F(Tables, NeighbourLanguagesWrapAround) {
    LanguageController::Parse("English\n\n\n\n\nFrench\n\n\n\n\nGerman\n\n\n\n\n");
    EXPECT_EQ(LanguageController::NextLanguage("German"), "English");
    EXPECT_EQ(LanguageController::PreviousLanguage("English"), "German");
    // An unknown name acts like index -1 in the list of three: the next is index 0, English, and
    // the previous is -2, which wraps to 1, French.
    EXPECT_EQ(LanguageController::NextLanguage("Dutch"), "English");
    EXPECT_EQ(LanguageController::PreviousLanguage("Dutch"), "French");
    LanguageController::Parse("");
    // With no languages there is nothing to wrap around to, and both directions give an empty
    // string.
    EXPECT_EQ(LanguageController::NextLanguage("English"), "");
    EXPECT_EQ(LanguageController::PreviousLanguage("English"), "");
}

TEST_F(Tables, AnUnknownLanguageRemapsNothingAndWarnsOnce) {
    // A table written with CR LF: its first name is "English\r", so "English" is unknown.
    LanguageController::Parse("English\r\na\r\n1\r\nA\r\nxyz\r\n");
    EXPECT_FALSE(LanguageController::IsKnownLanguage("English"));
    // An unknown language has no font letters to look characters up in, so the text comes back as
    // it went in.
    EXPECT_EQ(Settings::TranslateText("xyz", true, "English"), "xyz");
    EXPECT_EQ(Settings::TranslateText("abc", false, ""), "abc");
    EXPECT_EQ(LogCount("Unknown language \"English\"", LogLevel::Warning), 1);
}

TEST_F(Tables, WithoutTheAssetTheFrameworkSpeaksEnglish) {
    // A folder without the tables; SetUp sets the data directory again for the next test.
    Assets::SetDataDir(std::string(TEST_DATA_DIR) + "/nothing-here");
    // The constructor fills the static tables, so a temporary that is dropped at once is enough to
    // load them.
    LanguageController{};
    EXPECT_EQ(LanguageController::languages, (std::vector<std::string>{"English"}));
    EXPECT_EQ(Settings::TranslateText("Hello [x]", true, "English"), "Hello [x]");
    TranslationsController{};
    EXPECT_EQ(TranslationsController::GetText("Hello", "English"), "null");
    EXPECT_TRUE(Logged("No translations"));
}

TEST_F(Tables, TranslationsAreAGridByKeyAndLanguage) {
    // U+263A parts the cells and U+263B the rows. The first row lists the languages, and every
    // other row is a key followed by one cell per language. The "hi" row has a cell too many,
    // which is ignored; the "short" row has one too few and is left out entirely, even for
    // English.
    TranslationsController::Parse(
        "English\u263AFrench\u263Bhi\u263AHello\u263ABonjour\u263Aignored\u263Bshort\u263AOnly"
        "\u263B\nnull\u263A?\u263A?!");
    EXPECT_EQ(TranslationsController::GetText("hi", "English"), "Hello");
    EXPECT_EQ(TranslationsController::GetText("hi", "French"), "Bonjour");
    EXPECT_FALSE(TranslationsController::textTranslations.count("short_English"));
    // A line break after a row separator belongs to the next key.
    EXPECT_EQ(TranslationsController::textTranslations.count("\nnull_English"), 1u);
    // The fallback row is stored here under "\nnull", so looking for "null" fails as well. That
    // gives the plain word "null" and both log lines.
    EXPECT_EQ(TranslationsController::GetText("missing", "English"), "null");
    EXPECT_TRUE(Logged("Haven't translated: missing"));
    EXPECT_TRUE(Logged("No null translations"));

    // Now the row's key is exactly "null", so its cell stands in for a missing key.
    TranslationsController::Parse("English\u263Bnull\u263A(untranslated)\u263Bhi\u263AHello");
    EXPECT_EQ(TranslationsController::GetText("bye", "English"), "(untranslated)");
}

TEST_F(Tables, TheShippedTablesHoldEnglishAndEveryTextOfTheGame) {
    const std::string dir = std::string(TEST_DATA_DIR) + "/../../data/resources/framework/";
    LanguageController::Parse(ReadFile(dir + "Languages.txt"));
    ASSERT_TRUE(LanguageController::IsKnownLanguage("English"));
    EXPECT_EQ(LanguageController::languages.front(), "English");
    const std::u32string font = LanguageController::LanguageFontLetters("English");
    // As many as Settings::baseFontLetters holds. Each letter mapping to itself shows that the
    // English row lists the glyphs in the same order as the base set, as the mapping goes by
    // position.
    EXPECT_EQ(font.size(), 66u);
    for (char32_t c : font) EXPECT_EQ(Settings::GetRightChar(c, font), c);  // English draws as written
    // Every letter needs its own chance, so the two lists must be equally long in each language.
    for (const auto& lang : LanguageController::languages)
        EXPECT_EQ(LanguageController::LanguageLetters(lang).size(), LanguageController::LanguageLetterChances(lang).size())
            << lang;

    TranslationsController::Parse(ReadFile(dir + "Translations.txt"));
    // Entries are stored as key, underscore and language. "null" is among the keys because lookups
    // fall back to it.
    for (const char* key : {"TAP TO RESTART", "New record", "Best", "Sphere", "Cube", "Capsule", "Tetraeder", "null"})
        for (const auto& lang : LanguageController::languages)
            EXPECT_TRUE(TranslationsController::textTranslations.count(std::string(key) + "_" + lang))
                << key << " in " << lang;
    EXPECT_EQ(TranslationsController::GetText("TAP TO RESTART", "English"), "TAP TO RESTART");
}

// ---------------------------------------------------------------- settings

TEST_F(Tables, SettingsDefaultsAndWriteRules) {
    Load("FrameworkTest");
    // Cleared after the load, so that nothing stored while the scene started can hide a default.
    Prefs::DeleteAll();
    EXPECT_EQ(Settings::money(), 600);
    // Reading the money also stored the default: the -1 would show if the key were still absent.
    EXPECT_EQ(Prefs::GetInt("money", -1), 600);
    Settings::bestScore(50);
    EXPECT_EQ(Prefs::GetInt("bestScore"), 50);
    Prefs::SetInt("bestScore", 80);
    // The best score is only ever raised, so 50 does not replace the stored 80.
    Settings::bestScore(50);
    EXPECT_EQ(Settings::bestScore(), 80);
    EXPECT_EQ(Settings::currentPrefab(), 1);
    EXPECT_EQ(Settings::currentPrefabName(), "Sphere");
    EXPECT_TRUE(Settings::music());
    // 2 reads as off, so the flag is not a plain test for nonzero.
    Prefs::SetInt("music", 2);
    EXPECT_FALSE(Settings::music());
    // This flag is the other way round from "music": 1 means silent and 0 means sound.
    Prefs::SetInt("GameAudio", 1);
    EXPECT_FALSE(Settings::sounds());
    Settings::sounds(true);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_TRUE(Settings::isTutorial());
    EXPECT_FALSE(Settings::vibration());
    // Checked before the first read, because reading isAds stores its default of 1.
    EXPECT_FALSE(Prefs::HasKey("isAds"));
    EXPECT_TRUE(Settings::isAds());
    EXPECT_EQ(Prefs::GetInt("isAds"), 1);
    EXPECT_FALSE(Settings::IsOpenedTexture("Cube"));
    Settings::OpenTexture("Cube");
    EXPECT_TRUE(Settings::IsOpenedTexture("Cube"));
    EXPECT_EQ(Prefs::GetInt("openedTexture_Cube"), 1);
    EXPECT_EQ(Settings::Rotation(4), Vec3(-90, 0, 0));
    EXPECT_EQ(Settings::Rotation(1), Vec3(0, 0, 0));
}

TEST_F(Tables, TheFirstLanguageReadStoresTheDeviceLanguageAndEnglishIsUsed) {
    Load("FrameworkTest");
    Prefs::DeleteAll();
    Platform::SetLanguageOverride("French");
    EXPECT_EQ(Settings::language(), "English");
    EXPECT_EQ(Prefs::GetString("Language"), "French");
    // The device language is asked for only while no language is stored, so the key must go before
    // the second case.
    Prefs::DeleteKey("Language");
    // A language missing from the table is not stored; English takes its place.
    Platform::SetLanguageOverride("Klingon");
    Settings::language();
    EXPECT_EQ(Prefs::GetString("Language"), "English");
    Platform::SetLanguageOverride("");
    Settings::language("German");  // stored; texts relabel, still in English
    EXPECT_EQ(Prefs::GetString("Language"), "German");
    EXPECT_EQ(Settings::language(), "English");
}

TEST_F(Tables, GlyphRemappingUsesTheSlotsOfTheBaseGlyphs) {
    EXPECT_EQ(Settings::baseFontLetters.size(), 66u);
    // A character's index in the language's font letters picks the base glyph at the same index: x
    // at 0 gives A and z at 2 gives B. A character not in the list, such as q, stays.
    EXPECT_EQ(Settings::GetRightChar(U'x', U"xyz"), U'A');
    EXPECT_EQ(Settings::GetRightChar(U'z', U"xyz"), U'B');
    EXPECT_EQ(Settings::GetRightChar(U'q', U"xyz"), U'q');
    std::u32string longer(70, U'-');
    longer[68] = U'*';
    EXPECT_EQ(Settings::GetRightChar(U'*', longer), U'*');  // past the 66 base glyphs: unchanged
    LanguageController::Parse("Robot\n\n\n\n\u0436xz\n");
    EXPECT_EQ(Settings::TranslateText("x\u0436!", true, "Robot"), "aA!");
}

TEST_F(Tables, CountersAndRecords) {
    Load("FrameworkTest");
    Prefs::DeleteAll();
    // A change that would take the count below zero is refused whole: 0 - 1 does not even create
    // the key, and 3 - 4 further down leaves 3.
    EXPECT_FALSE(Settings::AddSkillCount("jump", -1));
    EXPECT_FALSE(Prefs::HasKey("jumpCount"));
    EXPECT_TRUE(Settings::AddSkillCount("jump", 3));
    EXPECT_EQ(Settings::GetSkillCount("jump"), 3);
    EXPECT_FALSE(Settings::AddSkillCount("jump", -4));
    EXPECT_EQ(Settings::GetSkillCount("jump"), 3);
    Settings::level = 0;
    Prefs::SetInt("0_words", 5);
    // 7 does not replace a stored 5, but it does replace 0, which counts as no record yet.
    Settings::SetRecordWords(7);
    EXPECT_EQ(Prefs::GetInt("0_words"), 5);
    Prefs::SetInt("0_words", 0);
    Settings::SetRecordWords(7);
    EXPECT_EQ(Prefs::GetInt("0_words"), 7);
    // Record keys begin with the current level, so it must be set before the record calls. Points
    // keep the higher value: 4 after 10 changes nothing.
    Settings::level = 3;
    Settings::SetRecordPoints(10);
    Settings::SetRecordPoints(4);
    EXPECT_EQ(Prefs::GetInt("3_points"), 10);
}

}  // namespace
}  // namespace frameworktest
