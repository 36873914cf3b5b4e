// The fixture of the ring turn's suites: the game's scenes on the app's real data, the
// save record read and written as bytes, the rings' top segments, and dots dropped by
// hand onto a ring.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFile.h"
#include "games/ring-turn/Dots.h"
#include "games/ring-turn/GameDataTessmoor.h"
#include "games/ring-turn/GameManager.h"
#include "games/ring-turn/InGameGUI.h"
#include "games/ring-turn/Menus.h"
#include "games/ring-turn/Rings.h"
#include "games/ring-turn/RingTurnTypes.h"
#include "games/ring-turn/ShareScript.h"
#include "tests/support/GameFixture.h"

namespace ringturntest {

using namespace engine;
using namespace Tessmoor;
namespace fs = std::filesystem;

class RingTurnTest : public gametest::GameTest {
protected:
    // Where a ring's top segment meets a falling dot, above the ring's centre.
    static constexpr float kRingTop = 1.75f;
    static constexpr float kRingMiddle = 1.475f;

    RingTurnTest() : GameTest(Tessmoor::kGame) {}
    void TearDown() override {
        GameTest::TearDown();
        Clock::SetDateOverride(std::nullopt);
    }

    static Ref<GameManager> Gm() { return GameManager::instance; }
    static Ref<DotSpawner> Spawner() { return DotSpawner::instance; }

    // The play scene in a mode, as a mode button opens it; without `spawning` the
    // spawner's first pair is put off for good, so that only dropped dots fall.
    void Play(const std::string& ringType, bool spawning = true) {
        LoadScene("PlayTessmoor", 0);
        Gm()->ringType = ringType;
        if (!spawning) Spawner()->time = 1e6f;
        Frames(1);
    }

    static Ref<RingController> Ring(WhichRing side) {
        for (auto& r : FindObjectsOfType<RingController>())
            if (r->whichRing == side) return r;
        return {};
    }
    // The tag of the segment on top of a ring: the one a falling dot meets.
    static std::string TopTag(WhichRing side) {
        Ref<RingController> ring = Ring(side);
        if (!ring) return "<no ring>";
        Vec3 c = ring->transform().Position();
        for (auto& col : ring->object().GetComponentsInChildren<Collider2D>())
            if (col->OverlapPoint({c.x, c.y + kRingMiddle})) return col->object().Tag();
        return "<none>";
    }

    // A dot of `colour` from the pool, `above` units over the top of a ring's segment.
    static Ref<DotController> Drop(WhichDot colour, WhichRing side, float above = 0.5f) {
        Ref<Object> dot = ObjectPoolerScript::instance->GetDots(colour);
        Vec3 c = Ring(side)->transform().Position();
        dot->transform().SetPosition({c.x, c.y + kRingTop + above, 0});
        dot->SetActive(true);
        return dot->GetComponent<DotController>();
    }
    static int ActiveDots() {
        int n = 0;
        for (auto& d : FindObjectsOfType<DotController>()) n += d->object().ActiveInHierarchy();
        return n;
    }

    // A press of the primary pointer at a horizontal pixel, released the next frame.
    void PressAtX(float x) { TapPixels({x, 400}); }

    // ---- the save file ----
    std::string SavePath() const { return DataFolder::Join(GameDataTessmoor::kFileName); }
    static std::optional<GameDataTessmoor> ReadRecord() {
        auto payload = SaveFile::Read(GameDataTessmoor::kFileName, GameDataTessmoor::kMagic, GameDataTessmoor::kVersion);
        if (!payload) return std::nullopt;
        return GameDataTessmoor::Decode(*payload);
    }
    static void WriteRecord(const GameDataTessmoor& d) {
        ASSERT_TRUE(SaveFile::Write(GameDataTessmoor::kFileName, GameDataTessmoor::kMagic, GameDataTessmoor::kVersion,
                                    d.Encode()));
    }
    void WriteBytes(const std::string& bytes) const {
        std::ofstream f(SavePath(), std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    static GameDataTessmoor Record(bool first, bool music, int simple, int medium, int hell) {
        GameDataTessmoor d;
        d.isGameStartedFirstTime = first;
        d.isMusicOn = music;
        d.hiScoreSimple = simple;
        d.hiScoreMedium = medium;
        d.hiScoreHell = hell;
        return d;
    }
};

}  // namespace ringturntest
