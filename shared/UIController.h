// The animated score and menu panel that several games share.
//
// The menu is two groups of canvas elements: one drops in from above the screen, the
// other slides in from the left and the right in turn. Each item rests at local y = 0
// (top group) or local x = 0 (side group) under its parent, and fades with its canvas
// group when it has one. Four scene-bound events tell the game when the menu starts and
// ends coming in or going out; the end events come once both groups have finished, so a
// group left empty in the scene never raises its end event.
//
//   panel->OnUIAnimOutStart.AddListener(this, [this] { StartRun(); });
//   Torvanel::UI::UIController::SetScore(12);          // on the scene's panel
//   Torvanel::UI::UIController::SetUIBestScore(best);  // "Best\n 40"
//   Torvanel::UI::UIController::DOAnimOutScore();      // at game over
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace Torvanel::UI {

// The panel's four events: parameterless, bound in scene data, open to run-time listeners.
using OnUIAnimInStartHandler = engine::HandlerList;
using OnUIAnimInEndHandler = engine::HandlerList;
using OnUIAnimOUTStartHandler = engine::HandlerList;
using OnUIAnimOUTEndHandler = engine::HandlerList;

class UIController : public engine::Component {
public:
    // The panel of the current scene, set at creation (absent once that panel is gone).
    static inline engine::Ref<UIController> self;

    engine::Ref<engine::RectTransform> buttonLumbriskShare;  // an add-on's share button; never moved
    bool doAnimInAtStart = true;
    engine::Ref<engine::Text> scoreIngame;
    std::vector<engine::Ref<engine::LayoutGroup>> layoutGroupToDesactivateAtStart;
    std::vector<engine::Ref<engine::ContentSizeFitter>> contentSizeFitterToDesactivateAtStart;
    std::vector<engine::Ref<engine::LayoutElement>> layoutElementToDesactivate;
    std::vector<engine::Ref<engine::RectTransform>> toAnimateFromTop;
    std::vector<engine::Ref<engine::RectTransform>> toAnimateHorizontaly;
    engine::Ref<engine::Text> textLast;
    engine::Ref<engine::Text> textBest;
    OnUIAnimInStartHandler OnUIAnimInStart;
    OnUIAnimInEndHandler OnUIAnimInEnd;
    OnUIAnimOUTStartHandler OnUIAnimOutStart;
    OnUIAnimOUTEndHandler OnUIAnimOutEnd;

    static void Describe(engine::TypeBuilder<UIController>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDumpState(engine::json& fields) const override;

    // Menu in: raises OnUIAnimInStart now and OnUIAnimInEnd when both groups are in.
    void DOAnimIN();
    // Menu out (the play button): the score comes in, OnUIAnimOutStart now,
    // OnUIAnimOutEnd when both groups are out.
    void DOAnimOUT();
    void DOAnimInScoreInGame();
    void DOAnimOutScoreInGame();

    // These act on `self` and do nothing while there is no panel.
    static void DOAnimOutScore();
    static void SetScore(int score);
    static void SetUIBestScore(int point);
    static void SetUILastScore(int point);

    void SetBestText(int point);
    void SetLastText(int point);

    // Hooks of a share add-on that this collection does not carry: they do nothing.
    void HideLumbriskShare() {}
    void OnClickedLumbriskShare() {}
    void DOTakeScreenshotWithLumbriskShare() {}

    // The texts of the two records.
    static std::string BestText(int point);
    static std::string LastText(int point);

private:
    using Done = std::function<void()>;

    void DesactivateUIFitter();
    void SetInGameScoreOut();
    void AnimLumbriskShare(bool animIn);
    void ShowScore(int score);
    // Slides the items of one group in or out: from or to the top (else alternate
    // sides), fading over `fadeTime`; `done` runs once all have arrived.
    void Slide(const std::vector<engine::Ref<engine::RectTransform>>& items, bool fromTop, bool in, float fadeTime,
               Done done);
    // A completion for one group that calls `done` once every started item tween has completed.
    static std::function<void()> CountTo(int items, Done done);
    // The callbacks of a pair of groups: the second one to finish raises `end`.
    Done TopDone(engine::HandlerList UIController::*end);
    Done SideDone(engine::HandlerList UIController::*end);
    void Raise(engine::HandlerList UIController::*event);

    bool topDone_ = false;
    bool sideDone_ = false;
    bool goingOut_ = false;  // from DOAnimOUT until the next DOAnimIN
    engine::Tween punch_;  // the score's current punch
};

}  // namespace Torvanel::UI
