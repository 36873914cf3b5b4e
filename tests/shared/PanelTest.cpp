// The animated score and menu panel: timings and events of the menu's way in and out,
// the in-game score, the record texts, the buttons, and the shared template in the
// test scene "PanelDemo" (with a pool in use).
#include <cmath>

#include "engine/ui/UI.h"
#include "hub/CommonData.h"
#include "shared/PanelButtons.h"
#include "shared/UIController.h"
#include "tests/engine/TestSupport.h"
#include "tests/shared/PanelDemo.h"

namespace {

using namespace engine;
using Torvanel::UI::UIController;
using Strings = std::vector<std::string>;

constexpr float kW = 1080, kH = 1920;

class Panel : public enginetest::EngineTest {
protected:
    void SetUp() override {
        sharedtest::RegisterSharedTestTypes(Types());
        EngineTest::SetUp();
        Screen::SetSize(int(kW), int(kH));
        UIController::self.Reset();
        events.clear();
    }

    // A panel with `top` and `side` items (each under a holder, with a canvas group)
    // and an in-game score. Its events log "inStart", "inEnd", "outStart", "outEnd"
    // with the frame they came in.
    Ref<UIController> MakePanel(int top, int side, bool animInAtStart = false) {
        Ref<Object> root = Object::Create("Panel");
        root->SetActive(false);
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto p = root->AddComponent<UIController>();
        p->doAnimInAtStart = animInAtStart;
        auto item = [&](const std::string& name, Vec2 at) {
            Ref<Object> holder = Object::Create(name + "Holder", root);
            holder->AddComponent<RectTransform>()->SetAnchoredPosition(at);
            Ref<Object> o = Object::Create(name, holder);
            auto rt = o->AddComponent<RectTransform>();
            o->AddComponent<CanvasGroup>();
            return rt;
        };
        for (int i = 0; i < top; ++i) p->toAnimateFromTop.push_back(item("Top" + std::to_string(i), {0, 400.0f - 200 * i}));
        for (int i = 0; i < side; ++i)
            p->toAnimateHorizontaly.push_back(item("Side" + std::to_string(i), {0, -300.0f - 150 * i}));
        Ref<Object> score = Object::Create("Score", Ref<Object>(&item("ScoreHolder", {0, 700})->object()));
        score->AddComponent<RectTransform>()->anchoredPosition = {5, 0};
        score->transform().SetLocalPosition({0, 0, 3});  // rests at local (5, 0, 3)
        p->scoreIngame = score->AddComponent<Text>();
        Watch(p);
        root->SetActive(true);
        return p;
    }
    void Watch(const Ref<UIController>& p) {
        auto log = [this](const char* what) {
            return [this, what] { events.push_back({what, Time::FrameCount()}); };
        };
        p->OnUIAnimInStart.AddListener(nullptr, log("inStart"));
        p->OnUIAnimInEnd.AddListener(nullptr, log("inEnd"));
        p->OnUIAnimOutStart.AddListener(nullptr, log("outStart"));
        p->OnUIAnimOutEnd.AddListener(nullptr, log("outEnd"));
    }
    Strings Names() const {
        Strings out;
        for (auto& e : events) out.push_back(e.first);
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : events) n += e.first == what;
        return n;
    }
    static Vec3 Local(const Ref<RectTransform>& r) { return r->transform().LocalPosition(); }
    static float Alpha(const Ref<RectTransform>& r) { return r->object().GetComponent<CanvasGroup>()->alpha; }

    std::vector<std::pair<std::string, int64_t>> events;
};

// Frames are 1/60 s, and a tween started between frames moves in the next one, so a
// tween of t seconds started now has finished after ceil(60 t) frames.

TEST_F(Panel, MenuComesInFromAboveAndFromAlternatingSidesAndEndsOnceWhenBothGroupsAreIn) {
    auto p = MakePanel(3, 2);
    Frames(1);
    EXPECT_TRUE(events.empty());  // doAnimInAtStart is off
    p->DOAnimIN();
    EXPECT_EQ(Names(), Strings{"inStart"});
    for (auto& r : p->toAnimateFromTop) {
        EXPECT_EQ(Local(r).y, 2 * kH);
        EXPECT_EQ(Alpha(r), 0);
    }
    EXPECT_EQ(Local(p->toAnimateHorizontaly[0]).x, -2 * kW);  // even index: from the left
    EXPECT_EQ(Local(p->toAnimateHorizontaly[1]).x, 2 * kW);   // odd index: from the right
    EXPECT_EQ(Local(p->toAnimateHorizontaly[1]).z, 0);

    Frames(29);  // 0.48 s: nothing has moved yet
    EXPECT_EQ(Local(p->toAnimateFromTop[0]).y, 2 * kH);
    Frames(2);  // 0.52 s: the first top item and the first side item are on their way
    EXPECT_LT(Local(p->toAnimateFromTop[0]).y, 2 * kH);
    EXPECT_EQ(Local(p->toAnimateFromTop[1]).y, 2 * kH);  // starts 0.1 s later
    EXPECT_GT(Local(p->toAnimateHorizontaly[0]).x, -2 * kW);
    Frames(13);  // 0.73 s: the top item has faded in (0.2 s), the side item not yet (0.5 s)
    EXPECT_EQ(Alpha(p->toAnimateFromTop[0]), 1);
    EXPECT_LT(Alpha(p->toAnimateHorizontaly[0]), 1);
    EXPECT_GT(Alpha(p->toAnimateHorizontaly[0]), 0);

    Frames(26);  // 1.15 s: the third top item (0.7 s + 0.5 s) is still moving
    EXPECT_EQ(Count("inEnd"), 0);
    Frames(3);  // 1.2 s
    EXPECT_EQ(Names(), (Strings{"inStart", "inEnd"}));
    Frames(60);
    EXPECT_EQ(Count("inEnd"), 1);
    for (auto& r : p->toAnimateFromTop) EXPECT_EQ(Local(r).y, 0);
    for (auto& r : p->toAnimateHorizontaly) {
        EXPECT_EQ(Local(r).x, 0);
        EXPECT_EQ(Alpha(r), 1);
    }
}

TEST_F(Panel, MenuGoesOutToTheSameSidesWhileTheScoreComesInAndEndsOnce) {
    auto p = MakePanel(3, 3, true);
    Frames(90);  // in at the scene start
    ASSERT_EQ(Names(), (Strings{"inStart", "inEnd"}));
    Transform& score = p->scoreIngame->transform();
    EXPECT_EQ(score.LocalPosition(), Vec3(5, 2 * kH, 3));

    p->DOAnimOUT();
    EXPECT_EQ(Names().back(), "outStart");
    Frames(2);
    p->DOAnimOUT();  // a second tap on play while the menu leaves changes nothing
    EXPECT_EQ(Count("outStart"), 1);
    for (auto& r : p->toAnimateFromTop) EXPECT_EQ(Alpha(r), 1);
    Frames(37);  // 0.65 s: the last top item (0.16 s + 0.5 s) is still moving
    EXPECT_EQ(Count("outEnd"), 0);
    EXPECT_GT(Local(p->toAnimateFromTop[2]).y, 0);
    EXPECT_LT(Local(p->toAnimateFromTop[2]).y, 2 * kH);
    Frames(2);
    EXPECT_EQ(Names(), (Strings{"inStart", "inEnd", "outStart", "outEnd"}));
    for (auto& r : p->toAnimateFromTop) {
        EXPECT_EQ(Local(r).y, 2 * kH);
        EXPECT_EQ(Alpha(r), 0);
    }
    EXPECT_EQ(Local(p->toAnimateHorizontaly[0]).x, -2 * kW);
    EXPECT_EQ(Local(p->toAnimateHorizontaly[1]).x, 2 * kW);
    EXPECT_EQ(Local(p->toAnimateHorizontaly[2]).x, -2 * kW);
    EXPECT_EQ(Alpha(p->toAnimateHorizontaly[2]), 0);

    Frames(20);  // 1.02 s: the score came in after 0.5 s in 0.5 s
    EXPECT_EQ(score.LocalPosition(), Vec3(5, 0, 3));
    UIController::DOAnimOutScore();
    Frames(29);
    EXPECT_EQ(score.LocalPosition().y, 0);
    Frames(32);
    EXPECT_EQ(score.LocalPosition(), Vec3(5, 2 * kH, 3));
    EXPECT_EQ(Count("outEnd"), 1);
}

TEST_F(Panel, AnEmptyGroupNeverEndsAndDestroyedItemsAreNotWaitedFor) {
    struct Case {
        int top, side, destroyTop;
        bool ends;
    } cases[] = {{3, 0, -1, false}, {0, 2, -1, false}, {2, 2, 1, true}, {1, 1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " top, " << c.side << " side, destroyed " << c.destroyTop);
        events.clear();
        auto p = MakePanel(c.top, c.side);
        if (c.destroyTop >= 0) Destroy(Ref<Object>(&p->toAnimateFromTop[size_t(c.destroyTop)]->object()));
        Frames(1);
        p->DOAnimIN();
        p->DOAnimOUT();  // both sets of tweens run side by side
        Frames(90);
        EXPECT_EQ(Count("inStart"), 1);
        EXPECT_EQ(Count("outStart"), 1);
        EXPECT_EQ(Count("inEnd") + Count("outEnd") > 0, c.ends);
        Destroy(Ref<Object>(&p->object()));
        Frames(1);
    }
}

TEST_F(Panel, CreationHidesTheScoreSetsSelfAndSwitchesOffTheLayoutHelpers) {
    auto first = MakePanel(1, 1);
    EXPECT_EQ(UIController::self.Get(), first.Get());
    EXPECT_EQ(first->scoreIngame->transform().LocalPosition(), Vec3(5, 2 * kH, 3));

    Ref<Object> root = Object::Create("Second");
    root->SetActive(false);
    auto group = root->AddComponent<VerticalLayoutGroup>();
    auto fitter = root->AddComponent<ContentSizeFitter>();
    auto element = root->AddComponent<LayoutElement>();
    auto second = root->AddComponent<UIController>();
    second->layoutGroupToDesactivateAtStart = {group, nullptr};
    second->contentSizeFitterToDesactivateAtStart = {fitter};
    second->layoutElementToDesactivate = {element};
    root->SetActive(true);
    EXPECT_EQ(UIController::self.Get(), second.Get());
    EXPECT_FALSE(group->Enabled());
    EXPECT_FALSE(fitter->Enabled());
    EXPECT_FALSE(element->Enabled());

    DestroyImmediate(root);
    EXPECT_FALSE(UIController::self);
    UIController::SetScore(3);  // no panel: nothing happens
    UIController::SetUIBestScore(3);
    UIController::DOAnimOutScore();
}

TEST_F(Panel, SetScorePunchesOnlyForPointsAndLeavesTheScoreOnItsWayIn) {
    auto p = MakePanel(1, 1);
    Transform& score = p->scoreIngame->transform();
    UIController::SetScore(0);
    EXPECT_EQ(p->scoreIngame->GetText(), "0");
    Frames(10);
    EXPECT_EQ(score.LocalScale(), Vec3(1));

    p->DOAnimInScoreInGame();
    Frames(40);  // 0.67 s: the score is coming in
    float y = score.LocalPosition().y;
    ASSERT_GT(y, 0);
    UIController::SetScore(7);
    EXPECT_EQ(p->scoreIngame->GetText(), "7");
    Frames(3);
    EXPECT_LT(score.LocalScale().x, 1);  // back-in: pulls back first
    EXPECT_LT(score.LocalPosition().y, y);
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        peak = std::max(peak, score.LocalScale().x);
        EXPECT_EQ(score.LocalScale().z, 1);
    }
    EXPECT_NEAR(peak, 1.5f, 0.02f);
    EXPECT_EQ(score.LocalScale(), Vec3(1));  // out and back in 0.6 s
    EXPECT_EQ(score.LocalPosition().y, 0);   // the way in was not cut short

    UIController::SetScore(8);
    Frames(9);
    UIController::SetScore(0);  // a new score restarts from scale 1 without a punch
    EXPECT_EQ(score.LocalScale(), Vec3(1));
    Frames(30);
    EXPECT_EQ(score.LocalScale(), Vec3(1));
}

TEST_F(Panel, RecordTextsAreTheWordALineBreakASpaceAndTheNumber) {
    auto p = MakePanel(1, 1);
    p->textBest = p->scoreIngame->object().AddComponent<Text>();
    p->textLast = Object::Create("Last")->AddComponent<Text>();
    UIController::SetUIBestScore(12);
    UIController::SetUILastScore(0);
    EXPECT_EQ(p->textBest->GetText(), "Best\n 12");
    EXPECT_EQ(p->textLast->GetText(), "Last\n 0");
    p->SetBestText(-3);
    p->SetLastText(2147483647);
    EXPECT_EQ(p->textBest->GetText(), "Best\n -3");
    EXPECT_EQ(p->textLast->GetText(), "Last\n 2147483647");
}

// ---------------------------------------------------------------- buttons

class PanelButtons : public Panel {
protected:
    template <class T>
    Ref<T> MakeButton(const std::string& name) {
        Ref<Object> o = Object::Create(name);
        o->AddComponent<RectTransform>();
        o->AddComponent<Button>();
        return o->AddComponent<T>();
    }
    static int UrlEvents(const std::string& url, bool refused) {
        int n = 0;
        for (const auto& e : RecordedEvents())
            if (e.value("kind", "") == "url" && e.value("url", "") == url && e.value("refused", false) == refused) ++n;
        return n;
    }
    static int Warnings(const std::string& part) {
        int n = 0;
        for (const auto& e : Log::Captured()) n += e.level == LogLevel::Warning && e.message.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(PanelButtons, BackLoadsTheMainMenu) {
    MakeButton<Torvanel::UI::ButtonLike>("Back")->OnClickedFacebookLikeButton();
    EXPECT_TRUE(Scenes::HasPending());
    Frames(1);  // the test data has no "MainMenu": the switch is tried and fails
    bool tried = false;
    for (const auto& e : Log::Captured()) tried |= e.message.find("\"MainMenu\"") != std::string::npos;
    EXPECT_TRUE(tried);
}

TEST_F(PanelButtons, RateAndLinkOpenTheirAddressesThroughTheFilteredOpenerOnly) {
    MakeButton<Torvanel::UI::ButtonRate>("Rate")->OnClickedRate();
    EXPECT_EQ(UrlEvents(hub::CommonData::RateUrl, false), 1);

    auto link = MakeButton<Torvanel::UI::ButtonOpenUrl>("Link");
    link->URL = "https://example.com/more";
    Frames(1);
    link->EngineStart();  // started again: still one listener
    auto button = link->object().GetComponent<Button>();
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    button->Press();
    EXPECT_EQ(UrlEvents("https://example.com/more", false), 1);

    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/x; rm -rf ~", ""}) {
        link->URL = bad;
        button->Press();
        EXPECT_EQ(UrlEvents(bad, true), 1) << bad;
    }
}

TEST_F(PanelButtons, LeaderboardAndAdvertButtonsOnlyWarn) {
    auto ad = MakeButton<Torvanel::UI::ButtonWatchAd>("Ad");
    ad->LumbriskAdsURL = "https://addons.example/ads";
    MakeButton<Torvanel::UI::ButtonLeaderboard>("Board")->OnClickedOpenLeaderboard();
    ad->OnClickedWatchAd();
    EXPECT_EQ(Warnings("leaderboard add-on"), 1);
    EXPECT_EQ(Warnings("advert add-on"), 2);
    EXPECT_EQ(Warnings("https://addons.example/ads"), 1);
    EXPECT_FALSE(HasRecordedEvent("url"));
    EXPECT_FALSE(HasRecordedEvent("ad"));
}

// ---------------------------------------------------------------- the shared template

TEST_F(Panel, TheTemplateInTheDemoSceneAnimatesAndDrivesThePool) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("PanelDemo", err)) << err;
    Ref<UIController> p = UIController::self;
    ASSERT_TRUE(p);
    EXPECT_EQ(&p->object(), FindObjectByName("ScorePanel").Get());
    EXPECT_FALSE(p->toAnimateFromTop.empty());
    EXPECT_FALSE(p->toAnimateHorizontaly.empty());
    for (auto& r : p->toAnimateFromTop) EXPECT_TRUE(r && r->object().GetComponent<CanvasGroup>());
    for (auto& r : p->toAnimateHorizontaly) EXPECT_TRUE(r && r->object().GetComponent<CanvasGroup>());
    ASSERT_TRUE(p->textBest && p->textLast && p->scoreIngame);
    Watch(p);

    // The back button and the play button are bound in the template.
    auto back = FindObjectByPath("ScorePanel/Menu/BackHolder/Back");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->GetComponent<Button>()->onClick.Calls("Torvanel.UI.ButtonLike", "OnClickedFacebookLikeButton"));
    auto play = FindObjectByPath("ScorePanel/Menu/PlayHolder/Play")->GetComponent<Button>();
    EXPECT_TRUE(play->onClick.Calls("Torvanel.UI.UIController", "DOAnimOUT"));

    auto demo = FindObjectOfType<sharedtest::PanelDemo>();
    auto status = FindObjectByPath("DemoCanvas/Status")->GetComponent<Text>();
    Frames(90);  // in at the scene start; the demo wrote the records
    EXPECT_EQ(Names(), (Strings{"inStart", "inEnd"}));
    EXPECT_EQ(p->textBest->GetText(), "Best\n 42");
    EXPECT_EQ(p->textLast->GetText(), "Last\n 7");
    EXPECT_EQ(status->GetText(), "menu in");
    EXPECT_EQ(*demo->EngineShownText(), "pool: 0 idle, 6 out");  // 4 from the pool, 2 new

    play->Press();
    EXPECT_EQ(status->GetText(), "menu going out");
    EXPECT_EQ(*demo->EngineShownText(), "pool: 6 idle, 0 out");
    Frames(60);
    EXPECT_EQ(Names(), (Strings{"inStart", "inEnd", "outStart", "outEnd"}));
    EXPECT_EQ(p->scoreIngame->transform().LocalPosition().y, 0);

    p->DOAnimIN();  // again: the row comes back from the pool, nothing new is made
    Frames(90);
    EXPECT_EQ(*demo->EngineShownText(), "pool: 0 idle, 6 out");
    EXPECT_EQ(FindObjectByName("ObjectPool")->ChildCount(), 0);
    EXPECT_EQ(FindObjectByPath("DemoCanvas/Row")->ChildCount(), 6);
}

}  // namespace
