// The fixture of the octagon track's suites: the game's scene "Farrowen" on the app's real
// data, its managers, the track's platforms by position, and a steady player that turns
// onto every next platform in the middle of the overlap of the two.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/octagon-track/AnimationCube.h"
#include "games/octagon-track/CanvasManager.h"
#include "games/octagon-track/GameManager.h"
#include "games/octagon-track/InputTouch.h"
#include "games/octagon-track/MoveForward.h"
#include "games/octagon-track/OctagonTrackTypes.h"
#include "games/octagon-track/Player.h"
#include "hub/GameData.h"
#include "tests/support/GameFixture.h"

namespace octagontracktest {

using namespace engine;
using namespace Torvanel::Farrowen;

class OctagonTrackTest : public gametest::GameTest {
protected:
    OctagonTrackTest() : GameTest(kGame) {}
    void TearDown() override {
        GameTest::TearDown();
        // Tests listen to the game's static events with lambdas; nothing outlives a test.
        GameManager::OnGameStarted.Clear();
        GameManager::OnGameEnded.Clear();
        InputTouch::OnTouchLeft.Clear();
        InputTouch::OnTouchRight.Clear();
        InputTouch::OnTouchScreen.Clear();
    }

    void Load() { LoadScene("Farrowen"); }

    Ref<GameManager> gm() { return FindObjectOfType<GameManager>(); }
    Ref<CanvasManager> canvas() { return FindObjectOfType<CanvasManager>(); }
    Ref<Player> ball() { return FindObjectOfType<Player>(); }
    Ref<InputTouch> input() { return FindObjectOfType<InputTouch>(); }
    Transform& carrier() { return ball()->transformParent->transform(); }
    float MenuAlpha() { return canvas()->menuCanvasGroup->alpha; }
    float BallZ() { return ball()->transform().Position().z; }
    // The carrier's face: its turn about the track axis in whole faces, in 0..7.
    int CarrierFace() { return Face(carrier().EulerAngles().z); }
    static int Face(float degrees) { return ((int(std::lround(degrees / 45)) % 8) + 8) % 8; }
    int FaceOf(const Ref<Object>& platform) { return Face(platform->transform().EulerAngles().z); }

    // The active platform number n (at z = 2n), none otherwise.
    Ref<Object> Platform(int n) {
        for (auto& p : gm()->listPlatform)
            if (p && p->ActiveInHierarchy() && std::abs(p->transform().Position().z - 2.0f * float(n)) < 0.01f) return p;
        return {};
    }
    // The number of the platform whose middle is nearest the ball.
    int PlatformUnderBall() { return int(std::lround(BallZ() / 2)); }

    // Waits for the menu, taps it away and waits for the run to begin.
    void StartRun() {
        ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 5));
        Tap(0.5f, 0.6f);
        ASSERT_TRUE(Until([&] { return ball()->isStarted; }, 2));
    }
    // A tap on one half of the screen (low, away from every button).
    void TapSide(int direction) { Tap(direction < 0 ? 0.25f : 0.75f, 0.8f); }

    // Turns onto the next platform on another face (the fifth or a later one), tapping when
    // the ball is 1.1 before its middle (the middle of the overlap of the two platforms),
    // and lets the turn land.
    void TurnOntoNext() {
        const int next = std::max(PlatformUnderBall() + 1, 5);
        ASSERT_TRUE(Until([&] { return BallZ() >= 2.0f * float(next) - 1.1f; }, 6)) << "platform " << next;
        auto p = Platform(next);
        ASSERT_TRUE(p) << "no platform " << next;
        int step = (FaceOf(p) - CarrierFace() + 8) % 8;
        ASSERT_TRUE(step == 1 || step == 7) << "platform " << next << " is " << step << " faces away";
        TapSide(step == 1 ? 1 : -1);
        Seconds(0.3);
    }
    void Turns(int n) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) TurnOntoNext();
    }
    // Turns off the track near the next middle of a platform ahead (no neighbour overlaps
    // there), so the turn lands on nothing and the ball falls; that platform stays, for a
    // continue. The ball must be on the platform of that middle: after a turn, or at the
    // start.
    void TurnOffTheTrack() {
        const float middle = 2.0f * std::floor(BallZ() / 2) + 2;
        ASSERT_TRUE(Until([&] { return BallZ() >= middle - 0.2f; }, 4));
        TapSide(-1);
    }
    // Waits for the end of play (the ball's fall is over).
    bool UntilPlayEnds() {
        int ends = 0;
        GameManager::OnGameEnded.Add(this, "ends", [&] { ++ends; });
        bool ok = Until([&] { return ends > 0; }, 6);
        GameManager::OnGameEnded.Remove(this, "ends");
        return ok;
    }
};

}  // namespace octagontracktest
