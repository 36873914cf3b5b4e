// The fixture of the planet guard's suites: the game's real scene started directly on
// the app's data, with helpers that start a run from the menu's play button, stop the
// spawn loop so that a test sends enemies itself, and place an enemy where it meets the
// craft, a defence or the planet.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "games/planet-guard/PlanetGuardTypes.h"
#include "games/planet-guard/qv_AutoRotation.h"
#include "games/planet-guard/qv_EnemyController.h"
#include "games/planet-guard/qv_GameManager.h"
#include "games/planet-guard/qv_LevelInfo.h"
#include "games/planet-guard/qv_Planet.h"
#include "games/planet-guard/qv_PlayerController.h"
#include "games/planet-guard/qv_ScoreManager.h"
#include "games/planet-guard/qv_Shaker.h"
#include "games/planet-guard/qv_SpawnerManager.h"
#include "games/planet-guard/qv_TimeManager.h"
#include "tests/support/GameFixture.h"

namespace planetguardtest {

using namespace engine;
using namespace Varnholt;

class PlanetGuardTest : public gametest::GameTest {
protected:
    PlanetGuardTest() : GameTest(Varnholt::kGame) {}

    static constexpr const char* kPlay = "Menu/MainPanel/Content/Play";
    static constexpr const char* kTryAgain = "Menu/GameOverPanel/Content/TryAgain";
    static constexpr const char* kScore = "Hud/Score";
    static constexpr const char* kBest = "Menu/MainPanel/Content/Best";
    static constexpr const char* kLast = "Menu/GameOverPanel/Content/Card/Score";
    static constexpr const char* kPause = "Hud/PauseButton";
    static constexpr const char* kBestKey = "com.graskelworks.varnholt.bestscore";

    // The scene and its first frame; the menu is in about a second later.
    void Load() {
        LoadScene("Varnholt");
        gm = FindObjectOfType<qv_GameManager>();
        planet = qv_Planet::Instance;
        time = qv_TimeManager::Instance;
        score = qv_ScoreManager::Instance;
        spawner = qv_SpawnerManager::Instance;
        craft = FindObjectOfType<qv_PlayerController>();
        ASSERT_TRUE(gm && planet && time && score && spawner && craft);
    }
    // From the menu's play button to a run under way.
    void StartRun() {
        Load();
        Seconds(1.1);
        Click(kPlay);
        ASSERT_TRUE(gm->isPlaying);
    }
    // A run in which only the test sends enemies.
    void StartQuietRun() {
        StartRun();
        Quiet();
    }
    // No more enemies but the test's own.
    void Quiet() {
        StopRoutine(spawner.Get(), "SpawnLoop");
        for (const auto& e : spawner->PoolObjects) e->SetActive(false);
    }

    std::vector<Ref<qv_EnemyController>> Flying() const {
        std::vector<Ref<qv_EnemyController>> out;
        for (const auto& e : spawner->PoolObjects)
            if (e->ActiveSelf()) out.push_back(e->GetComponent<qv_EnemyController>());
        return out;
    }
    Ref<qv_EnemyController> Pooled(int i) const { return spawner->PoolObjects.at(size_t(i))->GetComponent<qv_EnemyController>(); }

    // The craft's angle about the planet, degrees counter-clockwise from straight up.
    float CraftAngle() const {
        const Vec3 p = craft->transform().Position();
        return glm::degrees(std::atan2(-p.x, p.y));
    }
    static Vec3 AtAngle(float degrees, float radius) {
        const float a = glm::radians(degrees);
        return {-radius * std::sin(a), radius * std::cos(a), 0};
    }
    // Sends pooled enemy `i` at the planet from `radius` units out at `degrees`
    // (counter-clockwise from straight up); it flies from the next frame.
    Ref<qv_EnemyController> Send(int i, float degrees, float radius) {
        auto e = Pooled(i);
        e->transform().SetPosition(AtAngle(degrees, radius));
        e->object().SetActive(true);
        return e;
    }
    // Frames until the enemy has gone (hit something); false after `seconds`.
    bool UntilGone(const Ref<qv_EnemyController>& e, double seconds = 5) {
        return Until([&] { return !e->object().ActiveSelf(); }, seconds);
    }

    Ref<qv_GameManager> gm;
    Ref<qv_Planet> planet;
    Ref<qv_TimeManager> time;
    Ref<qv_ScoreManager> score;
    Ref<qv_SpawnerManager> spawner;
    Ref<qv_PlayerController> craft;
};

}  // namespace planetguardtest
