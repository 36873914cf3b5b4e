// The fixture of the lane jumper's suites: the game's real scene on the app's data, with
// helpers that start a run, pick the next crossing's trap, find the runner and press at
// a point of its way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "games/lane-jumper/Floors.h"
#include "games/lane-jumper/GameManagerBrastow.h"
#include "games/lane-jumper/LaneJumperTypes.h"
#include "games/lane-jumper/Panels.h"
#include "games/lane-jumper/PlayerControllerBrastow.h"
#include "games/lane-jumper/SoundManagerBrastow.h"
#include "tests/support/GameFixture.h"

namespace lanejumpertest {

using namespace engine;
using namespace lane_jumper;

class LaneJumperTest : public gametest::GameTest {
protected:
    LaneJumperTest() : GameTest(lane_jumper::kGame) {}
    void SetUp() override {
        GameTest::SetUp();
        GlobalValueBrastow::isRestart = false;
        GlobalValueBrastow::isSound = true;
    }

    static constexpr const char* kPlay = "Canvas/StartMenu/Card/Play";
    static constexpr const char* kStartSound = "Canvas/StartMenu/Card/SoundHolder/Sound";
    static constexpr const char* kRestart = "Canvas/GameOver/Card/Restart";
    static constexpr const char* kHome = "Canvas/GameOver/Card/HomeHolder/Home";
    static constexpr const char* kOverSound = "Canvas/GameOver/Card/SoundHolder/Sound";
    static constexpr const char* kOverExit = "Canvas/GameOver/Card/ExitHolder/Exit";

    // The scene and its first frame (the start panel is up).
    void Load() {
        LoadScene("Brastow");
        Bind();
    }
    void Bind() {
        gm = GameManagerBrastow::instance;
        floors = FloorController::instance;
        ASSERT_TRUE(gm);
        ASSERT_TRUE(floors);
    }
    // From the start panel's play button to the first crossing.
    void StartRun() {
        Load();
        Click(kPlay);
        Frames(1);
        ASSERT_TRUE(Runner()) << "the first crossing sends a runner";
    }

    // The runner on its way (none between crossings).
    static Ref<PlayerControllerBrastow> Runner() {
        for (auto& r : FindObjectsOfType<PlayerControllerBrastow>())
            if (!r->object().BeingDestroyed()) return r;
        return {};
    }
    Ref<Floor> Current() const {
        const int i = floors->currentFloor;
        return i >= 0 && i < int(floors->Floors.size()) ? floors->Floors[size_t(i)] : Ref<Floor>();
    }
    // The template of one trap by name ("Traps/Gate").
    AssetRef<Template> TrapNamed(const std::string& name) const {
        for (const auto& t : floors->Traps)
            if (t && t->name == name) return t;
        ADD_FAILURE() << "no trap " << name;
        return {};
    }
    // The next crossings draw only this trap (none: no trap).
    void OnlyTrap(const AssetRef<Template>& t) {
        for (auto& f : floors->Floors) f->traps = t ? std::vector<AssetRef<Template>>{t} : std::vector<AssetRef<Template>>{};
    }
    // Ends the running crossing without a runner and starts the next one.
    void NextCrossing() {
        if (auto r = Runner()) DestroyImmediate(Ref<Object>(&r->object()));
        auto f = Current();
        ASSERT_TRUE(f);
        f->Pass();
    }

    // The runner's distance run from its start (it runs towards the other end).
    static float Run(const PlayerControllerBrastow& r, float startX) {
        return (r.speedRun > 0 ? 1 : -1) * (r.transform().Position().x - startX);
    }
    // Presses once the runner has run `at` units, holds `hold` seconds, releases; then
    // frames until the crossing ends (true when the runner passed it).
    bool JumpAt(float at, double hold) {
        auto r = Runner();
        if (!r) return false;
        Frames(1);  // the runner starts
        const float startX = r->transform().Position().x;
        const int startScore = gm->score;
        if (!Until([&] { return !r || Run(*r, startX) >= at; }, 5) || !r) return false;
        Press(0.5f, 0.5f);
        Seconds(hold);
        Release();
        Until([&] { return !r; }, 5);
        return gm->score == startScore + 1;
    }
    Body2D& BodyOf(const PlayerControllerBrastow& r) const { return *r.object().GetComponent<Body2D>(); }
    // The ground under a floor: its top.
    static float GroundY(const Floor& f) { return f.transform().Position().y; }

    Ref<GameManagerBrastow> gm;
    Ref<FloorController> floors;
};

}  // namespace lanejumpertest
