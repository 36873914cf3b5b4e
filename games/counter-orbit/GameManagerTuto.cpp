// The tutorial, for players whose best is 4 or less: four fixed obstacles, and four
// moments at which time stops until the player taps the side that avoids the coming
// danger, then a last stop for any tap, after which the player has full control.
//
// With both dots at 0 degrees (A inside, counter-clockwise; B outside, clockwise; one
// turn in 8 s) the dangers come in this order: ob1 ahead of dot A, ob2 and then ob3 ahead
// of dot B, then the two dots meeting at 180 degrees. The fourth obstacle, of colour A,
// is caught by dot A on the outside after its first hop.
#include "games/counter-orbit/CanvasTuto.h"
#include "games/counter-orbit/GameManager.h"
#include "games/counter-orbit/ObstacleLogic.h"
#include "games/counter-orbit/PlayerX.h"

namespace Torvanel::Kernwick {

using namespace engine;

namespace {

Vec3 SpriteOf(const PlayerX& p) { return p.sr ? p.sr->transform().Position() : p.transform().Position(); }
Vec3 SpriteOf(const ObstacleLogic& o) { return o.sr ? o.sr->transform().Position() : o.transform().Position(); }

template <class A, class B>
bool Near(const Ref<A>& a, const Ref<B>& b, float distance) {
    if (!a || !b) return false;
    return glm::length(Vec2(SpriteOf(*a)) - Vec2(SpriteOf(*b))) <= distance;
}

}  // namespace

void GameManager::DOInstantiateObstacle_TUTO() {
    isPlayingTuto = true;
    DesactivateTouchControllPlayers();  // the dots move only through the tutorial's taps
    PlaceTutorial();
}

void GameManager::TUTO_STEP1() { PlaceTutorial(); }

void GameManager::PlaceTutorial() {
    auto ob1 = SpawnObstacle(KqTYPE::B, true, 90);
    auto ob2 = SpawnObstacle(KqTYPE::A, false, 250);
    auto ob3 = SpawnObstacle(KqTYPE::A, true, 210);
    StartRoutine(this, _TUTO_STEP1(ob1, ob2, ob3), "_TUTO_STEP1");
    SpawnObstacle(KqTYPE::A, false, 130);
}

Routine GameManager::_TUTO_STEP1(Ref<ObstacleLogic> ob1, Ref<ObstacleLogic> ob2, Ref<ObstacleLogic> ob3) {
    // Each wait is checked once a frame; it resumes at time scale 0 too, so a check made
    // after a stop only passes once the player's tap has let time run again. A step whose
    // obstacle is gone (caught before its turn) is passed over, so the tutorial never
    // waits for something that cannot come.
    auto tuto = Tuto();
    while (ob1 && !Near(ob1, playerA, 0.5f)) co_await NextFrame();
    if (ob1) {
        if (tuto) tuto->DOTutoAnimInLeft();
        Freeze(&GameManager::TUTO_STEP2);
    }
    while (ob2 && !Near(ob2, playerB, 0.5f)) co_await NextFrame();
    if (ob2) {
        if (tuto) tuto->DOTutoAnimInRight();
        Freeze(&GameManager::TUTO_STEP3);
    }
    while (ob3 && !Near(ob3, playerB, 0.5f)) co_await NextFrame();
    if (ob3) {
        if (tuto) tuto->DOTutoAnimInRight();
        Freeze(&GameManager::TUTO_STEP4);
    }
    while (!Near(playerA, playerB, 1.0f)) co_await NextFrame();
    if (tuto) tuto->DOTutoAnimInLeft();
    Freeze(&GameManager::TUTO_STEP5);

    while (Time::TimeScale() == 0) co_await NextFrame();
    co_await WaitSeconds(1);
    if (tuto) {
        tuto->DOTutoAnimInRight();
        tuto->DOTutoAnimInLeft();
    }
    Freeze(&GameManager::TUTO_STEP6);
}

void GameManager::Freeze(void (GameManager::*handler)(TouchDirection)) {
    Time::SetTimeScale(0);
    InputTouch::OnTouchedDown.Remove(this, handler);
    InputTouch::OnTouchedDown.Add(this, handler);
}

void GameManager::TutoTap(void (GameManager::*handler)(TouchDirection), TouchDirection td) {
    InputTouch::OnTouchedDown.Remove(this, handler);
    if (playerA) playerA->OnTouchDown(td);
    if (playerB) playerB->OnTouchDown(td);
}

void GameManager::TUTO_STEP2(TouchDirection td) {
    if (td != TouchDirection::left) return;
    TutoTap(&GameManager::TUTO_STEP2, td);  // dot A hops out, past ob1
    if (auto tuto = Tuto()) tuto->DOTutoAnimOutLeft();
    Time::SetTimeScale(1);
}

void GameManager::TUTO_STEP3(TouchDirection td) {
    if (td != TouchDirection::right) return;
    TutoTap(&GameManager::TUTO_STEP3, td);  // dot B hops in, past ob2
    if (auto tuto = Tuto()) tuto->DOTutoAnimOutRight();
    Time::SetTimeScale(1);
}

void GameManager::TUTO_STEP4(TouchDirection td) {
    if (td != TouchDirection::right) return;
    TutoTap(&GameManager::TUTO_STEP4, td);  // dot B hops out, past ob3
    if (auto tuto = Tuto()) tuto->DOTutoAnimOutRight();
    Time::SetTimeScale(1);
}

void GameManager::TUTO_STEP5(TouchDirection td) {
    if (td != TouchDirection::left) return;
    TutoTap(&GameManager::TUTO_STEP5, td);  // dot A hops in, away from dot B
    if (auto tuto = Tuto()) tuto->DOTutoAnimOutLeft();
    Time::SetTimeScale(1);
}

void GameManager::TUTO_STEP6(TouchDirection td) {
    TutoTap(&GameManager::TUTO_STEP6, td);
    if (auto tuto = Tuto()) {
        tuto->DOTutoAnimOutRight();
        tuto->DOTutoAnimOutLeft();
    }
    Time::SetTimeScale(1);
    ActivateTouchControllPLayers();
    isPlayingTuto = false;
}

void GameManager::UnsubscribeTutorial() {
    for (auto h : {&GameManager::TUTO_STEP2, &GameManager::TUTO_STEP3, &GameManager::TUTO_STEP4,
                   &GameManager::TUTO_STEP5, &GameManager::TUTO_STEP6})
        InputTouch::OnTouchedDown.Remove(this, h);
}

}  // namespace Torvanel::Kernwick
