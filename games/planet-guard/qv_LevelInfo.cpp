/*
 * Reads and writes one level step as a JSON object with three keys. DumpInto writes just the keys
 * that Load accepts, so a key added to one must be added to the other.
 */
#include "games/planet-guard/qv_LevelInfo.h"

#include <nlohmann/json.hpp>

namespace engine {

void FieldCodec<planet_guard::qv_LevelInfo>::Load(planet_guard::qv_LevelInfo& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected {\"Name\": text, \"PoinNeeded\": int, \"SpeedIncrement\": float}, got " + j.dump());
        return;
    }
    // Back to the defaults before reading, so a key left out does not keep an old value: {"Name":
    // "Level 2", "PoinNeeded": 10} gives a SpeedIncrement of 0. Input that is not an object
    // returns above and leaves v as it was.
    v = planet_guard::qv_LevelInfo();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "Name") FieldCodec<std::string>::Load(v.Name, it.value(), ctx);
        else if (it.key() == "PoinNeeded") FieldCodec<int>::Load(v.PoinNeeded, it.value(), ctx);
        else if (it.key() == "SpeedIncrement") FieldCodec<float>::Load(v.SpeedIncrement, it.value(), ctx);
        else ctx.Error("unknown level field " + it.key());
    }
}

void FieldCodec<planet_guard::qv_LevelInfo>::DumpInto(const planet_guard::qv_LevelInfo& v, const DumpContext&,
                                                      json& out) {
    out = {{"Name", v.Name}, {"PoinNeeded", v.PoinNeeded}, {"SpeedIncrement", JsonFloat(v.SpeedIncrement)}};
}

}  // namespace engine
