// The fixture of the block stacker's suites: the game's real scene started directly on
// the app's data (so the scene is created before the first frame, as in a smoke run),
// with helpers that start a run from the panel's play button and stop the sliding block
// at a chosen offset from the top.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Body3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/block-stacker/BlockStackerTypes.h"
#include "games/block-stacker/Brick.h"
#include "games/block-stacker/GameManagerBrick.h"
#include "games/block-stacker/Utils.h"
#include "shared/UIController.h"
#include "tests/support/GameFixture.h"

namespace blockstackertest {

using namespace engine;
using namespace Torvanel::Sablonne;

class BlockStackerTest : public gametest::GameTest {
protected:
    BlockStackerTest() : GameTest(Torvanel::Sablonne::kGame) {}

    static constexpr const char* kScore = "HudCanvas/ScoreHolder/ScoreIngame/Value";
    static constexpr const char* kPlay = "ScorePanel/Menu/PlayHolder/Play";
    static constexpr const char* kBest = "ScorePanel/Menu/BestHolder/Best/Text";
    static constexpr const char* kLast = "ScorePanel/Menu/LastHolder/Last/Text";

    // The scene and its first frame: the menu starts coming in.
    void Load() {
        LoadScene("Sablonne");
        gm = FindObjectOfType<GameManagerBrick>();
        ASSERT_TRUE(gm);
    }
    // From the panel's play button to the first sliding block.
    void StartRun() {
        Load();
        Seconds(1.5);  // the menu is in
        Click(kPlay);
        ASSERT_TRUE(Until([this] { return gm->isSpawned(); }, 3)) << "the menu's way out starts the run";
    }

    Transform& Top() const { return gm->lastCube->transform(); }
    Transform& Moving() const { return gm->go->transform(); }
    bool AlongX() const { return gm->_score % 2 == 1; }

    // Stops the moving block `offset` from the top along its sliding axis with a press:
    // the placement is done (in the press's frame), the pointer still down.
    void StopAt(float offset) {
        ASSERT_TRUE(gm->isSpawned());
        const Vec3 tp = Top().Position();
        const float y = Moving().Position().y;
        Moving().SetPosition(AlongX() ? Vec3(tp.x + offset, y, tp.z) : Vec3(tp.x, y, tp.z + offset));
        Press(0.5f, 0.95f);
    }
    // The same with a tap: the next block has spawned when this returns (unless the run ended).
    void PlaceAt(float offset) {
        StopAt(offset);
        Release();
    }
    // `n` placements right over the top (perfects while the tolerance lasts).
    void PlaceOnTop(int n) {
        for (int i = 0; i < n; ++i) PlaceAt(0);
    }

    static std::vector<Ref<Object>> Pieces() {
        std::vector<Ref<Object>> out;
        for (auto& b : FindObjectsOfType<Brick>(true))
            if (b->object().Name() == "fallingCube") out.emplace_back(&b->object());
        return out;
    }
    static Ref<AudioSource> Source() { return FindObjectOfType<AudioSource>(); }
    static Ref<Camera> Cam() { return Camera::Main(); }
    static Color ColorOfObject(const Object& o) { return ColorOf(o); }

    Ref<GameManagerBrick> gm;
};

}  // namespace blockstackertest
