// TranslationsController: the framework's translated texts, read once per run from the
// text asset "Translations": rows split at U+263B, cells at U+263A, nothing trimmed.
// The first row names the languages (H cells); each further row is a key and H texts
// (cells past H + 1 are ignored; a row with fewer than H + 1 cells is skipped).
//
//   TranslationsController::GetText("TAP TO RESTART", "English")
#pragma once

#include <string>
#include <unordered_map>

namespace Ostrevane {

class TranslationsController {
public:
    // The first construction of the run reads "Translations"; later ones change nothing.
    TranslationsController();

    static inline bool loaded = false;
    static inline std::unordered_map<std::string, std::string> textTranslations;  // key + "_" + language

    // The text of key in the language. Never fails: a missing table logs "No
    // translations" and gives "null"; a missing key logs "Haven't translated: <key>" and
    // gives the language's text for the key "null" (or "null", logging "No null translations").
    static std::string GetText(const std::string& key, const std::string& language);

    // Replaces the table with the rows of a "Translations" text (also for tests and tools).
    static void Parse(const std::string& text);
    static void Clear();
    // What is wrong with a "Translations" text as a whole (for the validator): it must be
    // UTF-8, every row must hold a key and a text for each language, and the last row must
    // end with its line break. Empty when fine.
    static std::string CheckTable(const std::string& text);
};

}  // namespace Ostrevane
