// LanguageController: the framework's table of languages, read once per run of the app
// from the text asset "Languages": records of five lines (LF only; nothing trimmed):
//   1. the name (the text before the first space)
//   2. letters, separated by single spaces (the first character of each piece)
//   3. a weight per letter (decimal integers)
//   4. game letters (pieces kept whole, empty ones included)
//   5. font letters: the language's characters in the slots of the base glyph order
//      (Settings::baseFontLetters), at most 66
// A final group of fewer than five lines is ignored. Without the asset the table holds
// one "English" record whose font letters are the base glyphs themselves.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Ostrevane {

class LanguageController {
public:
    // The first construction of the run reads "Languages"; later ones change nothing.
    LanguageController();

    static inline bool loaded = false;
    static inline std::vector<std::string> languages;
    static inline std::vector<std::u32string> languageLetters;
    static inline std::vector<std::vector<int>> languageLetterChances;
    static inline std::vector<std::vector<std::string>> languageGameLetters;
    static inline std::vector<std::u32string> languageFontLetters;

    static bool IsKnownLanguage(const std::string& name);
    // Cyclic neighbours; an unknown name counts as position -1. An empty table gives "".
    static std::string NextLanguage(const std::string& name);
    static std::string PreviousLanguage(const std::string& name);
    // The lists of the first record with that name; an unknown name gives empty lists
    // and one warning per name.
    static std::u32string LanguageLetters(const std::string& name);
    static std::vector<int> LanguageLetterChances(const std::string& name);
    static std::vector<std::string> LanguageGameLetters(const std::string& name);
    static std::u32string LanguageFontLetters(const std::string& name);

    // Replaces the table with the records of a "Languages" text (also for tests and tools).
    static void Parse(const std::string& text);
    static void Clear();
    // What is wrong with a "Languages" text as a whole (for the validator): it must be
    // UTF-8 and end with a line break after its last whole record. Empty when fine.
    static std::string CheckTable(const std::string& text);

private:
    static int IndexOf(const std::string& name);
};

}  // namespace Ostrevane
