/*
 * Holds the rules the modes and screens share: record keys, score arithmetic and text, and the
 * lookup, checking and scene data of colour tables. The score functions go through one clamp, so
 * they stop at the int limits instead of overflowing. A table that passes ValidateColorTable gives
 * each name one colour and each colour one name, which the answer checks in the modes rely on.
 */
#include "games/ink-word-quiz/QuizRules.h"

#include <climits>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace Wendrath {

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Classic: return "Classic";
        case GameMode::Chrono: return "Chrono";
        case GameMode::Findcolor: return "Findcolor";
        case GameMode::Tapcolor: return "Tapcolor";
    }
    return "";
}

// The keys are built from ModeName, so changing a mode's name there would leave the scores already
// saved under the old key unread.
std::string Keys::HighScore(GameMode mode) { return std::string("HighScore_") + ModeName(mode); }
std::string Keys::LastScore(GameMode mode) { return std::string("LastScore_") + ModeName(mode); }

static int Clamp(int64_t v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v); }

// The product is formed in 64 bits and then held: 600000000 right answers give 2400000000, which
// is returned as 2147483647.
int ShownScore(int rightAnswers) { return Clamp(int64_t(rightAnswers) * 4); }
int AddClamped(int score, int delta) { return Clamp(int64_t(score) + delta); }

std::string FormatScore(int score) {
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes are
    // enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", score);
    return buf;
}

// The result points into the table and is valid only as long as the table is neither changed nor
// destroyed.
const ColorData* FindByName(const std::vector<ColorData>& table, const std::string& name) {
    for (const auto& e : table)
        if (e.colorName == name) return &e;
    return nullptr;
}

bool ValidateColorTable(const std::vector<ColorData>& table, std::string& why) {
    // Tap colour uses the indices 0 to 7 once its choice widens, hence eight entries. The reason
    // is written to why only on failure.
    if (table.size() < 8) {
        why = "it has " + std::to_string(table.size()) + " colours, fewer than 8";
        return false;
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].colorName.empty()) {
            why = "colour " + std::to_string(i) + " has no name";
            return false;
        }
        // Comparing each entry with the earlier ones covers every pair once, 28 pairs for 8
        // entries.
        for (size_t k = 0; k < i; ++k) {
            if (table[k].colorName == table[i].colorName) {
                why = "the name " + table[i].colorName + " is there twice";
                return false;
            }
            // Answers are judged by colour, so two names sharing one would make two different
            // buttons right for the same word.
            if (table[k].color == table[i].color) {
                why = table[k].colorName + " and " + table[i].colorName + " have the same colour";
                return false;
            }
        }
    }
    return true;
}

}  // namespace Wendrath

using namespace engine;

// A field absent from the object keeps the value v already had. An unknown key is reported, and
// the remaining keys are still read.
void FieldCodec<Wendrath::ColorData>::Load(Wendrath::ColorData& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected {\"colorName\": ..., \"color\": ...}, got " + j.dump());
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "colorName") FieldCodec<std::string>::Load(v.colorName, it.value(), ctx);
        else if (it.key() == "color") FieldCodec<Color>::Load(v.color, it.value(), ctx);
        else ctx.Error("unknown colour entry field " + it.key());
    }
}

void FieldCodec<Wendrath::ColorData>::DumpInto(const Wendrath::ColorData& v, const DumpContext& ctx, json& out) {
    // Writes the same two keys that Load accepts, so dumped data can be loaded again.
    out = {{"colorName", v.colorName}, {"color", FieldCodec<Color>::Dump(v.color, ctx)}};
}
