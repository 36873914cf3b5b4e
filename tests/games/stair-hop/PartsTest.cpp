// The small parts: stored counters and scores, the background colour cycle, the sound
// switches, decor drift and the camera shake.
#include "StairHopFixture.h"
#include "games/stair-hop/CameraShake.h"
#include "games/stair-hop/ColorManager.h"
#include "games/stair-hop/Items.h"
#include "games/stair-hop/ParallaxSprite.h"
#include "games/stair-hop/Parallaxing.h"
#include "games/stair-hop/SoundManager.h"
#include "shared/ArrayPrefs.h"

namespace stairhoptest {
namespace {

using shared::ArrayPrefs;

TEST_F(StairHopTest, LivesAreSharedCountsStoredAtOnceAndScoresSaveTheRun) {
    // The 3 is the count to use while nothing is stored. Reading it stores nothing; the first
    // change does.
    Item lives(ItemType::LIFE, 3);
    EXPECT_EQ(lives.GetCount(), 3);
    EXPECT_FALSE(Prefs::HasKey("LIFE"));
    // The new count is returned and written at once: 3 - 1 = 2.
    EXPECT_EQ(lives.AddToCount(-1), 2);
    EXPECT_EQ(Prefs::GetInt("LIFE"), 2);
    EXPECT_EQ(Item(ItemType::DIAMOND, 0).GetCount(), 0);

    Prefs::SetInt("SCORE_BEST", 12);
    Prefs::SetInt("GamePoint", 5);
    Score equal;
    equal.SetPoint(12);
    EXPECT_FALSE(equal.Save());  // equal is not beaten
    EXPECT_EQ(Prefs::GetInt("SCORE"), 12);
    EXPECT_EQ(Prefs::GetInt("SCORE_BEST"), 12);
    // A run's points are paid whether or not it is a best: 5 + 12 = 17 here, and 17 + 20 = 37
    // after the second run.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 17);
    Score better;
    // Points add up within a run, 4 + 16 = 20, which beats the stored 12.
    better.AddPoint(4);
    better.AddPoint(16);
    EXPECT_TRUE(better.Save());
    EXPECT_TRUE(better.GetLastIsBest());
    EXPECT_EQ(Prefs::GetInt("SCORE_BEST"), 20);
    EXPECT_EQ(better.GetBest(), 12);  // memory keeps what was loaded
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 37);
}

TEST_F(StairHopTest, TheBackgroundStartsFromTheStoredColourOrTheFirstOfThePalette) {
    Load();
    auto colours = FindObjectOfType<ColorManager>();
    // The expected colour is read from the palette itself, so the test holds when the palette
    // changes.
    const Color first = colours->colors[0];
    EXPECT_EQ(Camera::Main()->backgroundColor, first);
    // The app is reset between loads so that each one starts the background anew instead of
    // keeping the last camera colour.
    App::Get().Reset();

    // A stored value too short or unreadable counts as not stored.
    for (const char* bad : {"AAAAgD8AAAAAAAAAAA==", "not base64", ""}) {
        Prefs::SetString("BACKGROUND_COLOR", bad);
        Load();
        EXPECT_EQ(Camera::Main()->backgroundColor, first) << bad;
        App::Get().Reset();
    }
    // A readable stored colour takes precedence over the palette's first.
    ArrayPrefs::SetColor("BACKGROUND_COLOR", Color(1, 0, 0, 1));
    Load();
    EXPECT_EQ(Camera::Main()->backgroundColor, Color(1, 0, 0, 1));
}

TEST_F(StairHopTest, TheColourBlendsTenSecondsAfterTheFirstTouchAndIsStoredWhenDone) {
    Load();
    auto colours = FindObjectOfType<ColorManager>();
    const Color target(0.9f, 0.5f, 0.1f, 1);
    // With one colour in the palette the blend can only lead to this one, whichever way the next
    // colour is chosen.
    colours->colors = {target};
    Seconds(1);
    wall()->BLOCK_ME = true;
    TapLeft();
    // The ten seconds run from the tap, not from the load a second earlier, so at 9.8 the
    // background has not reached the target and nothing is stored.
    Seconds(9.8);
    EXPECT_NE(Camera::Main()->backgroundColor, target);
    EXPECT_FALSE(Prefs::HasKey("BACKGROUND_COLOR"));
    // That makes 13.1 seconds since the tap, enough for the wait and the whole blend.
    Seconds(3.3);
    EXPECT_EQ(Camera::Main()->backgroundColor, target);
    Color stored;
    ASSERT_TRUE(ArrayPrefs::TryGetColor("BACKGROUND_COLOR", stored));
    EXPECT_EQ(stored, target);
}

TEST_F(StairHopTest, SwitchedOffSoundsStillPlayAtVolumeZero) {
    // A stored 1 switches the music or the sounds off and 0 switches them on, as the second half
    // of the test shows.
    Prefs::SetInt("GameMusic", 1);
    Prefs::SetInt("GameAudio", 1);
    Load();
    auto sound = FindObjectOfType<SoundManager>();
    EXPECT_TRUE(sound->music->IsPlaying());
    EXPECT_EQ(sound->music->Volume(), 0);
    EXPECT_EQ(sound->music->ClipName(), "Music");
    // The events recorded so far are dropped, so the jump found below comes from this tap.
    ClearRecordedEvents();
    Seconds(1);
    TapLeft();
    EXPECT_TRUE(HasRecordedEvent("sound", "Jump"));
    gm()->diamond(3);
    EXPECT_TRUE(HasRecordedEvent("sound", "Coin"));
    App::Get().Reset();
    // The lookup of the game data is reset along with the app, so that the second load does not go
    // on with what the first one found.
    hub::Singleton<hub::GameData>::ResetLookupForTests();
    Prefs::SetInt("GameMusic", 0);
    Load();
    EXPECT_EQ(FindObjectOfType<SoundManager>()->music->Volume(), 1);
}

TEST_F(StairHopTest, ADecorSpriteDriftsAgainstAHopByItsSize) {
    Load();
    Seconds(1);
    wall()->BLOCK_ME = true;
    Ref<ParallaxSprite> decor;
    for (auto& d : FindObjectsOfType<ParallaxSprite>())
        if (d->object().Name() == "Decor1") decor = d;
    ASSERT_TRUE(decor);
    decor->transform().SetLocalScale({3, 3, 0});
    // At size 3 the sprite ends 18 to the left and 12 down, which is 6 and 4 for each unit of
    // size: from (20, 0) to (2, -12).
    decor->transform().SetPosition({20, 0, 0});  // still in view when the drift ends
    TapRight();
    float lowest = 0;
    // The drift dips about 0.2 below its end before settling, so the lowest point has to be
    // sampled frame by frame; the final position no longer shows it.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        lowest = std::min(lowest, decor->transform().Position().y);
    }
    Vec3 p = decor->transform().Position();
    EXPECT_TRUE(decor->object().ActiveSelf());
    EXPECT_NEAR(p.x, 2, 1e-3f);
    EXPECT_NEAR(p.y, -12, 1e-3f);
    EXPECT_NEAR(lowest, -12.2f, 0.1f);
}

TEST_F(StairHopTest, ADecorSpriteThatEndsOutOfViewGivesWayToOneAhead) {
    Load();
    Seconds(1);
    wall()->BLOCK_ME = true;
    // Counts the active sprites of the pool only. Decor1 is not among them, so the count goes from
    // 0 to 1 when a replacement appears.
    auto pooledActive = [&] {
        int n = 0;
        for (auto& d : gm()->paralaxSpriteList) n += d->object().ActiveSelf();
        return n;
    };
    EXPECT_EQ(pooledActive(), 0);
    Ref<ParallaxSprite> decor;
    for (auto& d : FindObjectsOfType<ParallaxSprite>()) {
        if (d->object().Name() == "Decor1") decor = d;
        else d->object().SetActive(false);  // only this one drifts
    }
    decor->transform().SetLocalScale({1, 1, 0});
    decor->transform().SetPosition({-14, 0, 0});  // leaves the view on the next hop
    TapLeft();
    Seconds(0.3);
    EXPECT_FALSE(decor->object().ActiveSelf());
    ASSERT_EQ(pooledActive(), 1);
    for (auto& d : gm()->paralaxSpriteList) {
        if (!d->object().ActiveSelf()) continue;
        float s = d->smoothing();
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 5);
        EXPECT_GT(d->transform().Position().x, PlayerPos().x);  // ahead of the player
    }
}

TEST_F(StairHopTest, TheGameOverShakeLastsFiftyFramesAroundTheCameraPosition) {
    Load();
    Seconds(1.5);
    auto camera = Camera::Main();
    Vec3 origin = camera->transform().Position();
    // The shake must set shakeIntensity as soon as it starts, since the loop below ends at once
    // when it is 0.
    StartRoutine(player().Get(), CameraShake::Shake(Ref<Object>(&camera->object()), 0.1f));
    int frames = 0;
    float farthest = 0;
    // The limit of 100 frames makes a shake that never dies down fail on the count instead of
    // hanging the test.
    while (CameraShake::shakeIntensity > 0 && frames < 100) {
        farthest = std::max(farthest, glm::length(camera->transform().Position() - origin));
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 50, 1);
    // The offset stays within the starting intensity because it is taken from the original
    // position each time; offsets that added up could wander farther. The next check rules out a
    // camera that never moved.
    EXPECT_LE(farthest, 0.1f + 1e-4f);
    EXPECT_GT(farthest, 0);
}

TEST_F(StairHopTest, ALoopingLayerMovesItsLeftPartBehindTheRightOnceOutOfView) {
    Load();
    wall()->BLOCK_ME = true;
    auto camera = Camera::Main();
    Vec3 c = camera->transform().Position();
    Ref<Object> layer = Object::Create("Layer");
    std::vector<Ref<Object>> parts;
    for (int i = 0; i < 3; ++i) {
        Ref<Object> part = Object::Create("Part" + std::to_string(i), layer);
        // The parts stand 4 apart, at c.x - 4, c.x and c.x + 4, so the first is the left end and
        // the last the right end.
        part->transform().SetPosition({c.x - 4 + 4.0f * float(i), c.y, 0});
        part->AddComponent<SpriteRenderer>()->sprite = LoadSprite("Sprites/World/Square");  // one unit wide
        parts.push_back(part);
    }
    auto looping = layer->AddComponent<Parallaxing>();
    looping->isLooping = true;
    looping->smoothing = 0;  // the layer itself stays put
    // The layer gathers its parts by the end of this frame; before that the list cannot be relied
    // on.
    Frames(1);
    ASSERT_EQ(looping->backgroundPart.size(), 3u);
    Frames(2);
    // Left of the camera but still in view: not moved.
    EXPECT_EQ(parts[0]->transform().Position().x, c.x - 4);
    parts[0]->transform().SetPosition({c.x - 40, c.y, 0});
    Frames(1);
    // The part lands one width beyond the rightmost one: c.x + 4 plus the square's width of 1. Its
    // height is set anew as well, to the lower edge of the view.
    EXPECT_EQ(parts[0]->transform().Position().x, c.x + 4 + 1);
    EXPECT_EQ(parts[0]->transform().Position().y, c.y - camera->orthographicSize);
    // The list stays in order from left to right, so a part that moves to the right end must also
    // move to the back.
    EXPECT_EQ(looping->backgroundPart.back(), parts[0]);
}

TEST_F(StairHopTest, TheGlowCoversTheViewAndPauseFreezesTimeAndSilencesTheMusic) {
    Load();
    auto camera = Camera::Main();
    auto glow = FindObjectByPath("Main Camera/Glow")->GetComponent<SpriteRenderer>();
    Vec3 size = glow->WorldBounds().Size();
    EXPECT_NEAR(size.y, 2 * 15, 1e-3f);  // the view when the scene started
    // The width is the view's height of 30 times the aspect ratio, so the glow fits whatever the
    // screen's shape.
    EXPECT_NEAR(size.x, 2 * 15 * camera->Aspect(), 1e-3f);
    auto sound = FindObjectOfType<SoundManager>();
    gm()->Pause();
    EXPECT_EQ(Time::TimeScale(), 0);
    // Stopping time does not silence the music by itself here; pausing stops it and resuming has
    // to start it again.
    EXPECT_FALSE(sound->music->IsPlaying());
    gm()->Resume();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(sound->music->IsPlaying());
}

}  // namespace
}  // namespace stairhoptest
