/*
 * Runs the fall of coloured dots and their scoring against the rings. The spawner's routine waits,
 * then picks a random colour for each side and takes an inactive dot from the pooler; the dot
 * moves itself down until a trigger contact deactivates it, which frees it for reuse. The classes
 * find one another through static instance references and share the run through GameManager:
 * currentScore drives the spawner's pace and sounds, and isGameOver stops both spawning and
 * falling.
 */
#include "games/ring-turn/Dots.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "games/ring-turn/GameManager.h"
#include "games/ring-turn/Menus.h"
#include "hub/GameData.h"

namespace Tessmoor {

using namespace engine;

static const EnumNames kDotNames{"red", "blue", "green", "yellow"};

static bool RunOver() {
    auto gm = GameManager::instance;
    return gm && gm->isGameOver;
}

// ---- spawner ----

void DotSpawner::Describe(TypeBuilder<DotSpawner>& t) {
    t.Field("spawnPos", &DotSpawner::spawnPos);
    t.Field("time", &DotSpawner::time);
    t.Field("speed", &DotSpawner::speed);
    t.Field("maxSpeed", &DotSpawner::maxSpeed);
    t.Field("speedMultiplier", &DotSpawner::speedMultiplier);
    t.Field("speedIncreaseMilestone", &DotSpawner::speedIncreaseMilestone);
    t.Field("speedMileStoneCount", &DotSpawner::speedMileStoneCount);
    t.Field("ringType", &DotSpawner::ringType);
    t.Field("i", &DotSpawner::i);
    t.Field("j", &DotSpawner::j);
    t.Field("audioClip", &DotSpawner::audioClip);
    t.Field("score", &DotSpawner::score);
    t.Method("SpawnDotsLeft", &DotSpawner::SpawnDotsLeft);
    t.Method("SpawnDotsRight", &DotSpawner::SpawnDotsRight);
    t.Method("CheckMileStone", &DotSpawner::CheckMileStone);
    t.Method("WhenSpawnDots", &DotSpawner::WhenSpawnDots);
}

// The latest spawner created takes over the reference, whereas DotController keeps the first dot.
void DotSpawner::EngineCreate() { instance = Ref<DotSpawner>(this); }

void DotSpawner::EngineStart() {
    auto gm = GameManager::instance;
    score = gm ? gm->currentScore : 0;
    ringType = gm ? gm->ringType : std::string();
    audioSource = object().GetComponent<AudioSource>();
    // The gap between pairs is 5 / speed: a speed of 0 or below would stop the game.
    if (!(speed > 0)) {
        Log::Warning("DotSpawner: speed " + std::to_string(speed) + " is not above 0; using 1");
        speed = 1;
    }
    StartRoutine(this, WhenSpawnDots(), "WhenSpawnDots");
    // The first milestone equals the step, so a value loaded from the scene for
    // speedMileStoneCount is overwritten.
    speedMileStoneCount = speedIncreaseMilestone;
}

// The wait comes first, so the opening pair appears only after the initial time. SpawnSide
// rewrites time on each round, which lets a faster speed shorten the next wait. After the run ends
// the loop keeps waiting but spawns nothing.
Routine DotSpawner::WhenSpawnDots() {
    for (;;) {
        co_await WaitSeconds(time);
        if (!RunOver()) {
            SpawnDotsLeft();
            SpawnDotsRight();
        }
    }
}

void DotSpawner::SpawnDotsLeft() { SpawnSide(0); }
void DotSpawner::SpawnDotsRight() { SpawnSide(1); }

// Each side draws its colour independently, so a pair may match. In the two- and three-colour
// modes the gap follows the speed: 5 / 3 gives about 1.67 s and 5 / 8 gives 0.625 s. The
// four-colour mode ignores speed.
void DotSpawner::SpawnSide(int side) {
    i = side;
    static const WhichDot kTwo[] = {WhichDot::blue, WhichDot::red};
    static const WhichDot kThree[] = {WhichDot::green, WhichDot::red, WhichDot::yellow};
    static const WhichDot kFour[] = {WhichDot::blue, WhichDot::green, WhichDot::red, WhichDot::yellow};
    if (ringType == kTwoRings) {
        time = kGapDistance / speed;
        Spawn(kTwo[RandomInt(0, 2)], side);
    } else if (ringType == kThreeRings) {
        time = kGapDistance / speed;
        Spawn(kThree[RandomInt(0, 3)], side);
    } else if (ringType == kFourRings) {
        time = kFourRingsGap;
        Spawn(kFour[RandomInt(0, 4)], side);
    } else if (side == 1) {
        // An unknown ring type spawns no dot; the right side alone still updates the wait.
        time = kGapDistance / speed;
    }
}

void DotSpawner::Spawn(WhichDot colour, int side) {
    auto pooler = ObjectPoolerScript::instance;
    if (!pooler) return;
    Ref<Object> dot = pooler->GetDots(colour);
    if (!dot) return;
    Vec3 here = transform().Position();
    // A missing spawn position falls back to the spawner's own x.
    float x = size_t(side) < spawnPos.size() && spawnPos[size_t(side)] ? spawnPos[size_t(side)]->transform().Position().x
                                                                       : here.x;
    // The dot is placed while still inactive, so it does not appear or collide where it was last
    // retired. Its rotation matters too, because Movement falls along the dot's own down axis.
    dot->transform().SetPosition({x, here.y, here.z});
    dot->transform().SetRotation(transform().Rotation());
    dot->SetActive(true);
}

// Takes at most one step per call, and the score must exceed the mark. With the default fields, a
// score of 16 moves the mark from 15 to 30, doubles the step to 30 and raises the speed from 3 to
// 3.6; the next rise needs 31 and moves the mark to 60. The speed is capped at maxSpeed.
void DotSpawner::CheckMileStone() {
    auto gm = GameManager::instance;
    if (!gm || gm->isGameOver) return;
    if (float(gm->currentScore) > speedMileStoneCount) {
        speedMileStoneCount += speedIncreaseMilestone;
        speedIncreaseMilestone *= 2;
        speed = std::min(speed * speedMultiplier, maxSpeed);
    }
}

void DotSpawner::PlayClip(size_t index) {
    if (!HubSoundOn() || !audioSource || index >= audioClip.size() || !audioClip[index]) return;
    audioSource->PlayOneShot(audioClip[index]);
}

void DotSpawner::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm) return;
    CheckMileStone();
    // Comparing with the last score seen gives one sound per update, however many points came in.
    if (score < gm->currentScore) {
        PlayClip(0);
        score = gm->currentScore;
    }
    // The flag j keeps the game-over sound from repeating every frame while isGameOver stays set.
    if (gm->isGameOver && j == 0) {
        PlayClip(1);
        j = 1;
    }
}

// ---- dots ----

void DotController::Describe(TypeBuilder<DotController>& t) {
    t.Field("whichDot", &DotController::whichDot, kDotNames);
    t.Field("thisTag", &DotController::thisTag);
    t.Field("score", &DotController::score);
    t.Field("explode", &DotController::explode);
    t.Field("trail", &DotController::trail);
    t.Method("Movement", &DotController::Movement);
}

void DotController::EngineCreate() {
    if (!instance) instance = Ref<DotController>(this);
}

void DotController::EngineStart() {
    if (auto gm = GameManager::instance) score = gm->currentScore;
    // The object's tag replaces any thisTag loaded from the scene; contacts are judged by this
    // tag, not by whichDot.
    thisTag = object().Tag();
}

void DotController::EngineUpdate() {
    Movement();
    if (auto gm = GameManager::instance) score = gm->currentScore;
}

void DotController::Movement() {
    auto gm = GameManager::instance;
    auto spawner = DotSpawner::instance;
    if (!gm || gm->isGameOver) return;
    float fall;
    if (gm->ringType == kTwoRings || gm->ringType == kThreeRings) {
        if (!spawner) return;
        fall = spawner->speed;
    } else if (gm->ringType == kFourRings) {
        fall = DotSpawner::kFourRingsSpeed;
    } else {
        return;
    }
    Vec3 down = -transform().Up();
    transform().SetPosition(transform().Position() + down * (fall * Time::DeltaTime()));
}

// The dot is kept, not destroyed, because the pool looks for inactive dots. Clearing the trail
// keeps a reused dot from drawing a streak from its old place.
void DotController::Retire() {
    if (trail) trail->Clear();
    object().SetActive(false);
}

void DotController::EngineTriggerEnter2D(Ref<Collider2D> other) {
    // A dot already retired by one contact ignores further ones, so touching two segments together
    // counts once.
    if (!other || !object().ActiveInHierarchy()) return;
    auto gm = GameManager::instance;
    if (other->object().CompareTag(thisTag)) {
        if (gm) gm->currentScore = ClampedAdd(score, 3);
        Retire();
        return;
    }
    if (explode) Instantiate(*explode, transform().Position(), transform().Rotation());
    if (gm) {
        // The score is paid into the store before the flag is set, and only while it is clear. A
        // second dot that misses after that still explodes and retires but pays nothing.
        if (!gm->isGameOver)
            if (auto store = hub::Singleton<hub::GameData>::Instance()) store->AddGamePoint(gm->currentScore);
        gm->isGameOver = true;
    }
    Retire();
}

// ---- pools ----

void ObjectPoolerScript::Describe(TypeBuilder<ObjectPoolerScript>& t) {
    t.Field("dotsBlue", &ObjectPoolerScript::dotsBlue);
    t.Field("dotsGreen", &ObjectPoolerScript::dotsGreen);
    t.Field("dotsRed", &ObjectPoolerScript::dotsRed);
    t.Field("dotsYellow", &ObjectPoolerScript::dotsYellow);
    t.Field("dotPoolAmounts", &ObjectPoolerScript::dotPoolAmounts);
    t.Field("DotsBlue", &ObjectPoolerScript::DotsBlue);
    t.Field("DotsGreen", &ObjectPoolerScript::DotsGreen);
    t.Field("DotsRed", &ObjectPoolerScript::DotsRed);
    t.Field("DotsYellow", &ObjectPoolerScript::DotsYellow);
}

void ObjectPoolerScript::EngineCreate() { instance = Ref<ObjectPoolerScript>(this); }

// New dots become children of the pooler and stay inactive until Spawn has placed them; a missing
// template gives an empty reference.
Ref<Object> ObjectPoolerScript::MakeInactive(const std::shared_ptr<Template>& tpl) {
    if (!tpl) return {};
    Ref<Object> o = Instantiate(*tpl, Ref<Object>(&object()));
    if (o) o->SetActive(false);
    return o;
}

// Lists loaded from the scene are dropped and refilled, 4 dots per colour by default. With an
// amount of 0 or less the pools start empty and Get fills them on demand.
void ObjectPoolerScript::EngineStart() {
    DotsBlue.clear();
    DotsGreen.clear();
    DotsRed.clear();
    DotsYellow.clear();
    if (dotPoolAmounts <= 0) return;
    for (auto [pool, tpl] : {std::pair{&DotsBlue, &dotsBlue}, std::pair{&DotsGreen, &dotsGreen},
                             std::pair{&DotsRed, &dotsRed}, std::pair{&DotsYellow, &dotsYellow}})
        for (int k = 0; k < dotPoolAmounts; ++k)
            if (Ref<Object> o = MakeInactive(*tpl)) pool->push_back(o);
}

// The pool grows whenever all its dots are in use and never shrinks here. The dot comes back
// inactive, and until the caller activates it another call can return the same one.
Ref<Object> ObjectPoolerScript::Get(std::vector<Ref<Object>>& pool, const std::shared_ptr<Template>& tpl) {
    for (const auto& o : pool)
        if (o && !o->ActiveInHierarchy()) return o;
    Ref<Object> o = MakeInactive(tpl);
    if (o) pool.push_back(o);
    return o;
}

Ref<Object> ObjectPoolerScript::GetDots(WhichDot colour) {
    switch (colour) {
        case WhichDot::blue: return GetDotsBlue();
        case WhichDot::green: return GetDotsGreen();
        case WhichDot::red: return GetDotsRed();
        case WhichDot::yellow: return GetDotsYellow();
    }
    return {};
}

}  // namespace Tessmoor
