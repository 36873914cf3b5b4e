/*
 * Places the two rings of the chosen mode and turns them on a press. RingSpawner reads the
 * manager's ringType at its start, picks the matching pair of templates and puts one at each
 * position. After that each RingController checks presses by itself, and the one whose half was
 * hit subtracts one segment from its angle.
 */
#include "games/ring-turn/Rings.h"

#include "engine/input/Input.h"
#include "games/ring-turn/GameManager.h"

namespace Tessmoor {

using namespace engine;

static const EnumNames kRingNumberNames{"twoRing", "threeRing", "fourRing"};

void RingSpawner::Describe(TypeBuilder<RingSpawner>& t) {
    t.Field("twoRings", &RingSpawner::twoRings);
    t.Field("threeRings", &RingSpawner::threeRings);
    t.Field("fourRings", &RingSpawner::fourRings);
    t.Field("spawnPos", &RingSpawner::spawnPos);
    t.Field("ringNumber", &RingSpawner::ringNumber, kRingNumberNames);
    t.Method("SpawnRings", &RingSpawner::SpawnRings);
}

void RingSpawner::EngineStart() {
    // If there is no manager, or ringType matches none of the three, ringNumber keeps its field
    // value and that pair is spawned.
    if (auto gm = GameManager::instance) {
        if (gm->ringType == kTwoRings) ringNumber = RingNumber::twoRing;
        else if (gm->ringType == kThreeRings) ringNumber = RingNumber::threeRing;
        else if (gm->ringType == kFourRings) ringNumber = RingNumber::fourRing;
    }
    SpawnRings();
}

void RingSpawner::SpawnRings() {
    const auto& pair = ringNumber == RingNumber::fourRing    ? fourRings
                       : ringNumber == RingNumber::threeRing ? threeRings
                                                             : twoRings;
    for (size_t side = 0; side < 2; ++side) {
        if (side >= pair.size() || !pair[side] || side >= spawnPos.size() || !spawnPos[side]) {
            Log::Warning("RingSpawner: no ring template or position for side " + std::to_string(side));
            // Only this side is skipped; the other can still spawn.
            continue;
        }
        Instantiate(*pair[side], spawnPos[side]->transform().Position(), Quat(1, 0, 0, 0));
    }
}

void RingController::Describe(TypeBuilder<RingController>& t) {
    t.Field("whichRing", &RingController::whichRing, {"left", "right"});
    t.Field("numOfColors", &RingController::numOfColors, {"two", "three", "four"});
    t.Field("rotate", &RingController::rotate);
    t.Method("Movement", &RingController::Movement);
    t.Method("TwoColor", &RingController::TwoColor);
    t.Method("ThreeColor", &RingController::ThreeColor);
    t.Method("FourColor", &RingController::FourColor);
}

void RingController::EngineCreate() {
    if (!instance) instance = Ref<RingController>(this);
}

void RingController::EngineStart() { audioSource = object().GetComponent<AudioSource>(); }

void RingController::EngineUpdate() { Movement(); }

bool RingController::TurnsRing(WhichRing ring, float x, int width) {
    // Integer division: a width of 1081 gives 540, so x = 539 is left, 541 is right and 540 is
    // neither.
    const int half = width / 2;
    if (ring == WhichRing::left) return x > 0 && x < float(half);
    return x > float(half) && x < float(width);
}

void RingController::Movement() {
    if (!Input::GetMouseButtonDown(0)) return;
    // Sounds on a press anywhere, before the test of which ring turns.
    if (audioSource) audioSource->Play();
    if (TurnsRing(whichRing, Input::MousePosition().x, Screen::Width())) {
        switch (numOfColors) {
            case NumberOfColors::two: TwoColor(); break;
            case NumberOfColors::three: ThreeColor(); break;
            case NumberOfColors::four: FourColor(); break;
        }
    }
    // Sets the whole angle from the running total instead of adding a turn: from 0, a three-colour
    // ring goes to -120, -240, -360. x and y are put to 0 on each press, also on the ring that did
    // not turn.
    transform().SetEulerAngles({0, 0, rotate.z});
}

}  // namespace Tessmoor
