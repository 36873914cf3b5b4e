// Small scene components of the turn path: the timed removal of the effect copies, and
// the scene's advert hook, which shows nothing.
#pragma once

#include "engine/core/Core.h"

namespace turn_path {

class AutoDestroy : public engine::Component {
public:
    float time = 1;
    static void Describe(engine::TypeBuilder<AutoDestroy>& t);
    void EngineStart() override;
};

class PlainVideoAds : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlainVideoAds>& t);
    void ShowAdNormal() {}
};

}  // namespace turn_path
