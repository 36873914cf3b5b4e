// The ring shooter's fixture: the game's real scene on the app's data, and helpers that
// shoot and read the ring.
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
#include "tests/support/GameFixture.h"

namespace ringshootertest {

using namespace engine;
using namespace ring_shooter;

// The game's real scene on the app's data.
class RingShooterTest : public gametest::GameTest {
protected:
    RingShooterTest() : GameTest(kGame) {}

    // Starts the game scene and runs its first frame (the canvas manager's start builds
    // the level stored as played).
    void StartGame() {
        LoadScene("GameJx");
        gm = FindObjectOfType<GameManagerJx>();
        cm = FindObjectOfType<CanvasManagerJx>();
        ASSERT_TRUE(gm && cm);
    }
    // Runs frames until shooting is allowed (the level's first tenth of a second).
    void UntilPlaying() {
        for (int i = 0; i < 120 && !(gm->canShoot && !gm->isGameOver); ++i) Frames(1);
        ASSERT_TRUE(gm->canShoot && !gm->isGameOver);
    }
    void Shoot() { Tap(0.5f, 0.6f); }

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

}  // namespace ringshootertest
