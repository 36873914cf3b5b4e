// The camera fitter, the music controller and the link button.
#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "hub/CameraAdjust.h"
#include "hub/SceneComponents.h"
#include "tests/hub/HubTestSupport.h"

namespace {

using namespace engine;
using hub::CameraAdjust;
using hub::MusicController;

class HubComponents : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        StartScene("Empty");
    }
    // The screen size is shared by the whole process, so the size a case leaves behind is put back
    // for later tests.
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        HubTest::TearDown();
    }
    // Adds a component to a new inactive object, lets `setup` fill it, then activates.
    template <class T, class F>
    Ref<T> Make(const std::string& name, F setup) {
        Ref<Object> o = Object::Create(name);
        // Inactive until setup is done, so the component starts up with its fields filled and its
        // neighbours on the object in place.
        o->SetActive(false);
        auto c = o->AddComponent<T>();
        setup(*o, *c);
        o->SetActive(true);
        return c;
    }
};

// The fit compares height / width with the design's 800 / 480 and scales a base value of 60 by the
// quotient. 1080x1920 gives 1.778 / 1.667 = 1.067, so 64; 1080x1440 gives 1.333 / 1.667 = 0.8, so
// 48. The background takes the quotient or its inverse, whichever is at least 1: 1 / 0.8 = 1.25.
TEST_F(HubComponents, CameraAdjustFitsTheDesignAspectAndOnlyEverGrowsTheBackground) {
    struct Case {
        int w, h;
        bool orthographic;
        float value, bgScale;
    } cases[] = {
        {1080, 1920, false, 64, 1.0f * (1920.0f / 1080) / (800.0f / 480)},
        {480, 800, false, 60, 1},
        {1080, 1440, true, 48, 1.25f},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        Ref<Object> bg = Object::Create("Bg");
        bg->transform().SetLocalScale({2, 2, 1});
        auto fit = Make<CameraAdjust>("Cam", [&](Object& o, CameraAdjust& a) {
            o.AddComponent<Camera>()->orthographic = c.orthographic;
            a.IsSetBg = true;
            a.BgTrans = bg;
        });
        Frames(1);
        auto cam = fit->CurrentCamera;
        ASSERT_TRUE(cam);
        EXPECT_NEAR(c.orthographic ? cam->orthographicSize : cam->fieldOfView, c.value, 1e-3) << c.w << "x" << c.h;
        // The background began at (2, 2, 1), so these two checks show that its scale is
        // multiplied, z included, and not replaced.
        EXPECT_NEAR(bg->transform().LocalScale().x, 2 * c.bgScale, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(bg->transform().LocalScale().z, c.bgScale, 1e-4);
        DestroyImmediate(Ref<Object>(&fit->object()));
        DestroyImmediate(bg);
    }
}

TEST_F(HubComponents, CameraAdjustWithoutADesignAspectLeavesTheCamera) {
    auto fit = Make<CameraAdjust>("Cam", [](Object& o, CameraAdjust& a) {
        o.AddComponent<Camera>()->fieldOfView = 50;
        // A zero width gives no aspect to divide by. The field of view of 50 differs from the base
        // of 60, so any write by the fitter would show.
        a.width = 0;
    });
    Frames(1);
    auto cam = fit->object().GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50);
}

class Music : public HubComponents {
protected:
    // The three lists run in parallel: each snapshot needs its own repeat count and transition
    // time.
    Ref<MusicController> Controller(std::vector<std::string> snapshots, std::vector<int> repeats,
                                    std::vector<float> times) {
        return Make<MusicController>("Music", [&](Object& o, MusicController& m) {
            auto src = o.AddComponent<AudioSource>();
            src->clip = Assets::Load<AudioClip>("Audio/Loop");  // one second
            src->loop = true;
            m.drivingSource = src;
            for (auto& s : snapshots) m.snapshots.push_back(LoadMixerSnapshot("Audio/Main/" + s));
            m.segmentRepeats = std::move(repeats);
            m.transitionTimes = std::move(times);
        });
    }
    static float MusicGain() { return LoadMixerGroup("Audio/Main/Music")->Gain(); }
    // Runs until the source has looped `n` more times.
    void Loops(int n) { Frames(60 * n + 3); }
};

TEST_F(Music, MusicControllerMovesThroughTheSnapshotsAsItsSourceLoops) {
    // Full holds for two loops and Quiet for one. The first loop only raises the counter to 1; the
    // second moves to Quiet and clears the counter; the third wraps back to Full. With transition
    // times of 0 the new gain is in place a frame later.
    auto m = Controller({"Full", "Quiet"}, {2, 1}, {0, 0});
    EXPECT_EQ(MusicController::instance.Get(), m.Get());
    EXPECT_FLOAT_EQ(AudioListenerSettings::Volume(), 1);
    Frames(10);
    EXPECT_EQ(m->currSnapshot, 0);
    Loops(1);
    EXPECT_EQ(m->segmentCounter, 1);
    EXPECT_EQ(m->currSnapshot, 0);
    Loops(1);
    EXPECT_EQ(m->currSnapshot, 1);
    EXPECT_EQ(m->segmentCounter, 0);
    Frames(1);
    EXPECT_NEAR(MusicGain(), 0.2f, 1e-4);
    Loops(1);
    EXPECT_EQ(m->currSnapshot, 0);
    Frames(1);
    EXPECT_NEAR(MusicGain(), 1.0f, 1e-4);
}

TEST_F(Music, MusicControllerWithoutACycleWarnsOnceAndKeepsTheMix) {
    struct Case {
        std::vector<std::string> snapshots;
        std::vector<int> repeats;
        std::vector<float> times;
    } cases[] = {{{}, {}, {}}, {{"Full", "Quiet"}, {1}, {0, 0}}, {{"Full", "Quiet"}, {1, 1}, {0}}};
    for (auto& c : cases) {
        Log::ClearCaptured();
        auto m = Controller(c.snapshots, c.repeats, c.times);
        // Three loops give the warning three chances to repeat, and the snapshot three chances to
        // move.
        Loops(3);
        EXPECT_EQ(m->currSnapshot, 0);
        size_t warnings = 0;
        for (auto& e : Log::Captured()) warnings += e.level == LogLevel::Warning && e.message.find("do not make a cycle") != std::string::npos;
        EXPECT_EQ(warnings, 1u) << c.snapshots.size() << " " << c.repeats.size() << " " << c.times.size();
        DestroyImmediate(Ref<Object>(&m->object()));
    }
}

TEST_F(Music, MusicControllerWithMusicOffMutesTheListenerAndTheFirstStaysRegistered) {
    // The setting is inverted: 1 turns the music off, 0 turns it on.
    Prefs::SetInt("GameMusic", 1);
    auto first = Controller({"Full"}, {1}, {0});
    EXPECT_FLOAT_EQ(AudioListenerSettings::Volume(), 0);
    Prefs::SetInt("GameMusic", 0);
    // A later controller still applies the setting to the listener's volume, though it does not
    // replace the first as the instance.
    Controller({"Full"}, {1}, {0});
    EXPECT_FLOAT_EQ(AudioListenerSettings::Volume(), 1);
    EXPECT_EQ(MusicController::instance.Get(), first.Get());
}

TEST_F(HubComponents, ButtonOpenUrlOpensTheStorePageOnItsButtonsClick) {
    // The test binds no handler itself: the link component, added beside the button before
    // activation, hooks itself to the click.
    auto button = Make<Button>("Rate", [](Object& o, Button&) { o.AddComponent<hub::ButtonOpenUrl>(); });
    button->Press();
    EXPECT_EQ(CountEvents("url", "url", hub::CommonData::RateUrl), 1u);
    ASSERT_FALSE(RecordedEvents().empty());
}

}  // namespace
