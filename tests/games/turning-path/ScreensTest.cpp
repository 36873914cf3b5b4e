// The start menu, the game-over screen and the button feedback, pressed through the
// framework's input chain (finger taps on the screen).
#include "engine/core/Scene.h"
#include "hub/CommonData.h"
#include "tests/games/turning-path/TurningPathFixture.h"

namespace turningpathtest {
namespace {

// A press's feedback: 20 steps of the physics step, one step a frame.
constexpr int kFeedbackFrames = 21;

TEST_F(TurningPathTest, PlayStartsTheRunOnlyAfterTheButtonsShrinkAndRegrow) {
    Load();
    auto menu = Game().startMenu;
    auto play = menu->play;
    Vec2 textureSize = play->sizeInMeters();
    Tap(play);
    EXPECT_EQ(Sounds("ClickOstrev"), 1u);
    Frames(5);
    EXPECT_LT(play->sizeInMeters().x, textureSize.x);  // shrinking
    EXPECT_FALSE(Game().isGameStarted);
    Frames(kFeedbackFrames);
    EXPECT_TRUE(Game().isGameStarted);
    EXPECT_FALSE(menu->play);  // the menu is closed
    EXPECT_FALSE(menu->title);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, ASecondPressOnALeavingMenuDoesNothing) {
    Load();
    auto menu = Game().startMenu;
    Tap(menu->play);
    Tap(menu->play);   // during the feedback
    Tap(menu->shop);   // another button of the same menu
    Tap(menu->sound);
    EXPECT_EQ(Sounds("ClickOstrev"), 1u);
    Seconds(1);
    EXPECT_TRUE(Game().isGameStarted);
    EXPECT_FALSE(Shop::current);
    EXPECT_EQ(Game().groundBlocks.size() >= 11, true);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);  // the sound press was ignored too
    // One run, and nothing left over from the menu.
    EXPECT_EQ(QuadsShowing("Textures/Interface/StartMenu/PlayButton"), 0);
    EXPECT_EQ(QuadsShowing("Textures/Shop/Sphere"), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, TheSoundButtonSwitchesTheHubSoundAndTheGameMusic) {
    Load();
    Seconds(0.3);
    ASSERT_TRUE(UpdateController::theme);
    auto menu = Game().startMenu;
    Tap(menu->sound);
    Frames(kFeedbackFrames);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(Prefs::GetInt("music"), 0);
    EXPECT_EQ(TextureOf(menu->sound), "Textures/Interface/StartMenu/SoundsOff");
    EXPECT_TRUE(AudioController::SourceOf(UpdateController::theme)->mute);
    // The toggle is not latched: it can be pressed again at once.
    Tap(menu->sound);
    Frames(kFeedbackFrames);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(Prefs::GetInt("music"), 1);
    EXPECT_EQ(TextureOf(menu->sound), "Textures/Interface/StartMenu/SoundsOn");
    EXPECT_FALSE(AudioController::SourceOf(UpdateController::theme)->mute);
    EXPECT_EQ(Prefs::GetInt("GameMusic"), 0);  // the hub's music flag is not touched
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, WithTheHubSoundOffTheGamePlaysNothingUntilItIsSwitchedOn) {
    Prefs::SetInt("GameAudio", 1);
    Load();
    auto menu = Game().startMenu;
    EXPECT_EQ(TextureOf(menu->sound), "Textures/Interface/StartMenu/SoundsOff");
    Seconds(0.3);
    EXPECT_FALSE(UpdateController::theme);
    Tap(menu->sound);
    Frames(kFeedbackFrames);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(TextureOf(menu->sound), "Textures/Interface/StartMenu/SoundsOn");
    EXPECT_EQ(Sounds("ClickOstrev"), 0u);  // the press itself was made with sound off
    // The theme waits for the next construction of the game.
    Seconds(0.5);
    EXPECT_FALSE(UpdateController::theme);
    StartRun();
    EXPECT_EQ(Sounds("ClickOstrev"), 1u);
}

TEST_F(TurningPathTest, RestartReturnsToAFreshMenuWithTheSameTheme) {
    Load();
    Seconds(0.3);
    auto theme = UpdateController::theme;
    StartRun();
    UpdateController::toFixedStep = {};
    auto old = GameController::instance;
    auto oldMoney = GameController::moneyText;
    Settings::money(640);
    old->EndLevel();
    Seconds(0.3);
    ASSERT_TRUE(old->gameOver->restart);
    Tap(Vec2(0, 3));  // anywhere but the like button
    ASSERT_NE(GameController::instance, old);
    EXPECT_FALSE(Game().isGameStarted);
    ASSERT_TRUE(Game().startMenu->play);
    // Every pooled object of the old game is back, the counter is made anew.
    EXPECT_NE(GameController::moneyText, oldMoney);
    EXPECT_EQ(GameController::moneyText->text(), "640");
    EXPECT_FALSE(old->player->ActiveSelf());
    for (auto& b : old->groundBlocks) EXPECT_FALSE(b->ActiveSelf());
    Seconds(0.3);
    EXPECT_EQ(UpdateController::theme, theme);
    EXPECT_EQ(Sounds("ThemeOstrev"), 1u);
    // And a new run plays.
    StartRun();
    EXPECT_EQ(Game().groundBlocks.size(), 12u);
    EXPECT_EQ(Game().player->transform().Position(), Vec3(0, 27, 0));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, TheLikeButtonOpensTheRatingLinkAfterItsFeedback) {
    Load();
    StartRun();
    UpdateController::toFixedStep = {};
    Game().EndLevel();
    Seconds(0.3);
    auto like = Game().gameOver->like;
    Tap(like);
    Frames(kFeedbackFrames);
    size_t urls = 0;
    for (const auto& e : RecordedEvents())
        if (e.value("kind", std::string()) == "url") {
            ++urls;
            EXPECT_EQ(e.value("url", std::string()), hub::CommonData::RateUrl);
        }
    EXPECT_EQ(urls, 1u);
    EXPECT_FALSE(Game().gameOver->leaving);  // the screen stays
}

TEST_F(TurningPathTest, ExitLoadsTheMainMenuAndClearsTheMoneyCounter) {
    Load();
    Tap(Game().startMenu->exit);
    Tap(Game().startMenu->exit);  // ignored: the menu is leaving
    EXPECT_EQ(Sounds("ClickOstrev"), 1u);
    Frames(kFeedbackFrames + 2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_FALSE(GameController::moneyText);
    // The next visit builds the counter again.
    Load();
    ASSERT_TRUE(GameController::moneyText);
    EXPECT_EQ(GameController::moneyText->text(), "600");
}

}  // namespace
}  // namespace turningpathtest
