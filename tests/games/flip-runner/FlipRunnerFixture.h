// The fixture of the flip runner's suites: the game's real scene on the app's data, with
// helpers that start a run from the panel's play button, press, read the platforms and
// shape the track ahead of the runner.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/flip-runner/CameraFollowPlayer.h"
#include "games/flip-runner/CanvasBlur.h"
#include "games/flip-runner/Constants.h"
#include "games/flip-runner/FlipRunnerTypes.h"
#include "games/flip-runner/GameManager.h"
#include "games/flip-runner/Platform.h"
#include "games/flip-runner/PlatformPositions.h"
#include "games/flip-runner/Player.h"
#include "shared/UIController.h"
#include "tests/support/GameFixture.h"

namespace fliprunnertest {

using namespace engine;
using namespace Torvanel::Ombrastel;
using Platform = Torvanel::Ombrastel::Platform;  // not the engine's platform kind

class FlipRunnerTest : public gametest::GameTest {
protected:
    FlipRunnerTest() : GameTest(Torvanel::Ombrastel::kGame) {}

    static constexpr const char* kPlay = "ScorePanel/Menu/PlayHolder/Play";
    static constexpr const char* kScore = "ScorePanel/ScoreHolder/ScoreIngame";
    static constexpr const char* kBest = "ScorePanel/Menu/BestHolder/Best/Text";
    static constexpr const char* kLast = "ScorePanel/Menu/LastHolder/Last/Text";

    // The scene and its first frame (the menu starts coming in).
    void Load() {
        LoadScene("Ombrastel");
        Grab();
    }
    void Grab() {
        gm = FindObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        player = gm->player;
        ASSERT_TRUE(player);
    }
    // The menu in, then the panel's play button (whose press flips the travel once).
    void Play() {
        Load();
        Seconds(1.3);
        Click(kPlay);
    }
    // Through the intro to the moment the run starts.
    void StartRun() {
        Play();
        ASSERT_TRUE(Until([&] { return gm->gameStarted; }, 2)) << "the intro starts the run";
    }
    // Through the runner's entry: it runs and takes its steps.
    void Running() {
        StartRun();
        ASSERT_TRUE(Until([&] { return RoutineCount(player.Get()) > 0; }, 1.2)) << "the entry ends";
    }

    void Press() { Tap(0.5f, 0.6f); }

    Vec3 RunnerAt() const { return player->transform().Position(); }

    // The platforms that are switched on, from left to right.
    static std::vector<Ref<Platform>> Row() {
        std::vector<Ref<Platform>> out = FindObjectsOfType<Platform>();
        std::sort(out.begin(), out.end(),
                  [](const Ref<Platform>& a, const Ref<Platform>& b) { return a->num < b->num; });
        return out;
    }
    static Ref<Platform> At(int num) {
        for (auto& p : Row())
            if (p->num == num) return p;
        return {};
    }
    static float TopY(const Ref<Platform>& p) { return p->platformTopParent->transform().LocalPosition().y; }
    static float BottomY(const Ref<Platform>& p) { return p->platformBottomParent->transform().LocalPosition().y; }

    // Gives a platform still waiting ahead the heights it opens to.
    static void Shape(const Ref<Platform>& p, float top, float bottom) {
        p->platformPosition = PlatformPositions(top, bottom);
    }
    // Sets an open platform's blocks where they stand now (its tweens stop).
    static void Set(const Ref<Platform>& p, float top, float bottom) {
        Tweens::Kill(p->platformTopParent);
        Tweens::Kill(p->platformBottomParent);
        p->platformTopParent->transform().SetLocalPosition({0, top, 0});
        p->platformBottomParent->transform().SetLocalPosition({0, bottom, 0});
        Shape(p, top, bottom);
    }
    // Frames in which every walked platform not yet open is made flat, so that nothing
    // stands in the runner's way but what a test puts there (the first 50 are flat).
    void FlatFrames(int n) {
        for (int i = 0; i < n; ++i) {
            for (auto& p : Row())
                if (p->num >= 35 && p->distance() > Constants::distFront) p->platformPosition = PlatformPositions(0, 0);
            Frames(1);
        }
    }

    Ref<GameManager> gm;
    Ref<Player> player;
};

}  // namespace fliprunnertest
