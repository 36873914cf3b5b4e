// What the whole quiz agrees on: the four modes and their record keys, the shown score,
// the "00" score format, and the colour tables the modes draw from.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Wendrath {

enum class GameMode { Classic = 0, Chrono = 1, Findcolor = 2, Tapcolor = 3 };

// "Classic", "Chrono", "Findcolor", "Tapcolor"; "" for a value outside the four.
const char* ModeName(GameMode mode);

namespace Keys {
inline constexpr const char* kHasRescued = "hasRescued";
inline constexpr const char* kIsMusicEnabled = "isMusicEnabled";  // 0 = music on
std::string HighScore(GameMode mode);  // "HighScore_" + the mode's name
std::string LastScore(GameMode mode);  // "LastScore_" + the mode's name
}  // namespace Keys

// The score the player sees: four per right answer, held at the int range.
int ShownScore(int rightAnswers);
// `score` + `delta` held at the int range.
int AddClamped(int score, int delta);
// At least two digits: 4 -> "04", 120 -> "120".
std::string FormatScore(int score);

// One colour of the quiz: the word shown and the colour it stands for.
struct ColorData {
    std::string colorName;
    engine::Color color;
};

// The first entry named `name`, or none.
const ColorData* FindByName(const std::vector<ColorData>& table, const std::string& name);
// A table the modes can draw from: at least 8 entries, no name twice, no colour twice
// (colours compare as the engine's colours do). False with the reason otherwise.
bool ValidateColorTable(const std::vector<ColorData>& table, std::string& why);

}  // namespace Wendrath

// Scene data: {"colorName": "RED", "color": "#e53935"}.
template <>
struct engine::FieldCodec<Wendrath::ColorData> : DumpReturns<Wendrath::ColorData> {
    static void Load(Wendrath::ColorData& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Wendrath::ColorData& v, const DumpContext& ctx, json& out);
    static void Copy(Wendrath::ColorData& d, const Wendrath::ColorData& s, const RemapContext&) { d = s; }
};
