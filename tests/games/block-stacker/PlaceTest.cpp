// The placement: the cut and its falling piece, the perfect and its tolerance, the
// perfect chain with its pitch, growth and waves, and the sound switch.
#include <algorithm>

#include "tests/games/block-stacker/BlockStackerFixture.h"

namespace blockstackertest {
namespace {

class Place : public BlockStackerTest {
protected:
    // A run whose next placement is on `axis` (the first block slides along x, the
    // second along z) over a full-size top, with the given base tolerance.
    void StartOn(char axis, float tolerance) {
        StartRun();
        gm->_perfectPointSensibility = tolerance;
        if (axis == 'z') {
            const float keep = gm->_perfectPointSensibility;
            gm->_perfectPointSensibility = 10;
            PlaceAt(0);  // a perfect keeps the top whole
            gm->_perfectPointSensibility = keep;
            gm->perfectPointSensibilityBias = 0;
            gm->countPerfectPoint = 0;
            Source()->SetPitch(1);
        }
        ASSERT_EQ(AlongX(), axis == 'x');
    }
    static float On(const Vec3& v, bool x) { return x ? v.x : v.z; }
    static float Off(const Vec3& v, bool x) { return x ? v.z : v.x; }
};

TEST_F(Place, ACutKeepsWhatLiesOverTheTopAndDropsTheOverhangBesideIt) {
    struct Case {
        char axis;
        float offset;
    } cases[] = {{'x', 0.3f}, {'x', -0.3f}, {'z', 0.6f}, {'z', -0.2f}, {'x', 1.0f}, {'z', -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.axis) + " " + std::to_string(c.offset));
        StartOn(c.axis, 0.1f);
        const bool x = c.axis == 'x';
        const int cuts = Sounds("Cut");
        gm->perfectPointSensibilityBias = -0.03f;  // a chain under way ends with a cut
        gm->countPerfectPoint = 2;
        Source()->SetPitch(2);
        const Vec3 tp = Top().Position(), ts = Top().LocalScale();
        const Ref<Object> moving = gm->go;
        const Color colour = ColorOfObject(*moving);
        StopAt(c.offset);

        // The block keeps the part over the top (an offset of the whole size is no miss).
        ASSERT_FALSE(gm->isGameOver);
        EXPECT_EQ(gm->lastCube, moving);
        const Vec3 s = moving->transform().LocalScale(), p = moving->transform().Position();
        EXPECT_NEAR(On(s, x), On(ts, x) - std::abs(c.offset), 1e-5f);
        EXPECT_FLOAT_EQ(Off(s, x), Off(ts, x));
        EXPECT_FLOAT_EQ(s.y, gm->scaleY);
        EXPECT_NEAR(On(p, x), On(tp, x) + c.offset / 2, 1e-5f);
        EXPECT_FLOAT_EQ(Off(p, x), Off(tp, x));
        EXPECT_FLOAT_EQ(p.y, tp.y + gm->scaleY);

        // The overhang falls beside it, on the side of the offset, in its colour.
        auto pieces = Pieces();
        ASSERT_EQ(pieces.size(), 1u);
        Ref<Object> piece = pieces[0];
        const Vec3 ps = piece->transform().LocalScale(), pp = piece->transform().Position();
        EXPECT_NEAR(On(ps, x), std::abs(c.offset), 1e-5f);
        EXPECT_FLOAT_EQ(Off(ps, x), Off(ts, x));
        EXPECT_NEAR(On(pp, x), On(p, x) + (c.offset < 0 ? -1 : 1) * On(ts, x) / 2, 1e-5f);
        EXPECT_FLOAT_EQ(pp.y, p.y);
        EXPECT_EQ(ColorOfObject(*piece), colour);
        EXPECT_TRUE(piece->GetComponent<Body3D>());
        Release();
        Seconds(0.5);
        EXPECT_LT(piece->transform().Position().y, p.y - 0.5f) << "it falls";

        // The chain is over.
        EXPECT_FLOAT_EQ(gm->perfectPointSensibilityBias, 0);
        EXPECT_EQ(gm->countPerfectPoint, 0);
        EXPECT_FLOAT_EQ(Source()->Pitch(), 1);
        EXPECT_EQ(Sounds("Cut"), cuts + 1);
        EXPECT_EQ(Cam()->backgroundColor, Color::White());
        EXPECT_EQ(Errors(), 0);
    }
}

TEST_F(Place, APerfectNeedsAnOffsetStrictlyInsideTheTolerance) {
    struct Case {
        float tolerance, bias, offset;
        bool perfect;
    } cases[] = {
        {0.25f, 0, 0.2499f, true},
        {0.25f, 0, -0.2499f, true},
        {0.25f, 0, 0.25f, false},      // equal to the tolerance: a cut
        {0.25f, 0, -0.25f, false},
        {0.45f, -0.2f, 0.24f, true},   // the bias narrows the tolerance
        {0.45f, -0.2f, 0.25f, false},
        {0.45f, -0.45f, 0, false},     // used up: not even a block right over the top
        {0.45f, -0.6f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tolerance) + " " + std::to_string(c.bias) + " " + std::to_string(c.offset));
        StartOn('x', c.tolerance);
        gm->perfectPointSensibilityBias = c.bias;
        const int bells = Sounds("Perfect");
        const Vec3 tp = Top().Position(), ts = Top().LocalScale();
        const Ref<Object> moving = gm->go;
        PlaceAt(c.offset);
        ASSERT_FALSE(gm->isGameOver);
        EXPECT_EQ(Pieces().empty(), c.perfect);
        EXPECT_EQ(Sounds("Perfect"), bells + (c.perfect ? 1 : 0));
        if (!c.perfect) continue;
        // Snapped exactly over the top at its full size.
        EXPECT_EQ(moving->transform().Position(), Vec3(tp.x, tp.y + gm->scaleY, tp.z));
        EXPECT_EQ(moving->transform().LocalScale(), ts);
        EXPECT_EQ(gm->countPerfectPoint, 1);
        EXPECT_FLOAT_EQ(Source()->Pitch(), 1.5f);
        EXPECT_LE(gm->perfectPointSensibilityBias, c.bias - 0.05f);
        EXPECT_GE(gm->perfectPointSensibilityBias, c.bias - 0.11f);
        Seconds(0.35);
        EXPECT_EQ(Cam()->backgroundColor, Color(0.75f, 0.75f, 0.75f, 1));
    }
}

TEST_F(Place, FivePerfectsInARowReachTheTopPitchGrowTheTopAndSendAWaveDownTheTower) {
    StartOn('x', 10);
    // Each perfect darkens the background from where it stands by a quarter.
    for (int i = 1; i <= 4; ++i) {
        PlaceAt(0);
        Seconds(0.35);
        const float grey = 1 - 0.25f * float(i);
        EXPECT_EQ(Cam()->backgroundColor, Color(grey, grey, grey, 1)) << i;
    }
    EXPECT_FLOAT_EQ(Source()->Pitch(), 3);
    EXPECT_FALSE(Logged("DoWave"));

    // The fifth: pitch 3.5, the top's growth and the wave in the same step.
    std::vector<Ref<Object>> tower;  // newest first: the blocks placed so far, then the one sliding
    for (auto& b : FindObjectsOfType<Brick>()) tower.insert(tower.begin(), Ref<Object>(&b->object()));
    ASSERT_EQ(tower.size(), 5u);
    std::vector<float> before;
    for (auto& o : tower) before.push_back(o->transform().LocalScale().x);
    std::vector<int> started(tower.size(), -1);
    std::vector<float> peak(tower.size(), 0);
    PlaceAt(0);
    for (int frame = 2; frame <= 40; ++frame) {
        for (size_t k = 0; k < tower.size(); ++k) {
            const float sx = tower[k]->transform().LocalScale().x;
            if (started[k] < 0 && sx > before[k] * 1.1f + 1e-4f) started[k] = frame;
            peak[k] = std::max(peak[k], sx);
        }
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Source()->Pitch(), 3.5f);
    EXPECT_EQ(gm->countPerfectPoint, 5);
    EXPECT_TRUE(Logged("DoWave"));
    // Top down, a block every 0.02 s.
    for (size_t k = 1; k < tower.size(); ++k) EXPECT_GE(started[k], started[k - 1]) << k;
    EXPECT_GE(started[4] - started[0], 3);
    // The top's growth is completed at once (1.1), the wave swells it by half and it
    // settles 1.1 times wider again; the blocks below swell and settle back.
    EXPECT_EQ(gm->lastCube, tower[0]);
    EXPECT_NEAR(peak[0], 1.1f * 1.5f, 1e-3f);
    EXPECT_NEAR(tower[0]->transform().LocalScale().x, 1.21f, 1e-4f);
    EXPECT_NEAR(tower[0]->transform().LocalScale().z, 1.21f, 1e-4f);
    EXPECT_FLOAT_EQ(tower[0]->transform().LocalScale().y, gm->scaleY);
    for (size_t k = 1; k < tower.size(); ++k) {
        EXPECT_NEAR(peak[k], 1.5f * before[k], 1e-3f) << k;
        EXPECT_NEAR(tower[k]->transform().LocalScale().x, before[k], 1e-4f) << k;
    }

    // The sixth sets off a second wave; the count stays at 5.
    const auto waves = [] {
        int n = 0;
        for (const auto& e : Log::Captured()) n += e.message == "DoWave";
        return n;
    };
    EXPECT_EQ(waves(), 1);
    PlaceAt(0);
    EXPECT_EQ(waves(), 2);
    EXPECT_EQ(gm->countPerfectPoint, 5);
    EXPECT_FLOAT_EQ(Source()->Pitch(), 3.5f);
    // Darker than black it does not get.
    Seconds(0.35);
    EXPECT_EQ(Cam()->backgroundColor, Color(0, 0, 0, 1));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Place, WithTheSoundOffNothingPlaysAndNoPlacementResetsThePitch) {
    Prefs::SetInt("GameAudio", 1);
    StartOn('x', 10);
    PlaceOnTop(2);
    EXPECT_FLOAT_EQ(Source()->Pitch(), 2);
    gm->_perfectPointSensibility = 0;
    PlaceAt(0.3f);
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_FLOAT_EQ(Source()->Pitch(), 2);
    PlaceAt(3);
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_FLOAT_EQ(Source()->Pitch(), 2);
    EXPECT_EQ(Events("sound"), 0);
}

}  // namespace
}  // namespace blockstackertest
