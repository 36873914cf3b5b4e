/*
 * Runs a timing game in which one dot circles another and a press must come while the circling dot
 * overlaps a target. Dots::EngineUpdate rotates the pair and tests the press; a hit goes to
 * CatchedTarget, which swaps the pivot and calls DotSpawner::Spawn, and a miss ends the game.
 * Spawn awards points and the combo, then SpawnDot places the next target around the new pivot.
 * The two classes meet through DotSpawner::Instance and rotateAroundThis, so the pivot must be
 * swapped before Spawn is called. CameraFollow trails the moving pair.
 */
#include "games/orbit-timing/Dots.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "games/orbit-timing/GameManager.h"
#include "games/orbit-timing/SoundManager.h"

namespace orbit_timing {

using namespace engine;

namespace {
Vec2 Flat(const Vec3& p) { return {p.x, p.y}; }

// A press that counts for the catch test: none while the game is paused, and none that
// begins over the interface (the pause button, the resume control).
bool PlayPress() {
    if (!Input::AnyKeyDown() || Time::TimeScale() == 0) return false;
    // A press without the primary button has no pointer position to test, so it counts even when
    // the cursor rests on the interface.
    const bool keyboardOnly = !Input::GetMouseButtonDown(0);
    if (keyboardOnly) return true;
    return !EventSystem::IsPointerOverUI(Platform::IsMobile() ? 0 : -1);
}
}  // namespace

// ---------------------------------------------------------------- Dots

void Dots::Describe(TypeBuilder<Dots>& t) {
    t.Field("DotID1", &Dots::DotID1).Required();
    t.Field("DotID2", &Dots::DotID2).Required();
    t.Field("radius", &Dots::radius);
    t.Field("targetLayer", &Dots::targetLayer);
    t.Field("PerfectDistance", &Dots::PerfectDistance);
    t.Field("speed1", &Dots::speed1);
    t.Field("nextSpeed2Points", &Dots::nextSpeed2Points);
    t.Field("speed2", &Dots::speed2);
    t.Field("nextSpeed3Points", &Dots::nextSpeed3Points);
    t.Field("speed3", &Dots::speed3);
    t.Field("nextSpeed4Points", &Dots::nextSpeed4Points);
    t.Field("speed4", &Dots::speed4);
    t.Field("nextSpeed5Points", &Dots::nextSpeed5Points);
    t.Field("speed5", &Dots::speed5);
    t.Field("soundCatched", &Dots::soundCatched).Required();
    t.Field("soundFail", &Dots::soundFail).Required();
    t.Field("soundPerfect", &Dots::soundPerfect).Required();
    t.Field("soundSet", &Dots::soundSet).Required();
    t.Field("rotateAroundThis", &Dots::rotateAroundThis);
    t.Field("usingDotID", &Dots::usingDotID);
    t.Field("speed", &Dots::speed);
    t.Field("isGameOver", &Dots::isGameOver);
    t.Method("GameOver", &Dots::GameOver);
}

void Dots::EngineCreate() {
    // The first pivot and usingDotID must agree, because EngineUpdate works out the next pivot
    // from the ID alone.
    rotateAroundThis = DotID1;
    speed = speed1;
    usingDotID = 1;
}

// Thresholds are tested from the highest down and must be exceeded: if nextSpeed2Points is 10,
// then 10 points change nothing and 11 give speed2. Below that the current speed is returned,
// which is how speed1 from EngineCreate stays in force.
float Dots::SpeedFor(int points, float current) const {
    if (points > nextSpeed5Points) return speed5;
    if (points > nextSpeed4Points) return speed4;
    if (points > nextSpeed3Points) return speed3;
    if (points > nextSpeed2Points) return speed2;
    return current;
}

void Dots::EngineUpdate() {
    if (isGameOver) return;
    auto gm = GameManager::Instance;
    // Without a game manager the points count as 0 and the dots keep turning, but no press is
    // accepted further down.
    speed = SpeedFor(gm ? gm->Point : 0, speed);
    if (rotateAroundThis)
        transform().RotateAround(rotateAroundThis->transform().Position(), {0, 0, 1}, speed * Time::DeltaTime());

    if (!gm || gm->State != GameManager::GameState::Playing || !PlayPress()) return;
    auto orbiting = Orbiting();
    if (!orbiting) return;
    if (auto hit = Physics2D::OverlapCircle(Flat(orbiting->transform().Position()), radius, targetLayer)) {
        // The ID flips between 1 and 2, so the dot that was circling becomes the pivot for the
        // next round.
        CatchedTarget(hit, usingDotID == 1 ? 2 : 1);
    } else {
        if (soundSet) soundSet->PlaySound(soundFail);
        // Setting the flag stops the rotation too, since EngineUpdate returns at its top from the
        // next frame on.
        isGameOver = true;
        gm->GameOver();
    }
}

void Dots::CatchedTarget(const Ref<Collider2D>& hit, int catchedID) {
    rotateAroundThis = catchedID == 1 ? DotID1 : DotID2;
    const Vec2 pivot = rotateAroundThis ? Flat(rotateAroundThis->transform().Position()) : Vec2(0);
    // The distance is measured between the new pivot and the centre of the target it caught, in x
    // and y only. A distance equal to PerfectDistance still counts as perfect.
    const float d = hit ? glm::length(pivot - Flat(hit->object().transform().Position())) : 0.0f;
    usingDotID = catchedID;
    const bool perfect = d <= PerfectDistance;
    if (soundSet) soundSet->PlaySound(perfect ? soundPerfect : soundCatched);
    if (auto spawner = DotSpawner::Instance) spawner->Spawn(perfect);
}

void Dots::GameOver() {
    if (soundSet) soundSet->PlaySound(soundFail);
    isGameOver = true;
    if (auto gm = GameManager::Instance) gm->GameOver();
}

void Dots::EngineDumpState(json& out) const {
    DumpFields f(out);
    auto orbiting = Orbiting();
    f["orbiting"] = orbiting ? orbiting->Name() : std::string();
}

// ---------------------------------------------------------------- DotSpawner

void DotSpawner::Describe(TypeBuilder<DotSpawner>& t) {
    t.Field("Dot", &DotSpawner::Dot).Required();
    t.Field("SpawnPoint", &DotSpawner::SpawnPoint).Required();
    t.Field("maxAngle", &DotSpawner::maxAngle);
    t.Field("PerfectFx", &DotSpawner::PerfectFx).Required();
    t.Field("perfectCombo", &DotSpawner::perfectCombo);
    t.Field("OldDot", &DotSpawner::OldDot);
    t.Field("CurrentDot", &DotSpawner::CurrentDot);
    t.Field("TargetDot", &DotSpawner::TargetDot);
    t.Method("Spawn", &DotSpawner::Spawn);
    t.Method("SpawnDot", &DotSpawner::SpawnDot);
}

// Instance is set here, so a catch before this point would spawn nothing. The first target is laid
// at once, around the pivot chosen in Dots::EngineCreate.
void DotSpawner::EngineStart() {
    Instance = Ref<DotSpawner>(this);
    _Dots = FindObjectOfType<Dots>();
    SpawnDot();
}

void DotSpawner::Spawn(bool isPerfect) {
    if (isPerfect) {
        perfectCombo = SaturatingAdd(perfectCombo, 1);
        const std::string text = perfectCombo == 1 ? "Perfect" : "Perfect X" + std::to_string(perfectCombo);
        // SpawnDot has not run yet, so CurrentDot is still the target just caught, and the text
        // and effect appear there.
        if (CurrentDot) {
            const Vec3 at = CurrentDot->transform().Position();
            if (auto gm = GameManager::Instance) gm->ShowFloatingText(text, Flat(at), Color::White());
            if (PerfectFx) Instantiate(*PerfectFx, at, Quat(1, 0, 0, 0), CurrentDot);
        }
    } else {
        perfectCombo = 0;
    }
    // A plain catch gives 1 point. Perfect catches in a row give 2, 3, 4 and so on, and one plain
    // catch sets the combo back to 0.
    if (auto gm = GameManager::Instance) gm->AddPoint(perfectCombo <= 0 ? 1 : SaturatingAdd(perfectCombo, 1));
    SpawnDot();
}

void DotSpawner::SpawnDot() {
    // The spawner moves to the new pivot before it turns, and SpawnPoint is read after both, so a
    // point parented to the spawner has already been carried along.
    if (_Dots && _Dots->rotateAroundThis) transform().SetPosition(_Dots->rotateAroundThis->transform().Position());
    // The turn adds to the present heading, so each target lies within maxAngle of the direction
    // of the one before.
    transform().Rotate({0, 0, 1}, RandomFloat(-maxAngle, maxAngle), Space::Self);
    const Vec3 at = SpawnPoint ? SpawnPoint->transform().Position() : transform().Position();
    TargetDot = Dot ? Instantiate(*Dot, at, Quat(1, 0, 0, 0)) : Ref<Object>();

    // Targets retire one catch late. After A is caught, A becomes OldDot and B is current; when B
    // is caught, A gets its hide trigger and B takes its place. The delay of 1 leaves the hide
    // animation time to play.
    if (OldDot) {
        if (auto anim = OldDot->GetComponent<Animator>()) anim->SetTrigger("hide");
        // A fading target is caught no more.
        for (auto& c : OldDot->GetComponents<Collider2D>()) c->SetEnabled(false);
        if (OldDot->ChildCount() > 0) {
            Ref<Object> child = OldDot->Child(0);
            if (auto anim = child->GetComponent<Animator>()) anim->SetTrigger("hide");
            Destroy(child, 1);
        }
        Destroy(OldDot, 1);
    }
    // On the first call there is no CurrentDot, so OldDot stays empty and the first catch hides
    // nothing.
    if (CurrentDot) OldDot = CurrentDot;
    CurrentDot = TargetDot;
}

// ---------------------------------------------------------------- CameraFollow

void CameraFollow::Describe(TypeBuilder<CameraFollow>& t) {
    t.Field("smoothFollow", &CameraFollow::smoothFollow);
    t.Field("SetVec", &CameraFollow::SetVec);
}

void CameraFollow::EngineStart() { player = FindObjectOfType<Dots>(); }

// Runs in the late update so that the camera follows the position the dots reached in this frame.
void CameraFollow::EngineLateUpdate() {
    if (!player) return;
    const Vec3 p = player->transform().Position();
    const Vec3 cam = transform().Position();
    // The camera keeps its own z. Each frame closes a fixed share of the gap: at smoothFollow 0.1,
    // a gap of 10 shrinks to 9 and then to 8.1, while 1 or more jumps straight there.
    SetVec = {p.x, p.y, cam.z};
    transform().SetPosition(Lerp(cam, SetVec, Clamp01(smoothFollow)));
}

}  // namespace orbit_timing
