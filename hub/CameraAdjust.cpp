/*
 * Rescales the camera once, at scene start, by the screen's aspect relative to the design's, both
 * taken as height over width. The aspects, the camera and the enlarged scale stay in the described
 * fields, so they can be read afterwards.
 */
#include "hub/CameraAdjust.h"

namespace hub {

using namespace engine;

void CameraAdjust::Describe(TypeBuilder<CameraAdjust>& t) {
    t.Field("width", &CameraAdjust::width);
    t.Field("height", &CameraAdjust::height);
    t.Field("rate1", &CameraAdjust::rate1);
    t.Field("rate2", &CameraAdjust::rate2);
    t.Field("startFOV", &CameraAdjust::startFOV);
    t.Field("CurrentCamera", &CameraAdjust::CurrentCamera);
    t.Field("IsSetBg", &CameraAdjust::IsSetBg);
    t.Field("BgTrans", &CameraAdjust::BgTrans);
    t.Field("BgScale", &CameraAdjust::BgScale);
}

void CameraAdjust::EngineStart() {
    // A design size or a screen without area would give infinite or NaN metrics:
    // the camera and the background then keep their own values.
    if (width <= 0 || height <= 0 || Screen::Width() <= 0 || Screen::Height() <= 0) {
        Log::Warning(LogName() + ": no aspect to fit (design " + std::to_string(width) + "x" +
                     std::to_string(height) + ", screen " + std::to_string(Screen::Width()) + "x" +
                     std::to_string(Screen::Height()) + ")");
        return;
    }
    rate1 = height / width;
    rate2 = float(Screen::Height()) / float(Screen::Width());
    CurrentCamera = object().GetComponent<Camera>();
    if (CurrentCamera) {
        // With the default 480x800 design, rate1 is 1.667. A 1080x2160 screen gives rate2 = 2 and
        // turns a startFOV of 60 into 72; a 600x800 screen gives 1.333 and 48.
        float v = startFOV * rate2 / rate1;
        if (CurrentCamera->orthographic) CurrentCamera->orthographicSize = v;
        else CurrentCamera->fieldOfView = v;
    }
    if (IsSetBg && BgTrans) {
        BgScale = BgTrans->transform().LocalScale();
        // The larger aspect is divided by the smaller, so k is at least 1 and the background never
        // shrinks: 1.2 and 1.25 for those two screens.
        float k = rate2 > rate1 ? rate2 / rate1 : rate1 / rate2;
        BgScale = BgScale * k;
        BgTrans->transform().SetLocalScale(BgScale);
    }
}

}  // namespace hub
