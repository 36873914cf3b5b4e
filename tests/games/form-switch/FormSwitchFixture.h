// The fixture of the form switch's suites: the game's real scene on the app's data, with
// helpers that start a run from the panel, read the path and its doors, and play as a
// steady player who taps the piece into the next door's shape.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics3d/Collider3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/form-switch/CubeElement.h"
#include "games/form-switch/FormSwitchTypes.h"
#include "games/form-switch/GameManager.h"
#include "games/form-switch/InputTouch.h"
#include "games/form-switch/Player.h"
#include "games/form-switch/ShapeElement.h"
#include "games/form-switch/Util.h"
#include "shared/UIController.h"
#include "tests/support/GameFixture.h"

namespace formswitchtest {

using namespace engine;
using namespace Torvanel::Cantreth;

// One cube as the generator laid it.
struct PlacedCube {
    int x = 0, z = 0;      // grid counters (the cube stands at (-x, -1, -z))
    bool isRightCube = false;
    bool door = false;     // its trigger was on when it was placed
    SHAPE shape{};         // the door's shape (when door)
    float doorYaw = 0;     // the door shapes' local y angle
    Color doorColor{};
};

class FormSwitchTest : public gametest::GameTest {
protected:
    FormSwitchTest() : GameTest(Torvanel::Cantreth::kGame) {}

    static constexpr const char* kBest = "ScorePanel/Menu/BestHolder/Best/Text";
    static constexpr const char* kLast = "ScorePanel/Menu/LastHolder/Last/Text";
    static constexpr const char* kScore = "ScorePanel/ScoreHolder/ScoreIngame";
    static constexpr const char* kPlay = "ScorePanel/Menu/PlayHolder/Play";
    static constexpr const char* kBack = "ScorePanel/Menu/BackHolder/Back";

    // The scene and its first frame.
    void Load() {
        LoadScene("Cantreth");
        gm = FindObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        player = gm->player;
        ASSERT_TRUE(player);
    }
    // The menu in, then the panel's play button.
    void Play() {
        Seconds(1.6);
        Click(kPlay);
    }
    // A run from the scene's start to the piece's landing (the camera then follows it).
    void StartRun() {
        Load();
        Play();
        ASSERT_TRUE(Until([&] { return CameraFollowsPiece(); }, 1.5)) << "the piece lands";
    }
    bool CameraFollowsPiece() const {
        auto cam = Camera::Main();
        return cam && player && cam->object().Parent().Get() == &player->object();
    }

    // Taps a point away from every button of the panel, on the menu as in a run.
    void TapField() { Tap(0.12f, 0.5f); }

    // ---- the path ----
    static std::vector<Ref<CubeElement>> Cubes() { return FindObjectsOfType<CubeElement>(); }
    static bool HasDoor(const CubeElement& c) {
        auto col = c.object().GetComponent<Collider3D>();
        return col && col->Enabled();
    }
    static PlacedCube Read(const CubeElement& c) {
        PlacedCube p;
        const Vec3 pos = c.transform().Position();
        p.x = int(std::lround(-pos.x));
        p.z = int(std::lround(-pos.z));
        p.isRightCube = c.isRightCube;
        p.door = HasDoor(c);
        p.shape = c.shape;
        p.doorYaw = c.SPHERE->transform().LocalEulerAngles().y;
        if (auto m = c.currentMaterial()) p.doorColor = m->color();
        return p;
    }
    // Records every cube the generator lays from now on (call once a frame), in the
    // order they appear; `consume` destroys each once read, so that the generator, held
    // at its cap otherwise, goes on while the piece waits on the menu.
    void RecordNewCubes(std::vector<PlacedCube>& out, bool consume) {
        std::erase_if(seen_, [](const Ref<CubeElement>& r) { return !r; });
        for (auto& c : Cubes()) {
            bool known = false;
            for (auto& r : seen_) known = known || r.Get() == c.Get();
            if (known) continue;
            seen_.push_back(c);
            out.push_back(Read(*c));
            if (consume) Destroy(Ref<Object>(&c->object()));
        }
    }

    // The first door ahead of the piece not yet passed (none when no door is ahead).
    Ref<CubeElement> NextDoor() const {
        for (auto& c : gm->nextTargets)
            if (c && HasDoor(*c)) return c;
        return {};
    }
    // Taps needed to bring the piece from its shape to `s`.
    int TapsTo(SHAPE s) const {
        const int n = int(player->shapes.size());
        for (int i = 0; i < n; ++i)
            if (player->shapes[size_t(i)]->GetComponent<ShapeElement>()->shape == s)
                return ((i - player->count) % n + n) % n;
        return 0;
    }
    // One step of the steady player: taps once when the next door asks for another
    // shape (2 frames), else lets a frame pass.
    void SteadyStep() {
        auto door = NextDoor();
        if (door && player->shape != door->shape && TapsTo(door->shape) > 0) TapField();
        else Frames(1);
    }
    // Steady play for a while; false if the run ended meanwhile.
    bool PlaySteadily(double seconds) {
        const int64_t end = Time::FrameCount() + int64_t(seconds * 60);
        while (Time::FrameCount() < end) {
            if (!gm) return false;
            SteadyStep();
        }
        return bool(gm);
    }
    // Steady play until the score reaches `score`.
    bool PlayUntilScore(int score, double seconds = 30) {
        const int64_t end = Time::FrameCount() + int64_t(seconds * 60);
        while (gm && gm->point() < score && Time::FrameCount() < end) SteadyStep();
        return gm && gm->point() >= score;
    }
    // The piece in a shape other than the next door's, so that it dies there.
    void WrongShapeForNextDoor() {
        auto door = NextDoor();
        ASSERT_TRUE(door);
        while (player->shape == door->shape) TapField();
    }

    static float CamSize() { return Camera::Main()->orthographicSize; }

    Ref<GameManager> gm;
    Ref<Player> player;

private:
    std::vector<Ref<CubeElement>> seen_;
};

}  // namespace formswitchtest
