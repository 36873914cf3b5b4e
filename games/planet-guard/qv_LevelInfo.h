// One step of the level table: from `PoinNeeded` points on, enemies that fly for the
// first time go `SpeedIncrement` units a second faster. Scene data stores a step as
// {"Name": "Level 2", "PoinNeeded": 10, "SpeedIncrement": 0.3}. Also the game's
// preference keys.
#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace planet_guard {

struct qv_LevelInfo {
    std::string Name;  // for whoever edits the table
    int PoinNeeded = 0;
    float SpeedIncrement = 0;
    bool operator==(const qv_LevelInfo&) const = default;
};

struct KeyMaster {
    static constexpr const char* BestScore = "com.graskelworks.varnholt.bestscore";
    // Declared with the best score; the game's sound follows the hub's switch instead.
    static constexpr const char* AudioEnable = "com.graskelworks.varnholt.audioenable";
};

}  // namespace planet_guard

namespace engine {
template <>
struct FieldCodec<planet_guard::qv_LevelInfo> : DumpReturns<planet_guard::qv_LevelInfo> {
    static void Load(planet_guard::qv_LevelInfo& v, const json& j, LoadContext& ctx);
    static void DumpInto(const planet_guard::qv_LevelInfo& v, const DumpContext& ctx, json& out);
    static void Copy(planet_guard::qv_LevelInfo& d, const planet_guard::qv_LevelInfo& s, const RemapContext&) {
        d = s;
    }
};
}  // namespace engine
