/*
 * Runs a round of the tail game from the title to the reload. OnClickedStart puts the head into
 * listCirles and starts two routines: COUpdate steers the head frame by frame, and StartFollow
 * sends the chain's elements after one another. A joined dot reports through AddToList, which
 * scores it and puts out the next. Both GameOver forms pass through EndRun, where isGameOver lets
 * the first end through, then shake, fade the shared materials and reload. listCirles keeps the
 * chain's order, head first, and following depends on that.
 */
#include "games/dot-tail/GameManagerTrellow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/DumpFields.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "games/dot-tail/CircleTrellow.h"
#include "games/dot-tail/UtilTrellow.h"
#include "hub/GameData.h"

namespace dot_tail {

using namespace engine;

namespace {

// The head aims this far above the pointer, so a finger does not hide it.
constexpr float kLift = 0.3f;
// The share of the way to the target the head covers each frame.
constexpr float kFollow = 0.12f;

// 0 means sound on. Without the hub's data this gives 1, so the game is silent.
int SoundFlag() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    return data ? data->GetGameAudio() : 1;
}

}  // namespace

void GameManagerTrellow::Describe(TypeBuilder<GameManagerTrellow>& t) {
    t.Field("circleTemplate", &GameManagerTrellow::circleTemplate).Required();
    t.Field("soundPoint", &GameManagerTrellow::soundPoint);
    t.Field("soundGameOver", &GameManagerTrellow::soundGameOver);
    t.Field("menu_canvasGroups", &GameManagerTrellow::menu_canvasGroups);
    t.Field("instruction_canvasGroups", &GameManagerTrellow::instruction_canvasGroups);
    t.Field("spriteMaterial", &GameManagerTrellow::spriteMaterial).Required();
    t.Field("lineMaterial", &GameManagerTrellow::lineMaterial).Required();
    t.Field("textScore", &GameManagerTrellow::textScore).Required();
    t.Field("textLastScore", &GameManagerTrellow::textLastScore).Required();
    t.Field("textBestScore", &GameManagerTrellow::textBestScore).Required();
    t.Field("textStart", &GameManagerTrellow::textStart).Required();
    t.Field("headSprites", &GameManagerTrellow::headSprites);
    t.Field("numberOfPlayToShowInterstitial", &GameManagerTrellow::numberOfPlayToShowInterstitial);
    t.Method("OnClickedStart", &GameManagerTrellow::OnClickedStart);
    t.Method("ExitScene", &GameManagerTrellow::ExitScene);
    t.Method("InstantiateCircle", &GameManagerTrellow::InstantiateCircle);
    t.Method("StartRecording", &GameManagerTrellow::StartRecording);
    t.Method("StopRecording", &GameManagerTrellow::StopRecording);
    t.Method("ShowAds", &GameManagerTrellow::ShowAds);
    t.Method("ReportScoreToLeaderboard", &GameManagerTrellow::ReportScoreToLeaderboard);
    t.Method("COUpdate", &GameManagerTrellow::COUpdate);
    // The routine is started and stopped by this name, which stands for StartFollow.
    t.Method("_Start", &GameManagerTrellow::StartFollow);
}

// ---------------------------------------------------------------- the title

void GameManagerTrellow::EngineCreate() {
    Time::SetTargetFrameRate(60);
    Tweens::Init();

    cam = Camera::Main();
    rg = object().GetComponent<Body2D>();
    audioSource = object().GetComponent<AudioSource>();
    if (cam) {
        height = cam->OrthographicHeight();
        // The visible size in world units: a height of 10 at an aspect of 0.5 gives a width of 5,
        // so x runs from -2.5 to 2.5.
        width = height * cam->Aspect();
    }

    point = 0;
    if (textScore) textScore->SetText("Score: 0");
    if (textLastScore) textLastScore->SetText("Last score: " + std::to_string(UtilTrellow::GetLastScore()));
    if (textBestScore) textBestScore->SetText("Best score: " + std::to_string(UtilTrellow::GetBestScore()));

    if (textStart) {
        // The scene's own alpha is the goal of the fade, so it must be read before it is set to 0.
        const float alpha = textStart->Alpha();
        textStart->SetAlpha(0);
        Tweens::Fade(*textStart, alpha, 0.3f).SetLink(this);
    }

    // The materials are assets kept across loads: every load brings the chain in from 0.
    for (const auto& m : {lineMaterial, spriteMaterial}) {
        if (!m) continue;
        Color c = m->color();
        c.a = 0;
        m->SetColor(c);
        FadeMaterial(m, 1, 0.3f);
    }

    for (auto& g : menu_canvasGroups)
        if (g) g->SetAlpha(1);
    for (auto& g : instruction_canvasGroups)
        if (g) g->SetAlpha(0);
}

// A fade may have left the shared materials part way, so quitting puts them back to full alpha.
void GameManagerTrellow::EngineQuit() {
    for (const auto& m : {lineMaterial, spriteMaterial}) {
        if (!m) continue;
        Color c = m->color();
        c.a = 1;
        m->SetColor(c);
    }
    setHaveVideo(false);
}

void GameManagerTrellow::OnClickedStart() {
    // One start a run: the menu stays on screen while it fades, and the button under it
    // must not start a second chain.
    if (isStarted || isGameOver) return;
    isStarted = true;

    for (auto& g : menu_canvasGroups) {
        if (!g) continue;
        Tweens::Fade(*g, 0, 1).SetLink(this);
        // A faded menu takes no taps: its buttons would still leave the run.
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
    for (auto& g : instruction_canvasGroups) {
        if (!g) continue;
        // After 1.1 s the hint rises to 0.6 in 3 s, and the second loop takes it back to 0 in
        // another 3 s: gone about 7.1 s after the start.
        Tweens::Fade(*g, 0.6f, 3).SetDelay(1.1f).SetLoops(2, LoopType::Yoyo).SetLink(this);
    }

    // The head goes in before any dot can join, so GetLastFollow gives the first dot the head to
    // follow.
    if (auto head = object().GetComponent<CircleTrellow>()) listCirles.push_back(head);
    // Cleared whatever the template says: a dot marked as chained would end the run when the head
    // touched it.
    if (auto dot = InstantiateCircle()) dot->isOnTrellow = false;

    StartRoutine(this, "COUpdate");
    // Stopped first so that a single follow routine runs; two would give the parts overlapping
    // moves.
    StopRoutine(this, "_Start");
    StartRoutine(this, "_Start");
}

void GameManagerTrellow::ExitScene() { Scenes::Load("MainMenu"); }

// ---------------------------------------------------------------- steering

Routine GameManagerTrellow::COUpdate() {
    for (;;) {
        Steer();
        co_await NextFrame();
    }
}

void GameManagerTrellow::Steer() {
    if (!Platform::IsMobile()) {
        touchPos = Input::MousePosition();
    } else {
        const auto& touches = Input::Touches();
        // With no finger down, or a cancelled touch, touchPos keeps its last value and the head
        // goes on towards that spot.
        if (!touches.empty() && touches.front().phase != TouchPhase::Canceled) touchPos = touches.front().position;
    }
    if (!cam) return;

    const Vec3 p = cam->ScreenToWorldPoint(Vec3(touchPos, 0));
    // Clamped first, lifted after: in a view 10 high the target can reach 5.3, just above the top
    // edge. The limits are centred on the world's origin.
    mousePosition = {std::clamp(p.x, -width / 2, width / 2), std::clamp(p.y, -height / 2, height / 2) + kLift, 0};

    const Vec3 from = transform().Position();
    // Covers a share of what is left, so the head slows as it nears: a gap of 1 becomes 0.88, then
    // about 0.77. The step is per frame, so the speed depends on the frame rate.
    const Vec3 to{from.x + (mousePosition.x - from.x) * kFollow, from.y + (mousePosition.y - from.y) * kFollow, 0};
    transform().SetPosition(to);

    const Vec3 pointer = cam->ScreenToWorldPoint(Vec3(Input::MousePosition(), 0));
    // The heading points at the pointer itself, without clamp or lift, from the head's new place:
    // one unit right and one up gives 45 degrees.
    const float angle = std::atan2(pointer.y - to.y, pointer.x - to.x) * kRad2Deg;
    if (rg) rg->SetRotation(angle);
    else transform().SetEulerAngles({0, 0, angle});
}

// ---------------------------------------------------------------- the tail

Routine GameManagerTrellow::StartFollow() {
    for (;;) {
        co_await NextFrame();
        // Indexed on purpose: a dot may join during the waits, and growing the vector would
        // invalidate iterators. The size is read again on each step, so the new part is moved in
        // the same pass.
        for (size_t i = 0; i < listCirles.size(); ++i) {
            if (auto c = listCirles[i]) c->DOMove();
            // A short wait between elements lets the movement ripple from the head to the tail.
            co_await WaitSeconds(0.01);
        }
        // Longer than the 0.3 s of DOMove, so an element's step is over before its next one
        // begins.
        co_await WaitSeconds(0.35);
    }
}

Ref<CircleTrellow> GameManagerTrellow::InstantiateCircle() {
    if (!circleTemplate) return {};
    Ref<Object> o = Instantiate(*circleTemplate);
    if (!o) return {};
    // Inactive while it is being placed, so the head cannot touch it at the centre.
    o->SetActive(false);
    o->transform().SetPosition({0, 0, 0});

    // A spot at least 3 from the head and 0.5 inside the view. A view too small for one
    // would never end the search: it stops after a fixed number of draws at the
    // farthest spot it saw.
    const Vec2 head(transform().Position());
    Vec3 best{0, 0, 0};
    // Below any real distance, so the first draw replaces the centre as the best spot.
    float bestDistance = -1;
    for (int i = 0; i < kMaxPlacementTries; ++i) {
        const float x = UtilTrellow::GetRandomNumber(kEdgeMargin - width / 2, width / 2 - kEdgeMargin);
        const float y = UtilTrellow::GetRandomNumber(kEdgeMargin - height / 2, height / 2 - kEdgeMargin);
        const float d = glm::distance(Vec2(x, y), head);
        // Draws at 1.2, 2.5 and 3.4 from the head stop at the third; if none is far enough, the
        // farthest seen is used.
        if (d > bestDistance) bestDistance = d, best = {x, y, 0};
        if (d >= kMinDistanceFromHead) break;
    }
    o->transform().SetPosition(best);
    // Numbered by the count at this moment, so two dots put out at the same count share a name.
    o->SetName("_circleBody" + std::to_string(point));
    o->SetActive(true);
    return o->GetComponent<CircleTrellow>();
}

void GameManagerTrellow::AddToList(Ref<CircleTrellow> circle) {
    // A dot that joins after the end neither scores nor lengthens the chain.
    if (isGameOver) return;
    // Stays at the largest int instead of overflowing.
    point = SaturatingAdd(point, 1);
    PlayOnce(soundPoint);
    if (textScore) textScore->SetText("Score: " + std::to_string(UtilTrellow::ScoreOf(point)));
    listCirles.push_back(circle);

    for (const auto& c : FindObjectsOfType<CircleTrellow>())
        if (!c->isOnTrellow) return;  // a loose dot is still out there

    InstantiateCircle();
    // From the sixth point on, a draw above 60 out of 100 brings a second dot 2 s later. The next
    // dot then waits until both are taken.
    if (point > 5 && UtilTrellow::GetRandomNumber(0.0f, 100.0f) > 60) Invoke(this, "InstantiateCircle", 2);
}

Ref<CircleTrellow> GameManagerTrellow::GetLastFollow() const {
    return listCirles.empty() ? Ref<CircleTrellow>() : listCirles.back();
}

// Before the start the list is empty, so the element on the manager's own object is returned.
Ref<CircleTrellow> GameManagerTrellow::Head() const {
    if (!listCirles.empty() && listCirles.front()) return listCirles.front();
    return object().GetComponent<CircleTrellow>();
}

// ---------------------------------------------------------------- the end

bool GameManagerTrellow::EndRun() {
    // A contact death leaves the head's collider and the chain's checks running through
    // the shake: the first end wins, later ones would pay and reload again.
    if (isGameOver) return false;
    isGameOver = true;

    const int score = UtilTrellow::ScoreOf(point);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(score);
    PlayOnce(soundGameOver);
    StopAllRoutines(this);
    // Stops dots in flight and the follow moves. It has to come before the callers start their
    // shakes, which it would kill as well.
    Tweens::KillAll();
    CancelInvoke(this);
    // Written before the reload, so the new title shows this run's score as the last one.
    UtilTrellow::SetLastScore(score);
    return true;
}

void GameManagerTrellow::GameOver(Ref<CircleTrellow> circleOther) {
    if (!EndRun()) return;
    Ref<GameManagerTrellow> self(this);
    Ref<CircleTrellow> head = Head();
    if (head) {
        Tweens::Kill(head->object());
        // A stopped shake or pop leaves the head at some odd size, so the final shake starts from
        // 1.
        head->transform().SetLocalScale({1, 1, 1});
        // 2 s of shaking and 0.3 s of fading: the scene reloads about 2.3 s after the contact.
        Tweens::ShakeScale(head->object(), 2, 1, 10, 90, true).SetLink(this).OnComplete([self] {
            if (self) self->FadeMaterialsOut([] { UtilTrellow::ReloadLevel(); });
        });
    } else {
        // Without a head there is no shake to wait for, but the reload must still come.
        FadeMaterialsOut([] { UtilTrellow::ReloadLevel(); });
    }
    if (circleOther) {
        Tweens::Kill(circleOther->object());
        Tweens::ShakeScale(circleOther->object(), 2, 1, 10, 90, true).SetLink(this);
    }
}

void GameManagerTrellow::GameOver(Ref<LineRenderer> line) {
    if (!EndRun()) return;
    Ref<GameManagerTrellow> self(this);
    Ref<CircleTrellow> head = Head();
    // Used by both ways out: at once without a head, otherwise when the shake is done.
    auto finish = [self] {
        if (!self) return;
        self->FadeMaterialsOut([self] {
            if (!self) return;
            self->StopRecording();
            UtilTrellow::ReloadLevel();
        });
    };
    if (!head) {
        finish();
        return;
    }
    Tweens::Kill(head->object());
    head->transform().SetLocalScale({1, 1, 1});
    Ref<Object> headObject(&head->object());
    Tweens::ShakeScale(headObject, 2, 1, 10, 90, true)
        .SetLink(this)
        .OnUpdate([headObject, line] {
            if (!headObject || !line) return;
            const Vec3 s = headObject->transform().LocalScale();
            // Ties the crossed line's width to the shaking head: 0.1 at scale 1, 0.15 when both
            // axes reach 1.5.
            const float w = 0.05f * (s.x + s.y);
            line->SetWidth(w, w);
        })
        .OnComplete(finish);
}

void GameManagerTrellow::FadeMaterialsOut(std::function<void()> then) {
    Tween last;
    for (const auto& m : {lineMaterial, spriteMaterial})
        if (m) last = FadeMaterial(m, 0, 0.3f);
    // Both fades last 0.3 s and the callback hangs on the last one alone, so it runs once. With no
    // material to fade it runs straight away.
    if (last) last.OnComplete(std::move(then));
    else if (then) then();
}

Tween GameManagerTrellow::FadeMaterial(const AssetRef<Material>& m, float alpha, float duration) {
    // The callbacks hold their own share of the material, so it lives as long as the tween does.
    std::shared_ptr<Material> mat = m;
    return Tweens::To(
               this, [mat] { return mat->color().a; },
               [mat](const float& a) {
                   // Read afresh on each step, so the fade changes the alpha and leaves the rest
                   // of the colour as it is.
                   Color c = mat->color();
                   c.a = a;
                   mat->SetColor(c);
               },
               alpha, duration)
        .SetLink(this);
}

void GameManagerTrellow::PlayOnce(const AssetRef<AudioClip>& clip) {
    if (SoundFlag() != 0 || !clip || !audioSource) return;
    audioSource->PlayOneShot(clip);
}

// ---------------------------------------------------------------- the replay video

bool GameManagerTrellow::haveVideo() const { return Prefs::GetInt(UtilTrellow::HAVE_VIDEO, 0) == 1; }

// Saved at once, since quitting calls this last. haveVideo takes a missing entry as no video.
void GameManagerTrellow::setHaveVideo(bool value) {
    Prefs::SetInt(UtilTrellow::HAVE_VIDEO, value ? 1 : 0);
    Prefs::Save();
}

void GameManagerTrellow::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["point"] = point;
    fields["score"] = UtilTrellow::ScoreOf(point);
    fields["isStarted"] = isStarted;
    fields["isGameOver"] = isGameOver;
    fields["chainLength"] = listCirles.size();
    fields["width"] = JsonFloat(width);
    fields["height"] = JsonFloat(height);
}

}  // namespace dot_tail
