// The title of the dot tail: its records, the fade-ins, the start and its hints, the
// hidden replay button, the way back to the hub, and what quitting leaves behind.
#include <algorithm>

#include "tests/games/dot-tail/DotTailFixture.h"

namespace dottailtest {
namespace {

class Title : public DotTailTest {};

TEST_F(Title, ShowsTheRecordsAndFadesTheChainAndTheStartTextIn) {
    Prefs::SetInt("Trellow_LASTSCORE", 9);
    Prefs::SetInt("Trellow_BESTSCORE", 21);
    Load();
    EXPECT_EQ(TextOf("Canvas/Score"), "Score: 0");
    EXPECT_EQ(TextOf("Canvas/Menu/Records/Last"), "Last score: 9");
    EXPECT_EQ(TextOf("Canvas/Menu/Records/Best"), "Best score: 21");
    EXPECT_EQ(TextOf("Canvas/Menu/Title"), "Dot Tail");
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    auto start = gm->textStart;
    EXPECT_LT(start->Alpha(), 0.2f);
    EXPECT_LT(gm->spriteMaterial->color().a, 0.2f);
    EXPECT_LT(gm->lineMaterial->color().a, 0.2f);
    EXPECT_FLOAT_EQ(gm->menu_canvasGroups[0]->alpha, 1);
    EXPECT_FLOAT_EQ(gm->instruction_canvasGroups[0]->alpha, 0);
    // The view: 12 units high, as wide as the screen's shape makes it.
    EXPECT_FLOAT_EQ(gm->height, 12);
    EXPECT_FLOAT_EQ(gm->width, 12 * 1080.0f / 1920.0f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(start->Alpha(), 1);
    EXPECT_FLOAT_EQ(gm->spriteMaterial->color().a, 1);
    EXPECT_FLOAT_EQ(gm->lineMaterial->color().a, 1);
    // Nothing moves before the start, wherever the pointer goes; no dot is out.
    Move(0.9f, 0.1f);
    Seconds(0.5);
    EXPECT_EQ(HeadPos(), Vec2(0, 0));
    EXPECT_TRUE(FindObjectsOfType<CircleTrellow>().size() == 1);
    EXPECT_FALSE(Active("Canvas/Menu/Replay"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Title, StartFadesTheMenuOutOnceAndShowsTheHintsForAWhile) {
    StartRun();
    ASSERT_EQ(gm->listCirles.size(), 1u);
    EXPECT_EQ(gm->listCirles[0], head);
    auto dots = LooseDots();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->object().Name(), "_circleBody0");
    EXPECT_EQ(RoutineCount(gm.Get()), 2u) << "the steering and the tail's follow";

    auto menu = gm->menu_canvasGroups[0];
    auto hints = gm->instruction_canvasGroups[0];
    EXPECT_FALSE(menu->interactable);
    EXPECT_FALSE(menu->blocksRaycasts);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(menu->alpha, 0);
    EXPECT_FLOAT_EQ(hints->alpha, 0) << "the hints wait 1.1 s";
    Seconds(3.1);
    EXPECT_NEAR(hints->alpha, 0.6f, 0.01f);
    Seconds(3);
    EXPECT_NEAR(hints->alpha, 0, 0.01f) << "and fade back out";

    // The faded buttons take no taps: neither a second start nor the way out.
    Click("Canvas/Menu/Play");
    Click("Canvas/Menu/Exit");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Trellow");
    EXPECT_EQ(std::count(gm->listCirles.begin(), gm->listCirles.end(), head), 1);
    const size_t chain = gm->listCirles.size(), loose = LooseDots().size();
    gm->OnClickedStart();
    EXPECT_EQ(gm->listCirles.size(), chain);
    EXPECT_EQ(LooseDots().size(), loose);
    EXPECT_EQ(RoutineCount(gm.Get()), 2u);
}

TEST_F(Title, TheExitButtonReturnsToTheHub) {
    Load();
    Click("Canvas/Menu/Exit");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Title, QuittingRestoresTheMaterialsAndForgetsTheReplayVideo) {
    Prefs::SetInt("Trellow_HAVE_VODEO_", 1);
    Load();
    EXPECT_TRUE(gm->haveVideo());
    EXPECT_TRUE(Active("Canvas/Menu/Replay")) << "shown only while a video is said to exist";
    auto sprite = gm->spriteMaterial, line = gm->lineMaterial;
    Frames(3);  // mid fade-in
    ASSERT_LT(sprite->color().a, 1);
    App::Get().RequestQuit();
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    EXPECT_FLOAT_EQ(line->color().a, 1);
    EXPECT_EQ(Prefs::GetInt("Trellow_HAVE_VODEO_", -1), 0);
}

}  // namespace
}  // namespace dottailtest
