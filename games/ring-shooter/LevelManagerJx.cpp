/*
 * Holds one prebuilt record per level number and serves lookups from that list.
 */
#include "games/ring-shooter/LevelManagerJx.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "games/ring-shooter/ConstantJx.h"

namespace ring_shooter {

void LevelManagerJx::Describe(engine::TypeBuilder<LevelManagerJx>& t) { (void)t; }

void LevelManagerJx::Build() {
    levels.clear();
    levels.reserve(Level::maxLevel);
    for (int n = 1; n <= Level::maxLevel; ++n) levels.emplace_back(n);
}

void LevelManagerJx::EngineCreate() {
    Build();
    if (engine::Prefs::GetInt(ConstantJx::LAST_LEVEL_PLAYED, 0) > Level::maxLevel)
        engine::Prefs::SetInt(ConstantJx::LAST_LEVEL_PLAYED, Level::maxLevel);
}

// A lookup before EngineCreate builds the list first, since the clamp needs at least one entry.
// The returned reference points into the vector, so a later Build invalidates it.
const Level& LevelManagerJx::GetLevel(int level) {
    if (levels.empty()) Build();
    int i = std::clamp(level, 1, int(levels.size())) - 1;
    return levels[size_t(i)];
}

void LevelManagerJx::EngineDumpState(engine::json& out) const {
    engine::DumpFields fields(out);
    fields["levelCount"] = levels.size();
}

}  // namespace ring_shooter
