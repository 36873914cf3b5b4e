// The fixture of the turn path's suites: the game's real scene on the app's data, the
// statics that outlive a scene put back to a fresh app run's values, and a steady player
// that turns at every branch tile.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/prefs/Prefs.h"
#include "games/turn-path/CameraFollowFendry.h"
#include "games/turn-path/CreatePlatform.h"
#include "games/turn-path/Effects.h"
#include "games/turn-path/GUIManager.h"
#include "games/turn-path/GameManagerFendry.h"
#include "games/turn-path/GlobalValueFendry.h"
#include "games/turn-path/Platform.h"
#include "games/turn-path/PlayerController.h"
#include "games/turn-path/SoundManagerFendry.h"
#include "games/turn-path/TurnPathTypes.h"
#include "tests/support/GameFixture.h"

namespace turnpathtest {

using namespace engine;
using namespace turn_path;
using State = GameManagerFendry::GameState;

inline constexpr const char* kPlay = "Canvas/StartMenu/PlayButton";
inline constexpr const char* kNext = "Canvas/StartMenu/NextButton";
inline constexpr const char* kPre = "Canvas/StartMenu/PreButton";
inline constexpr const char* kLevel = "Canvas/StartMenu/LevelCard/Level";
inline constexpr const char* kCounter = "Canvas/UI/Counter/PathLeft";

class TurnPathTest : public gametest::GameTest {
protected:
    TurnPathTest() : GameTest(turn_path::kGame) {}

    void SetUp() override {
        GameTest::SetUp();
        ResetStatics();
    }
    void TearDown() override {
        GameTest::TearDown();
        ResetStatics();
    }
    static void ResetStatics() {
        GlobalValueFendry::Reset();
        GameManagerFendry::instance.Reset();
        GUIManager::instance.Reset();
        CreatePlatform::instance.Reset();
        SoundManagerFendry::instance.Reset();
    }

    // The scene (again, after a reload) and its parts.
    void Load() {
        LoadScene("Fendry");
        Bind();
    }
    void Bind() {
        gm = GameManagerFendry::instance;
        cp = CreatePlatform::instance;
        ball = FindObjectOfType<PlayerController>();
        ASSERT_TRUE(gm && cp && ball);
    }
    // Until the scene has been loaded again (after a won or a lost level).
    bool UntilReloaded(double seconds) {
        const Ref<GameManagerFendry> old = gm;
        if (!Until([&] { return !old && GameManagerFendry::instance; }, seconds)) return false;
        Bind();
        return true;
    }

    // The start panel's play button, then until the ball runs. The ball waits on the first
    // tile and takes its turn marker while the panel shows, so a player's press comes later.
    void Play() {
        Seconds(0.2);
        Click(kPlay);
        ASSERT_EQ(gm->state, State::Playing);
        ASSERT_TRUE(Until([&] { return ball->allowMoving; }, 1.5));
    }

    void Press() { Key(engine::Key::Space); }

    Vec3 BallPos() const { return ball->transform().Position(); }
    Body3D& BallBody() const { return *ball->object().GetComponent<Body3D>(); }

    // The steady player: after each bounce that branched, a press when the ball is about
    // to be over the branch tile. NextTurn waits for the next branch and turns there; false
    // when the ball left play (the door or a fall) first. PlaySteadily turns at every branch
    // until the ball leaves play.
    bool NextTurn(double seconds = 10) {
        const int left = GlobalValueFendry::levelPathLeft;
        if (!Until([&] { return !InPlay() || GlobalValueFendry::levelPathLeft < left; }, seconds) || !InPlay())
            return false;
        TurnAt(cp->currentPos);
        return true;
    }
    void PlaySteadily(double seconds = 60) {
        for (int turns = 0; turns < 200 && NextTurn(seconds);) ++turns;
    }
    bool InPlay() const { return ball->object().ActiveSelf() && gm->state == State::Playing; }
    // Runs until the ball is about to be over `branch` on its way back, then presses.
    void TurnAt(Vec3 branch) {
        for (int f = 0; f < 120; ++f) {
            const Vec3 p = BallPos();
            const Vec3 flat(ball->moving.x, 0, ball->moving.z);
            const float ahead = glm::dot(Vec3(branch.x - p.x, 0, branch.z - p.z), glm::normalize(flat));
            // A frame runs one or two physics steps: press when about one frame is left.
            const float perFrame = glm::length(flat) * (1.0f / 60.0f) / Time::FixedDeltaTime();
            if (ahead <= perFrame + 0.05f) {
                Press();
                return;
            }
            Frames(1);
        }
        ADD_FAILURE() << "the ball never came back over the branch tile";
    }

    // Tiles in the scene (those being removed included).
    static std::vector<Ref<turn_path::Platform>> Tiles() { return FindObjectsOfType<turn_path::Platform>(); }
    static std::string StateOf(const Ref<Object>& tile) {
        return tile->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name;
    }

    Ref<GameManagerFendry> gm;
    Ref<CreatePlatform> cp;
    Ref<PlayerController> ball;
};

}  // namespace turnpathtest
