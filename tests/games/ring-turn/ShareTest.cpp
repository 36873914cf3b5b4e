// The game-over panel's share: the screenshot file, the share request, and the button
// after a failed capture.
#include "tests/games/ring-turn/RingTurnFixture.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace ringturntest {
namespace {

std::vector<nlohmann::json> ShareEvents() {
    std::vector<nlohmann::json> out;
    for (const auto& e : RecordedEvents())
        if (e.value("kind", std::string()) == "share") out.push_back(e);
    return out;
}

std::string StampIn(int seconds) {
    auto d = Clock::AddSeconds(Clock::Now(), seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d%02d%02d.png", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

TEST_F(RingTurnTest, TheShareButtonSavesTheScreenAndHandsItWithTheMessageToTheShareSheet) {
    Clock::SetDateOverride(Clock::ParseDate("2024-05-06T07:08:09"));
    Play("twoRings", false);
    Drop(WhichDot::red, WhichRing::left);
    ASSERT_TRUE(Until([] { return Gm()->isGameOver; }, 2));
    Seconds(1.5);
    auto share = ShareScript::instance;
    ASSERT_FALSE(share->message.empty());
    // Early in a second of the clock, so that the shares below all fall within it.
    ASSERT_TRUE(Until([] { return std::fmod(Time::RealTime(), 1.0) < 0.05; }, 2));
    const std::string name = StampIn(0);

    ClearRecordedEvents();
    Click("Canvas/GameOverPanel/Card/Share");
    Frames(1);
    EXPECT_FALSE(share->isProcessing);
    auto events = ShareEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value("text", std::string()), share->message);
    EXPECT_EQ(events[0].value("subject", std::string()), "SUBJECT");
    EXPECT_EQ(events[0].value("type", std::string()), "image/png");
    const std::string path = DataFolder::Join(name);
    EXPECT_EQ(events[0].value("path", std::string()), path);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_GT(fs::file_size(path), 1000u);

    // A press while a capture is under way is ignored; a second share within the same
    // second keeps a file of its own.
    share->ButtonShare();
    EXPECT_TRUE(share->isProcessing);
    share->ButtonShare();
    Frames(1);
    EXPECT_FALSE(share->isProcessing);
    ASSERT_EQ(ShareEvents().size(), 2u);
    EXPECT_EQ(ShareEvents()[1].value("path", std::string()), DataFolder::Join(name.substr(0, 17) + "-2.png"));
    int pngs = 0;
    for (const auto& e : fs::directory_iterator(TestDataFolder())) pngs += e.path().extension() == ".png";
    EXPECT_EQ(pngs, 2);
}

TEST_F(RingTurnTest, AFailedCaptureSharesNothingAndLeavesTheButtonWorking) {
    Clock::SetDateOverride(Clock::ParseDate("2024-05-06T07:08:09"));
    Play("twoRings", false);
    // The data folder is a file for a moment: no picture can be written.
    const std::string folder = DataFolder::Get(), blocked = DataFolder::Join("blocked");
    std::ofstream(blocked) << "not a folder";
    DataFolder::Set(blocked);
    auto share = ShareScript::instance;
    ClearRecordedEvents();
    share->ButtonShare();
    Frames(2);
    DataFolder::Set(folder);
    EXPECT_FALSE(share->isProcessing);
    EXPECT_TRUE(ShareEvents().empty());
    EXPECT_TRUE(Logged("the screenshot could not be saved"));

    share->ButtonShare();
    Frames(2);
    EXPECT_EQ(ShareEvents().size(), 1u) << "the button works again";
}

}  // namespace
}  // namespace ringturntest
