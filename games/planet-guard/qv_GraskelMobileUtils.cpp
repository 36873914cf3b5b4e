#include "games/planet-guard/qv_GraskelMobileUtils.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Bridge.h"
#include "engine/services/Share.h"

namespace planet_guard {

using namespace engine;

Routine qv_GraskelMobileUtils::TakeScreenShotAndShare(float delay) {
    isSharing = true;
    co_await WaitSeconds(delay);
    // The capture reads the frame once it has been drawn.
    co_await WaitEndOfFrame();
    std::string error;
    const bool written = ScreenCapture::CaptureScreenshot(kImageName, &error);
    if (!written) Log::Warning("The screenshot could not be saved: " + error);
    const std::string path = DataFolder::Join(std::string("/") + kImageName);
    if (Platform::Kind() == PlatformKind::Android) {
        Bridge::CallStatic(Bridge::SharePluginClass(), "ShareImage", {kHeadline, kSubject, path});
        Log::Info(std::string("File exits: ") + (DataFolder::Exists(kImageName) ? "True" : "False") + " --- " + path);
    } else if (written) {
        // Elsewhere the share sheet takes the image; the path is never opened as a link.
        Share::Image(path, kHeadline, kSubject);
    }
    isSharing = false;
}

}  // namespace planet_guard
