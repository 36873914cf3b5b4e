// The JSON report of a run and the scene snapshots in it.
#pragma once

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

}  // namespace arcade
