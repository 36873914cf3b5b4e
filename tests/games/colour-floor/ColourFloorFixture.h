// The fixture of the colour floor's suites: the game's real scene on the app's data, on
// the phone profile (where the game reads touches), with helpers that start a run, stop
// the dots from coming, drop a dot of a chosen colour onto a chosen slot and read the
// floor's colours slot by slot.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/colour-floor/ColourFloorTypes.h"
#include "games/colour-floor/DBase.h"
#include "games/colour-floor/Floor.h"
#include "games/colour-floor/GameManager.h"
#include "games/colour-floor/InputTouch.h"
#include "games/colour-floor/Utils.h"
#include "tests/support/GameFixture.h"

namespace colourfloortest {

using namespace engine;
using namespace Torvanel::Mirrowel;

class ColourFloorTest : public gametest::GameTest {
protected:
    ColourFloorTest() : GameTest(Torvanel::Mirrowel::kGame) {}
    void SetUp() override {
        GameTest::SetUp();
        Platform::SetKind(PlatformKind::Android);
    }
    void TearDown() override {
        Platform::SetKind(PlatformKind::Desktop);
        GameTest::TearDown();
        InputTouch::OnTouched.Clear();  // tests listen with lambdas; nothing outlives a test
    }

    // The scene and its first frame: the menu starts fading in.
    void Load() {
        LoadScene("Mirrowel");
        gm = FindObjectOfType<GameManager>();
        floor = FindObjectOfType<Floor>();
        ASSERT_TRUE(gm);
        ASSERT_TRUE(floor);
    }
    // The menu fully in, then its play control.
    void Play() {
        Seconds(1.05);
        Click("Canvas/Menu/Play");
    }
    // A run whose first second is over: the floor listens.
    void StartRun() {
        Load();
        Play();
        Seconds(1.05);
        ASSERT_TRUE(floor->Listening());
    }
    // No more dots: the pending one is cancelled and those on their way go.
    void StopDots() {
        CancelInvoke(gm.Get(), "DOCreateDot");
        for (auto& d : FindObjectsOfType<Dot>()) Destroy(Ref<Object>(&d->object()));
        Frames(1);
    }

    void TapLeft() { Tap(0.25f, 0.4f); }  // clear of the menu's play control
    void TapRight() { Tap(0.75f, 0.4f); }

    // slot (-10..10) -> colour of the tile that stands on it; fails when a slot is empty,
    // doubly filled or a tile stands between slots.
    std::map<int, DColor> Slots() const {
        std::map<int, DColor> out;
        for (auto& tile : floor->Tiles()) {
            const float x = tile->transform().LocalPosition().x / floor->size;
            const int slot = int(std::lround(x));
            EXPECT_NEAR(x, float(slot), 1e-4f) << "a tile between slots";
            EXPECT_FALSE(out.count(slot)) << "two tiles on slot " << slot;
            out[slot] = tile->color;
        }
        EXPECT_EQ(out.size(), size_t(2 * floor->number + 1));
        return out;
    }
    DColor SlotColour(int slot) const { return Slots().at(slot); }

    // A dot of `colour` just above the floor, over `slot` (or any x), that lands within
    // a few frames.
    Ref<Dot> DropDotAt(float x, DColor colour) {
        Ref<Object> o = Instantiate(*gm->dotTemplate, Ref<Object>(&gm->object()), false);
        auto dot = o->GetComponent<Dot>();
        dot->SetColor(colour);
        o->transform().SetPosition({x, floor->transform().Position().y + 1.2f, 0});
        return dot;
    }
    Ref<Dot> DropDot(int slot, DColor colour) { return DropDotAt(floor->size * float(slot), colour); }
    // Frames until the dot has gone (it landed).
    bool Lands(const Ref<Dot>& dot) {
        return Until([&] { return !dot; }, 3);
    }
    static DColor Other(DColor c) { return DColor((int(c) + 1) % 4); }

    Ref<GameManager> gm;
    Ref<Floor> floor;
};

}  // namespace colourfloortest
