/*
 * Loads a table of languages once per run into five parallel vectors and answers lookups by name
 * from them. Index i describes the same language in each vector, so Parse appends to all five
 * together and Clear empties all five together. A lookup finds the index by linear search and
 * passes it through Known, which turns a miss into a single warning and an empty result. The table
 * is split as code points rather than bytes, so a letter outside ASCII stays in one piece.
 */
#include "framework/LanguageController.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "framework/ResourcesController.h"
#include "framework/Settings.h"
#include "framework/Utf8.h"

namespace Ostrevane {

using namespace engine;
using framework::ToCodePoints;
using framework::ToUtf8;

namespace {
// The loop runs one step past the last character so that the final piece is pushed too. N
// separators give N + 1 pieces, empty ones included: "a", two spaces, "b" gives "a", "", "b", and
// an empty string gives one empty piece.
std::vector<std::u32string> Split(const std::u32string& s, char32_t sep) {
    std::vector<std::u32string> out;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// stoi stops at the first character that is not part of the number, and the loop then accepts only
// white space after it: "12\r" gives 12, "12x" gives 0. An empty or out-of-range piece also throws
// and ends as 0.
int ParseWeight(const std::string& piece, const std::string& language) {
    try {
        size_t used = 0;
        int v = std::stoi(piece, &used);
        for (size_t i = used; i < piece.size(); ++i)
            if (!std::isspace(static_cast<unsigned char>(piece[i]))) throw std::invalid_argument(piece);
        return v;
    } catch (const std::exception&) {
        Log::Warning("Languages: the weight \"" + piece + "\" of " + language + " is not a whole number; it counts as 0");
        return 0;
    }
}

std::set<std::string>& WarnedNames() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

LanguageController::LanguageController() {
    if (loaded) return;
    auto asset = ResourcesController::LoadOnce<TextAsset>("Languages");
    if (asset) {
        Parse(asset->text);
    } else {
        // Without the table the framework still speaks English: one record whose font
        // letters are the base glyphs themselves, so no text is remapped.
        Log::Warning("No \"Languages\" text asset: English only");
        Clear();
        languages = {"English"};
        languageLetters = {U""};
        languageLetterChances = {{}};
        languageGameLetters = {{}};
        languageFontLetters = {ToCodePoints(Settings::baseFontLetters)};
    }
    // Set on both paths, so a missing asset is looked for, and warned about, only once.
    loaded = true;
}

void LanguageController::Clear() {
    languages.clear();
    languageLetters.clear();
    languageLetterChances.clear();
    languageGameLetters.clear();
    languageFontLetters.clear();
    WarnedNames().clear();
}

void LanguageController::Parse(const std::string& text) {
    Clear();
    const auto lines = Split(ToCodePoints(text), U'\n');
    // A closing line break makes Split return one extra empty piece: two records give 11 pieces, i
    // takes 0 and 5, and 10 + 4 < 11 fails.
    for (size_t i = 0; i + 4 < lines.size(); i += 5) {
        const std::u32string& nameLine = lines[i];
        // Without a space, find returns npos and substr keeps the whole line.
        const std::string name = ToUtf8(nameLine.substr(0, nameLine.find(U' ')));
        std::u32string letters;
        for (const auto& piece : Split(lines[i + 1], U' '))
            if (!piece.empty()) letters.push_back(piece[0]);  // an empty piece is skipped
        std::vector<int> chances;
        // An empty piece is not skipped here but becomes a 0, so weight k stays beside letter k
        // only while single spaces separate both lines.
        for (const auto& piece : Split(lines[i + 2], U' ')) chances.push_back(ParseWeight(ToUtf8(piece), name));
        std::vector<std::string> gameLetters;
        for (const auto& piece : Split(lines[i + 3], U' ')) gameLetters.push_back(ToUtf8(piece));
        languages.push_back(name);
        languageLetters.push_back(std::move(letters));
        languageLetterChances.push_back(std::move(chances));
        languageGameLetters.push_back(std::move(gameLetters));
        // Stored unsplit, because position carries the meaning: a space takes up a slot like any
        // other character.
        languageFontLetters.push_back(lines[i + 4]);
    }
}

std::string LanguageController::CheckTable(const std::string& text) {
    if (!IsValidUtf8(text)) return "the table is not UTF-8 text";
    // The empty test must come first, since back() on an empty string is undefined.
    if (text.empty() || text.back() != '\n') return "the table does not end with a line break (cut short?)";
    size_t lines = size_t(std::count(text.begin(), text.end(), '\n'));
    if (lines % 5 != 0) return "the table ends inside a record of five lines (cut short?)";
    return {};
}

// With duplicate names the first record wins.
int LanguageController::IndexOf(const std::string& name) {
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == name) return int(i);
    return -1;
}

bool LanguageController::IsKnownLanguage(const std::string& name) { return IndexOf(name) >= 0; }

std::string LanguageController::NextLanguage(const std::string& name) {
    const int n = int(languages.size());
    if (n == 0) return "";
    // With three languages, index 2 wraps to 0; an unknown name (-1) also gives 0.
    return languages[size_t((IndexOf(name) + 1) % n)];
}

std::string LanguageController::PreviousLanguage(const std::string& name) {
    const int n = int(languages.size());
    if (n == 0) return "";
    // Adding n - 1 steps back without going below zero: with three languages, index 0 gives 2, and
    // an unknown name gives 1.
    return languages[size_t(((IndexOf(name) + n - 1) % n + n) % n)];
}

namespace {
// The record of a known name, or -1 with one warning per unknown name.
int Known(const std::string& name, int index) {
    // A known name is never inserted, because the index is tested first; insert reports true only
    // for a new name, which limits the warnings to one each until Clear.
    if (index < 0 && WarnedNames().insert(name).second)
        Log::Warning("Unknown language \"" + name + "\": its letters are empty");
    return index;
}
}  // namespace

// This and the three getters below return copies, so a later Parse or Clear does not touch what a
// caller holds.
std::u32string LanguageController::LanguageLetters(const std::string& name) {
    int i = Known(name, IndexOf(name));
    return i < 0 ? std::u32string() : languageLetters[size_t(i)];
}
std::vector<int> LanguageController::LanguageLetterChances(const std::string& name) {
    int i = Known(name, IndexOf(name));
    return i < 0 ? std::vector<int>() : languageLetterChances[size_t(i)];
}
std::vector<std::string> LanguageController::LanguageGameLetters(const std::string& name) {
    int i = Known(name, IndexOf(name));
    return i < 0 ? std::vector<std::string>() : languageGameLetters[size_t(i)];
}
std::u32string LanguageController::LanguageFontLetters(const std::string& name) {
    int i = Known(name, IndexOf(name));
    return i < 0 ? std::u32string() : languageFontLetters[size_t(i)];
}

}  // namespace Ostrevane
