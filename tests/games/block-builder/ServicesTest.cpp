// The components around the controller: sound limits and the hub's sound flag, the
// advert facade's game-over count, the screen-button handlers and links, the camera's
// orbit, and the small routines.
#include <algorithm>

#include "engine/services/Services.h"
#include "hub/CommonData.h"

#include "tests/games/block-builder/BlockBuilderFixture.h"

namespace blockbuildertest {
namespace {

TEST_F(BlockBuilderTest, TheHubSoundFlagMutesTheGameAndTheMuteButtonTogglesIt) {
    // Set before Start() so that the game comes up already muted: 1 means muted here, and the
    // toggle below writes 0.
    Prefs::SetInt("GameAudio", 1);
    Start();
    auto sm = SoundManager::Instance;
    auto source = Find("SoundManager")->GetComponent<AudioSource>();
    auto icon = Find("Canvas/GameOverUI/Mute/Icon")->GetComponent<UiImage>();
    auto ui = FindObjectOfType<UIController>();
    EXPECT_TRUE(sm->IsMuted());
    EXPECT_TRUE(source->mute);
    EXPECT_EQ(icon->GetSprite(), ui->mutedSprite);

    std::vector<bool> changes;
    // The handler holds a reference to the local list, so it must be removed before the test ends.
    // The expected list {false} demands exactly one raise, carrying the new state.
    SoundManager::MuteStatusChanged.Add(this, "test", [&](bool m) { changes.push_back(m); });
    FindObjectOfType<Utilities>()->ToggleMute();
    SoundManager::MuteStatusChanged.Remove(this, "test");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(source->mute);
    // The source is unmuted within the toggle itself, while the icon is checked only after a frame
    // has run.
    Frames(1);
    EXPECT_EQ(icon->GetSprite(), ui->unmutedSprite);
}

TEST_F(BlockBuilderTest, EachSoundPlaysAtMostSevenTimesAtOnceAtAShareOfTheVolume) {
    Start();
    auto sm = SoundManager::Instance;
    ClearRecordedEvents();
    std::vector<float> volumes;
    // Eight calls give seven sound events, as the last finds no free slot. With scaling, the n-th
    // play gets 1/n of the volume: 1, 1/2, 1/3.
    for (int i = 0; i < 8; ++i) {
        sm->PlaySound(sm->placeCube, true, 1);
        volumes.push_back(sm->LastPlayVolume());
    }
    EXPECT_EQ(Sounds("Place"), 7);
    EXPECT_FLOAT_EQ(volumes[0], 1);
    EXPECT_FLOAT_EQ(volumes[1], 0.5f);
    EXPECT_FLOAT_EQ(volumes[2], 1.0f / 3);
    EXPECT_EQ(sm->placeCube.simultaneousPlayCount, 7);
    // Without scaling every play is at the full scale; other sounds have slots of their own.
    sm->PlaySound(sm->button, false, 0.8f);
    EXPECT_FLOAT_EQ(sm->LastPlayVolume(), 0.8f);

    // Slots free after 0.7 of the clip's length.
    float length = sm->placeCube.clip->Length();
    // The two waits bracket the release at 60 frames a second. A clip of 1.01 s frees its slots
    // after 42.42 frames: ceil gives 43, so the count is read at frame 41 (still 7) and at frame
    // 44 (0).
    Frames(int(std::ceil(0.7f * length * 60)) - 2);
    EXPECT_EQ(sm->placeCube.simultaneousPlayCount, 7);
    Frames(3);
    EXPECT_EQ(sm->placeCube.simultaneousPlayCount, 0);
}

TEST_F(BlockBuilderTest, EveryThirdGameOverRunsTheAdvertHookThreeSecondsLater) {
    Start();
    auto ads = AdsManager::Instance;
    ASSERT_TRUE(ads);
    for (int i = 0; i < 2; ++i) GameController::NewGameEvent.Raise(GameEvent::GAMEOVER);
    // A START between game-overs must not count as the third, and 400 frames leave ample time for
    // a wrongly scheduled run to show.
    GameController::NewGameEvent.Raise(GameEvent::START);
    Frames(400);
    EXPECT_EQ(ads->ShowCount(), 0);
    GameController::NewGameEvent.Raise(GameEvent::GAMEOVER);
    EXPECT_EQ(ads->GameCount(), 0);
    // 178 frames are 2.97 s and the four more make 3.03 s, so the run has to fall around the
    // three-second mark.
    Frames(178);
    EXPECT_EQ(ads->ShowCount(), 0);
    Frames(4);
    EXPECT_EQ(ads->ShowCount(), 1);
    EXPECT_FALSE(ads->IsAdReady("video"));

    ads->disableAutoShowAds = true;
    // Six game-overs would complete two more rounds of three, yet the show count stays at 1 with
    // the automatic run disabled.
    for (int i = 0; i < 6; ++i) GameController::NewGameEvent.Raise(GameEvent::GAMEOVER);
    Frames(400);
    EXPECT_EQ(ads->ShowCount(), 1);
    EXPECT_EQ(ads->GameCount(), 0);
}

TEST_F(BlockBuilderTest, LinksFollowThePlatformAndTheSupportMailIsEscaped) {
    Start();
    auto u = FindObjectOfType<Utilities>();
    ASSERT_EQ(Utilities::Instance.Get(), u.Get());
    auto urls = [] {
        std::vector<std::string> out;
        for (const auto& e : RecordedEvents())
            if (e.value("kind", "") == "url") out.push_back(e.value("url", ""));
        return out;
    };
    // The list is not cleared again, so the comparison below checks the order of the links as well
    // as their text. On the iPhone the calls are swapped, which puts the empty text fourth.
    ClearRecordedEvents();
    u->RateApp();
    u->ShowMoreGames();
    EXPECT_TRUE(urls().empty());  // the desktop has no store

    Platform::SetKind(PlatformKind::Android);
    u->RateApp();
    u->ShowMoreGames();
    Platform::SetKind(PlatformKind::IPhone);
    u->ShowMoreGames();
    u->RateApp();  // the empty text, refused by the link opener
    // The platform kind is set through a static call, so it is put back by hand.
    Platform::SetKind(PlatformKind::Desktop);
    u->OpenFacebookPage();
    u->OpenTwitterPage();
    u->ContactUs();
    // The version is expected unescaped between the escaped brackets, which suits digits and dots.
    std::string version = Platform::AppVersion();
    EXPECT_EQ(urls(), (std::vector<std::string>{
                          hub::CommonData::RateUrl, "https://apps.pocket-arcade.example/android",
                          "https://apps.pocket-arcade.example/ios", "", "https://www.facebook.com/pocketarcade",
                          "https://twitter.com/pocketarcade",
                          "mailto:support@pocket-arcade.example?subject=Pocket%20Arcade%20%5B" + version +
                              "%5D%20Support&body="}));

    // The social links are completed once per app run, not at every reload.
    Controller()->RestartGame();
    Frames(2);
    // The whole text is compared, so anything added to the link a second time by the reload would
    // fail here.
    EXPECT_EQ(AppInfo::Instance->FACEBOOK_LINK, "https://www.facebook.com/pocketarcade");
}

TEST_F(BlockBuilderTest, GeneralRoutinesOfTheUtilities) {
    EXPECT_EQ(Utilities::EscapeURL("Pocket Arcade [1.0]"), "Pocket%20Arcade%20%5B1.0%5D");
    // A plus must be escaped, since many readers of a query take a bare one for a space.
    EXPECT_EQ(Utilities::EscapeURL("a+b"), "a%2Bb");
    EXPECT_TRUE(Utilities::GenerateShuffleIndices(0).empty());
    EXPECT_EQ(Utilities::GenerateShuffleIndices(1), std::vector<int>{0});
    auto many = Utilities::GenerateShuffleIndices(50);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[size_t(i)], i);
    // Sorting has shown that each index from 0 to 49 is there; this shows that the order changed.
    // A fair shuffle returns the sorted order once in 50! times.
    EXPECT_NE(many, sorted);

    // The real-time wait ignores the time scale; zero ends at once.
    auto o = Object::Create("Waiter");
    auto u = o->AddComponent<Utilities>();
    Time::SetTimeScale(0);
    bool zeroDone = false, oneDone = false;
    // The flag goes in as a parameter, not a capture: parameters are copied into the coroutine's
    // frame, whereas captures live in the temporary lambda, which is gone once this statement
    // ends.
    StartRoutine(u.Get(), [](bool* done) -> Routine {
        co_await Utilities::CRWaitForRealSeconds(0);
        *done = true;
    }(&zeroDone));
    // No frame has run since the start, so the zero wait finished inside StartRoutine.
    EXPECT_TRUE(zeroDone);
    StartRoutine(u.Get(), [](bool* done) -> Routine {
        co_await Utilities::CRWaitForRealSeconds(1);
        *done = true;
    }(&oneDone));
    // 58 frames are 0.97 s and 62 are 1.03 s, on either side of the one-second wait.
    Frames(58);
    EXPECT_FALSE(oneDone);
    Frames(4);
    EXPECT_TRUE(oneDone);
    Time::SetTimeScale(1);

    // The instance passes on to another live one when it goes.
    auto other = Object::Create("Other")->AddComponent<Utilities>();
    // The component added later is the instance while both are alive.
    EXPECT_EQ(Utilities::Instance.Get(), other.Get());
    DestroyImmediate(Ref<Object>(&other->object()));
    EXPECT_EQ(Utilities::Instance.Get(), u.Get());
}

TEST_F(BlockBuilderTest, TheCameraOrbitsTheStructureAboutTheVertical) {
    Start();
    auto camObj = Find("Main Camera");
    Vec3 point = Find("CameraTarget")->transform().Position();
    Vec3 a = camObj->transform().Position();
    // It looks at the orbit centre from the start.
    EXPECT_GT(glm::dot(camObj->transform().Forward(), glm::normalize(point - a)), 0.9999f);
    Frames(60);
    Vec3 b = camObj->transform().Position();
    EXPECT_NEAR(b.y, a.y, 1e-4f);
    // Only x and z count here: equal lengths mean a constant radius, and the angle between the two
    // offsets is the turn. One second should give 15 degrees, a dot product of about 0.966. The
    // angle has no sign, so either direction passes.
    Vec2 ha(a.x - point.x, a.z - point.z), hb(b.x - point.x, b.z - point.z);
    EXPECT_NEAR(glm::length(ha), glm::length(hb), 1e-3f);
    float degrees = std::acos(glm::dot(glm::normalize(ha), glm::normalize(hb))) * kRad2Deg;
    EXPECT_NEAR(degrees, 15, 0.5f);
    // A dot product above 0.9999 allows the view to stray by about 0.8 degrees from the centre.
    EXPECT_GT(glm::dot(camObj->transform().Forward(), glm::normalize(point - b)), 0.9999f);
}

TEST_F(BlockBuilderTest, AnAutoDestroyObjectGoesOnceNoCameraSeesIt) {
    Start();
    auto o = Object::Create("Spark");
    // The camera looks at this point, so the cube starts in view and has to survive the first
    // three frames.
    o->transform().SetPosition(Find("CameraTarget")->transform().Position());
    auto r = o->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(PrimitiveType::Cube);
    o->AddComponent<AutoDestroy>();
    Frames(3);
    ASSERT_TRUE(o);
    // Far above the view, the cube is no longer seen. The reference then tests false, which is how
    // the destruction shows.
    o->transform().SetPosition({0, 500, 0});
    Frames(3);
    EXPECT_FALSE(o);
}

}  // namespace
}  // namespace blockbuildertest
