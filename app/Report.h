// The JSON report of a run and the scene snapshots in it.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Object;
}

namespace arcade {

// Every object of the loaded scenes (survivors first), inactive ones included, with its
// components' declared fields and observable state.
nlohmann::json SnapshotJson();
nlohmann::json ObjectJson(const engine::Object& o);
nlohmann::json LogJson();
// One value of the report's `settings` by name: "timeScale", "gravity2d.y" (vectors by
// x, y, z, w), "fog.color.a" (colours by r, g, b, a), "fog.end". A number, bool or text;
// null when the name is not a single value there.
nlohmann::json SettingJson(const std::string& name);

}  // namespace arcade
