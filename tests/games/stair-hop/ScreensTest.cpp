// The screens: HUD texts, the game-over panel and its buttons, the click dispatcher,
// restart, the skin shop and carousel, the press animation, the transition and the rate
// prompt, through the real scene headless.
#include "StairHopFixture.h"
#include "engine/core/Events.h"
#include "games/stair-hop/AnimationTransition.h"
#include "games/stair-hop/ButtonAnimation.h"
#include "games/stair-hop/MaskIcon.h"
#include "games/stair-hop/RateUsManager.h"
#include "games/stair-hop/SelectMaskLogic.h"
#include "shared/ArrayPrefs.h"

namespace stairhoptest {
namespace {

// Scene paths, not names: kButtons extends kPanel, and the tests append child paths to it. The
// lookups in PanelShown and in the tests are dereferenced unchecked, so a path that no longer
// matches the scene ends in a null reference rather than a failed expectation.
const std::string kPanel = "Canvas/GameOver";
const std::string kButtons = "Canvas/GameOver/Buttons";

// Adds the way to a finished game-over panel to the shared fixture. Tests store their Prefs before
// Load or ToGameOverPanel, so that the scene starts from those values.
class Screens : public StairHopTest {
protected:
    Ref<Button> ButtonAt(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        return o ? o->GetComponent<Button>() : Ref<Button>();
    }
    // Needs a CanvasGroup on the button's own object. The tests expect alpha 1 for a usable button
    // and 0.5 for a disabled one.
    float GroupAlpha(const Ref<Button>& b) { return b->object().GetComponent<CanvasGroup>()->alpha; }
    // Reads only the active flag, which is already true while the panel is still fading in. A test
    // that needs the buttons in place has to wait longer, as ToGameOverPanel does.
    bool PanelShown() { return FindObjectByPath(kPanel)->ActiveSelf(); }
    // Loads, misses a step and waits until the panel has faded in and its buttons slid in.
    void ToGameOverPanel() {
        Load();
        MissAStep();
        ASSERT_TRUE(Until([&] { return PanelShown(); }, 2));
        // Outlasts the fade and the slide. Before that the buttons' press animation is not yet
        // interactable.
        Seconds(1.2);
    }
};

TEST_F(Screens, HudShowsTheStoredRecordsAndTheBestFollowsTheRunOnceBeaten) {
    Prefs::SetInt("SCORE_BEST", 4);
    Prefs::SetInt("SCORE", 3);
    Prefs::SetInt("LIFE", 2);
    Prefs::SetInt("DIAMOND", 7);
    Load();
    EXPECT_EQ(TextOf("Canvas/HUD/Score"), "0");
    EXPECT_EQ(TextOf("Canvas/HUD/Best"), "best: 4");
    EXPECT_EQ(TextOf("Canvas/HUD/Last"), "Last: 3");
    EXPECT_EQ(TextOf("Canvas/HUD/Lives"), "x 2");
    EXPECT_EQ(TextOf("Canvas/HUD/Diamonds"), "x 7");
    EXPECT_EQ(FindObjectByPath("Canvas/Instructions")->GetComponent<CanvasGroup>()->alpha, 1);
    Seconds(1);
    TapLeft();
    Seconds(0.3);
    // A short hop is worth 4 points and the long one below adds 8, so the score goes 0, 4, 12.
    // With a stored best of 4, the first hop only equals it and the second is the first to beat
    // it.
    EXPECT_EQ(TextOf("Canvas/HUD/Score"), "4");
    EXPECT_EQ(TextOf("Canvas/HUD/Best"), "best: 4");  // equal is not beaten
    TapRight();
    Seconds(0.3);
    EXPECT_EQ(TextOf("Canvas/HUD/Score"), "12");
    EXPECT_EQ(TextOf("Canvas/HUD/Best"), "best: 12");
}

TEST_F(Screens, ContinueButtonsFollowTheCountsAndTheFreeRewardsStayOff) {
    struct Case {
        int lives, diamonds;
        bool life, diamond;
    };
    // The first case sits just under both prices (no life, 99 diamonds), the second meets them
    // exactly (1 and 100), and the third lies above them.
    for (Case c : {Case{0, 99, false, false}, Case{1, 100, true, true}, Case{3, 250, true, true}}) {
        Prefs::SetInt("LIFE", c.lives);
        Prefs::SetInt("DIAMOND", c.diamonds);
        ToGameOverPanel();
        auto life = canvas()->buttonContinueWithLife, diamond = canvas()->buttonContinueWithDiamond;
        EXPECT_EQ(life->Interactable(), c.life) << c.lives;
        EXPECT_EQ(GroupAlpha(life), c.life ? 1.0f : 0.5f);
        EXPECT_EQ(diamond->Interactable(), c.diamond) << c.diamonds;
        EXPECT_EQ(GroupAlpha(diamond), c.diamond ? 1.0f : 0.5f);
        // Checked in every case, because these two stay disabled whatever the counts are.
        for (auto& free : {canvas()->buttonGetFreeLife, canvas()->buttonGetFreeDiamonds}) {
            EXPECT_FALSE(free->Interactable());
            EXPECT_EQ(GroupAlpha(free), 0.5f);
        }
        EXPECT_TRUE(canvas()->buttonRestart->Interactable());
        EXPECT_TRUE(canvas()->buttonExit->Interactable());
        // Every case loads the scene again, so the app and the cached GameData lookup are reset
        // before the next pass.
        App::Get().Reset();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
    }
}

TEST_F(Screens, ContinuingForDiamondsThroughTheButtonSpendsExactlyAHundred) {
    Prefs::SetInt("DIAMOND", 100);
    Prefs::SetInt("LIFE", 0);
    ToGameOverPanel();
    // Goes through the real button, so the price is taken only after the press animation has
    // handed over to the dispatcher. Reading the count straight after the click would be too
    // early.
    Click(kButtons + "/ContinueWithDiamond");
    Seconds(0.3);  // the press animation, then the dispatcher
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 0);
    EXPECT_EQ(TextOf("Canvas/HUD/Diamonds"), "x 0");
    EXPECT_FALSE(player()->isGameOver);
    // The panel is still fading out here while the run is already on again. Restart is off during
    // that time, so a late tap cannot reload the scene under the running player.
    EXPECT_FALSE(canvas()->buttonRestart->Interactable());
    EXPECT_TRUE(canvas()->buttonExit->Interactable());  // the hub stays reachable
    Seconds(1.1);
    // The panel is gone and its buttons are set again for the next game over.
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(canvas()->buttonRestart->Interactable());
    // The buttons are set from the current counts: 100 - 100 leaves 0 diamonds, so this continue
    // stays disabled while restart is usable again.
    EXPECT_FALSE(canvas()->buttonContinueWithDiamond->Interactable());
}

TEST_F(Screens, AContinueIsTestedAgainAtTheClick) {
    Prefs::SetInt("DIAMOND", 100);
    Prefs::SetInt("LIFE", 1);
    ToGameOverPanel();
    // The diamonds were spent in the shop and the life elsewhere after the panel came up.
    Prefs::SetInt("DIAMOND", 50);
    // Set through the game's own counter, and the stored LIFE value follows, as the check below
    // shows. The buttons still have the state they got when the panel came up, with 100 diamonds
    // and one life.
    gm()->LIFE.SetCount(0);
    // Calling the handlers directly bypasses the buttons, so only the handlers' own test of the
    // counts can refuse. A refusal spends nothing, keeps the panel open and disables the button.
    canvas()->OnClickedContinueWithDiamond();
    canvas()->OnClickedContinueWithLife();
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 50);
    EXPECT_EQ(Prefs::GetInt("LIFE"), 0);
    EXPECT_TRUE(player()->isGameOver);
    EXPECT_FALSE(canvas()->buttonContinueWithDiamond->Interactable());
    EXPECT_FALSE(canvas()->buttonContinueWithLife->Interactable());
    EXPECT_TRUE(PanelShown());
}

TEST_F(Screens, TheDispatcherMatchesNameFragmentsInOrderAndIgnoresDisabledButtons) {
    Prefs::SetInt("LIFE", 2);
    ToGameOverPanel();
    // The name contains both the continue-with-life fragment and the GameOver fragment of the
    // restart button's name, so the outcome shows which match the dispatcher takes first.
    Ref<Object> both = Object::Create("ButtonContinueWithLifeGameOver", FindObjectByPath("Canvas"));
    both->AddComponent<RectTransform>();
    auto button = both->AddComponent<Button>();
    button->SetInteractable(false);
    // No press is involved, so the dispatcher itself has to look at the button's interactable
    // state.
    canvas()->OnClickedButton(both);
    EXPECT_TRUE(player()->isGameOver);
    button->SetInteractable(true);
    canvas()->OnClickedButton(both);  // continues with a life, no restart
    EXPECT_FALSE(player()->isGameOver);
    // From 2 lives to 1: one call spends one life.
    EXPECT_EQ(Prefs::GetInt("LIFE"), 1);
    Seconds(1);
    // A restart would have shown the transition or reloaded by now, so both are checked a second
    // later.
    EXPECT_EQ(Scenes::ActiveName(), "Plimsor");
    EXPECT_FALSE(FindObjectByPath("Canvas/Transition")->ActiveSelf());
}

TEST_F(Screens, RestartClosesThePanelsThenReloadsWithTheColourOnScreen) {
    ToGameOverPanel();
    bool closing = false;
    CanvasManager::OnAnimationTransitionInStart.Add(this, "in", [&] { closing = true; });
    auto camera = Camera::Main();
    // A colour chosen by the test, so that finding it after the reload proves it was carried over
    // and is not the scene's default.
    camera->backgroundColor = Color(0.2f, 0.6f, 0.4f, 1);
    Click(kButtons + "/BottomRow/ButtonGameOverRestartSlot/ButtonGameOverRestart");
    Seconds(0.25);
    EXPECT_TRUE(closing);
    EXPECT_TRUE(FindObjectByPath("Canvas/Transition")->ActiveSelf());
    // This reference turns empty once the old scene's player is destroyed. The scene name cannot
    // show the reload, because it is the same before and after.
    Ref<Object> oldPlayer(&player()->object());
    ASSERT_TRUE(Until([&] { return !oldPlayer; }, 2));
    Frames(1);
    Color stored;
    ASSERT_TRUE(shared::ArrayPrefs::TryGetColor("BACKGROUND_COLOR", stored));
    EXPECT_EQ(stored, Color(0.2f, 0.6f, 0.4f, 1));
    EXPECT_EQ(Camera::Main()->backgroundColor, stored);
    EXPECT_EQ(Scenes::ActiveName(), "Plimsor");
    EXPECT_EQ(Prefs::GetInt("SCORE"), 0);  // the run's 0 points were saved at the game over
}

TEST_F(Screens, TheShopOpensAndClosesOncePerOpeningAndEndsClosed) {
    ToGameOverPanel();
    auto shop = canvas()->canvasGroupMaskShop;
    canvas()->OnClickedButtonMask();
    canvas()->OnClickedButtonMask();
    EXPECT_TRUE(shop->interactable);
    EXPECT_TRUE(shop->blocksRaycasts);
    // Each opening adds its own close listener, so two openings leave two. The single click below
    // runs both, and the shop must still end up closed.
    EXPECT_EQ(canvas()->buttonCloseMask->onClick.ListenerCount(), 2u);
    Seconds(1.1);
    EXPECT_EQ(shop->alpha, 1);
    Click("Canvas/Shop/ButtonCloseShop");
    // Input to the shop stops at once, while the object stays active until the fade has ended.
    EXPECT_FALSE(shop->interactable);
    Seconds(1.1);
    EXPECT_FALSE(shop->object().ActiveSelf());
    EXPECT_FALSE(shop->blocksRaycasts);
    EXPECT_EQ(shop->alpha, 0);
}

TEST_F(Screens, AQuickSecondTapRunsTheDispatcherOnceAndTheButtonComesBackToSize) {
    ToGameOverPanel();
    const std::string path = kButtons + "/BottomRow/ButtonMaskSlot/ButtonMask";
    Ref<Object> b = FindObjectByPath(path);
    float rest = b->transform().LocalScale().x;
    Click(path);
    Frames(3);
    Click(path);  // within the first half of the first press
    Seconds(0.6);
    // The listener count stands in for the number of openings, since each opening adds one. A
    // second run of the dispatcher would give 2.
    EXPECT_EQ(canvas()->buttonCloseMask->onClick.ListenerCount(), 1u);  // one opening
    EXPECT_NEAR(b->transform().LocalScale().x, rest, 1e-4f);
    // Presses two frames apart interrupt each other while the button is scaled. If a press took
    // the momentary scale as the resting size, the button would end up at a different size.
    Click(path);
    Frames(2);
    Click(path);
    Frames(2);
    Click(path);
    Seconds(0.6);
    EXPECT_NEAR(b->transform().LocalScale().x, rest, 1e-4f);
}

TEST_F(Screens, TheCarouselWrapsAnyPositionAndSlidesOneSlotAtATime) {
    Load();
    auto carousel = FindObjectOfType<SelectMaskLogic>(true);
    ASSERT_EQ(carousel->listMask.size(), 7u);
    // Turns the icon GetPosition returns back into its list index, or -1 if it is not in the list.
    auto index = [&](int p) {
        auto r = carousel->GetPosition(p);
        for (size_t i = 0; i < carousel->listMask.size(); ++i)
            if (carousel->listMask[i] == r) return int(i);
        return -1;
    };
    // Whole turns of 7 are added or removed: -8 + 14 = 6 and 15 - 14 = 1.
    EXPECT_EQ(index(-8), 6);
    EXPECT_EQ(index(15), 1);
    EXPECT_EQ(index(-7), 0);  // -n: one turn, not one past the end
    EXPECT_EQ(index(-14), 0);
    EXPECT_EQ(index(6), 6);

    // Five icons and position 0: the slots hold 3, 4, 0, 1, 2; "next" moves the row right.
    carousel->listMask.resize(5);
    carousel->position = 0;
    carousel->SetIcons();
    auto slots = [&] {
        // Lists the slots from left to right by icon index.
        std::vector<int> out;
        for (auto& r : {carousel->previousPrevious, carousel->previous, carousel->current, carousel->next, carousel->nextNext})
            for (size_t i = 0; i < 5; ++i)
                if (carousel->listMask[i] == r) out.push_back(int(i));
        return out;
    };
    EXPECT_EQ(slots(), (std::vector<int>{3, 4, 0, 1, 2}));
    carousel->OnClickedNext();
    // Next lowers the position to -1, so the slots cover -3 to 1. With five icons, -3, -2 and -1
    // wrap to 2, 3 and 4.
    EXPECT_EQ(slots(), (std::vector<int>{2, 3, 4, 0, 1}));
    // The button is off while the row slides, which keeps a user to one slot at a time. The direct
    // calls further down bypass this lock.
    EXPECT_FALSE(carousel->buttonNext->Enabled());
    Seconds(0.25);
    EXPECT_TRUE(carousel->buttonNext->Enabled());
    carousel->OnClickedNext();
    carousel->OnClickedNext();  // three presses reach -3 and still wrap
    // At position -3 the slots cover -5 to -1, and -5 wraps to exactly 0.
    EXPECT_EQ(slots(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Screens, TheCarouselOpensOnTheFirstIconWithItsNeighboursHalfSize) {
    Load();
    auto carousel = FindObjectOfType<SelectMaskLogic>(true);
    const float s = carousel->posPreviousNext;
    // The Vec2 is not a point: x is the anchored position and y the expected scale. The outermost
    // icons have scale 0 but stay active, ready to grow when the row slides.
    std::vector<std::pair<Ref<RectTransform>, Vec2>> expected = {
        {carousel->previousPrevious, {-2 * s, 0}}, {carousel->previous, {-s, 0.5f}}, {carousel->current, {0, 1}},
        {carousel->next, {s, 0.5f}}, {carousel->nextNext, {2 * s, 0}}};
    for (auto& [icon, want] : expected) {
        EXPECT_TRUE(icon->object().ActiveSelf());
        EXPECT_EQ(icon->AnchoredPosition().x, want.x);
        EXPECT_EQ(icon->transform().LocalScale().x, want.y);
    }
    EXPECT_EQ(carousel->current->object().Name(), "StairHopMask_00");
}

TEST_F(Screens, BuyingASkinPaysOnceChoosesItAndTooFewDiamondsOnlyShake) {
    // One diamond short of the price of 200.
    Prefs::SetInt("DIAMOND", 199);
    Prefs::SetInt("StairHopMask_03", 2);  // anything but 1 is locked
    Load();
    auto icons = FindObjectsOfType<MaskIcon>(true);
    ASSERT_EQ(icons.size(), 7u);
    // The free icon unlocks itself; the others start locked.
    EXPECT_EQ(Prefs::GetInt("StairHopMask_00"), 1);
    EXPECT_EQ(icons[0]->buttonText->text, "SELECT");
    EXPECT_FALSE(icons[0]->lockImage->ActiveSelf());
    EXPECT_FALSE(icons[3]->IsUnlock());
    auto crown = icons[6];
    EXPECT_EQ(crown->buttonText->text, "UNLOCK 200");
    EXPECT_TRUE(crown->lockImage->ActiveSelf());
    EXPECT_EQ(crown->images[0]->color.a, 0.5f);

    crown->OnClicked();
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 199);
    EXPECT_FALSE(crown->IsUnlock());
    EXPECT_TRUE(Tweens::IsTweening(crown->object()));  // the shake
    // A refused purchase must not write a choice either, so the key is still absent.
    EXPECT_FALSE(Prefs::HasKey("MASK"));

    // Written while the scene is running: the purchase reads the count at the click, not one
    // remembered from loading.
    Prefs::SetInt("DIAMOND", 200);
    crown->OnClicked();
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 0);
    EXPECT_EQ(Prefs::GetInt("StairHopMask_06"), 1);
    EXPECT_EQ(crown->buttonText->text, "SELECT");
    EXPECT_FALSE(crown->lockImage->ActiveSelf());
    EXPECT_EQ(crown->images[0]->color.a, 1.0f);
    EXPECT_EQ(Prefs::GetInt("MASK"), 6);
    // No diamonds are left, so this succeeds only because an unlocked icon skips the payment.
    crown->OnClicked();  // chosen again: free
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 0);
    icons[0]->OnClicked();  // the icon without a skin chooses none
    EXPECT_EQ(Prefs::GetInt("MASK"), 0);
}

TEST_F(Screens, ThePlayerWearsTheStoredSkinAndNoneForAnIndexPastTheIcons) {
    struct Case {
        int mask;
        const char* sprite;
    };
    // Index 0 is the icon without a skin, 3 a real one, 7 one past the last of the seven icons (0
    // to 6), and -2 lies below the range.
    for (Case c : {Case{0, nullptr}, Case{3, "SkinNinja"}, Case{7, nullptr}, Case{-2, nullptr}}) {
        Prefs::SetInt("MASK", c.mask);
        Load();
        auto m = player()->mask;
        EXPECT_EQ(m->object().ActiveSelf(), c.sprite != nullptr) << c.mask;
        if (c.sprite) {
            EXPECT_EQ(m->sprite->name, c.sprite);
        }
        App::Get().Reset();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
    }
    Prefs::SetInt("MASK", 2);
    Load();
    // The skin's intro: from 30 times its size to 1.2 when the scene opens.
    auto m = player()->mask;
    Seconds(0.1);
    EXPECT_GT(m->transform().LocalScale().x, 10);
    Seconds(1.2);
    EXPECT_NEAR(m->transform().LocalScale().x, 1.2f, 1e-4f);
}

TEST_F(Screens, TheOpeningTransitionRaisesItsEventsAndClearsTheScreen) {
    std::vector<std::string> events;
    // Subscribed before Load, because the opening transition begins with the scene. The frame
    // number is stored behind the name, and the substr calls below cut off "start@" (6 characters)
    // and "end@" (4).
    CanvasManager::OnAnimationTransitionOutStart.Add(this, "s", [&] { events.push_back("start@" + std::to_string(Time::FrameCount())); });
    CanvasManager::OnAnimationTransitionOutEnd.Add(this, "e", [&] { events.push_back("end@" + std::to_string(Time::FrameCount())); });
    Load();
    auto t = FindObjectOfType<AnimationTransition>(true);
    EXPECT_EQ(t->Travel(), 540);
    ASSERT_TRUE(Until([&] { return events.size() == 2; }, 2));
    int start = std::stoi(events[0].substr(6)), end = std::stoi(events[1].substr(4));
    // At 60 frames a second, 0.9 s makes 54 frames.
    EXPECT_NEAR(end - start, 54, 2);  // 0.3 s wait and 0.6 s move
    EXPECT_FALSE(t->object().ActiveSelf());
    EXPECT_EQ(t->leftImage->Rect()->AnchoredPosition().x, -540);
    EXPECT_EQ(t->rightImage->Rect()->AnchoredPosition().x, 540);
}

TEST_F(Screens, TheButtonGroupSlidesInFromAlternatingSidesAndTheHintsLeave) {
    Load();
    Seconds(1);
    TapLeft();
    wall()->BLOCK_ME = true;  // no game over before the one below
    for (int i = 0; i < 4; ++i) {
        // Longer than the 0.12 s of a short hop, so each touch comes after the previous hop
        // instead of being dropped in the air.
        Seconds(0.25);
        TapLeft();  // further touches still pulse the hints
    }
    Seconds(2.5);
    EXPECT_FALSE(FindObjectByPath("Canvas/Instructions")->ActiveSelf());
    // A game over brings the panel; its rows enter from +2W, -2W, +2W, -2W.
    player()->LaunchGameOver();
    // Until returns as soon as the panel is active, so the rows are still at their starting
    // places. Waiting longer here would break the exact positions checked below.
    ASSERT_TRUE(Until([&] { return PanelShown(); }, 2));
    Ref<Object> rows = FindObjectByPath(kButtons);
    for (int k = 0; k < rows->ChildCount(); ++k)
        EXPECT_EQ(rows->Child(k)->GetComponent<RectTransform>()->AnchoredPosition().x, k % 2 == 0 ? 2160 : -2160) << k;
    auto anim = FindObjectByPath(kButtons + "/ContinueWithLife")->GetComponent<ButtonAnimation>();
    EXPECT_FALSE(anim->interactable);
    Seconds(1.2);
    EXPECT_TRUE(anim->interactable);
    EXPECT_EQ(rows->Child(0)->GetComponent<RectTransform>()->AnchoredPosition().x, 0);
}

TEST_F(Screens, TheRatePromptComesAfterThirtyGameOversUntilAnswered) {
    Prefs::SetInt("NUMOFLEVELPLAYED", 29);
    Load();
    auto rate = FindObjectOfType<RateUsManager>();
    Ref<Object> prompt(&rate->popupCanvasGroup->object());
    // Counts from 29 to 30 without a prompt. From 30 on, a check shows the prompt and leaves the
    // count alone, which is why it still reads 30 after the next game over.
    rate->CheckIfPromptRateDialogue();  // the 30th is counted
    EXPECT_EQ(Prefs::GetInt("NUMOFLEVELPLAYED"), 30);
    EXPECT_FALSE(prompt->ActiveSelf());
    player()->LaunchGameOver();  // the 31st shows it
    Frames(1);
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("NUMOFLEVELPLAYED"), 30);
    // The prompt is visible but still fading in. The listeners come only with the end of the fade,
    // so a tap meant for the game cannot answer it.
    EXPECT_EQ(rate->btnLater->onClick.ListenerCount(), 0u);  // answers live once shown
    Seconds(1.1);
    rate->btnLater->Press();
    // Later starts the count again from zero, so another thirty game overs pass before the next
    // prompt.
    EXPECT_EQ(Prefs::GetInt("NUMOFLEVELPLAYED"), 0);
    Seconds(1.1);
    EXPECT_FALSE(prompt->ActiveSelf());
    // Listeners are removed with the prompt, otherwise the next showing would add a second set and
    // run each answer twice.
    EXPECT_EQ(rate->btnLater->onClick.ListenerCount(), 0u);

    // Yes opens the store page through the link filter and stops the counting for good.
    Prefs::SetInt("NUMOFLEVELPLAYED", 31);
    rate->CheckIfPromptRateDialogue();
    Seconds(1.1);
    rate->btnYes->Press();
    // -1 marks the question as answered: a later check neither counts nor shows the prompt.
    EXPECT_EQ(Prefs::GetInt("NUMOFLEVELPLAYED"), -1);
    EXPECT_TRUE(HasRecordedEvent("url", rate->ANDROIDURL));
    Seconds(1.1);
    rate->CheckIfPromptRateDialogue();
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("NUMOFLEVELPLAYED"), -1);
    EXPECT_FALSE(prompt->ActiveSelf());
    // A count at the int maximum shows the prompt rather than wrapping.
    Prefs::SetInt("NUMOFLEVELPLAYED", 2147483647);
    rate->CheckIfPromptRateDialogue();
    Frames(1);
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("NUMOFLEVELPLAYED"), 2147483647);
}

TEST_F(Screens, ExitFromThePanelLeavesForTheHub) {
    ToGameOverPanel();
    Click(kButtons + "/BottomRow/ButtonExitSlot/ButtonExit");
    // Leaves time for the press animation before the scene changes.
    Seconds(0.4);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace stairhoptest
