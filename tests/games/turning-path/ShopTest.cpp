// The skin shop, opened from the start menu and pressed through the input chain.
#include "tests/games/turning-path/TurningPathFixture.h"

namespace turningpathtest {
namespace {

// Drives the skin shop with simulated taps and checks what the press changed. Each test opens the
// page through the start menu, taps a cell, an arrow or the back button, then reads the result
// from the shop's static object list, the stored preferences and the recorded sounds. Preferences
// that a test depends on are written before the page opens. A tap runs only three frames, so
// checks that need a button's feedback to finish wait longer.
constexpr int kFeedbackFrames = 21;

class ShopTest : public TurningPathTest {
protected:
    void OpenShop() {
        Load();
        Tap(Game().startMenu->shop);
        Frames(kFeedbackFrames);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Shop::current);
    }
    // The page's objects with this texture, in drawing order.
    static std::vector<std::shared_ptr<framework::GUIObject>> WithTexture(const std::string& texture) {
        // Stays empty when nothing matches, so callers use at(0), which throws instead of reading
        // past the end.
        std::vector<std::shared_ptr<framework::GUIObject>> out;
        for (auto& o : Shop::objects)
            if (o->textureName() == texture) out.push_back(o);
        return out;
    }
    // Keeps list order, so comparing the whole result checks each cell's label and its place.
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& o : Shop::objects)
            if (auto t = std::dynamic_pointer_cast<framework::GUIText>(o)) out.push_back(t->text());
        return out;
    }
    // Searches the current list on every call, so it still finds the frame after a selection has
    // moved it.
    static Vec2 Frame() { return WithTexture("Textures/Interface/ShopMenu/Square").at(0)->positionInMeters(); }
    void TapCell(int i) { Tap(Shop::CellPosition(i)); }
};

TEST_F(ShopTest, AFreshInstallOwnsAndSelectsTheSphere) {
    OpenShop();
    EXPECT_FALSE(Game().startMenu->play);  // the start menu is gone
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Sphere", "300", "300", "300"}));
    EXPECT_EQ(Frame(), Shop::CellPosition(0));
    // 1.8 right of and above (-4, 6.16), which is (-2.2, 7.96).
    EXPECT_EQ(WithTexture("Textures/Interface/ShopMenu/Used").at(0)->positionInMeters(), Vec2(-4 + 1.8f, 6.16f + 1.8f));
    EXPECT_EQ(WithTexture("Textures/Interface/ShopMenu/Blocked").size(), 3u);
    EXPECT_NEAR(Shop::ArrowRowY(4), -4.312f, 1e-4);
    EXPECT_EQ(Shop::CellPosition(3), Vec2(4, 0));
    EXPECT_EQ(GameController::moneyText->text(), "600");
}

TEST_F(ShopTest, BuyingTheCubeSpendsItsPriceSelectsItAndTheNextRunUsesIt) {
    OpenShop();
    TapCell(1);
    EXPECT_EQ(Settings::money(), 300);
    EXPECT_EQ(GameController::moneyText->text(), "300");
    EXPECT_EQ(Prefs::GetInt("openedTexture_Cube"), 1);
    EXPECT_EQ(Prefs::GetString("currentPrefabName"), "Cube");
    // Counts from 1 while cells count from 0: cell 1 gives 2.
    EXPECT_EQ(Settings::currentPrefab(), 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Sphere", "Cube", "300", "300"}));
    EXPECT_EQ(Frame(), Shop::CellPosition(1));
    // Back to a fresh menu; the money counter stays as it is.
    auto money = GameController::moneyText;
    // Kept to prove below that leaving the shop put a different controller in place.
    auto old = GameController::instance;
    Tap(Shop::objects.back());  // the back button is drawn last
    Frames(kFeedbackFrames);
    ASSERT_NE(GameController::instance, old);
    EXPECT_FALSE(Shop::current);
    EXPECT_EQ(GameController::moneyText, money);
    EXPECT_EQ(GameController::moneyText->text(), "300");
    StartRun();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and allows any suffix.
    EXPECT_EQ(Game().player->Name().rfind("Player2", 0), 0u) << Game().player->Name();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShopTest, ShortMoneyBuysNothingAndPlaysNoSound) {
    // One less than the price of 300.
    Prefs::SetInt("money", 299);
    OpenShop();
    // Counted after opening, so sounds from the way into the shop don't matter.
    size_t clicks = Sounds("ClickOstrev");
    auto page = Shop::current;
    TapCell(2);
    EXPECT_EQ(Shop::current, page);
    EXPECT_EQ(Settings::money(), 299);
    EXPECT_FALSE(Settings::IsOpenedTexture("Capsule"));
    EXPECT_EQ(Sounds("ClickOstrev"), clicks);
}

TEST_F(ShopTest, SelectingAnOwnedShapeMovesTheFrameWithoutSpending) {
    Prefs::SetInt("openedTexture_Tetraeder", 1);
    OpenShop();
    TapCell(3);
    EXPECT_EQ(Frame(), Shop::CellPosition(3));
    EXPECT_EQ(Settings::currentPrefab(), 4);
    EXPECT_EQ(Settings::money(), 600);
    TapCell(0);
    EXPECT_EQ(Frame(), Shop::CellPosition(0));
    EXPECT_EQ(Settings::currentPrefab(), 1);
}

TEST_F(ShopTest, TheArrowsAnimateButNeverTurnTheOnlyPage) {
    OpenShop();
    auto page = Shop::current;
    auto left = WithTexture("Textures/Interface/ShopMenu/ArrowLeft").at(0);
    auto right = WithTexture("Textures/Interface/ShopMenu/ArrowRight").at(0);
    size_t clicks = Sounds("ClickOstrev");
    Tap(left);
    Tap(right);
    // The right arrow was pressed last, so this wait covers the left one's feedback too.
    Frames(kFeedbackFrames);
    EXPECT_EQ(Sounds("ClickOstrev"), clicks + 2);
    EXPECT_EQ(Shop::current, page);
    EXPECT_EQ(Shop::delta, 0);
    EXPECT_FALSE(page->leaving);
    // Back to full size less the last regrow step, as every feedback ends.
    EXPECT_NEAR(left->sizeInMeters().x, 0.975f * 120 / 50, 1e-4);
}

TEST_F(ShopTest, ASecondPressOnTheBackButtonBuildsOneMenu) {
    OpenShop();
    // Held so that the second press aims at the same button whatever the list contains by then.
    auto back = Shop::objects.back();
    Tap(back);
    TapCell(1);  // the leaving page ignores a purchase as well
    Tap(back);
    Frames(kFeedbackFrames);
    EXPECT_EQ(Settings::money(), 600);
    // One new controller: exactly one start menu on the screen.
    EXPECT_EQ(QuadsShowing("Textures/Interface/StartMenu/PlayButton"), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShopTest, AnUnknownStoredSelectionMarksTheSphere) {
    // Matches no shape the shop offers, so the frame has to fall back to cell 0.
    Prefs::SetString("currentPrefabName", "Dodecahedron");
    OpenShop();
    EXPECT_EQ(Frame(), Shop::CellPosition(0));
}

}  // namespace
}  // namespace turningpathtest
