// The screenshot share: the whole screen as "MyRecordImagePennock.png" in the persistent
// data folder (a later share replaces it), handed to the phone's share plug-in through
// the bridge, or on other platforms to the share sheet. A routine of the component that
// starts it:
//
//   engine::StartRoutine(this, qv_GraskelMobileUtils::TakeScreenShotAndShare(0));
#pragma once

#include "engine/core/Core.h"

namespace planet_guard {

struct qv_GraskelMobileUtils {
    static constexpr const char* kImageName = "MyRecordImagePennock.png";
    static constexpr const char* kHeadline = "Head Line";
    static constexpr const char* kSubject = "my Subject";

    // True while a share runs.
    static inline bool isSharing = false;

    static engine::Routine TakeScreenShotAndShare(float delay);
};

}  // namespace planet_guard
