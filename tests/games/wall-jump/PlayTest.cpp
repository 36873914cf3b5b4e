// Whole runs: random tapping does not get far, a player who looks ahead climbs on and on.
#include "tests/games/wall-jump/WallJumpFixture.h"

#include <functional>
#include <map>
#include <optional>

namespace walljumptest {
namespace {

constexpr float kX = 22, kY = 7;
constexpr float kRadius = 0.6f;
constexpr float kSlideX = 4.85f;  // the ball's centre against a wall face

bool IsObstacle(const RaycastHit2D& hit) {
    const std::string& n = hit.collider->object().Name();
    return n.find("Rectangle") != std::string::npos || n.find("Carre") != std::string::npos;
}

// Whether the ball, a little fattened, would meet an obstacle on the straight way a -> b.
bool Blocked(Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float len = glm::length(d);
    if (len < 1e-4f) return false;
    for (const auto& hit : Physics2D::CircleCastAll(a, kRadius + 0.1f, d / len, len))
        if (IsObstacle(hit)) return true;
    return false;
}

// A player who plans its jumps against the obstacles placed ahead: from the wall it is on,
// it looks for the heights at which it can leave and still climb on, wall to wall, for
// `kHorizon` units, and takes the middle of the longest such stretch (the most room for a
// tap a little early or late).
class Planner {
public:
    static constexpr float kStep = 0.25f;
    static constexpr float kHorizon = 25;

    // The height to jump at from (side, y); none when sliding on is as far as it gets.
    std::optional<float> Plan(int side, float y) {
        memo_.clear();
        cross_.clear();
        goal_ = y + kHorizon;
        std::vector<float> reached;
        float best = Options(side, y, reached);

        // The longest stretch of jump heights that climb as far as the best one (the first
        // of the longest): a lone height that works is one a late tap misses.
        int first = -1, last = -1;
        for (int i = 0, from = -1; i <= int(reached.size()); ++i) {
            bool good = i < int(reached.size()) && reached[size_t(i)] >= best - 1e-3f;
            if (good && from < 0) from = i;
            if (!good && from >= 0) {
                if (first < 0 || i - 1 - from > last - first) first = from, last = i - 1;
                from = -1;
            }
        }
        if (first < 0) return std::nullopt;
        return y + kStep * (1 + float(first + last) / 2);
    }

private:
    static long Key(int side, float y) { return long(std::lround(y / kStep)) * 2 + (side > 0); }
    static float Rise() { return 2 * kSlideX / kX * kY; }
    // What a way that makes it past the horizon is worth: more than any that ends.
    float Made() const { return goal_ + 1000; }

    // Where the ball sliding up `side` from `y` meets an obstacle (its centre's height).
    static float Ceiling(int side, float y, float goal) {
        float x = float(side) * kSlideX;
        float top = goal + 2 * kHorizon;
        for (const auto& hit : Physics2D::CircleCastAll({x, y}, kRadius + 0.1f, {0, 1}, top - y))
            if (IsObstacle(hit)) return y + hit.distance;
        return top;
    }

    bool CrossClear(int side, float jump) {
        long key = Key(side, jump);
        if (auto it = cross_.find(key); it != cross_.end()) return it->second;
        float x = float(side) * kSlideX;
        return cross_[key] = !Blocked({x, jump}, {-x, jump + Rise()});
    }

    // For every jump height from y up (kStep apart), how high the climb gets; returns the
    // best. A tap lands a little early or late, so a jump counts only when its neighbours a
    // step below and above are clear too, and the next jump is a step after landing at least.
    float Options(int side, float y, std::vector<float>& reached) {
        float ceiling = Ceiling(side, y, goal_);
        // Sliding on is a way too: it makes it when the wall is free well past the horizon.
        float best = ceiling > goal_ + 3 ? Made() : ceiling;
        for (float jump = y + kStep; jump < std::min(ceiling, goal_) - kStep; jump += kStep) {
            float r = y;
            if (CrossClear(side, jump - kStep) && CrossClear(side, jump) && CrossClear(side, jump + kStep)) {
                r = Reach(-side, jump + Rise());
            }
            reached.push_back(r);
            best = std::max(best, r);
        }
        return best;
    }

    float Reach(int side, float y) {
        // Past the horizon: made it, unless it lands right under an obstacle.
        if (y >= goal_) {
            float ceiling = Ceiling(side, y, goal_);
            return ceiling - y > 3 ? Made() : ceiling;
        }
        long key = Key(side, y);
        if (auto it = memo_.find(key); it != memo_.end()) return it->second;
        std::vector<float> unused;
        return memo_[key] = Options(side, y, unused);
    }

    std::map<long, float> memo_;
    std::map<long, bool> cross_;
    float goal_ = 0;
};

// One run played by `player` (called every frame; true = tap now); returns the height the
// ball reached when the run ended, or the height after `seconds` if it had not.
float PlayRun(const std::function<bool()>& player, double seconds, bool& ended) {
    auto ball = FindObjectOfType<PlayerManager>();
    ended = false;
    float top = 0;
    int frames = int(seconds * 60);
    bool down = false;
    for (int i = 0; i < frames && ball; ++i) {
        if (down) {
            Input::QueuePointerUp();
            down = false;
        } else if (ball->canJump && player()) {
            Input::QueuePointerDown({540, 600});
            down = true;
        }
        if (ball->isGameOver) {
            ended = true;
            return top;
        }
        top = ball->transform().Position().y;
        App::Get().RunFrame();
    }
    return top;
}

class WallJumpPlay : public WallJumpTest {
protected:
    void StartRun(int seed) {
        SeedGlobalRandom(seed);
        LoadAndStart();
        Seconds(0.35);
    }
};

TEST_F(WallJumpPlay, RandomTappingEndsLowDown) {
    for (int seed = 1; seed <= 8; ++seed) {
        StartRun(seed);
        Rng taps(seed * 7919);
        bool ended = false;
        float height = PlayRun([&] { return taps.Next(12) == 0; }, 60, ended);
        EXPECT_TRUE(ended) << "seed " << seed;
        // Twenty obstacles stand below 125.
        EXPECT_LT(height, 125) << "seed " << seed;
        Fresh();
    }
}

TEST_F(WallJumpPlay, APlayerWhoLooksAheadClimbsPastAHundredObstacles) {
    for (int seed = 1; seed <= 3; ++seed) {
        StartRun(seed);
        auto ball = FindObjectOfType<PlayerManager>();
        Planner planner;
        std::optional<float> jumpAt;
        int side = 0;
        float plannedAt = 0;
        bool ended = false;
        auto player = [&]() -> bool {
            Vec3 p = ball->transform().Position();
            Vec2 v = ball->Body()->Velocity();
            if (v.x != 0 || std::abs(p.x) < 4.5f) {
                side = 0;  // in the air
                return false;
            }
            int here = p.x > 0 ? 1 : -1;
            // On landing, and again now and then while sliding on without a jump in view.
            if (here != side || (!jumpAt && p.y - plannedAt > 5)) {
                side = here;
                plannedAt = p.y;
                jumpAt = planner.Plan(side, p.y);
            }
            // The tap lands a frame later: go a frame early.
            if (jumpAt && p.y + kY / 60 >= *jumpAt) {
                jumpAt.reset();
                return true;
            }
            return false;
        };
        float height = PlayRun(player, 80, ended);
        EXPECT_FALSE(ended) << "seed " << seed << ": ended at " << height;
        EXPECT_GT(height, 5 * 100 + 25) << "seed " << seed;
        Fresh();
    }
}

}  // namespace
}  // namespace walljumptest
