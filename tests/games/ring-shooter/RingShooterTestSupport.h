// Shared by the ring shooter's suites: the hub's and the game's types registered once
// per process, and a fixture that runs the game's real scene on the app's data.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "games/ring-shooter/CanvasManagerJx.h"
#include "games/ring-shooter/DotManagerJx.h"
#include "games/ring-shooter/GameManagerJx.h"
#include "games/ring-shooter/RingShooterTypes.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "tests/engine/TestSupport.h"

namespace ringtest {

using namespace engine;
using namespace ring_shooter;

inline void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    hub::RegisterHubTypes(Types());
    RegisterRingShooterTypes(Types());
}

// A fresh engine on the app's own data folder.
class RingShooterTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        RegisterOnce();
        EngineTest::SetUp();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        Screen::SetSize(1080, 1920);
        Assets::SetDataDir(std::string(TEST_DATA_DIR) + "/../../data");
        Assets::ClearCache();
        std::string err;
        ASSERT_TRUE(Scenes::ReadIndex(err)) << err;
    }

    // Starts the game scene and runs its first frame (the canvas manager's start builds
    // the level stored as played).
    void StartGame() {
        std::string err;
        ASSERT_TRUE(App::Get().Start("GameJx", err)) << err;
        Frames(1);
        gm = FindObjectOfType<GameManagerJx>();
        cm = FindObjectOfType<CanvasManagerJx>();
        ASSERT_TRUE(gm && cm);
    }
    // Runs frames until shooting is allowed (the level's first tenth of a second).
    void UntilPlaying() {
        for (int i = 0; i < 120 && !(gm->canShoot && !gm->isGameOver); ++i) Frames(1);
        ASSERT_TRUE(gm->canShoot && !gm->isGameOver);
    }
    void Seconds(double s) { Frames(int(std::ceil(s * 60 - 1e-6))); }

    // A tap at a fraction of the screen from the top-left corner, as the driver taps.
    void TapAt(float x, float y) {
        Vec2 p{x * float(Screen::Width()), (1 - y) * float(Screen::Height())};
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp();
        Frames(1);
    }
    void Shoot() { TapAt(0.5f, 0.6f); }
    void Click(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        ASSERT_TRUE(o) << path;
        auto p = Automation::ScreenPointOf(*o);
        ASSERT_TRUE(p) << path;
        Input::QueuePointerMove(*p);
        Input::QueuePointerDown(*p);
        Frames(1);
        Input::QueuePointerUp();
        Frames(1);
    }

    static std::vector<Ref<DotManagerJx>> RingDots() {
        std::vector<Ref<DotManagerJx>> out;
        for (auto& d : FindObjectsOfType<DotManagerJx>())
            if (!d->object().BeingDestroyed() && d->object().Parent() &&
                d->object().Parent()->Name() == "Container")
                out.push_back(d);
        return out;
    }
    // Takes the ring away so that every shot reaches the target.
    void ClearRing() {
        for (auto& d : RingDots()) DestroyImmediate(Ref<Object>(&d->object()));
    }
    static size_t Sounds(const std::string& clip) {
        size_t n = 0;
        for (const auto& e : RecordedEvents())
            n += e.value("kind", std::string()) == "sound" && e.value("clip", std::string()) == clip;
        return n;
    }
    static size_t Events(const std::string& kind) {
        size_t n = 0;
        for (const auto& e : RecordedEvents()) n += e.value("kind", std::string()) == kind;
        return n;
    }
    static std::string TextOf(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : std::string("<none>");
    }
    static Ref<Button> ButtonAt(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        return o ? o->GetComponent<Button>() : Ref<Button>();
    }
    static Color ImageColor(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        return o && o->GetComponent<UiImage>() ? o->GetComponent<UiImage>()->color : Color(9, 9, 9, 9);
    }

    Ref<GameManagerJx> gm;
    Ref<CanvasManagerJx> cm;
};

}  // namespace ringtest
