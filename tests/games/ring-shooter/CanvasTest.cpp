// The canvas of the ring shooter: moving between levels, the end-of-level counter, the
// settings menu, the music switch, the links and the way back to the hub.
#include "engine/render/ParticleSystem.h"
#include "hub/CommonData.h"
#include "tests/games/ring-shooter/RingShooterFixture.h"

namespace {

using namespace ringshootertest;

// Plays the header of the real game scene and checks what its buttons leave behind in the stored
// keys, the game manager and the objects on screen. StartOn writes the level keys and waits until
// play runs; a test then acts through Click, which an inactive button ignores, through
// onClick.Invoke, which skips that check, or straight on cm. Slides, folds and scene changes take
// time, so Seconds or Frames must run before their outcome can be read.
const char* kPrevious = "Canvas/Header/Previous";
const char* kNext = "Canvas/Header/Next";
const char* kMenu = "Canvas/Header/SettingsMenu";

class CanvasFlow : public RingShooterTest {
protected:
    // The keys have to be stored before StartGame, because the scene picks its level from them as
    // it starts. With 5 played and 9 unlocked, both previous and next are on offer.
    void StartOn(int level, int unlocked) {
        Prefs::SetInt("LEVEL_PLAYED", level);
        Prefs::SetInt("LEVEL", unlocked);
        StartGame();
        UntilPlaying();
    }
    Ref<GridLayoutGroup> Grid() { return FindObjectByPath(kMenu)->GetComponent<GridLayoutGroup>(); }
    bool Shown(const std::string& path) { return FindObjectByPath(path)->ActiveInHierarchy(); }
};

TEST_F(CanvasFlow, PreviousAndNextMoveWithinTheUnlockedLevels) {
    StartOn(5, 9);
    EXPECT_TRUE(ButtonAt(kPrevious)->Interactable());
    EXPECT_TRUE(ButtonAt(kNext)->Interactable());
    Click(kPrevious);
    // A tenth of a second catches the slide midway; the level itself is checked only after it has
    // ended.
    Seconds(0.1);
    EXPECT_GT(Camera::Main()->transform().Position().x, -50) << "the camera slides out to the left";
    EXPECT_LT(Camera::Main()->transform().Position().x, 0);
    Seconds(0.5);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 4);
    // Going back changes the played level alone, so the unlocked level must still be 9.
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 9);
    EXPECT_EQ(gm->Level, 4);
    EXPECT_EQ(TextOf("Canvas/Header/LevelText"), "Level 4 / 1200");
    EXPECT_EQ(Camera::Main()->orthographicSize, 20);
    Click(kNext);
    Seconds(0.7);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 5);
    EXPECT_EQ(gm->Level, 5);
    EXPECT_EQ(Camera::Main()->transform().Position(), Vec3(0, 0, -10));
    // At the highest level reached, next is no longer offered.
    Prefs::SetInt("LEVEL", 5);
    // Storing the key does not touch the buttons by itself; ButtonLogic has to judge them again,
    // now with 5 played and 5 unlocked.
    cm->ButtonLogic();
    EXPECT_FALSE(ButtonAt(kNext)->Interactable());
    EXPECT_EQ(ImageColor(kNext), Color::Clear());
}

TEST_F(CanvasFlow, PreviousFromLevelOneIsNotOfferedAndForcedReplaysIt) {
    StartOn(1, 3);
    EXPECT_FALSE(ButtonAt(kPrevious)->Interactable());
    Click(kPrevious);
    Seconds(0.7);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 1) << "a click on an inactive button does nothing";
    // Invoke reaches the handler although the button is inactive, so the handler itself has to
    // stop at level 1 and still finish the transition, with shooting allowed again.
    ButtonAt(kPrevious)->onClick.Invoke();
    Seconds(0.7);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 1);
    EXPECT_EQ(gm->Level, 1);
    EXPECT_TRUE(gm->canShoot);
}

TEST_F(CanvasFlow, ActiveButtonsFollowTheTheme) {
    StartOn(5, 9);
    for (int i = 0; i < 8; ++i) {
        // No frame runs between the theme change and the checks, so the buttons must take the new
        // colour at once.
        gm->ForceChangeColors();
        EXPECT_EQ(ImageColor(kPrevious), gm->currentKqColor().colorBright);
        EXPECT_EQ(ImageColor(kNext), gm->currentKqColor().colorBright);
    }
}

TEST_F(CanvasFlow, FinishedLevelsCountInACycle) {
    StartOn(3, 3);
    struct Case {
        bool present;
        int stored, expect;
    } cases[] = {{false, 0, 1}, {true, 4, 5}, {true, 9, 0}, {true, 57, 0}, {true, 2147483647, 0}};
    // A missing key counts as 0 and becomes 1, and 9 wraps to 0. Stored values past the cycle,
    // such as 57, also give 0, and the largest int must get there without overflowing.
    for (const auto& c : cases) {
        if (c.present) Prefs::SetInt("GAMEOVER_COUNT", c.stored);
        else Prefs::DeleteKey("GAMEOVER_COUNT");
        cm->ShowAds();
        EXPECT_EQ(Prefs::GetInt("GAMEOVER_COUNT", -1), c.expect) << c.stored;
    }
}

TEST_F(CanvasFlow, TheSettingsMenuFoldsOutAndBack) {
    StartOn(1, 1);
    auto grid = Grid();
    auto gear = FindObjectByPath(std::string(kMenu) + "/Setting");
    // The fold is nothing but the grid's spacing: -43 piles the items over each other and 10 sets
    // them apart.
    EXPECT_EQ(grid->spacing, Vec2(0, -43));
    for (int i = 0; i < 5; ++i)  // the first item draws on top
        EXPECT_EQ(FindObjectByPath(kMenu)->Child(i)->GetComponent<Canvas>()->sortingOrder, 10 - i);
    Click(std::string(kMenu) + "/Setting");
    EXPECT_FALSE(ButtonAt(std::string(kMenu) + "/Setting")->Interactable());
    // Half a second is about the middle of the fold, so the spacing must lie strictly between its
    // two ends.
    Seconds(0.5);
    EXPECT_GT(grid->spacing.y, -43);
    EXPECT_LT(grid->spacing.y, 10);
    Click(std::string(kMenu) + "/Setting");  // ignored while the menu moves
    // Had the second click been taken, the menu would be folding back now instead of resting at
    // 10.
    Seconds(0.6);
    EXPECT_EQ(grid->spacing, Vec2(0, 10));
    EXPECT_TRUE(ButtonAt(std::string(kMenu) + "/Setting")->Interactable());
    // The angle may read as just above 0 or just below 360 after a full turn; DeltaAngle treats
    // both as close to 0.
    EXPECT_NEAR(DeltaAngle(0, gear->transform().LocalEulerAngles().z), 0, 0.01f) << "a whole turn";
    // Unfolded, every item is on screen in the right tenth.
    for (const char* item : {"Music", "Rate", "Like", "Leaderboard"}) {
        auto p = Automation::ScreenPointOf(*FindObjectByPath(std::string(kMenu) + "/" + item));
        ASSERT_TRUE(p);
        EXPECT_GE(p->x, 0.9f * 1080) << item;
        EXPECT_GT(p->y, 0) << item;
    }
    Click(std::string(kMenu) + "/Setting");
    Seconds(0.5);
    float z = gear->transform().LocalEulerAngles().z;
    EXPECT_TRUE(z > 1 && z < 359) << "turning back the other way";
    Seconds(0.6);
    EXPECT_EQ(grid->spacing, Vec2(0, -43));
}

TEST_F(CanvasFlow, TheMusicButtonSwitchesTheHubsMusicFlag) {
    StartOn(1, 1);
    auto music = Camera::Main()->object().GetComponent<AudioSource>();
    const std::string button = std::string(kMenu) + "/Music";
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(Shown(button + "/MusicOn"));
    EXPECT_FALSE(Shown(button + "/MusicOff"));
    cm->TurnSound();
    // The flag is inverted: 1 means music off and 0 means music on. The default of -1 keeps a
    // missing key from passing as either.
    EXPECT_EQ(Prefs::GetInt("GameMusic", -1), 1);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(Shown(button + "/MusicOff"));
    EXPECT_FALSE(Shown(button + "/MusicOn"));
    cm->TurnSound();
    EXPECT_EQ(Prefs::GetInt("GameMusic", -1), 0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(Shown(button + "/MusicOn"));
}

TEST_F(CanvasFlow, MusicStaysOffWhenTheHubSwitchedItOff) {
    // The flag must be stored before the scene starts, since that is when the music would begin.
    Prefs::SetInt("GameMusic", 1);
    StartOn(1, 1);
    EXPECT_FALSE(Camera::Main()->object().GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(Shown(std::string(kMenu) + "/Music/MusicOff"));
    // A count of zero shows that the music was never started, rather than started and then
    // stopped.
    EXPECT_EQ(Sounds("Music"), 0u);
}

TEST_F(CanvasFlow, RateOpensTheStorePageAndLikeOpensOnlyLinksThatAreSet) {
    StartOn(1, 1);
    ButtonAt(std::string(kMenu) + "/Rate")->onClick.Invoke();
    bool rated = false;
    // Other kinds of event are recorded too, and they may lack these fields, so each lookup falls
    // back to an empty string.
    for (const auto& e : RecordedEvents())
        rated |= e.value("kind", std::string()) == "url" && e.value("url", std::string()) == hub::CommonData::RateUrl;
    EXPECT_TRUE(rated);
    size_t urls = Events("url");
    ButtonAt(std::string(kMenu) + "/Like")->onClick.Invoke();
    EXPECT_EQ(Events("url"), urls) << "the like links are empty";
    // One click opens both links once they are set, which is why the count rises by two.
    cm->likeLink1 = "https://example.org/a";
    cm->likeLink2 = "https://example.org/b";
    ButtonAt(std::string(kMenu) + "/Like")->onClick.Invoke();
    EXPECT_EQ(Events("url"), urls + 2);
    ButtonAt(std::string(kMenu) + "/Leaderboard")->onClick.Invoke();
    EXPECT_EQ(Events("url"), urls + 2);
}

TEST_F(CanvasFlow, ExitStopsEveryTweenAndGoesBackToTheHub) {
    StartOn(5, 5);
    // Without a running tween beforehand, the zero after the exit would prove nothing.
    ASSERT_GT(Tweens::ActiveCount(), 0);
    ButtonAt("Canvas/Header/Exit")->onClick.Invoke();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The hub becomes the active scene only after a frame has run.
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Settings().gravity2d, EngineSettings().gravity2d) << "the hub has the default gravity again";
}

// Taps in the top and right tenths never shoot, so every button lies there, menu unfolded.
TEST_F(CanvasFlow, EveryButtonLiesWhereTapsDoNotShoot) {
    StartOn(5, 9);
    Click(std::string(kMenu) + "/Setting");
    Seconds(1.2);
    // The corners are measured straight away, so the layout has to be brought up to date with the
    // unfolded spacing first.
    UI::RunLayout();
    auto buttons = FindObjectsOfType<Button>();
    ASSERT_EQ(buttons.size(), 9u);
    for (auto& b : buttons) {
        auto corners = ScreenCorners(*b->object().GetComponent<RectTransform>());
        ASSERT_TRUE(corners);
        // Every corner must lie in one of the two bands, from 1728 up or from 972 to the right,
        // with half a pixel allowed for rounding. A button reaching out of its band would also
        // fire a shot when tapped there.
        for (const Vec2& c : *corners)
            EXPECT_TRUE(c.y >= 0.9f * 1920 - 0.5f || c.x >= 0.9f * 1080 - 0.5f)
                << PathOf(&b->object()) << " " << c.x << ", " << c.y;
    }
    EXPECT_TRUE(FindObjectsOfType<ParticleSystem>(true).empty()) << "the scene holds no particle system of its own";
}

TEST_F(CanvasFlow, TheUnlockButtonIsNeverShown) {
    StartOn(1, 1);
    // The object stays in the scene and can be found; a scale of zero is what hides it.
    EXPECT_EQ(FindObjectByPath("Canvas/Header/Unlock")->transform().LocalScale(), Vec3(0));
    gm->isGameOver = true;
    gm->success = true;
    cm->ShowRewardedVideoGameOver();
    EXPECT_FALSE(gm->isGameOver || gm->success);
}

}  // namespace
