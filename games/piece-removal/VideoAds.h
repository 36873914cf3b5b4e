// The game's advert hook: notes that a game-over advert would be due and shows none.
#pragma once

#include "engine/core/Core.h"

namespace Kestrune {

class VideoAds : public engine::Component {
public:
    static inline engine::Ref<VideoAds> instance;
    int i = 0;

    static void Describe(engine::TypeBuilder<VideoAds>& t);
    void EngineCreate() override;
    void EngineUpdate() override;
    void ShowAd() {}
    void ShowRewardedAd() {}
};

}  // namespace Kestrune
