// The level list of the ring shooter: the records of levels 1..1200, built from the
// level rule when the component is created.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "games/ring-shooter/Level.h"

namespace ring_shooter {

class LevelManagerJx : public engine::Component {
public:
    std::vector<Level> levels;  // entry i is level i + 1

    static void Describe(engine::TypeBuilder<LevelManagerJx>& t);
    // Fills the list and brings a stored played level above the last one down to it.
    void EngineCreate() override;
    void EngineDumpState(engine::json& fields) const override;

    // The record of `level`; a number outside the list gives its nearest end.
    const Level& GetLevel(int level);

private:
    void Build();
};

}  // namespace ring_shooter
