/*
 * Turns typed reads and writes into preference store calls, supplying defaults and keeping the
 * better of two records. Setters with an outside effect also drive it: the audio switches call the
 * AudioController and the language setter relabels the GUI. Some getters write as well, storing a
 * default the first time they find their key absent. The text helpers at the end pass strings
 * through the language tables and the glyph remapping.
 */
#include "framework/Settings.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Device.h"
#include "framework/AudioController.h"
#include "framework/GUIController.h"
#include "framework/LanguageController.h"
#include "framework/TranslationsController.h"
#include "framework/Utf8.h"
#include "hub/GameData.h"

namespace Ostrevane {

namespace Prefs = engine::Prefs;

// The position of a glyph is its slot number ('A' is 0, 'z' is 51, '[' is 52), so inserting or
// reordering characters shifts the mapping of every language font.
const std::string Settings::baseFontLetters = "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz[{\\|]}^~_#&</>";

namespace {
bool ReadBool(const char* key, bool absent) {
    if (!Prefs::HasKey(key)) return absent;
    // A stored value other than 1 reads as false; the absent default applies only when the key
    // does not exist.
    return Prefs::GetInt(key) == 1;
}
void WriteBool(const char* key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }
AudioController* Audio() { return AudioController::instance.Get(); }
}  // namespace

// Uses the hub's store object while one exists and otherwise the raw preference, where an absent
// key gives 0, meaning sound on.
int Settings::HubAudioFlag() {
    if (auto store = hub::Singleton<hub::GameData>::Instance()) return store->GetGameAudio();
    return Prefs::GetInt(hub::GameData::kGameAudio, 0);
}

void Settings::HubAudioFlag(int state) {
    if (auto store = hub::Singleton<hub::GameData>::Instance()) store->SetGameAudio(state);
    else Prefs::SetInt(hub::GameData::kGameAudio, state);
}

int Settings::money() {
    if (!Prefs::HasKey("money")) Prefs::SetInt("money", 600);
    return Prefs::GetInt("money");
}
void Settings::money(int v) { Prefs::SetInt("money", v); }

int Settings::bestScore() { return Prefs::GetInt("bestScore", 0); }
// A lower score cannot replace the record: with 120 stored, writing 90 stores 120 again.
void Settings::bestScore(int v) { Prefs::SetInt("bestScore", std::max(v, Prefs::GetInt("bestScore", 0))); }

int Settings::currentPrefab() { return Prefs::GetInt("currentPrefab", 1); }
void Settings::currentPrefab(int v) { Prefs::SetInt("currentPrefab", v); }

std::string Settings::currentPrefabName() { return Prefs::GetString("currentPrefabName", "Sphere"); }
void Settings::currentPrefabName(const std::string& v) { Prefs::SetString("currentPrefabName", v); }

bool Settings::music() { return !Prefs::HasKey("music") || Prefs::GetInt("music") == 1; }
void Settings::music(bool on) {
    // The AudioController may not exist yet; the preference is still written.
    if (auto* a = Audio()) on ? a->UnMuteMusic() : a->MuteMusic();
    WriteBool("music", on);
}

bool Settings::sounds() { return HubAudioFlag() == 0; }
void Settings::sounds(bool on) {
    if (auto* a = Audio()) on ? a->UnMuteSounds() : a->MuteSounds();
    HubAudioFlag(on ? 0 : 1);
}

std::string Settings::language() {
    if (!Prefs::HasKey("Language")) {
        const std::string device = engine::Platform::SystemLanguage();
        std::string initial = "English";
        if (LanguageController::IsKnownLanguage(device)) initial = device;
        else if (!LanguageController::IsKnownLanguage("English") && !LanguageController::languages.empty())
            initial = LanguageController::languages.front();
        Prefs::SetString("Language", initial);
    }
    return "English";
}
void Settings::language(const std::string& v) {
    // Stored before the relabelling, so code that reads the key during OnLanguageChange finds the
    // new value.
    Prefs::SetString("Language", v);
    GUIController::OnLanguageChange();
}

bool Settings::isTutorial() { return ReadBool("isTutorial", true); }
void Settings::isTutorial(bool on) { WriteBool("isTutorial", on); }
bool Settings::vibration() { return ReadBool("vibration", false); }
void Settings::vibration(bool on) { WriteBool("vibration", on); }
bool Settings::isAds() {
    if (!Prefs::HasKey("isAds")) Prefs::SetInt("isAds", 1);
    return Prefs::GetInt("isAds") == 1;
}
void Settings::isAds(bool on) { WriteBool("isAds", on); }

bool Settings::IsOpenedTexture(const std::string& shapeName) {
    const std::string key = "openedTexture_" + shapeName;
    return Prefs::HasKey(key) && Prefs::GetInt(key) == 1;
}
void Settings::OpenTexture(const std::string& shapeName) { Prefs::SetInt("openedTexture_" + shapeName, 1); }

engine::Vec3 Settings::Rotation(int shapeNumber) {
    return shapeNumber == 4 ? engine::Vec3(-90, 0, 0) : engine::Vec3(0, 0, 0);
}

std::string Settings::GetText(const std::string& key) { return TranslationsController::GetText(key, language()); }

char32_t Settings::GetRightChar(char32_t c, const std::u32string& fontLetters) {
    static const std::u32string base = framework::ToCodePoints(baseFontLetters);
    // The first matching slot wins if a font lists a letter twice. With font letters "ĄąBb", 'ą'
    // is found in slot 1 and becomes base[1], 'a'; characters the font does not list, such as a
    // space, pass through.
    for (size_t i = 0; i < fontLetters.size(); ++i)
        if (fontLetters[i] == c) return i < base.size() ? base[i] : c;
    return c;
}

std::string Settings::TranslateText(const std::string& text, bool isCustomLanguage, const std::string& customLanguage) {
    const std::string lang = isCustomLanguage ? customLanguage : language();
    const std::u32string font = LanguageController::LanguageFontLetters(lang);
    std::u32string out;
    // Works on code points, because one letter may take several UTF-8 bytes. Apply it once per
    // text: a second pass could remap base glyphs that the font also lists in other slots.
    for (char32_t c : framework::ToCodePoints(text)) out.push_back(GetRightChar(c, font));
    return framework::ToUtf8(out);
}

bool Settings::AddSkillCount(const std::string& skill, int toAdd) {
    const std::string key = skill + "Count";
    if (Prefs::HasKey(key)) {
        const int stored = Prefs::GetInt(key);
        // Widened to 64 bits so the sum cannot wrap before the test. With 3 stored, adding -4
        // gives -1: the call returns false and the count stays 3.
        if (int64_t(stored) + toAdd < 0) return false;
        Prefs::SetInt(key, stored + toAdd);
        return true;
    }
    if (toAdd < 0) return false;
    Prefs::SetInt(key, toAdd);
    return true;
}

int Settings::GetSkillCount(const std::string& skill) { return Prefs::GetInt(skill + "Count", 0); }

void Settings::SetRecordWords(int words) {
    const std::string key = std::to_string(level) + "_words";
    const int stored = Prefs::GetInt(key, 0);
    // Fewer words are the better record, and a stored 0 counts as no record yet. With 12 stored,
    // 15 keeps 12 and 9 replaces it. The key uses the current level, which must be set beforehand.
    Prefs::SetInt(key, Prefs::HasKey(key) && stored != 0 ? std::min(words, stored) : words);
}

void Settings::SetRecordPoints(int points) {
    const std::string key = std::to_string(level) + "_points";
    // More points are better; a first result is stored as given, even a negative one.
    Prefs::SetInt(key, Prefs::HasKey(key) ? std::max(points, Prefs::GetInt(key)) : points);
}

}  // namespace Ostrevane
