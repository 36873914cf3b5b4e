// The best and last scores shared by two games: one rule for both keys, on disk at once.
#include <filesystem>
#include <fstream>

#include "engine/prefs/Prefs.h"
#include "shared/SharedRecords.h"
#include "tests/engine/TestSupport.h"

namespace {

using namespace engine;
using shared::SharedRecords;

class SharedRecordsTest : public enginetest::EngineTest {
protected:
    static json OnDisk() {
        std::ifstream in(std::filesystem::path(DataFolder::Get()) / "prefs.json");
        return json::parse(in, nullptr, false);
    }
};

TEST_F(SharedRecordsTest, LastIsAlwaysWrittenAndBestOnlyWhenStrictlyBeaten) {
    EXPECT_EQ(SharedRecords::GetBestScore(), 0);
    EXPECT_EQ(SharedRecords::GetLastScore(), 0);
    struct Run {
        int score, last, best;
    };
    const Run runs[] = {
        {0, 0, 0},    // a first run of 0 stores no best (absent reads 0)
        {24, 24, 24},
        {16, 16, 24},  // a lower score only replaces the last
        {24, 24, 24},  // a tie keeps the best
        {25, 25, 25},  // one more raises it
        {0, 0, 25},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.score);
        SharedRecords::SetLastScore(r.score);
        EXPECT_EQ(SharedRecords::GetLastScore(), r.last);
        EXPECT_EQ(SharedRecords::GetBestScore(), r.best);
        // Written through before the frame ends, under the two shared keys.
        json disk = OnDisk();
        ASSERT_TRUE(disk.is_object());
        EXPECT_EQ(disk["values"]["LAST_SCORE"]["value"], r.last);
        if (r.best > 0) EXPECT_EQ(disk["values"]["BEST_SCORE"]["value"], r.best);
        else EXPECT_FALSE(disk["values"].contains("BEST_SCORE"));
    }
    EXPECT_STREQ(SharedRecords::bestScore, "BEST_SCORE");
    EXPECT_STREQ(SharedRecords::lastScore, "LAST_SCORE");
}

TEST_F(SharedRecordsTest, WhatOneGameStoredIsWhatTheOtherReadsAndBeats) {
    // A best stored by the other game (or an earlier run) through the store itself.
    Prefs::SetInt("BEST_SCORE", 48);
    Prefs::SetInt("LAST_SCORE", 48);
    EXPECT_EQ(SharedRecords::GetBestScore(), 48);
    SharedRecords::SetLastScore(30);
    EXPECT_EQ(Prefs::GetInt("LAST_SCORE"), 30);
    EXPECT_EQ(Prefs::GetInt("BEST_SCORE"), 48);
    SharedRecords::SetLastScore(54);
    EXPECT_EQ(Prefs::GetInt("BEST_SCORE"), 54);
}

}  // namespace
