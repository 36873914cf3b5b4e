// Platform services: the link filter, the advert stand-in and its script, the
// leaderboard stand-in, share and bridge records, device facts and quit.
#include "engine/services/Services.h"

#include "engine/prefs/Prefs.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

class Screen : public Component, public AdListener {
public:
    std::vector<std::string> heard;
    void OnVideoAdReady(const std::string& p) override { heard.push_back("ready " + p); }
    void OnVideoAdError(const std::string& m) override { heard.push_back("error " + m); }
    void OnVideoAdStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnVideoAdFinish(const std::string& p, AdResult r) override {
        // The one callback that notes its frame, so that the delay between showing an advert and
        // its result can be checked.
        heard.push_back("finish " + p + " " + AdResultName(r) + " @" + std::to_string(Time::FrameCount()));
    }
};

class Servicing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto s = Types().Owner(90);
            Types().Add<Screen>("Test.Screen");
        }
        Services::Install(false);
        Services::ResetStandIns();
        obj = Object::Create("Screen");
        screen = obj->AddComponent<Screen>();
        Frames(1);
    }
    void TearDown() override {
        Services::ResetStandIns();
        EngineTest::TearDown();
    }
    // Keeps two failures apart: an unknown verb fails the test here, while refused arguments come
    // back as false for the caller to expect.
    bool Run(const std::string& verb, const std::string& args) {
        std::string error;
        bool known = false;
        bool ok = Automation::RunCommand(verb, args, error, known);
        EXPECT_TRUE(known) << verb;
        return ok;
    }
    // Counts records of one kind, or only those whose JSON text contains the given piece. dump()
    // writes compact JSON, so the piece must have no space after the colon, as in "refused":true.
    int Events(const std::string& kind, const std::string& text = {}) const {
        int n = 0;
        for (const auto& e : RecordedEvents()) {
            // A record without a kind reads as an empty string here instead of throwing, and is
            // passed over.
            if (e.value("kind", "") != kind) continue;
            if (text.empty() || e.dump().find(text) != std::string::npos) ++n;
        }
        return n;
    }
    Ref<Object> obj;
    Ref<Screen> screen;
};

TEST(UrlFilter, OnlyHttpHttpsAndMailtoPass) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The case with an explicit length of 22 is 20 characters of address and two bytes: 0xC3 opens
    // a two-byte UTF-8 sequence that 0x28 cannot continue. In mailto links the field names are
    // compared without regard to case and after percent-decoding, so %61ttach counts as attach,
    // while the same word inside a value is allowed.
    const Case cases[] = {
        {"https://example.com/app?id=1", true},
        {"http://example.com", true},
        {"HTTPS://Example.com", true},
        {"mailto:help@example.com?subject=Pocket%20Arcade&body=", true},
        {"", false},
        {"Your link", false},
        {"/home/player/shot.png", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {" https://example.com", false},
        {"--https://example.com", false},
        {std::string("https://example.com/\xC3\x28", 22), false},  // not UTF-8
        {"https://example.com/caf\u00e9", true},                       // letters beyond ASCII pass
        {"https://example.com/\u0085next", false},                     // C1 controls
        {"https://example.com/\u009b31m", false},
        {"https://example.com/a\u00a0b", false},                       // Unicode spaces
        {"https://example.com/a\u3000b", false},
        {"https://example.com/a\u2028b", false},
        {"https://example.com/\u202egnp.exe", false},                  // direction override
        {"https://exa\u200bmple.com", false},                          // zero-width space
        {"mailto:help@example.com?subject=Hi&attach=/etc/passwd", false},
        {"mailto:help@example.com?Attachment=~/.ssh/id_rsa", false},
        {"mailto:help@example.com?subject=x&%61ttach=/etc/passwd", false},
        {"mailto:help@example.com?subject=attach%20this", true},       // a word in a value is fine
    };
    for (const auto& c : cases) EXPECT_EQ(Url::IsAllowed(c.url), c.allowed) << c.url;
    EXPECT_EQ(Url::Escape("Pocket Arcade [0.1.0] Support"), "Pocket+Arcade+%5B0.1.0%5D+Support");
    // Escaping works byte by byte: the two UTF-8 bytes of one accented letter become %C3%A9. The
    // tilde is escaped, while - _ . and * stay as they are.
    EXPECT_EQ(Url::Escape("\xC3\xA9-_.*~"), "%C3%A9-_.*%7E");
}

TEST_F(Servicing, LinksAreRecordedAndNeverOpenedHeadless) {
    EXPECT_TRUE(Url::Open("https://example.com/rate"));
    EXPECT_FALSE(Url::Open("Your link"));
    // The length is given so that exactly five bytes are passed: three letters, a control
    // character and a byte that is not valid UTF-8.
    EXPECT_FALSE(Url::Open(std::string("bad\x01\xFF", 5)));
    ASSERT_EQ(Events("url"), 3);
    // Counts back from the end, so records made before this test's three links do not matter.
    const auto& first = RecordedEvents()[RecordedEvents().size() - 3];
    EXPECT_EQ(first["url"], "https://example.com/rate");
    EXPECT_EQ(first["opened"], false);
    EXPECT_EQ(Events("url", "\"refused\":true"), 2);
    // nlohmann::json throws when it dumps a string that is not UTF-8, so the refused link must
    // have been made printable before it was recorded.
    EXPECT_NO_THROW(nlohmann::json(RecordedEvents()).dump());  // the report can always be written
    bool logged = false;
    for (const auto& e : Log::Captured()) logged |= e.message.find("refused to open the link \"bad\\x01\\xFF\"") == 0;
    EXPECT_TRUE(logged);
}

TEST_F(Servicing, AdvertStandInFollowsTheScript) {
    Ads::AddListener(screen.Get());
    Ads::AddListener(screen.Get());  // registered once
    EXPECT_TRUE(Run("ad", "ready rewardedVideo on"));
    EXPECT_FALSE(Ads::IsReady("rewardedVideo"));  // not before initialisation
    // The readiness set by the script above is remembered, but it takes effect and is announced
    // only after this.
    Ads::Initialize("1234567");
    EXPECT_TRUE(Ads::IsInitialized());
    EXPECT_TRUE(screen->heard.empty());  // never inside the call
    Frames(1);
    EXPECT_EQ(screen->heard, std::vector<std::string>{"ready rewardedVideo"});
    EXPECT_TRUE(Ads::IsReady("rewardedVideo"));
    EXPECT_FALSE(Ads::IsReady("video"));  // nothing is ready by default

    screen->heard.clear();
    int64_t shown = Time::FrameCount();
    Ads::Show("rewardedVideo");
    Frames(1);
    EXPECT_EQ(screen->heard, std::vector<std::string>{"start rewardedVideo"});
    // One frame has already gone to the start callback. With these there are 61, one more than the
    // 60 that the 1 s delay needs.
    Frames(60);  // the default delay is 1 s
    ASSERT_EQ(screen->heard.size(), 2u);
    EXPECT_EQ(screen->heard[1], "finish rewardedVideo finished @" + std::to_string(shown + 60));

    screen->heard.clear();
    EXPECT_TRUE(Run("ad", "result skipped"));
    EXPECT_TRUE(Run("ad", "delay 0.5"));
    shown = Time::FrameCount();
    Ads::Show("rewardedVideo");
    // The scripted delay of 0.5 s is 30 frames, and the extra frame shows that nothing else
    // follows the result.
    Frames(31);
    EXPECT_EQ(screen->heard.back(), "finish rewardedVideo skipped @" + std::to_string(shown + 30));

    screen->heard.clear();
    // Never made ready, so there is no start callback, only a failed result in the next frame.
    Ads::Show("video");  // not ready: fails
    EXPECT_TRUE(Run("ad", "finish rewardedVideo failed"));  // unrequested
    Frames(1);
    // Read after the frame has run, so it is the number of the frame in which both callbacks were
    // delivered.
    const std::string now = std::to_string(Time::FrameCount());
    EXPECT_EQ(screen->heard,
              (std::vector<std::string>{"finish video failed @" + now, "finish rewardedVideo failed @" + now}));

    EXPECT_TRUE(Run("ad", "ready rewardedVideo off"));
    EXPECT_FALSE(Ads::IsReady("rewardedVideo"));
    for (const char* bad : {"ready rewardedVideo maybe", "result great", "delay -1", "delay soon", "finish x", ""})
        EXPECT_FALSE(Run("ad", bad)) << bad;

    const auto& calls = Ads::StandIn::Calls();
    EXPECT_EQ(calls.initIds, std::vector<std::string>{"1234567"});
    EXPECT_EQ(calls.shows, (std::vector<std::string>{"rewardedVideo", "rewardedVideo", "video"}));
    // The record counts requests, so it shows 2 although the listener was registered once and
    // heard each callback once.
    EXPECT_EQ(calls.listenersAdded, 2);
    EXPECT_EQ(Events("ad", "\"call\":\"init\""), 1);
    EXPECT_EQ(Events("ad", "\"call\":\"show\""), 3);
    // One finished, one skipped and two failed.
    EXPECT_EQ(Events("ad", "\"call\":\"result\""), 4);
    EXPECT_EQ(Events("ad", "\"result\":\"skipped\""), 1);

    // A destroyed listener hears nothing more; removal works too.
    Destroy(obj);
    Frames(1);
    Ads::StandIn::Finish("video", AdResult::Finished);
    Frames(2);
    // The listener never removed itself. Destroying its object was enough to take it off the list.
    EXPECT_EQ(Ads::StandIn::ListenerCount(), 0u);
}

TEST_F(Servicing, LeaderboardStandInIsSignedOutUntilTheScriptSaysSo) {
    std::vector<std::string> got;
    EXPECT_FALSE(Social::IsSignedIn());
    Social::ReportProgress("Master", 100, [&](bool ok) { got.push_back(ok ? "yes" : "no"); }, screen.Get());
    // 1 shifted left by 40 is 1099511627776, too large for 32 bits. The record is searched for
    // that full number further down.
    Social::ReportScore(int64_t(1) << 40, "scores", [&](bool ok) { got.push_back(ok ? "yes" : "no"); });
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"no", "no"}));
    EXPECT_TRUE(Run("service", "signed-in on"));
    EXPECT_TRUE(Social::IsSignedIn());
    Social::ReportProgress("Pro", 100, [&](bool ok) { got.push_back(ok ? "yes" : "no"); }, screen.Get());
    // Destroyed after the report and before any frame, so the answer is still pending when its
    // owner goes. The next report has no owner, and its "yes" is the only one that arrives.
    DestroyImmediate(obj);  // its callback must not run once it is gone
    Social::ReportProgress("God", 100, [&](bool ok) { got.push_back(ok ? "yes" : "no"); });
    Social::ShowAchievements();
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"no", "no", "yes"}));
    // The score was reported while signed out, and the request is recorded all the same.
    EXPECT_EQ(Events("service", "reportScore"), 1);
    EXPECT_EQ(Events("service", "1099511627776"), 1);
    EXPECT_EQ(Events("service", "showAchievements"), 1);
    EXPECT_FALSE(Run("service", "signed-in perhaps"));
}

TEST_F(Servicing, ShareBridgeAndQuitAreRecorded) {
    Share::Text("Share to Friends", "I found a Cool Game,the link is https://x.example, Wish play with you.Come join me!",
                "Share via...");
    Share::Image("/data/shot.png", "message", "SUBJECT");
    Bridge::CallStatic(Bridge::SharePluginClass(), "ShareImage", {"Head Line", "my Subject", "/data/shot.png"});
    Bridge::StartActivity({"android.intent.action.SEND", "image/png", {{"EXTRA_SUBJECT", "SUBJECT"}}, "/data/a.png"});
    EXPECT_EQ(Events("share", "\"title\":\"Share via...\""), 1);
    // The activity started above also carries image/png, but it is recorded as a bridge event and
    // does not add to this count.
    EXPECT_EQ(Events("share", "\"type\":\"image/png\""), 1);
    EXPECT_EQ(Events("bridge", "ShareImage"), 1);
    EXPECT_EQ(Events("bridge", "startActivity"), 1);
    // No frame runs before the quit, so the end-of-frame save cannot be what clears the dirty
    // state.
    Prefs::SetInt("GamePoint", 25);
    Application::Quit();
    EXPECT_EQ(Events("quit"), 1);
    EXPECT_FALSE(Prefs::Dirty());  // flushed before the quit
    // Passes if either of the two frames reports the end, so the quit may take effect in the first
    // or the second.
    EXPECT_FALSE(App::Get().RunFrame() && App::Get().RunFrame());
    EXPECT_TRUE(App::Get().HasQuit());
}

TEST(DeviceFacts, LanguageFromLocaleVersionAndOverride) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Encoding and modifier suffixes are ignored, and a hyphen separates as well as an underscore.
    // The territory matters for Chinese, where it picks the script, and an unknown language falls
    // back to English.
    const Case cases[] = {
        {"fr_FR.UTF-8", "French"}, {"de_DE@euro", "German"},  {"pt-BR", "Portuguese"},   {"en_US", "English"},
        {"C", "English"},          {"POSIX", "English"},      {"", "English"},           {"xx_YY", "English"},
        {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_CN", "ChineseSimplified"}, {"nb_NO", "Norwegian"},
        {"sr_RS", "SerboCroatian"},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
    // The override wins over the machine's own locale, so the expected value does not depend on
    // where the test runs.
    Platform::SetLanguageOverride("Spanish");
    EXPECT_EQ(Platform::SystemLanguage(), "Spanish");
    Platform::SetLanguageOverride("");
    EXPECT_FALSE(Platform::AppVersion().empty());
    EXPECT_FALSE(Platform::IsEditor());
}

}  // namespace
}  // namespace enginetest
