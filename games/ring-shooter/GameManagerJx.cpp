/*
 * Runs a level of the ring shooter from build to win or loss. CreateGame clears the old dots,
 * sizes the ring to the view, fills the ring and the queue, starts the ring turning and opens
 * shooting a moment later. A touch then sends the front dot upwards; dots report back through
 * OnDespawnedDotOnTarget or GameOver, and the canvas manager is told the result. The flags
 * canShoot, isGameOver and success gate all of this, and the theme is shared with other components
 * through OnColorChanged.
 */
#include "games/ring-shooter/GameManagerJx.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "hub/GameData.h"
#include "games/ring-shooter/CanvasManagerJx.h"
#include "games/ring-shooter/ConstantJx.h"
#include "games/ring-shooter/DotManagerJx.h"
#include "games/ring-shooter/InputTouchJx.h"
#include "games/ring-shooter/LevelManagerJx.h"
#include "games/ring-shooter/ParticleExplosionLogicJx.h"

namespace ring_shooter {

using namespace engine;

void GameManagerJx::Describe(TypeBuilder<GameManagerJx>& t) {
    t.Field("canvasmanager", &GameManagerJx::canvasmanager).Required();
    t.Field("kqColors", &GameManagerJx::kqColors);
    t.Field("LevelManager", &GameManagerJx::LevelManager).Required();
    t.Field("soundBeep", &GameManagerJx::soundBeep);
    t.Field("soundFail", &GameManagerJx::soundFail);
    t.Field("soundSuccess", &GameManagerJx::soundSuccess);
    t.Field("container", &GameManagerJx::container).Required();
    t.Field("destroyerCollider", &GameManagerJx::destroyerCollider).Required();
    t.Field("DotTemplate", &GameManagerJx::DotTemplate).Required();
    t.Field("ExplosionTemplate", &GameManagerJx::ExplosionTemplate);
    t.Field("ringArt", &GameManagerJx::ringArt);
    t.Field("hitColor", &GameManagerJx::hitColor);
    t.Field("positionCircle", &GameManagerJx::positionCircle);
    t.Method("GameOver", &GameManagerJx::GameOver);
    t.Method("SequenceLogic", &GameManagerJx::SequenceLogic);
    t.Method("LaunchRotateCircle", &GameManagerJx::LaunchRotateCircle);
    t.Method("SmoothDecal", &GameManagerJx::SmoothDecal);
    t.Method("RefreshColors", &GameManagerJx::RefreshColors);
    t.Method("ForceChangeColors", &GameManagerJx::ForceChangeColors);
    t.Method("ChangeColors", &GameManagerJx::ChangeColors);
    t.Method("PreparePoolForAnimation", &GameManagerJx::PreparePoolForAnimation);
    t.Method("PlaySoundBeep", &GameManagerJx::PlaySoundBeep);
    t.Method("PlaySoundFail", &GameManagerJx::PlaySoundFail);
    t.Method("PlaySoundSuccess", &GameManagerJx::PlaySoundSuccess);
}

// ---------------------------------------------------------------- scene start and app events

void GameManagerJx::EngineCreate() {
    Time::SetTargetFrameRate(60);
    Settings().gravity2d = {0, 0};
    SetCurrentKqColor(DrawTheme());
    // Both level keys are seeded with 1 on a first run, so they exist before a level is built.
    if (!Prefs::HasKey(ConstantJx::LEVEL_UNLOCKED)) Prefs::SetInt(ConstantJx::LEVEL_UNLOCKED, 1);
    if (!Prefs::HasKey(ConstantJx::LAST_LEVEL_PLAYED)) Prefs::SetInt(ConstantJx::LAST_LEVEL_PLAYED, 1);
    // Removing before adding keeps a single subscription, so one touch cannot fire two shots.
    InputTouchJx::OnTouchScreen.Remove(this, &GameManagerJx::OnTouch);
    InputTouchJx::OnTouchScreen.Add(this, &GameManagerJx::OnTouch);
}

void GameManagerJx::EngineDestroy() { InputTouchJx::OnTouchScreen.Remove(this, &GameManagerJx::OnTouch); }

void GameManagerJx::EnginePause(bool paused) {
    Time::SetTargetFrameRate(60);
    Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void GameManagerJx::EngineQuit() { Prefs::Save(); }

// ---------------------------------------------------------------- themes

KqColorJx GameManagerJx::DrawTheme() {
    // Without configured themes a default-built one is used. The draw does not exclude the current
    // theme, so a change can land on the same colours.
    if (kqColors.empty()) return KqColorJx();
    return kqColors[size_t(rand.Next(int(kqColors.size())))];
}

KqColorJx GameManagerJx::currentKqColor() {
    // A caller that asks before EngineCreate has run still gets a theme, but this draw is not
    // announced.
    if (!_currentKqColor) _currentKqColor = DrawTheme();
    return *_currentKqColor;
}

void GameManagerJx::SetCurrentKqColor(const KqColorJx& c) {
    // Stored before it is announced, so a listener that calls currentKqColor sees the new theme.
    _currentKqColor = c;
    OnColorChanged.Raise(c);
}

// Announces the same theme again, for components that were enabled after the last announcement and
// so missed it.
void GameManagerJx::RefreshColors() { OnColorChanged.Raise(currentKqColor()); }
void GameManagerJx::ForceChangeColors() { SetCurrentKqColor(DrawTheme()); }
void GameManagerJx::ChangeColors() {
    if (Time::RealTime() > 0.1) ForceChangeColors();
}

// ---------------------------------------------------------------- geometry

Ref<Object> GameManagerJx::containerParent() const { return container ? container->Parent() : Ref<Object>(); }

// The target is the parent of the destroyer collider, so moving it carries the collider along.
Ref<Object> GameManagerJx::SpriteCircle() const {
    return destroyerCollider ? destroyerCollider->object().Parent() : Ref<Object>();
}

float GameManagerJx::GetPositionYTarget() const {
    Ref<Camera> cam = Camera::Main();
    if (!cam) return positionTouchBorder;
    float o = cam->orthographicSize;
    // The orthographic size is half the view's height, so m is the shorter side of the view in
    // world units. With size 5 and aspect 0.5 the view is 5 by 10 and m is 5; CreateGame then
    // makes the ring's radius 1.5, and a positionCircle of 0.2 gives 1.5 + 0.5 = 2.
    float m = std::min(2 * o * cam->Aspect(), 2 * o);
    return positionTouchBorder + m * positionCircle * 0.5f;
}

Vec3 GameManagerJx::SlotPosition(int k, float z) const {
    // Slots count from 1 and run downwards below the ring. With a target distance of 2 and sizeDot
    // 0.5, slot 1 is at y -2.5 and slot 2 at -3.
    return {0, -float(k) * sizeDot - GetPositionYTarget(), z};
}

void GameManagerJx::MeasureDot(const DotManagerJx& dot) {
    // The factor leaves a gap of a tenth of a dot's width between neighbours in the queue.
    if (dot.DotSprite) sizeDot = 1.1f * dot.DotSprite->WorldBounds().Size().x;
}

// ---------------------------------------------------------------- a level

void GameManagerJx::CreateGame(int level, bool lastWasSuccess) {
    (void)level;  // the canvas manager stores the level to play before calling
    for (auto& d : FindObjectsOfType<DotManagerJx>(true)) Destroy(Ref<Object>(&d->object()));
    for (auto& p : FindObjectsOfType<ParticleSystem>(true)) Destroy(Ref<Object>(&p->object()));

    canShoot = false;
    success = false;
    // Held true while the level is built, so touches and contacts have no effect until
    // AllowShootingSoon clears it.
    isGameOver = true;
    Ref<Camera> cam = Camera::Main();
    if (cam) cam->transform().SetPosition({0, 0, -10});
    countDespawner = 0;
    // Ends the last level's ring movement and any pending AllowShootingSoon. It has to come before
    // this level's own routines are started further down.
    StopAllRoutines(this);
    Dots.clear();

    Level = ConstantJx::LevelPlayed();
    if (LevelManager) LEVEL = LevelManager->GetLevel(Level);
    else LEVEL = ring_shooter::Level(Level);

    Ref<Object> centre = containerParent();
    if (centre) {
        // The centre must be back at the origin and unturned, because the ring dots are placed
        // below in world coordinates around it.
        centre->transform().SetRotation(Quat(1, 0, 0, 0));
        centre->transform().SetPosition({0, 0, 0});
    }
    if (cam) {
        float o = cam->orthographicSize;
        float m = std::min(2 * o * cam->Aspect(), 2 * o);
        positionTouchBorder = 0.3f * m;
        if (ringArt) ringArt->transform().SetLocalScale({2 * positionTouchBorder, 2 * positionTouchBorder, 1});
        Vec3 p = cam->transform().Position();
        cam->transform().SetPosition({0, p.y, p.z});
        if (Ref<Object> target = SpriteCircle()) {
            float width = destroyerCollider->WorldBounds().Size().x;
            // The camera was put at y 0 above, so the top of the view is at y o and the target
            // waits out of sight over it. With o 5 and a collider 2 wide its centre is at 1 + 5 +
            // 1 = 7.
            target->transform().SetPosition({0, width / 2 + o + 1, 0});
        }
    }
    if (container) container->transform().SetLocalScale({1, 1, 1});

    // The ring: each dot is made at the bottom while the centre turns, so they end evenly
    // spaced, the last one at the bottom.
    const int onRing = numberDotsOnCircle();
    for (int i = 0; i < onRing && DotTemplate && container; ++i) {
        // With 4 dots the centre stands at 0, 90, 180 and 270 degrees as they are added. Each
        // earlier dot is carried round by the later turns.
        if (centre) centre->transform().SetRotation(QuatFromEuler({0, 0, float(i) * 360.0f / float(onRing)}));
        const Quat rotation = DotTemplate->Root().transform().LocalRotation();
        Ref<Object> o = Instantiate(*DotTemplate, Vec3(0, -positionTouchBorder, -2), rotation);
        if (!o) continue;
        o->SetParent(container, true);
        // A new dot starts out as a queued one, so it has to be switched to a ring dot here.
        if (auto dot = o->GetComponent<DotManagerJx>()) dot->ActivateTrail();
    }
    SmoothDecal();

    // The queue.
    for (int k = 1; k <= numberDotsToCreate() && DotTemplate; ++k) {
        Ref<Object> o = Instantiate(*DotTemplate, Ref<Object>(&object()));
        auto dot = o ? o->GetComponent<DotManagerJx>() : Ref<DotManagerJx>();
        if (!dot) continue;
        // Only the first dot is measured. This must precede SlotPosition, which with sizeDot 0
        // would put all the queued dots in one place.
        if (sizeDot == 0) MeasureDot(*dot);
        o->transform().SetPosition(SlotPosition(k, o->transform().Position().z));
        Dots.push_back(dot);
    }

    SequenceLogic();
    StartRoutine(this, AllowShootingSoon(), "AllowShootingSoon");
    if (lastWasSuccess) ForceChangeColors();
}

Routine GameManagerJx::AllowShootingSoon() {
    // Real time is used, so the wait also ends while the time scale is 0. Touches made during this
    // tenth of a second are ignored.
    co_await WaitRealSeconds(0.1);
    canShoot = true;
    success = false;
    isGameOver = false;
}

// Replaces the ring's current turn with a new one of random size. The step callback calls this
// method again, so the ring keeps turning with fresh angles until GameOver kills the sequence.
void GameManagerJx::SequenceLogic() {
    sequence.Kill();
    if (!container) return;
    sequence = Tweens::NewSequence();
    int a = RandomInt(360, 520);  // the global source: `rand` only chooses themes
    Vec3 target = rotateVector() * float(a);
    sequence.Append(
        Tweens::Rotate(container, target, rotateCircleDelay(), RotateMode::FastBeyond360).SetEase(easeType()));
    sequence.SetLoops(loopType() == LoopType::Incremental ? 1 : 2, loopType());
    Ref<GameManagerJx> self(this);
    sequence.OnStepComplete([self] {
        if (self) self->SequenceLogic();
    });
    sequence.SetLink(this);
    sequence.Play();
}

void GameManagerJx::SmoothDecal() {
    if (!LEVEL.smoothDecal || !container) return;
    // Dots that CreateGame has just destroyed may still be children of the container, so those are
    // skipped.
    for (Object* child : container->Children())
        if (child->GetComponent<DotManagerJx>() && !child->BeingDestroyed())
            StartRoutine(this, SmoothDecalRoutine(Ref<Object>(child)), "SmoothDecalRoutine");
}

// Moves one ring dot in and out for as long as it exists; the loop has no other end than the dot
// going away or StopAllRoutines. The dot reference is tested after each frame's wait because the
// dot can be destroyed meanwhile.
Routine GameManagerJx::SmoothDecalRoutine(Ref<Object> dot) {
    Ref<Object> centre = containerParent();
    auto distance = [&]() {
        Vec3 c = centre ? centre->transform().Position() : Vec3(0);
        return glm::length(dot->transform().Position() - c);
    };
    if (!dot) co_return;
    const float d0 = distance();
    // Sets the length of the pauses. A rotateDelay of 6 with 12 dots gives p = 4 + 12 = 16, so 8
    // seconds at the inner end and 4 at the outer.
    const float p = (10 - LEVEL.rotateDelay) + float(LEVEL.numberDotsOnCircle);
    for (;;) {
        for (;;) {  // in, to half the distance
            co_await WaitEndOfFrame();
            if (!dot) co_return;
            // The step is per frame, not per second: halving the distance takes 69 frames at 0.99,
            // and the way back about 70 at 1.01.
            dot->transform().SetLocalPosition(dot->transform().LocalPosition() * 0.99f);
            if (distance() < d0 / 2) break;
        }
        // A pause of 0 s or less ends at the next frame.
        if (p * 0.5f > 0) co_await WaitSeconds(p * 0.5f);
        else co_await NextFrame();
        for (;;) {  // back out, beyond the start
            co_await WaitEndOfFrame();
            if (!dot) co_return;
            dot->transform().SetLocalPosition(dot->transform().LocalPosition() * 1.01f);
            if (distance() > d0) break;
        }
        if (p * 0.25f > 0) co_await WaitSeconds(p * 0.25f);
        else co_await NextFrame();
    }
}

// ---------------------------------------------------------------- shots

void GameManagerJx::OnTouch(Vec2 v) {
    (void)v;  // the pointer position decides, as on the platform
    Vec2 p = Input::MousePosition();
    // Touches in the last tenth of either axis do not shoot. On a 1000 by 2000 screen that is x
    // from 900 and y from 1800.
    if (p.y >= 0.9f * float(Screen::Height()) || p.x >= 0.9f * float(Screen::Width())) return;
    if (isGameOver || !canShoot || Dots.empty()) return;
    ShootDot(Dots.front());
}

// The dot is taken by value on purpose: OnTouch passes the front of Dots, and a reference into
// that vector would change while the erase below shifts its elements.
void GameManagerJx::ShootDot(Ref<DotManagerJx> d) {
    if (sizeDot == 0 && !Dots.empty() && Dots.front()) {
        MeasureDot(*Dots.front());
        Log::Info("!!!!!! GET SIZEDOT ( must be done just one time only)");
    }
    // A quick second shot can come while the queue is still sliding up. Stopping the slides and
    // snapping each dot to its slot makes the next slide start from exact places.
    for (size_t i = 0; i < Dots.size(); ++i) {
        if (!Dots[i]) continue;
        Object& o = Dots[i]->object();
        Tweens::Kill(o);
        o.transform().SetPosition(SlotPosition(int(i) + 1, o.transform().Position().z));
    }
    PlaySoundBeep();
    // Shots that have since been destroyed leave null entries, which are dropped here.
    lastShoots.erase(std::remove(lastShoots.begin(), lastShoots.end(), nullptr), lastShoots.end());
    Dots.erase(std::remove(Dots.begin(), Dots.end(), d), Dots.end());
    lastShoots.push_back(d);
    if (!d) return;
    d->transform().SetPosition(SlotPosition(1, d->transform().Position().z));
    d->isMoving = true;
    d->Shoot();
    for (size_t j = 0; j < Dots.size(); ++j)
        if (Dots[j]) {
            // After the erase each remaining dot has an index one lower, so the dot that was in
            // slot 2 now slides to slot 1.
            Object& o = Dots[j]->object();
            Tweens::Move(o, SlotPosition(int(j) + 1, o.transform().Position().z), 0.3f);
        }
}

void GameManagerJx::OnDespawnedDotOnTarget(Ref<Object> d) {
    ++countDespawner;
    if (d) {
        Vec3 p = d->transform().Position();
        if (ExplosionTemplate) {
            Ref<Object> e = Instantiate(*ExplosionTemplate, Vec3(p.x, p.y, -1), Quat(1, 0, 0, 0));
            if (e) {
                e->SetActive(true);
                auto logic = e->GetComponent<ParticleExplosionLogicJx>();
                // The burst takes the colour of the dot that makes it.
                auto dot = d->GetComponent<DotManagerJx>();
                if (logic && logic->particleAnimator && dot && dot->DotSprite) {
                    Color c = dot->DotSprite->color;
                    // The burst keeps its own starting opacity and fades out completely; only the
                    // hue comes from the dot. Do is called after the colours are set.
                    logic->particleAnimator->startColor = c.WithAlpha(logic->particleAnimator->startColor.a);
                    logic->particleAnimator->endColor = c.WithAlpha(0);
                }
                if (logic) logic->Do();
            }
        }
        Destroy(d);
    }
    // The level is won when as many dots have reached the target as were queued. A loss already
    // recorded blocks the win, and setting isGameOver below keeps the reward from being given
    // twice.
    if (countDespawner == numberDotsToCreate() && !isGameOver) success = true;
    if (success && !isGameOver) {
        int level = Prefs::GetInt(ConstantJx::LAST_LEVEL_PLAYED, 1);
        // The reward equals the number of the level played, so level 7 adds 7 points.
        if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(level);
        PlaySoundSuccess();
        isGameOver = true;
        if (canvasmanager) canvasmanager->AnimationCameraSuccess();
    }
}

void GameManagerJx::GameOver() {
    sequence.Kill();
    // This also stops a pending AllowShootingSoon, which would otherwise set isGameOver back to
    // false. canShoot is left as it is, since OnTouch checks isGameOver as well.
    StopAllRoutines(this);
    PlaySoundFail();
    isGameOver = true;
    if (canvasmanager) canvasmanager->AnimationCameraGameOver();
}

void GameManagerJx::PreparePoolForAnimation() {
    canShoot = false;
    if (!container) return;
    // Queued dots and shots join the ring dots under the container, so whatever moves or scales it
    // takes them all along.
    for (auto& d : FindObjectsOfType<DotManagerJx>()) d->object().SetParent(container, true);
}

// ---------------------------------------------------------------- sounds

void GameManagerJx::PlaySound(const AssetRef<AudioClip>& clip) {
    hub::Singleton<hub::GameData>::Instance();
    // A stored 1 mutes the effects; a missing key reads as 0 and lets them play.
    if (Prefs::GetInt(hub::GameData::kGameAudio, 0) == 1 || !clip) return;
    // The source is looked up, or added if the object has none, at the first audible effect and
    // then kept.
    if (!_audioSourceFX) _audioSourceFX = object().GetComponent<AudioSource>();
    if (!_audioSourceFX) _audioSourceFX = object().AddComponent<AudioSource>();
    _audioSourceFX->PlayOneShot(clip);
}

void GameManagerJx::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["Level"] = Level;
    fields["success"] = success;
    fields["isGameOver"] = isGameOver;
    fields["canShoot"] = canShoot;
    fields["countDespawner"] = countDespawner;
    // Counts the dots still waiting; a dot already shot has left this list.
    fields["queued"] = Dots.size();
    fields["sizeDot"] = JsonFloat(sizeDot);
    fields["positionTouchBorder"] = JsonFloat(positionTouchBorder);
}

}  // namespace ring_shooter
