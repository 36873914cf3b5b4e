// The colour floor's tiles and taps in the real scene: the starting row, which half a
// tap shifts, the re-listen gap, shifts that undo one another, the lifted finger, the
// deaf first second, the desktop profile, and the dot columns.
#include <set>
#include <string>
#include <vector>

#include "tests/games/colour-floor/ColourFloorFixture.h"

namespace colourfloortest {
namespace {

class FloorTest : public ColourFloorTest {};

// Every slot's colour moved one step along the cycle: +1 after a left shift (the tile
// from the right comes over), -1 after a right one.
std::map<int, DColor> Stepped(const std::map<int, DColor>& slots, int steps) {
    std::map<int, DColor> out;
    for (auto& [slot, c] : slots) out[slot] = DColor(((int(c) + steps) % 4 + 4) % 4);
    return out;
}

TEST_F(FloorTest, TheRowStartsBlueGreenYellowRedFromTheLeftWithYellowAtTheCentre) {
    Load();
    const auto tiles = floor->Tiles();
    ASSERT_EQ(tiles.size(), 21u) << "the floor's children are its tiles only";
    EXPECT_FLOAT_EQ(floor->size, 1) << "the tile sprite's own width";
    const DColor cycle[] = {DColor::BLUE, DColor::GREEN, DColor::YELLOW, DColor::RED};
    for (int k = 0; k < 21; ++k) {
        ASSERT_TRUE(tiles[size_t(k)]) << "child " << k << " is a tile";
        EXPECT_EQ(tiles[size_t(k)]->object().Name(), std::to_string(k - 10));
        EXPECT_FLOAT_EQ(tiles[size_t(k)]->transform().LocalPosition().x, float(k - 10));
        EXPECT_EQ(tiles[size_t(k)]->color, cycle[k % 4]) << "tile " << k - 10;
        EXPECT_EQ(tiles[size_t(k)]->sr->color, gm->DisplayColor(cycle[k % 4]));
    }
    EXPECT_EQ(SlotColour(0), DColor::YELLOW);
    EXPECT_EQ(SlotColour(10), DColor::BLUE);
    EXPECT_NEAR(floor->transform().Position().y, -20.0f / 3, 1e-5f);
    EXPECT_FALSE(floor->Listening());
    // The menu: taps do nothing to the floor.
    const auto before = Slots();
    TapLeft();
    Seconds(0.2);
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FloorTest, ATapShiftsTowardsItsHalfAndTheMiddleColumnCountsAsRight) {
    struct Case {
        int pixelX;
        int steps;  // +1 left, -1 right
    } cases[] = {{0, +1}, {539, +1}, {540, -1}, {541, -1}, {1079, -1}};
    StartRun();
    StopDots();
    for (const auto& c : cases) {
        const auto before = Slots();
        TapPixels({float(c.pixelX) + 0.5f, 960});
        Seconds(0.2);
        EXPECT_EQ(Slots(), Stepped(before, c.steps)) << "a tap at pixel column " << c.pixelX;
    }
    // The end tile that wrapped round sits at the other end, and stays the last child.
    const auto tiles = floor->Tiles();
    EXPECT_FLOAT_EQ(tiles.front()->transform().LocalPosition().x, -10);
    EXPECT_FLOAT_EQ(tiles.back()->transform().LocalPosition().x, 10);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FloorTest, TapsInsideTheGapAfterAShiftAreLost) {
    struct Case {
        int framesBetween;  // from one tap's press to the next one's
        int shifts;
    } cases[] = {{3, 1}, {12, 2}};  // 0.05 s and 0.2 s
    StartRun();
    StopDots();
    for (const auto& c : cases) {
        const auto before = Slots();
        TapLeft();
        Frames(c.framesBetween - 2);
        TapLeft();
        Seconds(0.3);
        EXPECT_EQ(Slots(), Stepped(before, c.shifts)) << c.framesBetween << " frames apart";
    }
}

TEST_F(FloorTest, ShiftsThatAddUpToNothingRestoreEverySlot) {
    StartRun();
    StopDots();
    for (const std::string seq : {"LLLL", "RRRR", "LR", "RL"}) {
        const auto before = Slots();
        for (char s : seq) {
            if (s == 'L') TapLeft();
            else TapRight();
            Seconds(0.15);
        }
        EXPECT_EQ(Slots(), before) << seq;
    }
}

TEST_F(FloorTest, ALiftedFingerRaisesNoneAndShiftsNothing) {
    StartRun();
    StopDots();
    std::vector<TouchDirection> raised;
    InputTouch::OnTouched.Add(gm.Get(), "record", [&](TouchDirection td) { raised.push_back(td); });
    const auto before = Slots();
    Press(0.2f, 0.4f);
    Seconds(0.3);
    Release();
    Seconds(0.3);
    EXPECT_EQ(raised, (std::vector<TouchDirection>{TouchDirection::left, TouchDirection::none}));
    EXPECT_EQ(Slots(), Stepped(before, 1)) << "the press shifted once, the release not at all";
}

TEST_F(FloorTest, TheFloorIsDeafForTheFirstSecondAfterPlay) {
    Load();
    Play();
    const auto before = Slots();
    for (int i = 0; i < 5; ++i) {
        TapLeft();
        Seconds(0.15);
    }
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_EQ(Slots(), before);
    Seconds(0.4);  // 1.15 s after play
    EXPECT_FALSE(gm->isGameOver);
    TapLeft();
    Seconds(0.2);
    EXPECT_EQ(Slots(), Stepped(before, 1));
}

TEST_F(FloorTest, OnTheDesktopProfileTapsNeverMoveTheFloor) {
    Platform::SetKind(PlatformKind::Desktop);
    StartRun();
    StopDots();
    int raised = 0;
    InputTouch::OnTouched.Add(gm.Get(), "count", [&](TouchDirection) { ++raised; });
    const auto before = Slots();
    TapLeft();
    Seconds(0.2);
    TapRight();
    Key(engine::Key::Left);
    Seconds(0.2);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Slots(), before);
}

TEST_F(FloorTest, AnEndTileOfAnUnknownColourLogsAndKeepsTheWrappingTilesColour) {
    StartRun();
    StopDots();
    auto tiles = floor->Tiles();
    tiles.back()->color = DColor(7);
    const DColor first = tiles.front()->color;
    TapLeft();
    Seconds(0.2);
    EXPECT_TRUE(Logged("error"));
    EXPECT_EQ(tiles.front()->color, first) << "the wrapped tile kept its colour";
    EXPECT_FLOAT_EQ(tiles.front()->transform().LocalPosition().x, 10);
}

TEST_F(FloorTest, DotsFallOverTheNineMiddleSlotsOrSevenWithWideTiles) {
    struct Case {
        float size;
        int n;
    } cases[] = {{1, 4}, {1.5f, 3}};  // half the 1080x1920 view is 5.625 units wide
    Load();
    for (const auto& c : cases) {
        floor->size = c.size;
        std::set<int> columns;
        for (int i = 0; i < 500; ++i) {
            const float x = floor->GetPositionForDot() / c.size;
            ASSERT_FLOAT_EQ(x, std::round(x));
            columns.insert(int(std::round(x)));
        }
        std::set<int> expected;
        for (int k = -c.n; k <= c.n; ++k) expected.insert(k);
        EXPECT_EQ(columns, expected) << "tiles " << c.size << " wide";
    }
}

}  // namespace
}  // namespace colourfloortest
