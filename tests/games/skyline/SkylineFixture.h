// The fixture of the skyline flight's suites: the menu "MenuSelvaran" and the flight "Flaw"
// on the app's real data, their managers, the craft, and keys held and tilts injected as
// the automation driver injects them.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/skyline/MenuManager.h"
#include "games/skyline/ObstacleManager.h"
#include "games/skyline/PlayerManager.h"
#include "games/skyline/SkylineTypes.h"
#include "games/skyline/Steering.h"
#include "tests/support/GameFixture.h"

namespace skylinetest {

using namespace engine;
using namespace Selvaran;

class SkylineTest : public gametest::GameTest {
protected:
    SkylineTest() : GameTest(kGame) {}

    static Ref<PlayerManager> craft() { return FindObjectOfType<PlayerManager>(); }
    static Ref<ObstacleManager> city() { return FindObjectOfType<ObstacleManager>(); }
    static Ref<MenuManager> menu() { return FindObjectOfType<MenuManager>(); }
    static Vec3 CraftAt() { return craft()->transform().Position(); }

    // The flight with the city out of the way: every building and car switched off, so
    // the craft flies on without meeting anything.
    void LoadEmptySky() {
        LoadScene("Flaw");
        for (auto& b : city()->city) b->SetActive(false);
        for (auto& c : city()->car) c->SetActive(false);
    }

    // Puts the craft at `p` and holds it there (speed 0) for one frame, so that its score
    // and the light follow from p.
    void HoldCraftAt(const Vec3& p) {
        craft()->speed = 0;
        craft()->transform().SetPosition(p);
        Frames(1);
    }

    // Moves one building of the first row onto the craft, so that they touch at once.
    void BuildingOntoCraft() {
        Ref<Object> b = city()->city[0];
        b->SetActive(true);
        const Vec3 c = CraftAt();
        b->transform().SetPosition({c.x, c.y - 20, c.z});
    }

    static void Hold(engine::Key key, bool down) { Input::QueueKey(key, down); }

    void TearDown() override {
        Input::SetAcceleration({0, 0, -1});
        GameTest::TearDown();
    }
};

}  // namespace skylinetest
