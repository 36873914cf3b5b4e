// The audio controller: pooled players, the hub's sound flag, the framework's music
// flag, the music fade-in and the return of finished one-shots.
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

class Sound : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameControllerFace::Unplug();  // no theme from the stand-in
    }
    static AudioController& Audio() { return *AudioController::instance; }
    static Ref<AudioSource> Source(const Ref<Object>& p) { return AudioController::SourceOf(p); }
};

TEST_F(Sound, NothingPlaysWhileTheHubSoundIsOff) {
    Prefs::SetInt("GameAudio", 1);
    Load("FrameworkTest");
    EXPECT_FALSE(Audio().CreateAudio("Theme", true, true));
    EXPECT_FALSE(Audio().CreateAudio("Click", false, false));
    EXPECT_TRUE(Audio().musics.empty() && Audio().sounds.empty());
    EXPECT_EQ(GamePullController::GetId("AudioUndestroyable"), 0);  // no player was taken
}

TEST_F(Sound, MusicStartsSilentAndFadesInAtAQuarterPerSecond) {
    Prefs::SetInt("music", 0);
    Load("FrameworkTest");
    Ref<Object> theme = Audio().CreateAudio("Theme", true, true);
    ASSERT_TRUE(theme);
    auto src = Source(theme);
    EXPECT_EQ(src->ClipName(), "ThemeOstrev");
    EXPECT_TRUE(src->IsPlaying() && src->loop);
    EXPECT_TRUE(src->mute);  // "music" is off
    EXPECT_EQ(src->Volume(), 0);
    RunSeconds(1);
    EXPECT_NEAR(src->Volume(), 0.25f, 0.01f);
    // A long frame counts as 0.2 s at most: a frame of 0.2 s and one of a whole second
    // both raise it by 0.05.
    Time::SetTimeScale(12);
    float v = src->Volume();
    Frames(1);
    EXPECT_NEAR(src->Volume() - v, 0.05f, 1e-4);
    Time::SetTimeScale(60);
    v = src->Volume();
    Frames(1);
    EXPECT_NEAR(src->Volume() - v, 0.05f, 1e-4);
}

TEST_F(Sound, EffectsFollowTheSoundsFlagAndMusicStartsUnmutedByDefault) {
    Load("FrameworkTest");
    Ref<Object> theme = Audio().CreateAudio("Theme", true, true);
    Ref<Object> click = Audio().CreateAudio("Click", false, false);
    EXPECT_FALSE(Source(theme)->mute);
    EXPECT_FALSE(Source(click)->mute);
    EXPECT_EQ(Source(click)->Volume(), 1);
    Settings::sounds(false);
    EXPECT_TRUE(Source(click)->mute);
    EXPECT_FALSE(Source(theme)->mute);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    Settings::music(false);
    EXPECT_TRUE(Source(theme)->mute);
    EXPECT_EQ(Prefs::GetInt("music"), 0);
    Settings::sounds(true);
    Settings::music(true);
    EXPECT_FALSE(Source(click)->mute || Source(theme)->mute);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
}

TEST_F(Sound, FinishedOneShotsGoBackToThePoolAndMusicStays) {
    Load("FrameworkTest");
    Ref<Object> theme = Audio().CreateAudio("Theme", true, true);
    Ref<Object> click = Audio().CreateAudio("Click", false, false);
    Ref<Object> success = Audio().CreateAudio("Success", false, false);
    Audio().ClearSounds();
    EXPECT_TRUE(Audio().sounds.empty());
    EXPECT_EQ(Audio().musics.size(), 1u);
    EXPECT_TRUE(Source(theme)->IsPlaying());
    EXPECT_FALSE(click->ActiveSelf());

    Ref<Object> again = Audio().CreateAudio("Click", false, false);
    EXPECT_TRUE(again == click || again == success);  // reused from the pool
    const float length = Source(again)->ClipLength();
    RunSeconds(length + 2.0 / 60);
    EXPECT_TRUE(Audio().sounds.empty());
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_TRUE(PullController::IsParked(again));
    RunSeconds(3);  // the looping theme never ends
    EXPECT_EQ(Audio().musics.size(), 1u);

    // A player whose clip is missing stays silent and listed.
    Ref<Object> silent = Audio().CreateAudio("Nothing", false, false);
    RunSeconds(0.5);
    EXPECT_EQ(Audio().sounds.size(), 1u);
    EXPECT_FALSE(Source(silent)->clip);
    Audio().RemoveAudio(silent);
    EXPECT_TRUE(Audio().sounds.empty());
}

TEST_F(Sound, ASecondControllerInTheSceneRemovesItself) {
    Load("FrameworkTest");
    Ref<AudioController> first = AudioController::instance;
    Ref<Object> extra = Object::Create("Extra");
    extra->AddComponent<AudioController>();
    Frames(1);
    EXPECT_FALSE(extra);
    EXPECT_EQ(AudioController::instance, first);
    // The next scene's controller takes over.
    Load("FrameworkTest");
    EXPECT_TRUE(AudioController::instance);
    EXPECT_NE(AudioController::instance, first);
}

}  // namespace
}  // namespace frameworktest
