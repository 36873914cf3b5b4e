// The game's services: the leaderboard and achievement bridge, and the screenshot of
// the share panel.
#include <fstream>
#include <regex>

#include "engine/core/Clock.h"
#include "engine/services/Social.h"
#include "games/piece-removal/GooglePlayManager.h"
#include "games/piece-removal/ShareScreenShot.h"
#include "tests/games/piece-removal/PieceRemovalFixture.h"

namespace pieceremovaltest {
namespace {

using namespace Kestrune;

class Services : public PieceRemovalTest {
protected:
    // An empty id counts calls with any id. The defaults passed to value() let events that lack a
    // field simply fail to match instead of throwing.
    static int ServiceCalls(const std::string& call, const std::string& id = {}) {
        int n = 0;
        for (const auto& e : RecordedEvents())
            if (e.value("kind", "") == "service" && e.value("call", "") == call &&
                (id.empty() || e.value("id", "") == id))
                ++n;
        return n;
    }
    // Width and height from a PNG's header.
    static std::pair<int, int> PngSize(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // The first 24 bytes are enough: an 8-byte signature, then 4 bytes of length and 4 of type
        // for the header chunk, then width at 16 and height at 20. The buffer starts as zeros, so
        // an unreadable file gives 0 by 0.
        std::vector<unsigned char> b(24);
        in.read(reinterpret_cast<char*>(b.data()), 24);
        // PNG stores numbers with the highest byte first. A width of 1080 is 00 00 04 38 in hex,
        // that is 4 * 256 + 56.
        auto be = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
        return {be(16), be(20)};
    }
};

TEST_F(Services, OneServiceManagerLivesAcrossScenes) {
    StartScene("MenuOndrel");
    auto gp = GooglePlayManager::singleton;
    ASSERT_TRUE(gp);
    EXPECT_EQ(gp->achievements, std::vector<bool>(5, false));
    SwitchTo("LevelsOndrel");
    SwitchTo("MenuOndrel");
    // Unlike the game manager, this object is not destroyed with its scene. Returning to the menu
    // must leave the first one in place and no second beside it.
    EXPECT_TRUE(gp);
    EXPECT_EQ(GooglePlayManager::singleton.Get(), gp.Get());
    EXPECT_EQ(FindObjectsOfType<GooglePlayManager>().size(), 1u);
}

TEST_F(Services, SignedOutNothingReachesTheService) {
    StartScene("MenuOndrel");
    // The score is high enough to unlock achievements, since 650 already earns two when signed in,
    // so being signed out is what holds the calls back.
    Manager()->currentScore = 2500;
    GooglePlayManager::singleton->CheckIfAnyUnlockedAchievements();
    SwitchTo("GameOndrel");
    Frames(2);
    EXPECT_EQ(ServiceCalls("reportProgress"), 0);
    EXPECT_EQ(ServiceCalls("reportScore"), 0);
    EXPECT_EQ(Manager()->achievements, std::vector<bool>(5, false));
}

TEST_F(Services, SignedInAScoreOf650UnlocksTheFirstTwoAchievements) {
    StartScene("MenuOndrel");
    Social::StandIn::SetSignedIn(true);
    auto gm = Manager();
    auto gp = GooglePlayManager::singleton;
    // Set only on the game manager, not on the bridge, which has its own array. If the answers
    // copied that array over instead of merging it, this entry would be lost.
    gm->achievements[3] = true;  // unlocked in an earlier session
    gm->currentScore = 650;
    gm->lastScore = 650;
    // The scene load below creates a new manager, and the 650 it reports as last score has to come
    // from the file.
    gm->Save();
    gp->CheckIfAnyUnlockedAchievements();
    // The requests go out at once, but the flags and sounds follow only when the service answers.
    EXPECT_EQ(ServiceCalls("reportProgress", GooglePlayManager::Master), 1);
    EXPECT_EQ(ServiceCalls("reportProgress", GooglePlayManager::Pro), 1);
    EXPECT_EQ(ServiceCalls("reportProgress", GooglePlayManager::God), 0);
    Frames(2);  // the service answers on a later frame
    EXPECT_EQ(gm->achievements, (std::vector<bool>{true, true, false, true, false})) << "merged, none lost";
    EXPECT_EQ(Sounds("Unlock"), 2);
    // After a scene load: the check (against the new manager's score of 0) and the
    // last score to the leaderboard.
    SwitchTo("LevelsOndrel");
    EXPECT_EQ(ServiceCalls("reportScore", GooglePlayManager::LEADERBOARDS_SCORE), 1);
    EXPECT_EQ(Manager()->achievements, (std::vector<bool>{true, true, false, true, false}));
    bool reported650 = false;
    // The loop keeps the result of the last matching event, which is enough because exactly one
    // report was counted above.
    for (const auto& e : RecordedEvents())
        if (e.value("call", "") == "reportScore") reported650 = e.value("value", 0) == 650;
    EXPECT_TRUE(reported650);
}

TEST_F(Services, WithoutAGameManagerTheServiceStepsDoNothing) {
    StartScene("MenuOndrel");
    Social::StandIn::SetSignedIn(true);
    auto gp = GooglePlayManager::singleton;
    // Sent while the manager still exists, so that its answer is pending when the manager
    // disappears.
    gp->UnlockAchievements(0);
    // Immediate destruction is needed because the very next line expects the manager to be gone.
    DestroyImmediate(Ref<Object>(&Manager()->object()));
    ASSERT_FALSE(Manager());
    gp->EngineSceneLoaded();
    gp->CheckIfAnyUnlockedAchievements();
    Frames(2);  // the success answer finds no manager
    // The bridge still notes the unlock in its own array, even with no manager to pass it to.
    EXPECT_TRUE(gp->achievements[0]);
    EXPECT_EQ(ServiceCalls("reportScore"), 0);
}

TEST_F(Services, TheShareButtonSavesTheMiddleBandOfTheScreen) {
    Clock::SetDateOverride(Clock::ParseDate("2024-05-06T07:08:09"));
    StartScene("GameOndrel");
    // Two different values show which score each button puts on the panel.
    Manager()->lastScore = 35;
    Manager()->bestScore = 80;
    auto share = ShareScreenShot::instance;
    share->BestScoreShareBtn();
    EXPECT_EQ(TextOf("Canvas/SharePanel/Card/Score"), "80");
    share->CurrentScoreShareBtn();
    EXPECT_EQ(TextOf("Canvas/SharePanel/Card/Score"), "35");
    EXPECT_TRUE(Active("Canvas/SharePanel"));
    share->ButtonShare();
    // The capture runs as a routine over frames. The flag stays set until it ends and is what
    // makes the second press do nothing.
    EXPECT_TRUE(share->isProcessing);
    share->ButtonShare();  // a second press while the capture runs starts nothing
    EXPECT_EQ(RoutineCount(share.Get()), 1u);
    Frames(1);
    EXPECT_FALSE(share->isProcessing);
    std::string name = fs::path(share->destination).filename().string();
    // Fixed down to the minute, with the two digits for the seconds left open.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(2024-05-06-0708\d\d\.png)"))) << name;
    ASSERT_TRUE(fs::exists(share->destination));
    EXPECT_EQ(PngSize(share->destination), std::make_pair(1080, 768));
    int files = 0;
    // Each comparison adds 1 for a picture and 0 for other files. A total of 1 confirms that the
    // second press wrote nothing.
    for (const auto& e : fs::directory_iterator(TestDataFolder())) files += e.path().extension() == ".png";
    EXPECT_EQ(files, 1);
    // The panel's own button does the same.
    ClearRecordedEvents();
    Click("Canvas/SharePanel/Save");
    EXPECT_FALSE(share->isProcessing);
    EXPECT_TRUE(fs::exists(share->destination));
    Key(Key::Escape);
    EXPECT_FALSE(Active("Canvas/SharePanel"));
    Clock::SetDateOverride(std::nullopt);
}

TEST_F(Services, TwoSharesWithinOneSecondKeepTwoFiles) {
    Clock::SetDateOverride(Clock::ParseDate("2024-05-06T07:08:09"));
    StartScene("GameOndrel");
    auto share = ShareScreenShot::instance;
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        share->ButtonShare();
        Frames(1);
        ASSERT_FALSE(share->isProcessing);
        names.push_back(fs::path(share->destination).filename().string());
    }
    // Ten characters of date, a dash, six digits of time and ".png" make 21, so the first 17 are
    // the stem. Later pictures with the same stem get -2 and -3 instead of replacing the first.
    ASSERT_EQ(names[0].size(), 21u) << names[0];
    const std::string stem = names[0].substr(0, 17);
    EXPECT_EQ(names, (std::vector<std::string>{stem + ".png", stem + "-2.png", stem + "-3.png"}));
    for (const auto& n : names) EXPECT_TRUE(fs::exists(DataPath(n))) << n;
    Clock::SetDateOverride(std::nullopt);
}

TEST_F(Services, AFailedCaptureLeavesTheShareButtonWorking) {
    Clock::SetDateOverride(Clock::ParseDate("2024-05-06T07:08:09"));
    StartScene("GameOndrel");
    // The data folder is a file for a moment: no picture can be written.
    const std::string folder = DataFolder::Get(), blocked = DataPath("blocked");
    // The temporary stream closes at the end of this statement, so the file exists before the data
    // folder is pointed at it.
    std::ofstream(blocked) << "not a folder";
    DataFolder::Set(blocked);
    auto share = ShareScreenShot::instance;
    share->ButtonShare();
    Frames(2);
    // Restored before the checks, so the second attempt writes to the real folder.
    DataFolder::Set(folder);
    // The flag has to be cleared on failure too. If it stayed set, every later press would be
    // taken for one made during a capture and ignored.
    EXPECT_FALSE(share->isProcessing);
    EXPECT_TRUE(share->destination.empty());
    EXPECT_TRUE(Logged("the screenshot could not be saved"));
    share->ButtonShare();
    EXPECT_TRUE(share->isProcessing) << "the button works again";
    Frames(2);
    EXPECT_FALSE(share->destination.empty());
    Clock::SetDateOverride(std::nullopt);
}

}  // namespace
}  // namespace pieceremovaltest
