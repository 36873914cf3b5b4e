// The level rule, the level list and the readers of the level keys.
#include "games/ring-shooter/ConstantJx.h"
#include "games/ring-shooter/Level.h"
#include "games/ring-shooter/LevelManagerJx.h"
#include "tests/games/ring-shooter/RingShooterFixture.h"

namespace {

using namespace ringshootertest;
using Level = ring_shooter::Level;

// Checks how a level number becomes a level, how the list stores the levels, and how the saved
// level numbers are read back. A Level is worked out from its number alone, LevelManagerJx keeps
// one for each number up to the last, and ConstantJx brings the stored keys into the same range.
// Stored keys are shared state here: creating a level or the list may rewrite them, so tests set
// them before creation and look at them after.
class Levels : public RingShooterTest {};

// The rows sit where the rule changes. The ease moves on at 30 and 50, starts over between 529 and
// 530, and the loop type switches between 600 and 601.
TEST_F(Levels, TellingLevelsFollowTheRule) {
    struct Row {
        int n, shoot, ring;
        float turn;
        Ease ease;
        LoopType loop;
        bool pulse;
    } rows[] = {
        {1, 6, 0, 14, Ease::Linear, LoopType::Incremental, false},
        {2, 6, 2, 12, Ease::Linear, LoopType::Incremental, false},
        {3, 6, 3, 12, Ease::Linear, LoopType::Incremental, false},
        {4, 6, 5, 14, Ease::Linear, LoopType::Incremental, false},
        {5, 5, 6, 15, Ease::Linear, LoopType::Incremental, false},
        {6, 6, 5, 11, Ease::Linear, LoopType::Incremental, true},
        {9, 9, 2, 11, Ease::Linear, LoopType::Incremental, false},
        {10, 5, 6, 10, Ease::Linear, LoopType::Incremental, true},
        {29, 9, 2, 11, Ease::Linear, LoopType::Incremental, false},
        {30, 5, 6, 10, Ease::InCirc, LoopType::Incremental, true},
        {37, 7, 4, 13, Ease::InCirc, LoopType::Incremental, false},
        {50, 5, 6, 10, Ease::InQuad, LoopType::Incremental, true},
        {100, 5, 6, 10, Ease::InOutQuart, LoopType::Incremental, true},
        {529, 9, 2, 11, Ease::InOutBounce, LoopType::Incremental, false},
        {530, 5, 6, 10, Ease::InCirc, LoopType::Incremental, true},
        {600, 5, 6, 10, Ease::InCirc, LoopType::Incremental, true},
        {601, 6, 5, 14, Ease::Linear, LoopType::Yoyo, false},
        {630, 5, 6, 10, Ease::InCirc, LoopType::Yoyo, true},
        {1129, 9, 2, 11, Ease::InOutBounce, LoopType::Yoyo, false},
        {1200, 5, 6, 10, Ease::InCirc, LoopType::Yoyo, true},
    };
    for (const auto& r : rows) {
        Level l(r.n);
        SCOPED_TRACE("level " + std::to_string(r.n));
        EXPECT_EQ(l.levelNumber, r.n);
        EXPECT_EQ(l.numberDotsToCreate, r.shoot);
        EXPECT_EQ(l.numberDotsOnCircle, r.ring);
        EXPECT_EQ(l.rotateDelay, r.turn);
        EXPECT_EQ(l.rotateEaseType, r.ease) << EaseName(l.rotateEaseType);
        EXPECT_EQ(l.rotateLoopType, r.loop);
        EXPECT_EQ(l.smoothDecal, r.pulse);
    }
}

TEST_F(Levels, EveryLevelKeepsTheBandsAndRanges) {
    for (int n = 1; n <= Level::maxLevel; ++n) {
        Level l(n);
        SCOPED_TRACE("level " + std::to_string(n));
        if (n > 4) {
            // Level 5 has 5 to shoot and 6 on the ring, level 9 has 9 and 2. The first levels are
            // exempt because they start easier: level 1 has 6 and none on the ring.
            EXPECT_EQ(l.numberDotsToCreate + l.numberDotsOnCircle, 11);  // more to shoot, fewer on the ring
        }
        const bool odd = n % 2 == 1;
        EXPECT_TRUE(odd ? l.rotateDelay >= 11 && l.rotateDelay <= 15 : l.rotateDelay >= 10 && l.rotateDelay <= 14);
        EXPECT_EQ(l.smoothDecal, n % 2 == 0 && n >= 6);
        // The last digit of the number sets the size, from 0.1 to 1: level 37 gives 8 / 10, and
        // level 40 drops back to 1 / 10.
        EXPECT_FLOAT_EQ(l.sizeRayonRation, float(n % 10 + 1) / 10);
        if (n > 600) {
            // Only the ease is compared, because other values do differ: level 601 has 5 dots on
            // the ring where level 1 has none, and it loops back and forth.
            EXPECT_EQ(l.rotateEaseType, Level(n - 600).rotateEaseType);  // the second half repeats the first
        }
    }
    EXPECT_TRUE(Prefs::ValuesJson().empty()) << "levels within the list write nothing";
}

TEST_F(Levels, ALevelPastTheLastStoresTheLastOne) {
    // The level itself is not looked at; creating it is enough to overwrite both keys.
    Level l(1201);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 1200);
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 1200);
}

TEST_F(Levels, TheListHoldsLevelsOneTo1200AndAnswersWithinIt) {
    // The key has to be too high before the component is added, because adding it is what corrects
    // the key.
    Prefs::SetInt("LEVEL_PLAYED", 1350);
    Ref<Object> o = Object::Create("Levels");
    auto list = o->AddComponent<LevelManagerJx>();
    EXPECT_EQ(Prefs::GetInt("LEVEL_PLAYED"), 1200) << "a stored level past the list is brought down at creation";
    ASSERT_EQ(list->levels.size(), 1200u);
    // The list counts from 0 and levels from 1, so level 37 sits at index 36. Without the limits
    // checked below, level 0 would read index -1.
    for (size_t i = 0; i < list->levels.size(); ++i) ASSERT_EQ(list->levels[i].levelNumber, int(i) + 1);
    EXPECT_EQ(list->GetLevel(37).levelNumber, 37);
    // Numbers outside the list (an edited key) give its nearest end instead of a stray read.
    EXPECT_EQ(list->GetLevel(0).levelNumber, 1);
    EXPECT_EQ(list->GetLevel(-5).levelNumber, 1);
    EXPECT_EQ(list->GetLevel(1201).levelNumber, 1200);
}

TEST_F(Levels, TheLevelKeysReadWithinTheList) {
    struct Case {
        bool present;
        int stored, read;
    } cases[] = {{false, 0, 1}, {true, 0, 1}, {true, -4, 1}, {true, 37, 37}, {true, 1200, 1200}, {true, 5000, 1200}};
    for (const auto& c : cases) {
        // Each case starts with no keys at all; otherwise the value stored by the case before
        // would stand in for a missing one.
        Prefs::DeleteAll();
        if (c.present) Prefs::SetInt("LEVEL_PLAYED", c.stored), Prefs::SetInt("LEVEL", c.stored);
        // A missing key reads as level 1, anything below 1 is raised to 1, and 5000 is lowered to
        // 1200.
        EXPECT_EQ(ConstantJx::LevelPlayed(), c.read) << c.stored;
        EXPECT_EQ(ConstantJx::LevelUnlocked(), c.read) << c.stored;
    }
    // These names are where a player's progress is stored, so changing one would leave the saved
    // level unread.
    EXPECT_EQ(ConstantJx::LAST_LEVEL_PLAYED, "LEVEL_PLAYED");
    EXPECT_EQ(ConstantJx::LEVEL_UNLOCKED, "LEVEL");
    EXPECT_FLOAT_EQ(ConstantJx::DELAY_TRANSITION, 0.3f);
}

}  // namespace
