// The main menu on the real scene: the game buttons' looks and flags, the grid with few
// and with all games, what entering the menu restores, the switches and the music, and
// the rewarded-video failure.
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/ui/UI.h"
#include "hub/MainMenuController.h"
#include "hub/MenuButtonState.h"
#include "tests/hub/HubTestSupport.h"

namespace {

using namespace engine;
using hub::MainMenuController;
using hub::MenuButtonState;

constexpr const char* kContent = "Canvas/Games/Viewport/Content";

class MainMenu : public hubtest::HubTest {
protected:
    // The data folder has to be chosen first, because the scene is looked up in the index read
    // from it. Tests that need stored values at the menu's first start write them before calling
    // this.
    void Open(const char* data = HUB_MENU_DATA) {
        UseData(data);
        StartScene("MainMenu");
    }
    Ref<MainMenuController> Menu() { return FindObjectOfType<MainMenuController>(); }
    // Looks the button up anew on each call, since a scene load replaces the objects. Gives an
    // empty reference when no child of that name exists; a hidden child is still found.
    Ref<MenuButtonState> Button(const std::string& scene) {
        auto o = FindObjectByPath(std::string(kContent) + "/" + scene);
        return o ? o->GetComponent<MenuButtonState>() : Ref<MenuButtonState>();
    }
    // Keeps the order of the children, which the grid tests compare with positions. The raw
    // pointers are good only while this scene stays loaded.
    std::vector<RectTransform*> VisibleButtons() {
        std::vector<RectTransform*> out;
        for (Object* c : FindObjectByPath(kContent)->Children())
            if (c->ActiveSelf()) out.push_back(c->GetComponent<RectTransform>().Get());
        return out;
    }
};

TEST_F(MainMenu, ButtonLooksFollowTheFlagThePriceAndTheWallet) {
    // The price limit is inclusive: with 99 points Pardavel is locked under a full cover, with
    // exactly 100 it can be bought and the cover drops to 0.7. A stored 1 shows the game as open
    // whatever the wallet holds.
    struct Case {
        const char* scene;  // Plimsor is free, Pardavel costs 100
        int flag;           // -1: no stored flag
        int wallet;
        bool cover, lock, canBuy;
        float coverAlpha;
        int flagAfter;  // -1: still absent
    } cases[] = {
        {"Plimsor", -1, 0, false, false, false, 0, 1},    // a free game unlocks itself
        {"Pardavel", -1, 99, true, true, false, 1.0f, -1},
        {"Pardavel", -1, 100, true, false, true, 0.7f, -1},
        {"Pardavel", 0, 150, true, false, true, 0.7f, 0},
        {"Pardavel", 1, 0, false, false, false, 0, 1},
        {"Pardavel", 2, 500, false, false, false, 0, 2},  // any other value leaves the look alone
    };
    Open();
    for (const auto& c : cases) {
        // The flag and wallet are written before the load because the buttons work out their looks
        // when the scene starts. Wiping first keeps the flag of one case out of the next.
        Prefs::DeleteAll();
        if (c.flag >= 0) Prefs::SetInt(c.scene, c.flag);
        Prefs::SetInt("GamePoint", c.wallet);
        Scenes::Load("MainMenu");
        Frames(2);
        auto b = Button(c.scene);
        ASSERT_TRUE(b) << c.scene;
        SCOPED_TRACE(std::string(c.scene) + " flag " + std::to_string(c.flag) + " wallet " + std::to_string(c.wallet));
        EXPECT_EQ(b->UpBlack->IsVisible(), c.cover);
        EXPECT_EQ(b->ButtonLock->IsVisible(), c.lock);
        EXPECT_EQ(b->IsCanBuy, c.canBuy);
        // A hidden cover's alpha has no visible effect, so the 0 in those rows is not checked.
        if (c.cover) {
            EXPECT_FLOAT_EQ(b->UpBlack->GetAlpha(), c.coverAlpha);
        }
        EXPECT_EQ(Prefs::HasKey(c.scene), c.flagAfter >= 0);
        if (c.flagAfter >= 0) {
            EXPECT_EQ(Prefs::GetInt(c.scene), c.flagAfter);
        }
    }
}

TEST_F(MainMenu, ConfirmingAnUnlockPaysStoresTheFlagAndStaysOnTheMenu) {
    Prefs::SetInt("GamePoint", 150);
    Open();
    // The click only selects the game and opens the panel with its price. ClickYesLock then acts
    // on currentbutton, so the two calls must come in this order.
    Button("Pardavel")->ClickButton();
    Frames(1);
    EXPECT_TRUE(hub::CommonData::UIPanelShow);
    EXPECT_EQ(Menu()->currentbutton.Get(), Button("Pardavel").Get());
    EXPECT_EQ(Menu()->UnLockPanelLabel->GetText(), "100");
    Menu()->ClickYesLock();
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_FALSE(hub::CommonData::UIPanelShow);
    // 150 - 100 leaves 50, and the label must show the same amount as the store.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 50);
    EXPECT_EQ(Menu()->PointLabel->GetText(), "50");
    EXPECT_EQ(Prefs::GetInt("Pardavel"), 1);
    EXPECT_FALSE(Button("Pardavel")->UpBlack->IsVisible());
    // The other 100-point game is no longer affordable.
    EXPECT_TRUE(Button("Wendrath")->ButtonLock->IsVisible());
}

TEST_F(MainMenu, GamesWithoutScenesAreNotShownAndTwoGamesSitCentredInOneRow) {
    Open(HUB_MENU_DATA_TWO);
    Frames(1);
    auto shown = VisibleButtons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->object().Name(), "Plimsor");
    EXPECT_EQ(shown[1]->object().Name(), "Pardavel");
    // The button of a game without a scene still exists in the hierarchy and is only inactive,
    // which is why it can be dereferenced here.
    EXPECT_FALSE(Button("GameOstrevane")->object().ActiveSelf());
    EXPECT_FALSE(Prefs::HasKey("GameOstrevane"));  // a missing free game writes no flag
    EXPECT_EQ(Prefs::GetInt("Plimsor"), 1);

    Vec3 a = shown[0]->WorldCenter(), b = shown[1]->WorldCenter();
    Vec3 content = RectTransform::Of(*FindObjectByPath(kContent))->WorldCenter();
    EXPECT_FLOAT_EQ(a.y, b.y);
    // The midpoint between the two buttons must fall on the middle of the content, within one unit
    // for rounding.
    EXPECT_NEAR((a.x + b.x) / 2, content.x, 1.0f);
    EXPECT_GT(b.x - a.x, shown[0]->Size().x);  // apart, not overlapping
}

TEST_F(MainMenu, AllGamesFillAScrollingGridInSubsystemOrderEachWithItsOwnIcon) {
    Open();
    Frames(1);
    auto shown = VisibleButtons();
    ASSERT_EQ(shown.size(), 29u);
    const auto& list = Menu()->ButtonsState;
    ASSERT_EQ(list.size(), 29u);
    std::set<std::string> icons;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Compares addresses, so the menu's own list and the children on screen must hold the same
        // objects in the same order.
        EXPECT_EQ(&list[i]->object(), &shown[i]->object()) << i;
        auto icon = shown[i]->object().FindChild("Icon")->GetComponent<WidgetSprite>();
        EXPECT_TRUE(icon->GetSprite()) << icon->SpriteName();
        icons.insert(icon->SpriteName());
    }
    // The set drops duplicates, so 29 names for 29 buttons means that no two games share an icon.
    EXPECT_EQ(icons.size(), 29u);
    // Three to a row, left to right, inside the content's width.
    auto contentRect = RectTransform::Of(*FindObjectByPath(kContent));
    // As used below, corner 0 is bottom left, 1 is top left and 2 is top right, with y growing
    // upwards.
    auto c = contentRect->WorldCorners();
    for (size_t i = 0; i < shown.size(); ++i) {
        auto k = shown[i]->WorldCorners();
        EXPECT_GE(k[0].x, c[0].x);
        EXPECT_LE(k[2].x, c[2].x);
        // A non-zero remainder means the button has a left neighbour: same height, and starting to
        // the right of that neighbour's right edge. Buttons 3, 6, 9 and so on open a new row, so
        // their top must lie below the bottom of the button before. The 29 buttons make nine full
        // rows and one of two.
        if (i % 3) {
            EXPECT_FLOAT_EQ(shown[i]->WorldCenter().y, shown[i - 1]->WorldCenter().y);
            EXPECT_GT(k[0].x, shown[i - 1]->WorldCorners()[2].x);
        } else if (i) {
            EXPECT_LT(k[1].y, shown[i - 1]->WorldCorners()[0].y);
        }
    }
    // The list is taller than its viewport; scrolled to the end, the last game is in view.
    auto scroll = FindObjectByPath("Canvas/Games")->GetComponent<ScrollRect>();
    auto view = RectTransform::Of(*FindObjectByPath("Canvas/Games/Viewport"))->WorldCorners();
    EXPECT_GT(contentRect->Size().y, view[1].y - view[0].y);
    // Before scrolling, the last button's top edge is below the viewport's bottom edge, so it is
    // wholly out of view. Without this the check after scrolling would prove little.
    EXPECT_LT(shown.back()->WorldCorners()[1].y, view[0].y);
    // Position 0 is the bottom end of the list. The half unit allowed below absorbs rounding in
    // the scrolled position.
    scroll->SetVerticalNormalizedPosition(0);
    Frames(1);
    auto last = shown.back()->WorldCorners();
    EXPECT_GE(last[0].y, view[0].y - 0.5f);
    EXPECT_LE(last[1].y, view[1].y + 0.5f);
}

TEST_F(MainMenu, EnteringTheMenuRestoresTimeScaleOneAndPortrait) {
    Open();
    // These values are spoiled after the first start, so only the second entry into the menu can
    // put them right. Frames still advance at time scale 0, which lets the load go through.
    Settings().orientation = Orientation::LandscapeLeft;
    Time::SetTimeScale(0);
    hub::CommonData::UIPanelShow = true;  // left over by nothing: the menu clears it anyway
    Scenes::Load("MainMenu");
    Frames(2);
    EXPECT_EQ(Settings().orientation, Orientation::Portrait);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(hub::CommonData::UIPanelShow);
}

TEST_F(MainMenu, SwitchesShowTheirStateClickOnlyWithSoundOnAndMuteTheMenuMusic) {
    // A stored 1 means off and an absent key reads as 0, which means on. The menu therefore opens
    // with music muted and sound on.
    Prefs::SetInt("GameMusic", 1);
    Open();
    auto m = Menu();
    EXPECT_TRUE(m->audioMusic->mute);
    EXPECT_EQ(m->GameMusic->CurrentSprite(), "music-off-128");
    EXPECT_EQ(m->GameMusicSp->SpriteName(), "music-off-128");
    EXPECT_EQ(m->GameSoundSp->SpriteName(), "sound-on-128");
    // Counts from the start of the test, so the numbers expected below are running totals and not
    // clicks per call.
    auto clicks = [] { return CountEvents("sound", "clip", "Click"); };

    m->SetAudio();  // on -> off: silent
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(m->GameSound->CurrentSprite(), "sound-off-128");
    EXPECT_EQ(m->GameSoundSp->SpriteName(), "sound-off-128");
    m->SetMusic();  // the click comes first: sound is off, so none
    EXPECT_EQ(clicks(), 0u);
    EXPECT_FALSE(m->audioMusic->mute);
    EXPECT_EQ(m->GameMusicSp->SpriteName(), "music-on-128");
    m->SetAudio();  // off -> on: the click is heard
    EXPECT_EQ(clicks(), 1u);
    // Sound is on again, so this switch clicks, and the music goes from on back to off, stored as
    // 1.
    m->SetMusic();
    EXPECT_EQ(clicks(), 2u);
    EXPECT_TRUE(m->audioMusic->mute);
    EXPECT_EQ(Prefs::GetInt("GameMusic"), 1);
}

TEST_F(MainMenu, AFailedVideoWarnsFromTheManagerAndTheMenuAndPaysNothing) {
    // 10 points are too few for Pardavel's price of 100, so the click offers the video instead of
    // the purchase.
    Prefs::SetInt("GamePoint", 10);
    Open();
    Ads::StandIn::SetReady("rewardedVideo", true);
    Ads::StandIn::SetResult(AdResult::Failed);
    // 0.1 s is about 6 frames, so the request is still open when ShowVideoAds is checked, and the
    // 30 frames that follow leave ample time for the result.
    Ads::StandIn::SetDelay(0.1f);
    Button("Pardavel")->ClickButton();
    ASSERT_TRUE(FindObjectByPath("Canvas/AdsPanel")->ActiveSelf());
    Menu()->ShowAds();
    EXPECT_TRUE(Menu()->ShowVideoAds);
    Frames(30);
    // The manager and the menu each log the same text, so one line would mean that one of them
    // missed the result.
    EXPECT_EQ(CountLog("The ad did not finish due to an error."), 2u);
    EXPECT_FALSE(Menu()->ShowVideoAds);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 10);
}

}  // namespace
