/*
 * Takes a picture of the screen, saves it as a PNG and passes the file on for sharing. ButtonShare
 * starts the ShareScreenshot routine, and isProcessing holds off further presses until that
 * routine ends. Apart from this, VideoAds marks a game over in its counter.
 */
#include "games/ring-turn/ShareScript.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Share.h"
#include "games/ring-turn/GameManager.h"

namespace Tessmoor {

using namespace engine;

void ShareScript::Describe(TypeBuilder<ShareScript>& t) {
    t.Field("isProcessing", &ShareScript::isProcessing);
    t.Field("message", &ShareScript::message);
    t.Method("ButtonShare", &ShareScript::ButtonShare);
    t.Method("ShareScreenshot", &ShareScript::ShareScreenshot);
}

void ShareScript::EngineCreate() {
    if (!instance) instance = Ref<ShareScript>(this);
}

void ShareScript::ButtonShare() {
    if (isProcessing) return;
    StartRoutine(this, ShareScreenshot(), "ShareScreenshot");
}

Routine ShareScript::ShareScreenshot() {
    isProcessing = true;
    // Waits for the end of the frame, so the pixels read are those of a finished picture.
    co_await WaitEndOfFrame();
    // Two shares within one second keep two files.
    const std::string name = DataFolder::FreeName(Clock::NowStamp() + ".png");
    Image image;
    std::string error;
    // The PNG is written only if the pixels were read, so a failed read leaves no file from this
    // step.
    if (!ScreenCapture::ReadPixels(ScreenCapture::WholeScreen(), image, &error) ||
        !ScreenCapture::WritePngToDataFolder(image, name, &error)) {
        // Nothing to hand over; the button works again at the next press.
        Log::Warning("ShareScript: the screenshot could not be saved: " + error);
        // Both ways out have to clear this, or ButtonShare would ignore later presses.
        isProcessing = false;
        co_return;
    }
    Share::Image(DataFolder::Join(name), message, kSubject);
    isProcessing = false;
}

void VideoAds::Describe(TypeBuilder<VideoAds>& t) {
    t.Field("counter", &VideoAds::counter);
    t.Method("ShowAd", &VideoAds::ShowAd);
}

void VideoAds::EngineUpdate() {
    auto gm = GameManager::instance;
    // The test for 0 makes this happen once per start: later frames of the same game over find 1
    // and leave it.
    if (gm && gm->isGameOver && counter == 0) counter = 1;
}

void GooglePlayInGame::Describe(TypeBuilder<GooglePlayInGame>& t) {
    t.Method("OpenLeaderboardsScore", &GooglePlayInGame::OpenLeaderboardsScore);
    t.Method("ReportScore", &GooglePlayInGame::ReportScore);
}

}  // namespace Tessmoor
