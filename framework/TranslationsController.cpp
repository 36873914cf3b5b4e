/*
 * Loads a table of texts from one asset and answers lookups by key and language. The constructor
 * fetches the asset and Parse flattens it into a single map shared through static state, with
 * "key_language" as the map key. GetText needs that table loaded first and falls back to the entry
 * named "null". CheckTable tests a table's text without touching the loaded one.
 */
#include "framework/TranslationsController.h"

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "framework/ResourcesController.h"
#include "framework/Utf8.h"

namespace Ostrevane {

using namespace engine;

namespace {
constexpr char32_t kRow = U'\u263B';
constexpr char32_t kCell = U'\u263A';

std::vector<std::u32string> Split(const std::u32string& s, char32_t sep) {
    std::vector<std::u32string> out;
    size_t start = 0;
    // Running one step past the end emits the last piece, so the result has at least one element,
    // even for empty input.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}
}  // namespace

TranslationsController::TranslationsController() {
    // A failed load leaves the flag false, so the next construction tries again.
    if (loaded) return;
    if (auto asset = ResourcesController::LoadOnce<TextAsset>("Translations")) {
        Parse(asset->text);
        loaded = true;
    } else {
        Log::Warning("No \"Translations\" text asset");
    }
}

void TranslationsController::Clear() {
    textTranslations.clear();
    loaded = false;
}

void TranslationsController::Parse(const std::string& text) {
    textTranslations.clear();
    const auto rows = Split(framework::ToCodePoints(text), kRow);
    if (rows.empty()) return;
    std::vector<std::string> header;
    for (const auto& cell : Split(rows[0], kCell)) header.push_back(framework::ToUtf8(cell));
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto cells = Split(rows[r], kCell);
        // The header row has no key cell, so a data row needs one cell more than the header.
        // Header "English☺German" with row "play☺Play☺Spielen" yields "play_English" and
        // "play_German"; shorter rows are skipped, and a repeated key overwrites the earlier
        // texts.
        if (cells.size() < header.size() + 1) continue;
        const std::string key = framework::ToUtf8(cells[0]);
        for (size_t j = 0; j < header.size(); ++j)
            textTranslations[key + "_" + header[j]] = framework::ToUtf8(cells[j + 1]);
    }
    loaded = true;
}

// Returns an empty string when the table passes, else the first problem found. Rows are numbered
// with the header as 0. A short row is reported here, while Parse drops it silently.
std::string TranslationsController::CheckTable(const std::string& text) {
    if (!IsValidUtf8(text)) return "the table is not UTF-8 text";
    const auto rows = Split(framework::ToCodePoints(text), kRow);
    const size_t languages = Split(rows[0], kCell).size();
    for (size_t r = 1; r < rows.size(); ++r)
        if (Split(rows[r], kCell).size() < languages + 1)
            return "row " + std::to_string(r) + " lacks a text for some language (cut short?)";
    if (text.back() != '\n') return "the last row does not end with a line break (cut short?)";
    return {};
}

std::string TranslationsController::GetText(const std::string& key, const std::string& language) {
    std::string k = key;
    for (;;) {
        if (!loaded) {
            Log::Error("No translations");
            return "null";
        }
        auto it = textTranslations.find(k + "_" + language);
        if (it != textTranslations.end()) return it->second;
        if (k == "null") {
            Log::Error("No null translations");
            return "null";
        }
        Log::Warning("Haven't translated: " + k);
        // Gives the loop one more pass at most: if "null" has no entry for the language either,
        // the test above returns the literal text "null".
        k = "null";
    }
}

}  // namespace Ostrevane
