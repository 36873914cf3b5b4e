#include "shared/UIController.h"

#include <string>

namespace Torvanel::UI {

using namespace engine;

namespace {

// Seconds of the menu's motion.
constexpr float kMoveTime = 0.5f;
constexpr float kInDelay = 0.5f, kInStagger = 0.1f;
constexpr float kOutDelay = 0.1f, kOutStagger = 0.03f;
constexpr float kTopFadeIn = 0.2f, kSideFadeIn = 0.5f, kFadeOut = 0.5f;
constexpr float kScoreDelay = 0.5f;
constexpr float kPunchScale = 1.5f, kPunchTime = 0.3f;

float OffTop() { return 2.0f * float(Screen::Height()); }
// Side items alternate: even indices on the left, odd ones on the right.
float OffSide(size_t i) { return 2.0f * float(Screen::Width()) * (i % 2 == 0 ? -1.0f : 1.0f); }

Ref<CanvasGroup> GroupOf(const RectTransform& item) { return item.object().GetComponent<CanvasGroup>(); }

// An element's transform once its rectangle has taken its place from scene data, so that
// a move made before the element's own creation (the panel is created first) is kept.
Transform& Placed(RectTransform& item) {
    item.Sync();
    return item.transform();
}
Transform& Placed(Text& text) {
    if (auto r = text.Rect()) r->Sync();
    return text.transform();
}

int CountLive(const std::vector<Ref<RectTransform>>& items) {
    int n = 0;
    for (const auto& r : items) n += bool(r);
    return n;
}

}  // namespace

void UIController::Describe(TypeBuilder<UIController>& t) {
    t.Field("buttonLumbriskShare", &UIController::buttonLumbriskShare);
    t.Field("doAnimInAtStart", &UIController::doAnimInAtStart);
    t.Field("scoreIngame", &UIController::scoreIngame);
    t.Field("layoutGroupToDesactivateAtStart", &UIController::layoutGroupToDesactivateAtStart);
    t.Field("contentSizeFitterToDesactivateAtStart", &UIController::contentSizeFitterToDesactivateAtStart);
    t.Field("layoutElementToDesactivate", &UIController::layoutElementToDesactivate);
    t.Field("toAnimateFromTop", &UIController::toAnimateFromTop);
    t.Field("toAnimateHorizontaly", &UIController::toAnimateHorizontaly);
    t.Field("textLast", &UIController::textLast);
    t.Field("textBest", &UIController::textBest);
    t.Field("OnUIAnimInStart", &UIController::OnUIAnimInStart);
    t.Field("OnUIAnimInEnd", &UIController::OnUIAnimInEnd);
    t.Field("OnUIAnimOutStart", &UIController::OnUIAnimOutStart);
    t.Field("OnUIAnimOutEnd", &UIController::OnUIAnimOutEnd);
    t.Method("DOAnimIN", &UIController::DOAnimIN);
    t.Method("DOAnimOUT", &UIController::DOAnimOUT);
    t.Method("DOAnimInScoreInGame", &UIController::DOAnimInScoreInGame);
    t.Method("DOAnimOutScoreInGame", &UIController::DOAnimOutScoreInGame);
    t.Method("SetBestText", &UIController::SetBestText);
    t.Method("SetLastText", &UIController::SetLastText);
    t.Method("HideLumbriskShare", &UIController::HideLumbriskShare);
    t.Method("OnClickedLumbriskShare", &UIController::OnClickedLumbriskShare);
    t.Method("DOTakeScreenshotWithLumbriskShare", &UIController::DOTakeScreenshotWithLumbriskShare);
}

void UIController::EngineCreate() {
    DesactivateUIFitter();
    self = this;
    SetInGameScoreOut();  // the score waits above the screen until play starts
}

void UIController::EngineStart() {
    if (doAnimInAtStart) DOAnimIN();
}

void UIController::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["isSelf"] = self.Get() == this;
    fields["topDone"] = topDone_;
    fields["sideDone"] = sideDone_;
}

// ---------------------------------------------------------------- menu in and out

void UIController::DOAnimIN() {
    goingOut_ = false;
    DesactivateUIFitter();
    Raise(&UIController::OnUIAnimInStart);
    AnimLumbriskShare(true);
    topDone_ = sideDone_ = false;
    DesactivateUIFitter();
    Slide(toAnimateFromTop, true, true, kTopFadeIn, TopDone(&UIController::OnUIAnimInEnd));
    Slide(toAnimateHorizontaly, false, true, kSideFadeIn, SideDone(&UIController::OnUIAnimInEnd));
}

void UIController::DOAnimOUT() {
    // A second tap on play while the menu leaves would start the run twice.
    if (goingOut_) return;
    goingOut_ = true;
    DOAnimInScoreInGame();
    Raise(&UIController::OnUIAnimOutStart);
    AnimLumbriskShare(false);
    topDone_ = sideDone_ = false;
    Slide(toAnimateFromTop, true, false, kFadeOut, TopDone(&UIController::OnUIAnimOutEnd));
    Slide(toAnimateHorizontaly, false, false, kFadeOut, SideDone(&UIController::OnUIAnimOutEnd));
}

UIController::Done UIController::TopDone(HandlerList UIController::*end) {
    return [panel = Ref<UIController>(this), end] {
        if (!panel) return;
        panel->topDone_ = true;
        if (!panel->sideDone_) return;
        panel->topDone_ = panel->sideDone_ = false;
        panel->Raise(end);
    };
}

UIController::Done UIController::SideDone(HandlerList UIController::*end) {
    return [panel = Ref<UIController>(this), end] {
        if (!panel) return;
        panel->sideDone_ = true;
        if (!panel->topDone_) return;
        panel->topDone_ = panel->sideDone_ = false;
        panel->Raise(end);
    };
}

void UIController::Raise(HandlerList UIController::*event) { (this->*event).Invoke(); }

std::function<void()> UIController::CountTo(int items, Done done) {
    auto completed = std::make_shared<int>(0);
    return [completed, items, done = std::move(done)] {
        if (++*completed == items) done();
    };
}

// Slides a group in (from its side, fading in) or out (to its side, fading out), one
// item after another. A missing or empty group starts nothing, so its callback never
// runs. Items destroyed since the scene was loaded count as absent: they are skipped
// and not waited for.
void UIController::Slide(const std::vector<Ref<RectTransform>>& items, bool fromTop, bool in, float fadeTime,
                         Done done) {
    int live = CountLive(items);
    if (live == 0) return;
    auto oneDone = CountTo(live, std::move(done));
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform* item = items[i].Get();
        if (!item) continue;
        Transform& tr = Placed(*item);
        float off = fromTop ? OffTop() : OffSide(i);
        if (in) {
            Vec3 p = tr.LocalPosition();
            tr.SetLocalPosition(fromTop ? Vec3{p.x, off, p.z} : Vec3{off, p.y, 0});
        }
        Ref<CanvasGroup> group = GroupOf(*item);
        if (group) group->alpha = in ? 0 : 1;
        float to = in ? 0 : off;
        float delay = in ? kInDelay + kInStagger * float(i) : kOutDelay + kOutStagger * float(i);
        (fromTop ? Tweens::LocalMoveY(tr, to, kMoveTime) : Tweens::LocalMoveX(tr, to, kMoveTime))
            .SetDelay(delay)
            .SetLink(this)
            .OnStart([group, panel = Ref<UIController>(this), alpha = in ? 1.0f : 0.0f, fadeTime] {
                if (group && panel) Tweens::Fade(*group, alpha, fadeTime).SetLink(panel);
            })
            .OnComplete(oneDone);
    }
}

void UIController::DesactivateUIFitter() {
    for (auto& c : layoutGroupToDesactivateAtStart)
        if (c) c->SetEnabled(false);
    for (auto& c : contentSizeFitterToDesactivateAtStart)
        if (c) c->SetEnabled(false);
    for (auto& c : layoutElementToDesactivate)
        if (c) c->SetEnabled(false);
}

void UIController::AnimLumbriskShare(bool animIn) {
    // The share add-on's button would follow the menu; without the add-on there is none to move.
    (void)animIn;
}

// ---------------------------------------------------------------- the in-game score

void UIController::SetInGameScoreOut() {
    if (!scoreIngame) return;
    Transform& tr = Placed(*scoreIngame);
    Tweens::Kill(tr);
    Vec3 p = tr.LocalPosition();
    tr.SetLocalPosition({p.x, OffTop(), p.z});
}

void UIController::DOAnimInScoreInGame() {
    if (!scoreIngame) return;
    Tweens::Kill(scoreIngame->transform());
    SetInGameScoreOut();
    Tweens::LocalMoveY(scoreIngame->transform(), 0, kMoveTime).SetDelay(kScoreDelay).SetLink(this);
}

void UIController::DOAnimOutScoreInGame() {
    if (!scoreIngame) return;
    Tweens::Kill(scoreIngame->transform());
    Tweens::LocalMoveY(scoreIngame->transform(), OffTop(), kMoveTime).SetDelay(kScoreDelay).SetLink(this);
}

void UIController::ShowScore(int score) {
    if (!scoreIngame) return;
    scoreIngame->SetText(std::to_string(score));
    // Only the previous punch stops: the score's way in keeps going, so a point scored
    // while the score is still coming in does not leave it stranded above the screen.
    punch_.Kill();
    Transform& tr = scoreIngame->transform();
    tr.SetLocalScale({1, 1, 1});
    if (score == 0) return;
    punch_ = Tweens::Scale(tr, Vec3(kPunchScale, kPunchScale, 1), kPunchTime)
                 .SetEase(Ease::InBack)
                 .SetLoops(2, LoopType::Yoyo)
                 .SetLink(this);
}

void UIController::DOAnimOutScore() {
    if (self) self->DOAnimOutScoreInGame();
}

void UIController::SetScore(int score) {
    if (self) self->ShowScore(score);
}

void UIController::SetUIBestScore(int point) {
    if (self) self->SetBestText(point);
}

void UIController::SetUILastScore(int point) {
    if (self) self->SetLastText(point);
}

// ---------------------------------------------------------------- records

std::string UIController::BestText(int point) { return "Best\n " + std::to_string(point); }
std::string UIController::LastText(int point) { return "Last\n " + std::to_string(point); }

void UIController::SetBestText(int point) {
    if (textBest) textBest->SetText(BestText(point));
}

void UIController::SetLastText(int point) {
    if (textLast) textLast->SetText(LastText(point));
}

}  // namespace Torvanel::UI
