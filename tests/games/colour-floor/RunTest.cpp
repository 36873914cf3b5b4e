// A run of the colour floor in its real scene: the menu's fade, play, the first dot,
// catches and the wallet, the one game over, the records, the reload and the sounds.
#include <string>

#include "tests/games/colour-floor/ColourFloorFixture.h"

namespace colourfloortest {
namespace {

// Adds access to the menu's canvas group, which the manager keeps as the first entry of its list;
// at() throws if that list is empty.
class RunTest : public ColourFloorTest {
protected:
    Ref<CanvasGroup> Menu() const { return gm->canvasGroups.at(0); }
};

// The fade lasts about a second. It is sampled halfway, where the title's alpha must be between
// 0.3 and 0.7 and the menu's equal to it, and again after 1.1 s, when both must be exactly 1.
TEST_F(RunTest, TheMenuFadesInWithTheRecordsAndTakesInputOnlyWhenFullyShown) {
    Prefs::SetInt("MirrowelLAST_SCORE", 8);
    Prefs::SetInt("MirrowelBEST_SCORE", 20);
    Load();
    EXPECT_EQ(TextOf("Canvas/Menu/Last"), "Last\n8");
    EXPECT_EQ(TextOf("Canvas/Menu/Best"), "Best\n20");
    EXPECT_EQ(TextOf("Canvas/Score"), "");
    EXPECT_TRUE(gm->isGameOver);
    Seconds(0.5);
    EXPECT_GT(gm->title->color.a, 0.3f);
    EXPECT_LT(gm->title->color.a, 0.7f);
    EXPECT_FLOAT_EQ(Menu()->alpha, gm->title->color.a);
    EXPECT_FALSE(Menu()->interactable);
    EXPECT_FALSE(Menu()->blocksRaycasts);
    // The menu's group is not interactable yet, so this click must be swallowed. A dot 0.1 s later
    // would mean that it had started a run.
    Click("Canvas/Menu/Play");  // not yet usable
    Seconds(0.1);
    EXPECT_TRUE(FindObjectsOfType<Dot>().empty());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(gm->title->color.a, 1);
    EXPECT_FLOAT_EQ(Menu()->alpha, 1);
    EXPECT_TRUE(Menu()->interactable);
    EXPECT_TRUE(Menu()->blocksRaycasts);
    EXPECT_FLOAT_EQ(gm->inGameScore->color.a, 0.5f);
    Seconds(3);
    EXPECT_TRUE(FindObjectsOfType<Dot>().empty()) << "nothing falls before play";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RunTest, PlaySendsTheFirstDotAndFadesTheMenuOutAndTheInstructionInAndOut) {
    Load();
    Play();
    auto dots = FindObjectsOfType<Dot>();
    ASSERT_EQ(dots.size(), 1u);
    const Vec3 p = dots[0]->transform().Position();
    // The view is 10 units from its middle to its top edge (half its width is 5.625, times
    // 1920/1080), so one more half-height puts the dot at 20.
    EXPECT_FLOAT_EQ(p.y, 20) << "one half-height above the view";
    EXPECT_FLOAT_EQ(p.x, std::round(p.x));
    EXPECT_LE(std::abs(p.x), 4);
    EXPECT_EQ(dots[0]->sr->color, gm->DisplayColor(dots[0]->color));
    EXPECT_FLOAT_EQ(dots[0]->tr->material()->GetColor("_TintColor").a, 0.3f);
    StopDots();  // no landing ends the run while the screens fade
    // StopDots has let one frame pass, which is enough for the fade to take its first step.
    EXPECT_FALSE(Menu()->interactable) << "the menu stops taking input at the first step";
    EXPECT_EQ(TextOf("Canvas/Menu/Last"), "Last\n0");
    Seconds(1.05);
    EXPECT_FLOAT_EQ(Menu()->alpha, 0);
    EXPECT_FLOAT_EQ(gm->instruction->color.a, 1);
    EXPECT_EQ(TextOf("Canvas/Score"), "0");
    EXPECT_EQ(gm->point(), 0);
    Seconds(2.5);  // 3.55 s after play: still shown
    EXPECT_FLOAT_EQ(gm->instruction->color.a, 1);
    Seconds(1.6);  // 5.15 s: gone
    EXPECT_FLOAT_EQ(gm->instruction->color.a, 0);
    EXPECT_FLOAT_EQ(gm->inGameScore->color.a, 0.5f);
}

// The dot falls from 20 to a floor at about -6.7, some 26 units. It must still be more than 2
// units up after 1.05 s, so that the player can shift the floor before the first landing.
TEST_F(RunTest, AFallingDotReachesTheFloorAfterTheFirstSecond) {
    Load();
    Play();
    auto dot = FindObjectsOfType<Dot>().at(0);
    Seconds(1.05);
    ASSERT_TRUE(dot) << "still falling when the floor starts to listen";
    EXPECT_GT(dot->transform().Position().y, floor->transform().Position().y + 2);
    EXPECT_TRUE(Lands(dot));
}

TEST_F(RunTest, ThreeCatchesShowTwelveAndTheMissPaysTwelve) {
    Prefs::SetInt("GamePoint", 5);
    StartRun();
    StopDots();
    // Each dot takes the colour its slot shows at that moment, so each one is a catch worth 4
    // points: 3 x 4 = 12.
    for (int slot : {-4, 0, 3}) {
        auto dot = DropDot(slot, SlotColour(slot));
        ASSERT_TRUE(Lands(dot));
    }
    EXPECT_EQ(TextOf("Canvas/Score"), "12");
    // A catch may play any of the three sounds, so only their sum is fixed.
    EXPECT_EQ(Sounds("Poc1") + Sounds("Poc2") + Sounds("Poc3"), 3);
    EXPECT_FALSE(gm->RunEnded());
    // Other() gives the next of the four colours, so this dot cannot match its tile.
    auto miss = DropDot(2, Other(SlotColour(2)));
    ASSERT_TRUE(Lands(miss));
    // isGameOver is also true in the menu and in the first second after play, so RunEnded is what
    // tells a real end from a run that has not begun.
    EXPECT_TRUE(gm->RunEnded());
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_FALSE(floor->Listening());
    EXPECT_EQ(Sounds("Lose"), 1);
    // The 5 points stored before the run plus the 12 scored.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 17);
    EXPECT_EQ(Prefs::GetInt("MirrowelLAST_SCORE"), 12);
    EXPECT_EQ(Prefs::GetInt("MirrowelBEST_SCORE"), 12);
    EXPECT_EQ(TextOf("Canvas/Menu/Last"), "Last\n12");
    EXPECT_EQ(TextOf("Canvas/Menu/Best"), "Best\n12");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RunTest, TheSoundSwitchOffSilencesBothSounds) {
    // A stored 1 means that the sound is off. It is written before the scene loads.
    Prefs::SetInt("GameAudio", 1);
    StartRun();
    StopDots();
    // One catch and then one miss, so both the catch sound and the losing sound had their chance
    // to play.
    ASSERT_TRUE(Lands(DropDot(1, SlotColour(1))));
    ASSERT_TRUE(Lands(DropDot(1, Other(SlotColour(1)))));
    EXPECT_EQ(gm->point(), 4);
    EXPECT_EQ(Events("sound"), 0);
}

TEST_F(RunTest, AnEmptyListOfCatchSoundsPlaysNothingAndStillScores) {
    StartRun();
    StopDots();
    gm->pocs.clear();
    ASSERT_TRUE(Lands(DropDot(0, SlotColour(0))));
    EXPECT_EQ(gm->point(), 4);
    EXPECT_EQ(Events("sound"), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RunTest, TheRunEndsOncePaysOnceAndClearsEveryDot) {
    StartRun();
    StopDots();
    // A score other than zero makes a second payment visible: the wallet would hold 16 instead of
    // 8.
    gm->SetPoint(8);
    // Two dots on wrong colours land in one step; a third is still on its way.
    auto a = DropDot(-2, Other(SlotColour(-2)));
    // Same height and same start as the first dot, so both reach the floor together and each could
    // end the run.
    auto b = DropDot(2, Other(SlotColour(2)));
    auto high = DropDotAt(0, DColor::RED);
    // Moved up before any frame passes, nearly 12 units above the floor, so it is still falling
    // when the other two land.
    high->transform().SetPosition({0, 5, 0});
    ASSERT_TRUE(Lands(a));
    EXPECT_FALSE(b) << "both went";
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 8) << "paid once";
    EXPECT_EQ(Sounds("Lose"), 1);
    // A direct second call, after the end has been paid, must leave the wallet alone.
    gm->GameOver();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 8);
    Frames(1);
    EXPECT_TRUE(FindObjectsOfType<Dot>().empty()) << "every dot goes at the game over";
    // No new dot however long the wait, and the scene comes back 1 s after the end.
    Seconds(0.9);
    EXPECT_TRUE(FindObjectsOfType<Dot>().empty());
    EXPECT_TRUE(gm);
    Seconds(0.2);
    // The old manager went with its scene, so the fixture's reference is now empty and the new
    // manager has to be looked up again.
    EXPECT_FALSE(gm) << "reloaded";
    EXPECT_EQ(Scenes::ActiveName(), "Mirrowel");
    auto fresh = FindObjectOfType<GameManager>();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->isGameOver);
    EXPECT_EQ(TextOf("Canvas/Menu/Last"), "Last\n8");
    EXPECT_LT(fresh->title->color.a, 0.5f) << "the menu fades in again";
    Seconds(3);
    EXPECT_TRUE(FindObjectsOfType<Dot>().empty()) << "the reloaded menu waits for play";
}

// Play schedules the floor to start listening after one second. Here the end comes at 0.3 s, so at
// 1.1 s that step is past while the reload, due at about 1.3 s, is still to come. Without a check
// for the ended run, the step would clear isGameOver and let taps shift the floor again.
TEST_F(RunTest, AGameOverInTheFirstSecondIsNotUndoneWhenThatSecondEnds) {
    Load();
    Play();
    Seconds(0.3);
    gm->GameOver();
    Seconds(0.8);  // past the end of the first second, before the reload
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_FALSE(floor->Listening());
    const auto before = Slots();
    TapLeft();
    Seconds(0.1);
    EXPECT_EQ(Slots(), before);
    Seconds(0.2);
    EXPECT_FALSE(gm) << "the reload still comes";
}

TEST_F(RunTest, ADotAcrossTwoTilesCountsOnce) {
    StartRun();
    StopDots();
    // Slots 0 and 1 differ; a dot over their seam meets both triggers in one step.
    const DColor left = SlotColour(0);
    // Neighbouring tiles must differ, otherwise both contacts would be catches and the case would
    // prove nothing.
    ASSERT_NE(left, SlotColour(1));
    auto dot = DropDotAt(0.5f, left);
    ASSERT_TRUE(Lands(dot));
    Frames(1);
    // The test does not fix which tile is met first. Slot 0 gives a catch and 4 points, slot 1
    // ends the run with 0. A dot counted twice would show both results or play two sounds.
    const bool caught = gm->point() == 4;
    EXPECT_TRUE(caught || gm->point() == 0);
    EXPECT_NE(caught, gm->RunEnded()) << "a catch or the end, never both";
    EXPECT_EQ(Sounds("Poc1") + Sounds("Poc2") + Sounds("Poc3") + Sounds("Lose"), 1);
}

TEST_F(RunTest, TheBestRisesOnlyWhenStrictlyBeaten) {
    struct Case {
        int best, score, expectedBest;
    } cases[] = {{12, 12, 12}, {12, 8, 12}, {12, 16, 16}, {0, 0, 0}};
    for (const auto& c : cases) {
        Prefs::SetInt("MirrowelBEST_SCORE", c.best);
        Load();
        // The score is set straight from the menu, without play. isGameOver is already true there,
        // so GameOver must not take that flag as a sign that the records are written.
        gm->SetPoint(c.score);
        gm->GameOver();
        EXPECT_EQ(Prefs::GetInt("MirrowelLAST_SCORE"), c.score);
        EXPECT_EQ(Prefs::GetInt("MirrowelBEST_SCORE"), c.expectedBest) << c.best << " vs " << c.score;
        EXPECT_EQ(TextOf("Canvas/Menu/Best"), "Best\n" + std::to_string(c.expectedBest));
        // SetBest reports whether the record rose; given the value just stored, it must answer
        // false.
        EXPECT_EQ(Utils::SetBest(c.expectedBest), false) << "a tie keeps the best";
    }
}

TEST_F(RunTest, AManagerWithFewerThanFourColoursPlaysTheCycleAndSaysSo) {
    Load();
    Ref<Object> o = Object::Create("Short");
    // The object stays inactive while the component is added and given its single colour, so that
    // the manager's check of the list, run on activation, sees the short list.
    o->SetActive(false);
    auto other = o->AddComponent<GameManager>();
    other->colors = {DColor::GREEN};
    o->SetActive(true);
    EXPECT_TRUE(Logged("fewer than the four"));
    // The whole default cycle replaces the short list; the one green is not padded out.
    EXPECT_EQ(other->Colors(), GameManager::DefaultColors());
}

TEST_F(RunTest, TheBackButtonReturnsToTheHub) {
    Load();
    // This button belongs to the menu, which takes clicks only once it has fully faded in.
    Seconds(1.05);
    Click("Canvas/Menu/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace colourfloortest
