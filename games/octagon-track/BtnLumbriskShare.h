// A share button for a share add-on this build does not carry: a press only says so in
// the log. Its link is a setting (empty here).
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace Torvanel::Farrowen {

class BtnLumbriskShare : public engine::Component {
public:
    std::string LumbriskAdsURL;

    static void Describe(engine::TypeBuilder<BtnLumbriskShare>& t);
    void OnClickedLumbriskShare();
};

}  // namespace Torvanel::Farrowen
