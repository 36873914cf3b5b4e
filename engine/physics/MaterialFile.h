// Physics material files of both worlds (.physmat2d, .physmat): a JSON object with
// "friction" and "bounciness", each optional. For the units that register the loaders.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine::physics {

template <class Material>
std::shared_ptr<Asset> LoadMaterialFile(const std::string& file, const std::string&, int) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) {
        Log::Error("physics material " + file + " is not a JSON object");
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    if (j.contains("friction") && j["friction"].is_number()) m->friction = j["friction"].get<float>();
    if (j.contains("bounciness") && j["bounciness"].is_number()) m->bounciness = j["bounciness"].get<float>();
    return m;
}

}  // namespace engine::physics
