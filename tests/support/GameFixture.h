// The one fixture of the games' suites: a fresh engine per test, headless at 1/60 s on a
// 1080 x 1920 screen, on the app's real data folder (data/), with an empty preference
// store in a data folder of the test's own, the hub's and the shared components' types
// and the game's own registered once per process, and input injected the way the
// automation driver injects it.
//
//   class MyGameTest : public gametest::GameTest {
//   protected:
//       MyGameTest() : GameTest(MyNs::kGame) {}
//   };
//   TEST_F(MyGameTest, PlaysARun) {
//       LoadScene("MyScene");
//       Click("Canvas/Menu/Play");
//       Tap(0.5f, 0.7f);
//       EXPECT_TRUE(Until([] { return engine::Prefs::GetInt("best") > 0; }, 20));
//   }
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameInfo.h"
#include "engine/input/Input.h"
#include "tests/engine/TestSupport.h"

namespace gametest {

using namespace engine;

class GameTest : public enginetest::EngineTest {
protected:
    // `game` is the subsystem under test; `more` are others its scenes use (the framework).
    explicit GameTest(const GameInfo& game, std::initializer_list<const GameInfo*> more = {});
    void SetUp() override;
    void TearDown() override;

    // The scene now, then `frames` frames (its start hooks run in the first).
    void LoadScene(const std::string& name, int frames = 1);
    // A switch the way a game asks for one: at the end of the next frame.
    void SwitchTo(const std::string& name, int frames = 2);
    // ceil(s x 60) frames.
    void Seconds(double s) { Frames(int(std::ceil(s * 60 - 1e-6))); }
    // Frames until `done` holds; false after `seconds`.
    bool Until(const std::function<bool()>& done, double seconds = 10);

    // Input. Positions are fractions of the screen from its top-left corner, as in scripts.
    static Vec2 ScreenPoint(float x, float y);
    void Tap(float x, float y);  // down for one frame, up the next
    void Press(float x, float y);
    void Move(float x, float y);
    void Release();
    void TapPixels(Vec2 pixels);  // engine pixels (origin bottom-left)
    // A tap on an object's screen centre (a UI element, a sprite or a collider); fails the
    // test when the object is missing or off screen.
    void Click(const std::string& path);
    void Key(engine::Key key);  // down one frame, up the next

    // State.
    static Ref<Object> Find(const std::string& path) { return FindObjectByPath(path); }
    static bool Active(const std::string& path);  // active in the hierarchy
    // The object's shown text ("<missing PATH>" / "<no text>" otherwise).
    static std::string TextOf(const std::string& path);
    // Recorded events: sounds of one clip, events of one kind.
    static int Sounds(const std::string& clip);
    static int Events(const std::string& kind);
    // A log line holding `text`; the number of errors logged.
    static bool Logged(const std::string& text);
    static int Errors();

    // The test's own persistent data folder.
    const std::string& TestDataFolder() const { return dataFolder_; }

private:
    std::vector<const GameInfo*> games_;
    std::string dataFolder_;
};

}  // namespace gametest
