// A block of pieces. Once every piece of its list has left play, the block switches
// itself off (back to the pool); in the endless scene every second cleared block pays
// one game point.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "games/piece-removal/PieceScript.h"

namespace Kestrune {

class BlockScript : public engine::Component {
public:
    std::vector<engine::Ref<PieceScript>> pieces;
    int childNum = 0;

    static void Describe(engine::TypeBuilder<BlockScript>& t);
    void EngineCreate() override;
    void EngineUpdate() override { DeactivateBlock(); }
    void DeactivateBlock();
    // Gives every piece its own colour, picked at random from the palette.
    void Colorize(const std::vector<engine::Color>& palette);
};

// A colour picked uniformly at random from a palette (white for an empty one).
engine::Color PickColor(const std::vector<engine::Color>& palette);

}  // namespace Kestrune
