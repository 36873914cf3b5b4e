/*
 * Watches the GameManager and sets i to 1 once the game is over while adverts are allowed. It
 * stays 1 after that, and ShowAd and ShowRewardedAd do nothing.
 */
#include "games/piece-removal/VideoAds.h"

#include "games/piece-removal/GameManager.h"

namespace Kestrune {

using namespace engine;

void VideoAds::Describe(TypeBuilder<VideoAds>& t) {
    t.Field("i", &VideoAds::i);
    t.Method("ShowAd", &VideoAds::ShowAd);
    t.Method("ShowRewardedAd", &VideoAds::ShowRewardedAd);
}

void VideoAds::EngineCreate() {
    if (!instance) instance = Ref<VideoAds>(this);
}

void VideoAds::EngineUpdate() {
    auto gm = GameManager::instance;
    if (gm && gm->gameOver && gm->canShowAds && i == 0) i = 1;
}

}  // namespace Kestrune
