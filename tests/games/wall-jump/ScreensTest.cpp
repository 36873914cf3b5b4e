// The small screens: the rate prompt's count and answers, the continue popup that no
// code of the game opens, and the leaderboard button.
#include "tests/games/wall-jump/WallJumpFixture.h"

#include "engine/core/Events.h"
#include "games/wall-jump/Screens.h"
#include "hub/CommonData.h"

namespace walljumptest {
namespace {

const char* kRateKey = "NumberOfLevelPlayedToShowRateUs";

// The check uses the count found at the start, before adding one: a stored 29 becomes 30 with no
// prompt, and the start that finds 30 asks. From 30 on the count stands still, so the largest int
// can't overflow, and a stored -1 is neither counted nor asked.
TEST_F(WallJumpTest, TheRatePromptCountsSceneStartsAndAsksAfterThirty) {
    struct Case {
        int stored;  // -2: never stored
        int after;
        bool shown;
    };
    for (const Case& c : {Case{-2, 1, false}, Case{29, 30, false}, Case{30, 30, true}, Case{45, 45, true},
                          Case{-1, -1, false}, Case{2147483647, 2147483647, true}}) {
        // -2 can stand for a missing key because -1 is a value the game really stores.
        if (c.stored != -2) Prefs::SetInt(kRateKey, c.stored);
        Load();
        EXPECT_EQ(Prefs::GetInt(kRateKey), c.after) << c.stored;
        // Long enough for the fade-in to end, so the alpha below is exactly 1.
        Seconds(1.1);
        EXPECT_EQ(Active("Canvas/RatePopup"), c.shown) << c.stored;
        if (c.shown) {
            EXPECT_EQ(FindObjectByPath("Canvas/RatePopup")->GetComponent<CanvasGroup>()->alpha, 1);
        }
        Fresh();
    }
    // Every reload after a run is a start.
    Load();
    Click("Canvas/ButtonStart");
    // Fresh() emptied the store, so the first load counted 1. The square ends the run at once, and
    // the reload that follows makes it 2; the three seconds cover the pause before that reload.
    Place(gm()->GetCarre(), {-2.5f, 1.2f});
    ASSERT_TRUE(Until([] { return Prefs::GetInt(kRateKey) == 2; }, 3));
}

TEST_F(WallJumpTest, TheRatePromptsAnswersStoreTheCountAndCloseIt) {
    struct Case {
        const char* button;
        int stored;
        bool opened;
    };
    // Yes and never both store -1, which ends the asking for good. Later stores 0, so the count
    // has to climb to 30 again before a start asks.
    for (const Case& c : {Case{"ButtonYes", -1, true}, Case{"ButtonLater", 0, false}, Case{"ButtonNever", -1, false}}) {
        Prefs::SetInt(kRateKey, 30);
        Load();
        auto rate = FindObjectOfType<RateUsManager>();
        // The buttons answer only once the popup has faded in.
        EXPECT_EQ(rate->btnYes->onClick.ListenerCount(), 0u);
        Seconds(1.1);
        Click(std::string("Canvas/RatePopup/Card/") + c.button);
        EXPECT_EQ(Prefs::GetInt(kRateKey), c.stored) << c.button;
        EXPECT_EQ(Events("url"), c.opened ? 1 : 0) << c.button;
        if (c.opened) {
            EXPECT_EQ(RecordedEvents().back().value("url", std::string()), hub::CommonData::RateUrl);
        }
        Seconds(1.1);
        EXPECT_FALSE(Active("Canvas/RatePopup")) << c.button;
        EXPECT_EQ(rate->btnYes->onClick.ListenerCount(), 0u);
        // The title works again.
        Click("Canvas/ButtonStart");
        EXPECT_TRUE(gm()->runStarted) << c.button;
        Fresh();
    }
}

TEST_F(WallJumpTest, TheContinuePopupAnswersOnceAndGoes) {
    struct Case {
        bool take;
        bool answer;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        Load();
        auto popupTemplate = gm()->popUpContinueTemplate;
        ASSERT_TRUE(popupTemplate);
        Ref<Object> popup = Instantiate(*popupTemplate, FindObjectByPath("Canvas"));
        auto p = popup->GetComponent<PopupContinue>();
        EXPECT_EQ(p->toBounce->transform().LocalScale(), Vec3(0, 0, 1));
        std::vector<bool> answers;
        // Collecting the answers in a list lets the comparison below catch a second call as well
        // as a wrong value.
        p->OpenPopupContinue([&](bool ok) { answers.push_back(ok); });
        Seconds(0.5);
        EXPECT_FALSE(p->button->IsInteractable());
        Seconds(0.6);
        EXPECT_EQ(p->toBounce->transform().LocalScale(), Vec3(1, 1, 1));
        EXPECT_TRUE(p->button->IsInteractable());
        Seconds(1);
        // 2.1 s have passed since opening and the first second went to the bounce-in, so the fill
        // is 1 - 1.1 / 2 = 0.45.
        EXPECT_NEAR(p->imageFillAmount->FillAmount(), 0.45f, 0.03f);  // 1.1 s of the 2 s countdown
        if (c.take) Click("Canvas/PopupContinue/Card/ButtonContinue");
        // Outlasts the 0.9 s left of the countdown; with no click, running out is what answers
        // false.
        Seconds(1.2);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_FALSE(popup);
        Fresh();
    }
}

TEST_F(WallJumpTest, TheLeaderboardButtonOnlySaysThereIsNone) {
    Load();
    Ref<Object> o = Object::Create("Leaderboard");
    o->AddComponent<ButtonLeaderboard>()->OnClicked();
    EXPECT_TRUE(Logged("leaderboard is available only on a phone"));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace walljumptest
