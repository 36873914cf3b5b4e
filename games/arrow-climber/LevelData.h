// The climber's level pieces as records, and their JSON form (the text asset "level"):
//
//   {"LevelPieces": [{"TopBorder": 12, "BottomBorder": -2,
//                     "Circles": [{"Position": {"x": -1.2, "y": 0.5}, "Type": "CIRCLE_1"}],
//                     "Spikes": [{"Position": {"x": 2.7, "y": 4}, "Scale": 0.8}]}]}
//
// Positions are relative to the piece's origin. Pieces are numbered by their place in
// the file. The reader checks every key it needs and names the first one that is wrong;
// the writer lays the text out the way the exporter always has (tabs, one key a line).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Brenwold {

class CircleModel {
public:
    enum class CircleType { CIRCLE_1 = 0, CIRCLE_2 = 1, CIRCLE_3 = 2, CIRCLE_4 = 3 };

    engine::Vec2 position{0};
    CircleType circleType = CircleType::CIRCLE_1;

    CircleModel(float x, float y, CircleType type) : position(x, y), circleType(type) {}
    // The type by name, letter case ignored; throws std::invalid_argument for another name.
    CircleModel(float x, float y, const std::string& typeName);

    static std::optional<CircleType> ParseType(std::string_view name);
    static const char* TypeName(CircleType type);
    bool operator==(const CircleModel&) const = default;
};

class SpikeModel {
public:
    engine::Vec2 position{0};
    float scale = 1;

    SpikeModel(float x, float y, float s) : position(x, y), scale(s) {}
    bool operator==(const SpikeModel&) const = default;
};

class LevelPieceModel {
public:
    std::vector<CircleModel> circles;
    std::vector<SpikeModel> spikes;
    float topBorderY = 0;
    float bottomBorderY = 0;
    int levelPieceIndex = 0;
    bool isEnabled = false;  // laid out at present
};

namespace LevelJson {

// The pieces of a level text, numbered from 0; false with `error` naming the key
// ("LevelPieces[2].Circles[0].Type: ...") when the text is not a level.
bool Read(const std::string& text, std::vector<std::shared_ptr<LevelPieceModel>>& out, std::string& error);
// The level text of these pieces.
std::string Write(const std::vector<LevelPieceModel>& pieces);
// A number in the text's form: up to seven significant digits, exponents for very
// small or large values ("0.5", "-2", "1E-05").
std::string Number(float value);

}  // namespace LevelJson

}  // namespace Brenwold
