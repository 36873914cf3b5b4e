// AdsController: the framework's advert facade. It shows no advert: Show logs "TryShow"
// and continues the caller's flow at once; the other calls only record the callback or
// do nothing.
#pragma once

#include <memory>

#include "framework/Actions.h"

namespace Ostrevane {

class AdsController {
public:
    static std::shared_ptr<AdsController> Create();  // becomes the instance
    static inline std::shared_ptr<AdsController> instance;
    Actions::VoidVoid onEnd;  // the last callback handed in

    void Show(Actions::VoidVoid onEnd);
    // These never call back (nothing in the framework waits for them).
    void ShowRewardedAd(Actions::VoidVoid onEnd);
    void ShowVideoAd(Actions::VoidVoid onEnd);
    void RequestInterstitial() {}
    void RequestBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
};

}  // namespace Ostrevane
