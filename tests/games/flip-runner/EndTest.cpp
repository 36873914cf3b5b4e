// The end of a run: records and wallet, the game-over sound and the switches, the
// platforms' exit from left to right, the overlays and the reload; the guards against
// missing scene data; and random play against a player who reads the track.
#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "tests/games/flip-runner/FlipRunnerFixture.h"

namespace fliprunnertest {
namespace {

class End : public FlipRunnerTest {
protected:
    void EndWith(int point) {
        gm->point = point;
        player->GameOver();
    }
};

TEST_F(End, TheGameOverStoresTheRecordsAndPaysTheScore) {
    struct Case {
        int best, wallet, point;
        int bestAfter, walletAfter;
    } cases[] = {
        {0, 0, 24, 24, 24},
        {24, 10, 24, 24, 34},  // a tie keeps the best
        {23, 0, 24, 24, 24},   // one more raises it
        {40, INT_MAX, 16, 40, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        Prefs::DeleteAll();
        Prefs::SetInt("BEST_SCORE", c.best);
        Prefs::SetInt("LAST_SCORE", 99);
        Prefs::SetInt("GamePoint", c.wallet);
        Running();
        EndWith(c.point);
        EXPECT_TRUE(gm->IsGameOver());
        EXPECT_EQ(Prefs::GetInt("LAST_SCORE"), c.point) << "always overwritten";
        EXPECT_EQ(Prefs::GetInt("BEST_SCORE"), c.bestAfter);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.walletAfter);
        EXPECT_FALSE(IsInvoking(gm.Get())) << "the score tick stops";
        player->GameOver();  // a second end pays nothing more
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.walletAfter);
    }
}

// The game-over sound plays on the music's source: with the music off and the sound on
// it plays muted, so it is not heard.
TEST_F(End, TheGameOverSoundFollowsTheSoundSwitchOnTheMusicSource) {
    struct Case {
        int audio, music;
        int plays;
    } cases[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 1}, {1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.audio) + " " + std::to_string(c.music));
        Prefs::DeleteAll();
        Prefs::SetInt("GameAudio", c.audio);
        Prefs::SetInt("GameMusic", c.music);
        const int before = Sounds("Explosion");
        Running();
        EndWith(8);
        EXPECT_EQ(Sounds("Explosion") - before, c.plays);
        EXPECT_EQ(gm->audioSource->mute, c.music != 0);
        EXPECT_EQ(Prefs::GetInt("GameAudio"), c.audio) << "the game never writes the switches";
    }
}

// Every platform leaves, the leftmost first and the rightmost 46 x 0.02 + 0.7 s after the
// end; the overlays then cover the screen while the reload waits half a second, and the
// scene comes back to its menu with the new records.
TEST_F(End, ThePlatformsLeaveLeftToRightThenTheSceneReloads) {
    Prefs::SetInt("BEST_SCORE", 10);
    Running();
    FlatFrames(60);
    ASSERT_EQ(gm->platforms.size(), 46u);
    std::map<Platform*, int> outAt;  // the frame each one's floor is out of view
    std::vector<std::pair<float, Platform*>> byX;
    for (auto& p : gm->platforms) byX.push_back({p->transform().Position().x, p.Get()});
    std::sort(byX.begin(), byX.end());
    auto blur = CanvasBlur::self;
    ASSERT_TRUE(blur);
    EXPECT_NEAR(blur->imageTop->transform().LocalScale().x, 1.01f, 1e-4f);

    EndWith(32);
    for (int frame = 1; outAt.size() < 46; ++frame) {
        Frames(1);
        ASSERT_LT(frame, 120);
        for (auto& p : gm->platforms)
            if (!outAt.count(p.Get()) && BottomY(p) <= -64 + 1e-3f) outAt[p.Get()] = frame;
    }
    // In order of x: the row empties from left to right, the last at 1.62 s.
    for (size_t i = 1; i < byX.size(); ++i) EXPECT_LT(outAt[byX[i - 1].second], outAt[byX[i].second]) << i;
    EXPECT_NEAR(outAt[byX.front().second] / 60.0, 0.72, 2.0 / 60);
    EXPECT_NEAR(outAt[byX.back().second] / 60.0, 1.62, 2.0 / 60);
    for (auto& p : gm->platforms) EXPECT_FALSE(p->object().ActiveSelf());
    // The overlays grow back over half a second; the reload comes half a second after the
    // last platform has left.
    Seconds(0.45);
    EXPECT_TRUE(gm);
    EXPECT_GT(blur->imageTop->transform().LocalScale().x, 40);
    EXPECT_LT(blur->imageBottom->transform().LocalScale().y, -40) << "mirrored";
    ASSERT_TRUE(Until([&] { return !gm; }, 0.2)) << "the scene reloads";
    Frames(1);
    Grab();
    EXPECT_FALSE(gm->gameStarted);
    EXPECT_EQ(gm->count, 0);
    EXPECT_TRUE(Row().empty());
    EXPECT_EQ(TextOf(kBest), "Best\n 32");
    EXPECT_EQ(TextOf(kLast), "Last\n 32");
    EXPECT_EQ(RunnerAt(), Vec3(-22, 0, 0));
    // Its menu comes in again and its back button returns to the hub.
    Seconds(1.3);
    Click("ScorePanel/Menu/BackHolder/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, WithoutAMusicObjectTheGamePlaysSilentlyAndSaysSo) {
    LoadScene("Ombrastel", 0);
    DestroyImmediate(FindObjectByName("MUSIC"));
    Frames(1);
    Grab();
    EXPECT_TRUE(Logged("no object \"MUSIC\""));
    EXPECT_FALSE(gm->audioSource);
    Seconds(1.3);
    Click(kPlay);
    ASSERT_TRUE(Until([&] { return RoutineCount(player.Get()) > 0; }, 3));
    EndWith(16);
    EXPECT_EQ(Sounds("Explosion"), 0);
    EXPECT_EQ(Prefs::GetInt("LAST_SCORE"), 16);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 16);
    EXPECT_EQ(Errors(), 1);
}

TEST_F(End, WithoutColourPairsThePlatformsTakeADefaultPair) {
    Load();
    // A manager made from scene data without pairs and with a colour step of 0.
    Ref<Object> bare = Object::Create("Bare");
    bare->SetActive(false);
    auto other = bare->AddComponent<GameManager>();
    other->changeColorEachXPoints = 0;
    bare->SetActive(true);
    EXPECT_TRUE(Logged("no colour pairs"));
    EXPECT_TRUE(Logged("changeColorEachXPoints"));
    ASSERT_EQ(other->colors.size(), 1u);
    EXPECT_EQ(other->colors[0], GameManager::DefaultColors());
    other->point = 40;
    EXPECT_EQ(other->GetColor(), GameManager::DefaultColors());
    DestroyImmediate(bare);
    // Pairs gone later still colour the platforms.
    gm->colors.clear();
    Seconds(1.3);
    Click(kPlay);
    EXPECT_EQ(At(-15)->platformTopRenderer->material()->color(), GameManager::DefaultColors().colorB);
}

// A model of the runner's step against the platforms' heights, for a player who reads
// the track ahead: it looks for presses (at most one every two frames) that keep the
// runner going for the next second.
class Reader {
public:
    explicit Reader(const std::vector<Ref<Platform>>& row) {
        for (auto& p : row) {
            const auto& h = p->platformPosition;
            cols_[p->num] = {h.positionBottomY + 25, h.positionTopY - 25, h.activateMiddlePlatform, h.positionMiddle};
        }
    }
    // Whether the runner at (x, y) going `down` can last `frames` more frames.
    bool Lasts(float x, float y, bool down, int frames) const {
        if (!Step(x, y, down) || !Step(x, y, down)) return false;
        std::set<std::pair<long, bool>> states{{std::lround(y * 100), down}};
        for (int k = 2; k < frames && !states.empty(); k += 2) {
            x += 0.5f;
            std::set<std::pair<long, bool>> next;
            for (auto [yi, d] : states)
                for (bool flip : {false, true}) {
                    float fx = x - 0.5f, fy = float(yi) / 100;
                    if (Step(fx, fy, flip != d) && Step(fx, fy, flip != d)) next.insert({std::lround(fy * 100), flip != d});
                }
            states = std::move(next);
        }
        return !states.empty();
    }

private:
    struct Col {
        float floor, ceiling;
        bool middle;
        float m;
    };
    bool Solid(int c, float y) const {
        auto it = cols_.find(c);
        if (it == cols_.end()) return false;
        const Col& k = it->second;
        return y < k.floor || y > k.ceiling || (k.middle && y > k.m - 1 && y < k.m + 1);
    }
    bool Step(float& x, float& y, bool down) const {
        const int c0 = int(std::floor(x));
        for (int c = c0 - 1; c <= c0 + 2; ++c) {
            const float lo = float(c) - 0.51f, hi = float(c) + 0.51f;
            const bool inside = x >= lo && x <= hi && Solid(c, y);
            if (!inside && hi >= x && lo <= x + 0.375f && Solid(c, y)) return false;
        }
        x += 0.25f;
        float best = down ? -1e9f : 1e9f;
        for (int c = c0 - 1; c <= c0 + 2; ++c) {
            auto it = cols_.find(c);
            if (it == cols_.end() || x < float(c) - 0.51f || x > float(c) + 0.51f) continue;
            const Col& k = it->second;
            for (float f : {k.floor, k.ceiling, k.middle ? k.m - 1 : NAN, k.middle ? k.m + 1 : NAN}) {
                if (std::isnan(f)) continue;
                if (down && f < y && f >= y - 1.5f) best = std::max(best, f);
                if (!down && f > y && f <= y + 1.5f) best = std::min(best, f);
            }
        }
        if (down ? best > -1e8f : best < 1e8f) y = best + (down ? 0.5f : -0.5f);
        else y += down ? -1.0f : 1.0f;
        return true;
    }
    std::map<int, Col> cols_;
};

// Presses at random end a run within seconds, as does doing nothing; a player who reads
// the track and presses in time goes on far longer, so the track can be played.
TEST_F(End, RandomPressesLoseQuicklyWhileAPlayerWhoReadsTheTrackGoesOn) {
    for (int seed : {1, 2}) {
        SCOPED_TRACE(seed);
        for (int player : {0, 1, 2}) {  // idle, random, reading
            Prefs::DeleteAll();
            SeedGlobalRandom(seed * 7 + 1);
            Running();
            Rng rng(seed);
            int frames = 0;
            while (!gm->IsGameOver() && frames < 60 * 15) {
                bool press = player == 1 && rng.Next(20) == 0;
                if (player == 2) {
                    const Vec3 at = RunnerAt();
                    Reader track(Row());
                    press = !track.Lasts(at.x, at.y, gm->gravityUp, 60) && track.Lasts(at.x, at.y, !gm->gravityUp, 60);
                }
                if (press) Press();
                else Frames(2);
                frames += 2;
            }
            if (player < 2) {
                EXPECT_TRUE(gm->IsGameOver()) << player;
                EXPECT_LT(frames, 60 * 10) << player;
            } else {
                EXPECT_FALSE(gm->IsGameOver()) << "the reader lasts 15 s";
            }
        }
    }
}

}  // namespace
}  // namespace fliprunnertest
