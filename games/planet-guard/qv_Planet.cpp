/*
 * Counts the planet's lives and runs the game over. DoDamage takes lives until GameOver fires,
 * which hands on to the time manager, the score manager and the game manager in that order; Reset,
 * called by the game manager's TryAgain, makes the planet ready for another run.
 */
#include "games/planet-guard/qv_Planet.h"

#include "games/planet-guard/qv_GameManager.h"
#include "games/planet-guard/qv_ScoreManager.h"
#include "games/planet-guard/qv_TimeManager.h"

namespace Varnholt {

using namespace engine;

void qv_Planet::Describe(TypeBuilder<qv_Planet>& t) {
    t.Field("Lives", &qv_Planet::Lives);
    t.Field("DefaultLives", &qv_Planet::DefaultLives);
    t.Field("PlanetAnim", &qv_Planet::PlanetAnim);
    t.Field("DestroyParticle", &qv_Planet::DestroyParticle);
    t.Field("cacheExplosion", &qv_Planet::cacheExplosion);
    t.Field("manager", &qv_Planet::manager);
    t.Method("DoDamage", &qv_Planet::DoDamage);
    t.Method("Reset", &qv_Planet::Reset);
    t.Method("GameOver", &qv_Planet::GameOver);
}

void qv_Planet::EngineCreate() {
    Instance = Ref<qv_Planet>(this);
    // A run ends when a hit leaves exactly no life: with none to start with it never would.
    if (Lives < 1) {
        Log::Warning(LogName() + ": Lives is " + std::to_string(Lives) + ", read as 1");
        Lives = 1;
    }
    // Lives counts down during a run, so the starting number is kept here for Reset. It is taken
    // after the correction above and replaces whatever DefaultLives held.
    DefaultLives = Lives;
}

void qv_Planet::DoDamage() {
    --Lives;
    if (PlanetAnim) PlanetAnim->Play("hit", 0, 0);
    // The test is for exactly 0, so that hits landing after the last life, which take Lives to -1
    // and below, do not start a second game over.
    if (Lives == 0) GameOver();
}

void qv_Planet::Reset() {
    Lives = DefaultLives;
    if (cacheExplosion) Destroy(cacheExplosion);
    cacheExplosion = {};
}

void qv_Planet::GameOver() {
    if (DestroyParticle) cacheExplosion = Instantiate(*DestroyParticle, transform().Position(), Quat(1, 0, 0, 0));
    if (auto time = qv_TimeManager::Instance) {
        // Old routines are stopped first, so that only the slow motion started here is running on
        // the time manager.
        StopAllRoutines(time.Get());
        StartRoutine(time.Get(), time->SetSlowDelay(1, true), "SetSlowDelay");
    }
    // Must come before OnGameOver, which resets the score: the other way round, 0 would be paid
    // and shown as the last score.
    if (auto score = qv_ScoreManager::Instance) score->SaveScore();
    if (manager) manager->OnGameOver();
}

}  // namespace Varnholt
