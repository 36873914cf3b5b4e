// The small parts of the ring cross: its input on a phone and off one, the warning for an
// unknown contact, its own buttons and its effects.
#include "engine/core/Events.h"
#include "engine/render/ParticleSystem.h"
#include "games/ring-crossing/ButtonsVessiko.h"
#include "games/ring-crossing/EffectsVessiko.h"
#include "tests/games/ring-crossing/RingCrossingFixture.h"

namespace ringcrossingtest {
namespace {

// Adds nothing to the fixture but a suite name. Each test gets a fresh object, so gm and player
// are empty until Load or one of the run starters fills them.
class Parts : public RingCrossingTest {};

// Drives the static input events through simulated keys and taps, with no run started, and spells
// what was raised in order: "Lu" is a left down followed by an up, and an empty string means that
// nothing was raised.
TEST_F(Parts, InputRaisesDownWithTheSideOnAPhoneAndWithTheArrowsElsewhere) {
    struct Case {
        const char* what;
        PlatformKind platform;
        engine::Key key;  // None: a tap at x
        float x;
        std::string events;  // d = down none, L = down left, R = down right, u = up
    } cases[] = {
        {"left arrow", PlatformKind::Desktop, Key::Left, 0, "Lu"},
        {"right arrow", PlatformKind::Desktop, Key::Right, 0, "Ru"},
        {"another key", PlatformKind::Desktop, Key::Space, 0, "d"},
        {"a mouse click", PlatformKind::Desktop, Key::None, 0.2f, "d"},
        {"a touch on the left half", PlatformKind::Android, Key::None, 0.2f, "Lu"},
        {"a touch on the right half", PlatformKind::IPhone, Key::None, 0.8f, "Ru"},
        {"a key on a phone", PlatformKind::Android, Key::Left, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::SetKind(c.platform);
        Load();
        std::string seen;
        InputTouchVessiko::OnTouchedDown.Add(this, "seen", [&](TouchDirection td) {
            seen += td == TouchDirection::left ? 'L' : td == TouchDirection::right ? 'R' : 'd';
        });
        InputTouchVessiko::OnTouchedUp.Add(this, "seen", [&] { seen += 'u'; });
        if (c.key == Key::None) Tap(c.x, 0.6f);
        else Key(c.key);
        EXPECT_EQ(seen, c.events);
        // The handlers hold a reference to `seen`, which dies at the end of this pass. The
        // fixture's own clearing comes after the whole test, too late to keep the next case from
        // calling them.
        InputTouchVessiko::OnTouchedDown.Clear();
        InputTouchVessiko::OnTouchedUp.Clear();
    }
}

TEST_F(Parts, ThePlayerLeapsOnAnArrowOrATouchWhateverItsSide) {
    for (PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Android}) {
        Platform::SetKind(platform);
        // Landings are counted from here, so a sound from the desktop pass is not taken for the
        // phone's.
        const int before = Sounds("Metal");
        StartUntouchableRun();
        if (platform == PlatformKind::Desktop) Key(Key::Right);
        else Tap(0.1f, 0.9f);
        Seconds(0.2);
        EXPECT_EQ(Sounds("Metal"), before + 1) << Platform::KindName(platform);
    }
}

TEST_F(Parts, AContactWithSomethingElseOnlyWarns) {
    StartUntouchableRun();
    // The run starter switched this collider off, and without it the post would raise no contact.
    PlayerCollider()->SetEnabled(true);
    // With the timer stopped no hazard can come in and end the run, which would spoil the check on
    // isGameOver.
    CancelInvoke(gm.Get(), "InstantiateHazard");
    Ref<Object> post = Object::Create("Post");
    post->transform().SetPosition(PlayerBody());
    post->AddComponent<CircleCollider2D>()->SetTrigger(true);
    ASSERT_TRUE(Until([] { return Logged("PLAYER with something else than an obstacle : Post"); }, 0.5));
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Parts, TheSocialButtonOpensOnlyTheLinksItIsGiven) {
    Load();
    auto like = Object::Create("Like")->AddComponent<ButtonLike>();
    auto urls = [] {
        std::vector<std::string> out;
        for (const auto& e : RecordedEvents())
            if (e.value("kind", std::string()) == "url") out.push_back(e.value("url", std::string()));
        return out;
    };
    like->OnClickedFacebookLikeButton();
    EXPECT_TRUE(urls().empty()) << "both links are empty by default";
    like->facebookApp = "https://social.example.com/ringcross";
    like->OnClickedFacebookLikeButton();
    EXPECT_EQ(urls(), std::vector<std::string>{"https://social.example.com/ringcross"});
    like->facebookAddress = "https://www.example.com/ringcross";
    like->OnClickedFacebookLikeButton();
    // One link from the click before plus two from this one make 3, with facebookAddress opened
    // last.
    EXPECT_EQ(urls().size(), 3u);
    EXPECT_EQ(urls().back(), "https://www.example.com/ringcross");

    auto board = Object::Create("Leaderboard");
    board->AddComponent<ButtonLeaderboard>();
    EXPECT_FALSE(board->ActiveSelf()) << "there is no leaderboard to show";
}

TEST_F(Parts, EffectsRemoveThemselves) {
    StartUntouchableRun();
    gm->DOParticle({0.5f, 0.5f, 2});
    auto burst = FindObjectOfType<ParticleSystem>();
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->startColor, gm->currentMainColor());
    // The two waits bracket the end of the burst: alive at 0.45 s, gone by 1.65 s. The reference
    // itself turns false on destruction, so no new search is needed.
    Seconds(0.45);
    EXPECT_TRUE(burst) << "still bursting";
    Seconds(1.2);
    EXPECT_FALSE(burst) << "destroyed once its particles are gone";

    // Kept and hidden instead when asked to.
    auto kept = Instantiate(*gm->particleExplosion);
    kept->GetComponent<ParticleAutoDestructVessiko>()->OnlyDeactivate = true;
    Seconds(1.6);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->ActiveSelf());

    auto flash = Object::Create("Flash");
    flash->AddComponent<ParticleLogicVessiko>();
    // Still shown at 0.9 s and hidden by 1.1 s, so the switch-off falls between the two.
    Seconds(0.9);
    EXPECT_TRUE(flash->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(Parts, TheTitleLeavesWhenPlayStarts) {
    StartRun();
    auto title = FindObjectByPath("TitleCanvas/TitleHolder/Title");
    // StartRun has already spent 0.35 s since the click, so the title has about 0.65 s in all to
    // rise past a screen's height.
    Seconds(0.3);
    EXPECT_GT(title->transform().LocalPosition().y, float(Screen::Height()));
}

}  // namespace
}  // namespace ringcrossingtest
