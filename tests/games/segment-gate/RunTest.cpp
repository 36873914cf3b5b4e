// A run of the gate flapper in its real scene: the menu behind the panel, the start and
// the ball's entry, arming, taps on each platform, the flap, the bars and the borders.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Events.h"
#include "tests/games/segment-gate/SegmentGateFixture.h"

namespace segmentgatetest {
namespace {

class Run : public SegmentGateTest {};

TEST_F(Run, TheMenuShowsTheRecordsWhileTheBallWaitsOff) {
    Prefs::SetInt("DrumbeckBEST_SCORE", 14);
    Prefs::SetInt("DrumbeckLAST_SCORE", 6);
    Load();
    // The game writes its own record texts, without the panel's space after the break.
    EXPECT_EQ(TextOf("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n14");
    EXPECT_EQ(TextOf("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n6");
    EXPECT_FALSE(player->object().ActiveSelf());
    EXPECT_FALSE(Active("HudCanvas/ScoreHolder/Score"));
    EXPECT_EQ(gm->point(), 0);
    EXPECT_EQ(Settings().gravity2d, Vec2(0, -20));
    Seconds(1.4);
    EXPECT_TRUE(Active("ScorePanel/Menu/PlayHolder/Play"));
    EXPECT_EQ(TextOf("TitleCanvas/TitleHolder/Title/Name"), "Gate Flapper");
    EXPECT_FLOAT_EQ(FindObjectByPath("TitleCanvas/TitleHolder/Title")->transform().LocalPosition().y, 0);
    Seconds(3);
    EXPECT_TRUE(Bars().empty()) << "nothing comes before play";
    EXPECT_EQ(Events("sound"), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Run, PlayStartsTheMusicAndSlidesTheBallInUnarmed) {
    Load();
    Play();
    const float w = Util::GetCamWidth();
    EXPECT_FLOAT_EQ(w, 5);
    EXPECT_EQ(Sounds("Music"), 1);
    EXPECT_TRUE(gm->audioSource->loop);
    const Vec3 p = player->transform().Position();
    EXPECT_NEAR(p.x, w / -1.5f, 1e-4f);
    EXPECT_NEAR(p.y, w / 2.2f, 1e-4f);
    EXPECT_FALSE(player->isStarted);
    EXPECT_FALSE(BallCollider()->Enabled());
    EXPECT_TRUE(std::any_of(gm->colors.begin(), gm->colors.end(),
                            [&](const Color& c) { return Util::IsEqual(c, player->GetColor()); }));
    // The score fades in over a second.
    EXPECT_TRUE(Active("HudCanvas/ScoreHolder/Score"));
    EXPECT_EQ(Score(), "0");
    auto score = FindObjectByPath("HudCanvas/ScoreHolder/Score")->GetComponent<engine::Text>();
    EXPECT_LT(score->Alpha(), 0.1f);
    // The entry ends at a quarter of the width left of the centre, and arms the ball.
    Seconds(0.32);
    EXPECT_TRUE(player->isStarted);
    EXPECT_TRUE(BallCollider()->Enabled());
    EXPECT_NEAR(player->transform().Position().x, -0.25f * w, 1e-4f);
    EXPECT_EQ(Sounds("Jump"), 0) << "arming throws nothing";
    Seconds(0.7);
    EXPECT_FLOAT_EQ(score->Alpha(), 1);
}

TEST_F(Run, ATapDuringTheEntryStopsItAndArmsTheBallWithoutAThrow) {
    Load();
    Play();
    Seconds(0.1);
    Flap();
    EXPECT_TRUE(player->isStarted);
    EXPECT_TRUE(BallCollider()->Enabled());
    EXPECT_EQ(Sounds("Jump"), 0);
    EXPECT_LT(Body().Velocity().y, 0) << "still falling";
    const float x = player->transform().Position().x;
    EXPECT_LT(x, -0.25f * Util::GetCamWidth() - 0.1f) << "stopped short of the entry's end";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(player->transform().Position().x, x);
    Flap();
    EXPECT_EQ(Sounds("Jump"), 1) << "the next tap throws";
}

TEST_F(Run, EveryPlatformTapsTheWayItShould) {
    struct Case {
        const char* what;
        PlatformKind platform;
        engine::Key key;  // None: a tap
        int raised;
    } cases[] = {
        {"a click on the desktop", PlatformKind::Desktop, Key::None, 1},
        {"a key on the desktop", PlatformKind::Desktop, Key::Space, 1},
        {"another key on the desktop", PlatformKind::Desktop, Key::A, 1},
        {"a touch on a phone", PlatformKind::Android, Key::None, 1},
        {"a touch on the other phone", PlatformKind::IPhone, Key::None, 1},
        {"a key on a phone", PlatformKind::Android, Key::Space, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::SetKind(c.platform);
        Load();
        int raised = 0;
        InputTouch::OnTouchScreen.Add(this, "seen", [&] { ++raised; });
        if (c.key == Key::None) Tap(0.3f, 0.6f);
        else Key(c.key);
        Frames(3);
        EXPECT_EQ(raised, c.raised);
        InputTouch::OnTouchScreen.Clear();
    }
}

TEST_F(Run, AFlapSetsTheSpeedToFiveUpWhateverItWasAndBurstsInTwoColours) {
    StartRun();
    HoldBallAt(0);
    for (Vec2 before : {Vec2(0, -9), Vec2(0, 0), Vec2(0, 3), Vec2(1.5f, 8)}) {
        SCOPED_TRACE(before.y);
        Body().SetVelocity(before);
        InputTouch::OnTouchScreen.Raise();
        EXPECT_EQ(Body().Velocity(), Vec2(0, 5));
    }
    // One flap: a puff of 5 now and another of 5 in another colour 0.05 s later.
    HoldBallAt(0);
    Seconds(0.6);
    ASSERT_EQ(Burst()->ParticleCount(), 0);
    const int jumps = Sounds("Jump");
    Flap();
    EXPECT_EQ(Sounds("Jump"), jumps + 1);
    EXPECT_EQ(Burst()->ParticleCount(), 5);
    const Color first = Burst()->startColor;
    Seconds(0.05);
    EXPECT_EQ(Burst()->ParticleCount(), 10);
    EXPECT_FALSE(Util::IsEqual(Burst()->startColor, first));
    // The gravity pulls it back: a hop of 5^2 / 40 = 0.625 in a quarter second.
    HoldBallAt(0);
    Body().SetGravityScale(1);
    InputTouch::OnTouchScreen.Raise();
    float top = 0;
    for (int i = 0; i < 30; ++i, Frames(1)) top = std::max(top, player->transform().Position().y);
    EXPECT_NEAR(top, 0.625f, 0.05f);
    EXPECT_LT(player->transform().Position().y, top);
}

TEST_F(Run, OneBarComesEveryTwoSecondsWithEachColourOnOneSegment) {
    StartRun();  // 0.32 s after the start
    HoldBallAt(0);
    BallCollider()->SetEnabled(false);  // nothing touches it here
    Seconds(0.55);
    EXPECT_TRUE(Bars().empty());
    Seconds(0.2);
    ASSERT_EQ(Bars().size(), 1u);
    auto bar = Bars().front();
    const float w = Util::GetCamWidth();
    EXPECT_EQ(bar->object().Parent().Get(), gm->background.Get());
    EXPECT_EQ(bar->transform().LocalScale(), Vec3(0.25f, 0.25f, 0));
    EXPECT_GT(bar->transform().Position().x, 0.45f * w);
    std::set<std::string> colours;
    for (auto& s : bar->srs) colours.insert(std::to_string(s->color.r) + std::to_string(s->color.g) +
                                           std::to_string(s->color.b));
    EXPECT_EQ(colours.size(), gm->colors.size());
    for (const Color& c : gm->colors) EXPECT_TRUE(SegmentOf(*bar, c)) << "every colour is on the bar";
    // The bar spans the play square's height, segment by segment.
    const float m = gm->background->transform().LocalScale().y;
    float low = 1e9f, high = -1e9f;
    for (auto& s : bar->srs) {
        low = std::min(low, s->WorldBounds().Min().y);
        high = std::max(high, s->WorldBounds().Max().y);
    }
    EXPECT_NEAR(low, -m / 2, 1e-3f);
    EXPECT_NEAR(high, m / 2, 1e-3f);

    // It crosses to the mirrored place in 2 s; its arrival sends the next one, one at a time.
    std::set<const Obstacle*> seen;
    size_t most = 0;
    for (int i = 0; i < 60 * 10; ++i) {
        Frames(1);
        auto now = Bars();
        most = std::max(most, now.size());
        for (auto& b : now) seen.insert(b.Get());
    }
    EXPECT_EQ(most, 1u);
    EXPECT_EQ(seen.size(), 6u) << "the first and five more in ten seconds";
    EXPECT_FALSE(bar) << "destroyed at its arrival";
}

TEST_F(Run, TheBorderBarsHugThePlaySquareAtEveryScreenShape) {
    for (auto [width, height] : {std::pair{1080, 1920}, {1080, 2340}, {1200, 1600}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::SetSize(width, height);
        Load();
        Frames(1);
        // The camera keeps 5 units across, the square fills the width, the borders lie
        // just outside its top and bottom edges.
        EXPECT_NEAR(Util::GetCamWidth(), 5, 1e-4f);
        const float m = gm->background->transform().LocalScale().x;
        EXPECT_FLOAT_EQ(m, std::min(Util::GetCamWidth(), Util::GetCamHeight()));
        for (bool up : {true, false}) {
            auto b = Border(up);
            const float s = b->srs.front()->WorldBounds().Size().y;
            EXPECT_NEAR(b->transform().Position().y, (up ? 1 : -1) * (m + s) / 2, 1e-4f);
            EXPECT_LT(std::fabs(b->transform().Position().y) + s / 2, Util::GetCamHeight() / 2) << "in view";
        }
    }
}

TEST_F(Run, TheBorderBarsScrollOppositeWaysOverAPeriodOfTwo) {
    Load();
    Frames(2);
    auto up = Border(true), down = Border(false);
    std::vector<float> ups, downs;
    for (int i = 0; i < 60 * 5; ++i) {
        ups.push_back(up->transform().LocalPosition().x);
        downs.push_back(down->transform().LocalPosition().x);
        Frames(1);
    }
    for (size_t i = 0; i + 120 < ups.size(); ++i) {
        EXPECT_NEAR(ups[i + 120], ups[i], 0.02f) << i;  // two seconds later, the same place
        EXPECT_NEAR(downs[i], -ups[i], 0.02f) << i;
        EXPECT_LE(std::fabs(ups[i]), 1.0f + 1e-4f);
    }
    // The top bar moves left at one unit a second, save for its jumps from -1 to +1.
    int jumps = 0;
    for (size_t i = 1; i < ups.size(); ++i) {
        const float d = ups[i] - ups[i - 1];
        if (d > 1) ++jumps;
        else EXPECT_NEAR(d, -1.0f / 60, 0.002f) << i;
    }
    EXPECT_GE(jumps, 2);
    EXPECT_EQ(up->transform().LocalPosition().z, 0);
}

}  // namespace
}  // namespace segmentgatetest
