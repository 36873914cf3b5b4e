// The fixture of the dot tail's suites: the game's real scene on the app's data, with
// helpers that start a run, aim the head with the pointer (no press, as a mouse does)
// and take dots through the head's real contacts.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/dot-tail/CircleTrellow.h"
#include "games/dot-tail/DotTailTypes.h"
#include "games/dot-tail/GameManagerTrellow.h"
#include "games/dot-tail/UtilTrellow.h"
#include "tests/support/GameFixture.h"

namespace dottailtest {

using namespace engine;
using namespace dot_tail;

class DotTailTest : public gametest::GameTest {
protected:
    DotTailTest() : GameTest(dot_tail::kGame) {}

    // The scene at its title.
    void Load() {
        LoadScene("Trellow");
        gm = FindObjectOfType<GameManagerTrellow>();
        ASSERT_TRUE(gm);
        head = gm->object().GetComponent<CircleTrellow>();
        ASSERT_TRUE(head);
    }
    // The title, then its play button: the run starts with one loose dot.
    void StartRun() {
        Load();
        Click("Canvas/Menu/Play");
        ASSERT_TRUE(gm->isStarted);
    }

    static Vec2 PixelsOf(Vec2 world) { return Vec2(Camera::Main()->WorldToScreenPoint({world.x, world.y, 0})); }
    // The pointer, without a press, where it makes the head aim at `world` (0.3 below it).
    static void AimAt(Vec2 world) { Input::QueuePointerMove(PixelsOf({world.x, world.y - 0.3f})); }
    Vec2 HeadPos() const { return Vec2(gm->transform().Position()); }
    static Vec2 PosOf(const Ref<CircleTrellow>& c) { return Vec2(c->transform().Position()); }

    // Dots still waiting to be taken.
    static std::vector<Ref<CircleTrellow>> LooseDots() {
        std::vector<Ref<CircleTrellow>> out;
        for (auto& c : FindObjectsOfType<CircleTrellow>())
            if (!c->isOnTrellow && c->_collider) out.push_back(c);
        return out;
    }
    // Steers the head onto `dot` until it takes it (its collider goes at the touch).
    bool Take(const Ref<CircleTrellow>& dot) {
        AimAt(PosOf(dot));
        return Until([dot] { return !dot->_collider; }, 3);
    }
    // Takes `n` dots one after another, each until it has joined. With `safe`, the parts
    // skip the crossing test, so that the head's way to the next dot, or its rest on the
    // last one, never ends the run.
    void JoinDots(int n, bool safe = true) {
        for (int i = 0; i < n; ++i) {
            auto dots = LooseDots();
            ASSERT_FALSE(dots.empty()) << "dot " << i;
            Ref<CircleTrellow> dot = dots.front();
            ASSERT_TRUE(Take(dot)) << "dot " << i;
            if (safe) dot->imFirstBody = true;
            ASSERT_TRUE(Until([dot] { return dot->isOnTrellow; }, 0.5)) << "dot " << i;
        }
    }
    // Stops the steering and the tail's follow: the chain stays where a test puts it.
    void FreezeChain() {
        StopRoutine(gm.Get(), "COUpdate");
        StopRoutine(gm.Get(), "_Start");
        for (size_t i = 1; i < gm->listCirles.size(); ++i) Tweens::Kill(gm->listCirles[i]->object());
    }
    static void PlaceAt(const Ref<CircleTrellow>& c, Vec2 at) { c->transform().SetPosition({at.x, at.y, 0}); }
    // An object with a collider of its own (no chain element) at `at`.
    static Ref<Object> Obstacle(Vec2 at, float radius = 0.3f) {
        Ref<Object> o = Object::Create("Obstacle");
        o->transform().SetPosition({at.x, at.y, 0});
        o->AddComponent<CircleCollider2D>()->radius = radius;
        return o;
    }

    Ref<GameManagerTrellow> gm;
    Ref<CircleTrellow> head;
};

}  // namespace dottailtest
