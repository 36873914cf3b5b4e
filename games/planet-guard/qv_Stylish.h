// A list of colours kept on an object for the look of the scene; no code reads it.
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace planet_guard {

class qv_Stylish : public engine::Component {
public:
    std::vector<engine::Color> Colors;

    static void Describe(engine::TypeBuilder<qv_Stylish>& t) { t.Field("Colors", &qv_Stylish::Colors); }
};

}  // namespace planet_guard
