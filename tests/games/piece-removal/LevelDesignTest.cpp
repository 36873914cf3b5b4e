// The five levels are designed as a progression: the first one is won by the plainest
// play (take the piece under the hex, then its mirror image), the later ones punish it,
// a planned order of taps wins each of them, and tapping at random wins none.
//
// The physics of a run depends on what ran before it in the same process (the order in
// which contacts are met), and ctest runs every case below in a process of its own: run
// them the same way (ctest, or one --gtest_filter at a time) to see what a player sees.
// tools/data-gen/piece-removal-search.py finds the plans.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "games/piece-removal/BlockScript.h"
#include "games/piece-removal/LevelCreator.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/PieceScript.h"
#include "tests/games/piece-removal/PieceRemovalFixture.h"

namespace pieceremovaltest {
namespace {

using namespace Kestrune;

// A piece by its block (top first) and its place in the block's list.
struct Pick {
    int block, piece;
};

struct Outcome {
    bool won = false, lost = false;
    int stars = 0;
    float hexX = 0;
};

class LevelDesign : public PieceRemovalTest {
protected:
    static constexpr double kSettle = 0.6;  // the pause between two planned taps

    void Start(int level) {
        StartScene("LevelOndrel" + std::to_string(level));
        taps.clear();
    }
    static bool Over() { return LevelGuiManager::instance->levelComplete || LevelGuiManager::instance->levelFailed; }
    static Vec3 Hex() { return LevelCreator::instance->playerObj->transform().Position(); }
    Outcome Result() const {
        auto gui = LevelGuiManager::instance;
        return {gui->levelComplete && !gui->levelFailed, gui->levelFailed,
                Manager()->starAchieved[Manager()->currentLevel], Hex().x};
    }
    // Plays on until the level ends or `seconds` have gone by.
    void Wait(double seconds) {
        for (int f = 0; f < int(seconds * 60) && !Over(); ++f) Frames(1);
    }

    static std::vector<Ref<BlockScript>> Blocks() {
        std::vector<Ref<BlockScript>> out;
        for (Object* c : LevelCreator::instance->itemHolder->Children())
            if (auto b = c->GetComponent<BlockScript>()) out.push_back(b);
        return out;
    }
    static Ref<PieceScript> PieceOf(Pick t) {
        auto bs = Blocks();
        if (t.block < 0 || t.block >= int(bs.size())) return {};
        auto& ps = bs[t.block]->pieces;
        if (t.piece < 0 || t.piece >= int(ps.size())) return {};
        auto p = ps[t.piece];
        if (!p || !p->object().ActiveInHierarchy()) return {};
        return p;
    }
    static Ref<PieceScript> PieceAt(Vec2 at) {
        for (auto& c : Physics2D::OverlapPointAll(at, 1 << 8))
            if (auto p = c->object().GetComponent<PieceScript>()) return p;
        return {};
    }
    static Pick IndexOf(const Ref<PieceScript>& p) {
        auto bs = Blocks();
        for (int b = 0; b < int(bs.size()); ++b)
            for (int k = 0; k < int(bs[b]->pieces.size()); ++k)
                if (bs[b]->pieces[k].Get() == p.Get()) return {b, k};
        return {-1, -1};
    }
    void TapPiece(const Ref<PieceScript>& p) {
        taps.push_back(IndexOf(p));
        Vec3 c = p->transform().Position();
        TapWorld(c.x, c.y);
    }
    std::vector<Pick> taps;  // the pieces tapped since the level started

    // The plain rule: the piece right under the hex (the one nearest its middle), then the
    // piece in the mirror place across the stack's centre line, and a short look.
    Outcome PlayPlainRule(int level) {
        Start(level);
        for (int step = 0, idle = 0; step < 120 && idle < 8 && !Over(); ++step) {
            Vec3 h = Hex();
            Ref<PieceScript> under;
            for (float down : {0.95f, 1.3f})
                for (float dx : {0.0f, -0.3f, 0.3f, -0.6f, 0.6f, -0.85f, 0.85f})
                    if (!under) under = PieceAt({h.x + dx, h.y - down});
            if (!under) {
                ++idle;
                Seconds(0.5);
                continue;
            }
            idle = 0;
            Vec3 c = under->transform().Position();
            TapPiece(under);
            auto mirror = PieceAt({-c.x, c.y});
            if (mirror && mirror.Get() != under.Get() && !Over()) TapPiece(mirror);
            Wait(0.5);
        }
        Wait(3);
        return Result();
    }

    // Taps anywhere on the stack below the hex, as fast as a restless player.
    Outcome Random(int level, unsigned seed) {
        Start(level);
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> ux(-2.2f, 2.2f), depth(0.5f, 5.5f);
        for (int i = 0; i < 300 && !Over(); ++i) {
            TapWorld(ux(rng), Hex().y - depth(rng));
            Wait(0.2);
        }
        Wait(3);
        return Result();
    }

    // Plays a plan: each tap, then a pause. A tap on a piece that is gone ends the play.
    Outcome Replay(int level, const std::vector<Pick>& plan, double end = 4) {
        Start(level);
        for (auto t : plan) {
            if (Over()) break;
            auto p = PieceOf(t);
            if (!p) return Result();
            TapPiece(p);
            Wait(kSettle);
        }
        Wait(end);
        return Result();
    }

    static std::string Text(const std::vector<Pick>& plan) {
        std::string s;
        for (auto t : plan) s += (s.empty() ? "" : " ") + std::to_string(t.block) + "." + std::to_string(t.piece);
        return s;
    }
    static std::vector<Pick> Parse(const std::string& text) {
        std::vector<Pick> plan;
        std::istringstream in(text);
        std::string w;
        while (in >> w) plan.push_back({std::atoi(w.c_str()), std::atoi(w.substr(w.find('.') + 1).c_str())});
        return plan;
    }
};

// The winning plan of each level, "block.piece" in tap order (blocks from the top).
struct Solution {
    int level;
    const char* plan;
};
void PrintTo(const Solution& s, std::ostream* os) { *os << "level " << s.level; }
const Solution kSolutions[] = {
    {1, "0.0 0.1 0.2 0.4 0.5 1.1 1.2 1.5 1.6 2.0 2.1 2.2 2.4 2.5 3.1 3.2 3.5 3.6"},
    {2, "1.0 0.1 0.5 0.7 0.4 0.3 2.2 1.2 3.1 0.6 3.3 1.5 2.5 2.4 1.6 3.5"},
    {3, "1.0 0.1 1.2 2.2 3.0 2.0 2.6 3.5 3.2 2.5 4.3 4.2"},
    {4, "0.0 1.2 0.2 2.1 2.3 1.4 1.5 2.0 2.4 2.5 4.1 3.0 3.3 4.5 3.1 4.2 5.4 5.2 5.7"},
    {5, "0.1 0.7 0.4 2.1 1.7 2.2 2.5 1.4 3.5 4.1 1.2 3.3 3.4 3.1 3.2 5.4 4.0 3.0 2.3 2.4 6.0 4.2 6.4 5.2 6.7 6.1 5.1 6.3"},
};

class LevelPlan : public LevelDesign, public ::testing::WithParamInterface<Solution> {};

TEST_P(LevelPlan, WinsTheLevelWithThreeStars) {
    Outcome o = Replay(GetParam().level, Parse(GetParam().plan));
    EXPECT_TRUE(o.won);
    EXPECT_EQ(o.stars, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlan, ::testing::ValuesIn(kSolutions),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class PlainRule : public LevelDesign, public ::testing::WithParamInterface<int> {};

TEST_P(PlainRule, WinsTheFirstLevelOnlyAndFallsShortOfThreeStarsFromTheThird) {
    const int level = GetParam();
    Outcome o = PlayPlainRule(level);
    RecordProperty("stars", o.stars);
    if (level == 1) {
        EXPECT_TRUE(o.won);
        EXPECT_EQ(o.stars, 3);
    } else {
        EXPECT_FALSE(o.won);
        if (level >= 3) {
            EXPECT_LT(o.stars, 3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlainRule, ::testing::Range(1, 6));

class RandomTaps : public LevelDesign, public ::testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(RandomTaps, DoNotWin) {
    auto [level, seed] = GetParam();
    EXPECT_FALSE(Random(level, seed).won);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, RandomTaps, ::testing::Combine(::testing::Range(1, 6), ::testing::Values(1u, 2u, 3u)));

// The designer's tools. A run of the physics depends on what ran before it in the same
// process, so the search that finds a plan (tools/data-gen/piece-removal-search.py) plays
// every try in a process of its own, through this: PLAN="b.p ..." played on LEVEL=N,
// then the outcome, the hex, and the pieces a next tap may take.
TEST_F(LevelDesign, DISABLED_Try) {
    const int level = std::getenv("LEVEL") ? std::atoi(std::getenv("LEVEL")) : 1;
    std::vector<Pick> plan = Parse(std::getenv("PLAN") ? std::getenv("PLAN") : "");
    Outcome o = Replay(level, plan, 2.0);
    bool tookAll = true;
    for (auto t : plan) tookAll = tookAll && !PieceOf(t);
    std::printf("TRY %s stars %d hex %.3f %.3f took %d\n", o.won ? "WON" : o.lost ? "LOST" : "open", o.stars, Hex().x,
                Hex().y, tookAll ? 1 : 0);
    std::string next;
    auto bs = Blocks();
    for (int b = 0; b < int(bs.size()); ++b)
        for (int k = 0; k < int(bs[b]->pieces.size()); ++k)
            if (auto p = PieceOf({b, k})) {
                Vec3 c = p->transform().Position();
                if (c.y < Hex().y + 1.0f && c.y > Hex().y - 5) next += std::to_string(b) + "." + std::to_string(k) + " ";
            }
    std::printf("NEXT %s\n", next.c_str());
}

// SEED=N: one random player on LEVEL=N, for a design's survey over more seeds.
TEST_F(LevelDesign, DISABLED_RandomTry) {
    const int level = std::getenv("LEVEL") ? std::atoi(std::getenv("LEVEL")) : 1;
    Outcome o = Random(level, std::getenv("SEED") ? unsigned(std::atoi(std::getenv("SEED"))) : 1u);
    std::printf("RANDOM %s stars %d\n", o.won ? "WON" : o.lost ? "LOST" : "open", o.stars);
}

}  // namespace
}  // namespace pieceremovaltest
