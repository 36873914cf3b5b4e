/*
 * Hands the flow straight back from Show, while the other two calls only replace the same stored
 * callback.
 */
#include "framework/AdsController.h"

#include "engine/core/Log.h"

namespace Ostrevane {

std::shared_ptr<AdsController> AdsController::Create() {
    instance = std::shared_ptr<AdsController>(new AdsController());
    return instance;
}

void AdsController::Show(Actions::VoidVoid end) {
    onEnd = std::move(end);
    engine::Log::Info("TryShow");
    // Runs a copy, because the callback may call Show again and replace onEnd.
    if (auto f = onEnd) f();
}

void AdsController::ShowRewardedAd(Actions::VoidVoid end) {
    onEnd = std::move(end);
    engine::Log::Info("Try Show Rewarded Ad");
}

void AdsController::ShowVideoAd(Actions::VoidVoid end) { onEnd = std::move(end); }

}  // namespace Ostrevane
