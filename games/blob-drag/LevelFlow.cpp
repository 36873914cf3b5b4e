/*
 * Runs a level from intro to exit through components that mostly signal each other by state and
 * not by calls. A trigger callback starts an effect, and a per-frame update then polls for its
 * result: a disabled circle collider means a star is taken, an alpha of 1 means the screen is
 * covered, and a disabled text means the number has finished. The small helpers at the top accept
 * empty references, so a level may leave optional objects unset.
 */
#include "games/blob-drag/LevelFlow.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "games/blob-drag/BlobController.h"
#include "hub/GameData.h"

namespace Quillane {

using namespace engine;

namespace {

constexpr float kFadeStep = 0.05f;
// The clock runs during the fade-in too. At 60 frames a second the 20 steps of 0.05 take a third
// of a second, which leaves about 1.7 of the two seconds at full alpha.
constexpr float kClockRate = 0.1f;
constexpr float kHoldClock = 0.2f;  // two seconds of the intro clock
// Same value as BlobDrag::kWholeScale; change both together, or a blob regrown here ends at
// another size than the drag counts as whole.
constexpr float kWholeScale = 0.19f;

bool IsBlob(const Ref<Collider2D>& other) { return other && other->object().CompareTag("Player"); }

Ref<Text> TextOf(const Ref<Object>& holder) { return holder ? holder->GetComponent<Text>() : Ref<Text>(); }

void AddAlpha(const Ref<Text>& text, float delta) {
    if (text) text->SetAlpha(text->Alpha() + delta);
}

void PlayClip(const Ref<Object>& holder, const std::string& clip) {
    if (!holder) return;
    if (auto anim = holder->GetComponent<Animation>()) {
        if (clip.empty())
            anim->Play();
        else
            anim->Play(clip);
    }
}

}  // namespace

void PlaySound(const Ref<Object>& holder) {
    if (!holder) return;
    auto store = hub::Singleton<hub::GameData>::Instance();
    // Zero means sound on, so any other value mutes. Without a data store the sound still plays.
    if (store && store->GetGameAudio() != 0) return;
    if (auto source = holder->GetComponent<AudioSource>()) source->Play();
}

float SpriteAlpha(const Ref<Object>& holder) {
    if (!holder) return 0;
    // The sprite wins when an object carries both a sprite and a text.
    if (auto sprite = holder->GetComponent<SpriteRenderer>()) return sprite->color.a;
    if (auto text = holder->GetComponent<Text>()) return text->Alpha();
    return 0;
}

// ---- intro ----

void Screensaver::Describe(TypeBuilder<Screensaver>& t) {
    t.Field("WhiteBackground", &Screensaver::WhiteBackground);
    t.Field("NumberLevel1", &Screensaver::NumberLevel1);
    t.Field("a", &Screensaver::a);
    t.Field("b", &Screensaver::b);
    t.Field("c", &Screensaver::c);
}

void Screensaver::EngineUpdate() {
    Ref<Text> number = TextOf(NumberLevel1);
    if (a == 0) {
        b += Time::DeltaTime() * kClockRate;
        AddAlpha(number, kFadeStep);
    } else if (a == 1) {
        AddAlpha(number, -kFadeStep);
    }
    if (b >= kHoldClock) a = 1;
    // The number starts at alpha 0, so the alpha test alone would pass on the first frame; a == 1
    // makes sure the fade-out has begun, and c lets the white screen start once.
    if (number && number->Alpha() <= 0 && a == 1 && c == 0) {
        PlayClip(WhiteBackground, "WhiteBackground");
        PlaySound(WhiteBackground);
        c = 1;
    }
}

// ---- stars ----

void ActivatingStars::Describe(TypeBuilder<ActivatingStars>& t) { (void)t; }

void ActivatingStars::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!IsBlob(other)) return;
    // Switching the collider off is the record that this star is taken: ActivationOfTheFinish
    // reads exactly this flag.
    if (auto circle = object().GetComponent<CircleCollider2D>()) circle->SetEnabled(false);
    Ref<Object> self(&object());
    PlaySound(self);
    PlayClip(self, "Star");
}

void ActivationOfTheFinish::Describe(TypeBuilder<ActivationOfTheFinish>& t) {
    t.Field("star", &ActivationOfTheFinish::star);
    t.Field("finish", &ActivationOfTheFinish::finish);
    t.Field("i", &ActivationOfTheFinish::i);
    t.Field("c", &ActivationOfTheFinish::c);
}

void ActivationOfTheFinish::EngineUpdate() {
    if (c != 1) return;
    int count = int(star.size());
    // Looks at one star a frame, and only at the one i points to. If star 2 is taken first, i
    // stays at 0 until star 0 is taken, then passes the others on the following frames.
    if (i >= 0 && i < count) {
        const Ref<Object>& s = star[size_t(i)];
        Ref<CircleCollider2D> circle = s ? s->GetComponent<CircleCollider2D>() : Ref<CircleCollider2D>();
        if (circle && !circle->Enabled()) ++i;
    }
    // Tested after the step above, so the finish appears in the same frame as the last star is
    // counted. An empty list gives 0 == 0 and shows it on the first update. Without a finish
    // object, c stays 1.
    if (i == count && finish) {
        finish->SetActive(true);
        c = 0;
    }
}

// ---- finish ----

void FinishQuillane::Describe(TypeBuilder<FinishQuillane>& t) {
    t.Field("PointerGreen", &FinishQuillane::PointerGreen);
    t.Field("WhiteBackgroundFinish", &FinishQuillane::WhiteBackgroundFinish);
    t.Field("FallPlayer", &FinishQuillane::FallPlayer);
    t.Field("NumberNextLevel", &FinishQuillane::NumberNextLevel);
    t.Field("LevelName", &FinishQuillane::LevelName);
    t.Field("LevelNumber", &FinishQuillane::LevelNumber);
    t.Field("a", &FinishQuillane::a);
    t.Field("b", &FinishQuillane::b);
    t.Field("setPoint", &FinishQuillane::setPoint);
}

void FinishQuillane::EngineTriggerEnter2D(Ref<Collider2D> other) {
    // Only the first touch counts: a blob rolling in and out of the finish must not start
    // the white fade over and over.
    if (!IsBlob(other) || touched_) return;
    touched_ = true;
    // With the fall zone off, the blob can no longer be sent back to its start during the ending.
    if (FallPlayer) FallPlayer->SetActive(false);
    if (PointerGreen) {
        if (auto sprite = PointerGreen->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
        PlaySound(PointerGreen);
    }
    PlayClip(WhiteBackgroundFinish, "WhiteBackgroundFinish");
    PlaySound(WhiteBackgroundFinish);
}

void FinishQuillane::EngineUpdate() {
    Ref<Text> number = TextOf(NumberNextLevel);
    // The number's fade and its clock wait here until the white screen is fully opaque.
    if (WhiteBackgroundFinish && SpriteAlpha(WhiteBackgroundFinish) >= 1) {
        Log::Debug(" ============ ");
        if (auto animator = NumberNextLevel ? NumberNextLevel->GetComponent<Animator>() : Ref<Animator>())
            animator->SetTrigger("NumberLevel");
        if (a == 0) {
            b += Time::DeltaTime() * kClockRate;
            AddAlpha(number, kFadeStep);
        } else if (a == 1) {
            AddAlpha(number, -kFadeStep);
        }
        if (b >= kHoldClock) a = 1;
    }
    // The number's own animation switches its text off at its end. Pay and ask for the
    // next level once: a name that does not load leaves this scene running.
    if (number && !number->Enabled() && !paid_) {
        paid_ = true;
        if (auto store = hub::Singleton<hub::GameData>::Instance()) {
            // The product is taken in 64 bits and then clamped, so a huge LevelNumber cannot
            // overflow: 4 pays 12, while 1000000000 would give 3000000000 and pays 2147483647.
            store->AddGamePoint(int(std::clamp<int64_t>(int64_t(LevelNumber) * 3, INT32_MIN, INT32_MAX)));
            setPoint = store->GetGamePoint();
        }
        // Outside the store check, so the next level is asked for even when there is no wallet to
        // pay into.
        Scenes::Load(LevelName);
    }
}

// ---- fall zone ----

void FallPlayer::Describe(TypeBuilder<FallPlayer>& t) {
    t.Field("player", &FallPlayer::player);
    t.Field("StartingPositions", &FallPlayer::StartingPositions);
    t.Field("PlayerController", &FallPlayer::PlayerController);
    t.Field("SetVec", &FallPlayer::SetVec);
    t.Field("a", &FallPlayer::a);
}

void FallPlayer::SwitchController(bool on) {
    if (!PlayerController) return;
    // Whichever drag the blob carries: a triangle blob must not be dragged while it regrows.
    if (auto round = PlayerController->GetComponent<Playercontroller>()) round->SetEnabled(on);
    if (auto triangle = PlayerController->GetComponent<PlayercontrolTriangle>()) triangle->SetEnabled(on);
}

void FallPlayer::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!IsBlob(other) || !player) return;
    if (StartingPositions) player->transform().SetPosition(StartingPositions->transform().Position());
    // The drag must be off before the regrowth starts, since both write the blob's scale.
    // EngineUpdate turns it on again.
    SwitchController(false);
    a = 1;
    player->transform().SetLocalScale({0, 0, 0});
    if (auto body = player->GetComponent<Body2D>()) {
        // Kinematic keeps gravity from pulling the blob away from its start while it regrows, and
        // the cleared velocity keeps it from drifting on with the speed of its fall.
        body->SetBodyType(BodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
}

void FallPlayer::EngineUpdate() {
    if (a != 1 || !player) return;
    Transform& t = player->transform();
    // With the default step, x climbs from 0 to 0.19 in about 19 frames. Rounding may leave the
    // sum just under 0.19, in which case one more step is added. Only x is tested, so SetVec.x
    // must be positive or the blob never gets its drag back.
    if (t.LocalScale().x <= kWholeScale) t.SetLocalScale(t.LocalScale() + SetVec);
    // Reads the scale again after the step, so the last step and the return to a dynamic,
    // draggable body share one frame.
    if (t.LocalScale().x >= kWholeScale) {
        a = 0;
        SwitchController(true);
        if (auto body = player->GetComponent<Body2D>()) body->SetBodyType(BodyType2D::Dynamic);
    }
}

// ---- death zone ----

void PlayerFall::Describe(TypeBuilder<PlayerFall>& t) {
    t.Field("WhiteBackgorundRestart", &PlayerFall::WhiteBackgorundRestart);
}

void PlayerFall::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!IsBlob(other)) return;
    PlayClip(WhiteBackgorundRestart, "");
    PlaySound(WhiteBackgorundRestart);
}

void PlayerFall::EngineUpdate() {
    // Alpha alone decides the reload, not the touch, so the white screen has to start below 1 or
    // the level would reload at once.
    if (WhiteBackgorundRestart && SpriteAlpha(WhiteBackgorundRestart) >= 1) Scenes::Load(Scenes::ActiveName());
}

// ---- exit ----

void ExitScene::Describe(TypeBuilder<ExitScene>& t) { t.Method("Exit", &ExitScene::Exit); }

void ExitScene::Exit() { Scenes::Load("MainMenu"); }

}  // namespace Quillane
