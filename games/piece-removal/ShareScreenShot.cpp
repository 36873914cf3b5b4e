/*
 * Fills and opens the share panel, and saves part of the screen as a PNG. The two score buttons
 * differ just in the GameManager value they show. The share button starts a routine that waits for
 * the frame to finish, reads the pixels, writes the file and records its path in destination.
 * isProcessing spans that routine and keeps a second capture from starting meanwhile.
 */
#include "games/piece-removal/ShareScreenShot.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ScreenCapture.h"
#include "games/piece-removal/GameManager.h"

namespace Kestrune {

using namespace engine;

void ShareScreenShot::Describe(TypeBuilder<ShareScreenShot>& t) {
    t.Field("sharePanel", &ShareScreenShot::sharePanel);
    t.Field("shareScoreText", &ShareScreenShot::shareScoreText);
    t.Field("subject", &ShareScreenShot::subject);
    t.Field("AndroidUrl", &ShareScreenShot::AndroidUrl);
    t.Field("isProcessing", &ShareScreenShot::isProcessing);
    t.Field("destination", &ShareScreenShot::destination);
    t.Method("CurrentScoreShareBtn", &ShareScreenShot::CurrentScoreShareBtn);
    t.Method("BestScoreShareBtn", &ShareScreenShot::BestScoreShareBtn);
    t.Method("ButtonShare", &ShareScreenShot::ButtonShare);
    t.Method("HomeBtn", &ShareScreenShot::HomeBtn);
    t.Method("ShareMethode", &ShareScreenShot::ShareMethode);
    t.Method("ShareScreenshot", &ShareScreenShot::ShareScreenshot);
}

void ShareScreenShot::EngineCreate() {
    if (!instance) instance = Ref<ShareScreenShot>(this);
}

void ShareScreenShot::CurrentScoreShareBtn() {
    auto gm = GameManager::instance;
    if (gm && shareScoreText) shareScoreText->SetText(std::to_string(gm->lastScore));
    if (sharePanel) sharePanel->SetActive(true);
}

void ShareScreenShot::BestScoreShareBtn() {
    auto gm = GameManager::instance;
    if (gm && shareScoreText) shareScoreText->SetText(std::to_string(gm->bestScore));
    if (sharePanel) sharePanel->SetActive(true);
}

void ShareScreenShot::ButtonShare() {
    // Clicks during a running capture are dropped, not queued.
    if (isProcessing) return;
    StartRoutine(this, ShareScreenshot(), "ShareScreenshot");
}

void ShareScreenShot::HomeBtn() {
    if (sharePanel) sharePanel->SetActive(false);
}

Routine ShareScreenShot::ShareScreenshot() {
    isProcessing = true;
    // The pixels are read once the frame has been drawn; earlier, the image could be incomplete.
    co_await WaitEndOfFrame();
    int w = Screen::Width();
    int h = Screen::Height();
    // On a screen 1000 pixels high the band starts at 300 and is 400 high, so it ends at 700,
    // across the full width.
    RectInt band{0, int(float(h) * 0.3f), w, int(float(h) / 2.5f)};
    Image image;
    std::string error;
    // Two shares within one second keep two files.
    std::string name = DataFolder::FreeName(Clock::NowStamp() + ".png");
    // The write is skipped when the read fails, so error holds the message of the step that
    // failed.
    if (!ScreenCapture::ReadPixels(band, image, &error) || !ScreenCapture::WritePngToDataFolder(image, name, &error)) {
        // The button must work again after a failed capture.
        Log::Warning("ShareScreenShot: the screenshot could not be saved: " + error);
        isProcessing = false;
        co_return;
    }
    // Set after a successful write, so a failed capture leaves the previous path in place.
    destination = DataFolder::Join(name);
    ShareMethode();
    isProcessing = false;
}

void ShareScreenShot::EngineUpdate() {
    if (Input::GetKeyDown(Key::Escape) && sharePanel && sharePanel->ActiveSelf()) sharePanel->SetActive(false);
}

}  // namespace Kestrune
