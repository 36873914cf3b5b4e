/*
 * Drives a run from the menu to the scene reload that brings the menu back. EngineCreate and
 * EngineStart set up the texts and fade the title in, and the menu groups copy the title's alpha.
 * DOStart fades them out and launches DOCreateDot, which schedules itself again after each dot.
 * Landings come back as Add1Point or GameOver, and both work on `_point`. `runEnded_` is set once
 * and never cleared here, so a further run depends on the new component that the reload creates.
 */
#include "games/colour-floor/GameManager.h"

#include <string>

#include "engine/core/DumpFields.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"
#include "games/colour-floor/Floor.h"
#include "games/colour-floor/Utils.h"
#include "hub/GameData.h"

namespace Torvanel::Mirrowel {

using namespace engine;

// Seeding from the tick count gives each session its own sequence of colours, waits and catch
// sounds.
GameManager::GameManager() : rand(Clock::TickCount()) {}

// Required marks references that the methods below still test for null before use, so a scene
// lacking one loses that element only.
void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("red", &GameManager::red);
    t.Field("blue", &GameManager::blue);
    t.Field("green", &GameManager::green);
    t.Field("yellow", &GameManager::yellow);
    t.Field("colors", &GameManager::colors);
    t.Field("speedMinInSeconds", &GameManager::speedMinInSeconds);
    t.Field("speedMaxInSeconds", &GameManager::speedMaxInSeconds);
    t.Field("inGameScore", &GameManager::inGameScore).Required();
    t.Field("lastScore", &GameManager::lastScore).Required();
    t.Field("bestScore", &GameManager::bestScore).Required();
    t.Field("title", &GameManager::title).Required();
    t.Field("instruction", &GameManager::instruction).Required();
    t.Field("dotTemplate", &GameManager::dotTemplate).Required();
    t.Field("AudioSet", &GameManager::AudioSet).Required();
    t.Field("pocs", &GameManager::pocs);
    t.Field("lose", &GameManager::lose);
    t.Field("canvasGroups", &GameManager::canvasGroups);
    t.Field("isGameOver", &GameManager::isGameOver);
    t.Method("DOStart", &GameManager::DOStart);
    t.Method("DOCreateDot", &GameManager::DOCreateDot);
    t.Method("Add1Point", &GameManager::Add1Point);
    t.Method("GameOver", &GameManager::GameOver);
    t.Method("SetCanvasGroupAlpha", &GameManager::SetCanvasGroupAlpha);
    t.Method("PlaySoundPoc", &GameManager::PlaySoundPoc);
    t.Method("PlaySoundLose", &GameManager::PlaySoundLose);
    t.Method("ShowAds", &GameManager::ShowAds);
    t.Method("ReportScoreToLeaderboard", &GameManager::ReportScoreToLeaderboard);
}

std::vector<DColor> GameManager::DefaultColors() { return {DColor::RED, DColor::BLUE, DColor::GREEN, DColor::YELLOW}; }

// The length is tested on the first call only, so later edits to `colors` go unchecked. A list of
// three is replaced whole, not topped up; a list of four or more is kept as it is, duplicates
// included. DOCreateDot relies on the result not being empty when it draws an index.
const std::vector<DColor>& GameManager::Colors() {
    if (!colorsChecked_) {
        colorsChecked_ = true;
        if (colors.size() < 4) {
            Log::Error(LogName() + ": " + std::to_string(colors.size()) +
                       " colours, fewer than the four the floor starts from; playing with RED, BLUE, GREEN, YELLOW");
            colors = DefaultColors();
        }
    }
    return colors;
}

Color GameManager::DisplayColor(DColor c) const {
    switch (c) {
        case DColor::RED: return red;
        case DColor::BLUE: return blue;
        case DColor::GREEN: return green;
        case DColor::YELLOW: return yellow;
    }
    return Color::White();
}

Ref<Floor> GameManager::FindFloor() const { return FindObjectOfType<Floor>(); }

// ---------------------------------------------------------------- the menu

void GameManager::EngineCreate() {
    // Called for its side effect: a short list is repaired before anything reads `colors`.
    Colors();
    isGameOver = true;
    Time::SetTargetFrameRate(60);
    if (title) title->SetAlpha(1);
    if (instruction) instruction->SetAlpha(0);
    if (inGameScore) {
        inGameScore->SetAlpha(0);
        inGameScore->SetText("");
        Tweens::Fade(*inGameScore, 0.5f, 1).SetEase(Ease::Linear).SetLink(this);
    }
    transform().SetPosition({0, 0, 0});
    if (lastScore) lastScore->SetText("Last\n" + std::to_string(Utils::GetLast()));
    if (bestScore) bestScore->SetText("Best\n" + std::to_string(Utils::GetBest()));
    // A scene created again after the first three seconds of real time, as on most reloads, skips
    // this call.
    if (Time::RealTime() < 3) Tweens::Init();
}

void GameManager::EngineStart() {
    // With no title there is nothing to fade, and SetCanvasGroupAlpha then uses alpha 1, so the
    // menu is usable at once.
    if (!title) {
        FollowTitle();
        return;
    }
    title->SetAlpha(0);
    FollowTitle();
    Tweens::Fade(*title, 1, 1)
        .SetEase(Ease::Linear)
        .SetLink(this)
        .OnUpdate([self = Ref<GameManager>(this)] {
            if (self) self->FollowTitle();
        })
        .OnComplete([self = Ref<GameManager>(this)] {
            if (!self) return;
            // Input needs an alpha of at least 1, so the exact value is written here and passed on
            // once more; a last step at 0.999 would otherwise leave the menu dead.
            if (self->title) self->title->SetAlpha(1);
            self->FollowTitle();
        });
}

void GameManager::SetCanvasGroupAlpha(Ref<CanvasGroup> c) {
    if (!c) return;
    // At a title alpha of 0.5 the group is half visible and lets taps through; at 1 it blocks them
    // and responds.
    const float a = title ? title->color.a : 1.0f;
    c->SetAlpha(a);
    c->SetBlocksRaycasts(a >= 1);
    c->SetInteractable(a >= 1);
}

void GameManager::FollowTitle() {
    for (auto& c : canvasGroups) SetCanvasGroupAlpha(c);
}

// Two fades on one object would both write its alpha, so the old ones go before new ones start.
void GameManager::KillMenuTweens() {
    if (title) Tweens::Kill(title->object());
    if (instruction) Tweens::Kill(instruction->object());
    if (inGameScore) Tweens::Kill(inGameScore->object());
}

void GameManager::SetPoint(int value) {
    _point = value;
    if (inGameScore) inGameScore->SetText(std::to_string(value));
}

// ---------------------------------------------------------------- a run

void GameManager::DOStart() {
    if (auto floor = FindFloor()) floor->DODisable();
    // The first second: the first dot is on its way and the floor stays deaf.
    listenCall_ = Tweens::DelayedCall(
        this, 1,
        [self = Ref<GameManager>(this)] {
            if (!self) return;
            self->isGameOver = false;
            if (auto floor = self->FindFloor()) {
                floor->DODisable();
                floor->DOEnable();
            }
        },
        true);
    DOCreateDot();
    // This has to come before the fades below, because it kills by object and would take them too.
    KillMenuTweens();
    const auto self = Ref<GameManager>(this);
    // The groups follow this fade as well, so they stop taking input from the first step below 1.
    if (title)
        Tweens::Fade(*title, 0, 1).SetEase(Ease::Linear).SetLink(this).OnUpdate([self] {
            if (self) self->FollowTitle();
        });
    // One second in, three seconds held, one second out: the instruction is gone about five
    // seconds after play.
    if (instruction)
        Tweens::Fade(*instruction, 1, 1).SetEase(Ease::Linear).SetLink(this).OnComplete([self] {
            if (self && self->instruction)
                Tweens::Fade(*self->instruction, 0, 1).SetDelay(3).SetEase(Ease::Linear).SetLink(self.Get());
        });
    if (inGameScore)
        Tweens::Fade(*inGameScore, 0, 1).SetEase(Ease::Linear).SetLink(this).OnComplete([self] {
            if (!self) return;
            // The score is reset while its text is invisible, then the text returns at half
            // opacity.
            self->SetPoint(0);
            if (self->inGameScore)
                Tweens::Fade(*self->inGameScore, 0.5f, 1).SetEase(Ease::Linear).SetLink(self.Get());
        });
}

void GameManager::DOCreateDot() {
    // Returning before the Invoke below also ends the chain of dots.
    if (runEnded_) return;
    if (dotTemplate && dotTemplate->root) {
        Ref<Object> o = Instantiate(*dotTemplate, Ref<Object>(&object()), false);
        if (o) {
            const auto& list = Colors();
            if (auto dot = o->GetComponent<Dot>()) dot->SetColor(list[size_t(rand.Next(int(list.size())))]);
            auto floor = FindFloor();
            auto cam = Camera::Main();
            // With an orthographic size of 5 the dot starts at y = 10, twice the camera's half
            // height. Without a floor x is 0, and without a camera y is 0.
            o->transform().SetPosition({floor ? floor->GetPositionForDot() : 0.0f,
                                        2 * (cam ? cam->orthographicSize : 0.0f), 0});
        }
    }
    // With the default limits a draw of 0.5 gives 0.3 + 0.5 * 1.2 = 0.9 s. The wait is scheduled
    // even when no dot could be made.
    const float wait = speedMinInSeconds + rand.Next01Inclusive() * (speedMaxInSeconds - speedMinInSeconds);
    // GameOver cancels this call by the same string, so the two must stay equal.
    Invoke(this, "DOCreateDot", wait);
}

void GameManager::Add1Point() {
    // A catch is worth four points despite the method's name: three catches show 12.
    SetPoint(SaturatingAdd(_point, 4));
    PlaySoundPoc();
}

void GameManager::GameOver() {
    // Once per run: a second wrong landing (two dots in one step) pays nothing more, and
    // the end of the first second can no longer undo the game over.
    if (runEnded_) return;
    // Set before any other work, so that a call arriving during the steps below returns at once.
    runEnded_ = true;
    listenCall_.Kill();

    isGameOver = true;
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(_point);
    if (auto floor = FindFloor()) floor->DODisable();
    PlaySoundLose();

    Utils::SetLast(_point);
    Utils::SetBest(_point);
    // Both texts read the stored values back, so they must follow SetLast and SetBest.
    if (lastScore) lastScore->SetText("Last\n" + std::to_string(Utils::GetLast()));
    if (bestScore) bestScore->SetText("Best\n" + std::to_string(Utils::GetBest()));

    // Removing the dots and cancelling the next one leaves nothing to land during the second
    // before the reload.
    for (auto& dot : FindObjectsOfType<Dot>()) Destroy(Ref<Object>(&dot->object()));
    CancelInvoke(this, "DOCreateDot");
    KillMenuTweens();

    reloadCall_ = Tweens::DelayedCall(
        this, 1,
        [self = Ref<GameManager>(this)] {
            if (!self) return;
            self->isGameOver = true;
            Utils::ReloadLevel();
        },
        true);
}

// ---------------------------------------------------------------- sound

void GameManager::PlayOnce(const AssetRef<AudioClip>& clip) {
    if (!AudioSet || !clip) return;
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Zero is the setting that lets sounds play; without the hub's data the game stays silent.
    if (!data || data->GetGameAudio() != 0) return;
    AudioSet->PlayOneShot(clip);
}

void GameManager::PlaySoundPoc() {
    if (pocs.empty()) return;  // no catch sound to draw from
    PlayOnce(pocs[size_t(rand.Next(int(pocs.size())))]);
}

void GameManager::PlaySoundLose() { PlayOnce(lose); }

// Adds the two private run values that Describe does not register.
void GameManager::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["point"] = _point;
    fields["runEnded"] = runEnded_;
}

}  // namespace Torvanel::Mirrowel
