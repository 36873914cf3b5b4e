// Settings: the framework game's typed view of the preference store. Nothing is cached:
// every read and write goes to the store at once. Properties are accessor pairs:
// `money()` reads, `money(v)` writes.
//
//   key                      read (absent)                    write
//   "money"                  600 is stored first, then read   as given
//   "bestScore"              0                                the larger of new and stored
//   "currentPrefab"          1                                as given
//   "currentPrefabName"      "Sphere"                         as given
//   "openedTexture_" + name  opened only when it holds 1      OpenTexture stores 1
//   "music"                  on when absent or 1              1 / 0, after (un)muting the music
//   "GameAudio" (the hub's)  sound on only when it reads 0    0 on / 1 off, after (un)muting sounds
//   "Language"               see language()                   stored, then every text relabelled
//   "isTutorial"             true when absent or 1            1 / 0
//   "vibration"              true only when present and 1     1 / 0
//   "isAds"                  absent: 1 is stored first        1 / 0
//
// It also owns the glyph remapping of GUI texts: a language's font draws its own letters
// in the slots of the base glyph order, so text in that language's letters is mapped to
// the base glyph of the same slot before it is drawn.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Ostrevane {

class Settings {
public:
    Settings() = default;  // holds nothing; built at every scene start

    enum class Scene { Menu = 0, Game = 1 };
    static inline Scene scene = Scene::Menu;
    static inline int level = 0;
    // "AaBb...Zz" then [ { \ | ] } ^ ~ _ # & < / >: 66 glyphs.
    static const std::string baseFontLetters;

    static int money();
    static void money(int v);
    static int bestScore();
    static void bestScore(int v);
    static int currentPrefab();
    static void currentPrefab(int v);
    static std::string currentPrefabName();
    static void currentPrefabName(const std::string& v);
    static bool music();
    static void music(bool on);
    static bool sounds();
    static void sounds(bool on);
    // The first read stores an initial language (the device's when the table knows it,
    // else "English" when known, else the table's first); the result is always "English".
    static std::string language();
    static void language(const std::string& v);
    static bool isTutorial();
    static void isTutorial(bool on);
    static bool vibration();
    static void vibration(bool on);
    static bool isAds();
    static void isAds(bool on);

    static bool IsOpenedTexture(const std::string& shapeName);
    static void OpenTexture(const std::string& shapeName);
    // (-90, 0, 0) for shape 4, (0, 0, 0) for every other number.
    static engine::Vec3 Rotation(int shapeNumber);
    static std::string GetText(const std::string& key);
    // Each character through GetRightChar with the language's font letters (customLanguage
    // when isCustomLanguage, else the current language).
    static std::string TranslateText(const std::string& text, bool isCustomLanguage, const std::string& customLanguage);
    // The base glyph in the slot where the font letters hold c; c itself when none does
    // (or the slot lies past the 66 base glyphs).
    static char32_t GetRightChar(char32_t c, const std::u32string& fontLetters);
    static bool AddSkillCount(const std::string& skill, int toAdd);
    static int GetSkillCount(const std::string& skill);
    static void SetRecordWords(int words);
    static void SetRecordPoints(int points);

    // The hub's "GameAudio" flag (0 on, 1 off) through the hub store.
    static int HubAudioFlag();
    static void HubAudioFlag(int state);
};

}  // namespace Ostrevane
