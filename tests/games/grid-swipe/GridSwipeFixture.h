// The fixture of the grid dodger's suites: the game's real scene on the app's data, with
// helpers that quiet the black dots, drag swipes in pixels, hold keys, place dots on the
// grid and read the player's cell and the labels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/core/Events.h"
#include "engine/core/Invoke.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/grid-swipe/Dots.h"
#include "games/grid-swipe/GameController.h"
#include "games/grid-swipe/GridSwipeTypes.h"
#include "tests/support/GameFixture.h"

namespace gridswipetest {

using namespace engine;
using namespace grid_swipe;

class GridSwipeTest : public gametest::GameTest {
protected:
    GridSwipeTest() : GameTest(grid_swipe::kGame) {}

    static constexpr const char* kScore = "Canvas/HUD/Score";
    static constexpr const char* kBest = "Canvas/Best/Value";
    static constexpr const char* kOverScore = "Canvas/GameOverScore";
    static constexpr const char* kPause = "Canvas/HUD/Pause";

    // The scene and its first frame.
    void Load() {
        ClearRecordedEvents();
        LoadScene("Swipe");
        gc = FindObjectByName("DotPlayer")->GetComponent<GameController>();
        ASSERT_TRUE(gc);
    }
    // The scene with no black dot on its way nor to come: the player alone on the grid.
    void LoadQuiet() {
        Load();
        CancelInvoke(gc.Get(), "SpawnBlack");
        Frames(1);
        for (auto& b : FindObjectsWithTag("Black")) DestroyImmediate(b);
    }

    Vec2 Player() const {
        const Vec3 p = gc->transform().Position();
        return {p.x, p.y};
    }
    // Places the player on a cell (-1..1 each way) and lets a frame pass.
    void PutPlayer(float i, float j) {
        Tweens::Kill(gc->transform());
        const Vec3 p = gc->transform().Position();
        gc->transform().SetPosition({i, j, p.z});
        Frames(1);
    }

    // A drag of (dx, dy) pixels (y up) from the screen point (x, y) (fractions from the
    // top left): pressed in one frame, moved in the next, released in the one after.
    void Drag(Vec2 from, Vec2 d) {
        Input::QueuePointerMove(from);
        Input::QueuePointerDown(from);
        Frames(1);
        Input::QueuePointerMove(from + d);
        Frames(1);
        Input::QueuePointerUp();
        Frames(1);
    }
    void Drag(Vec2 d) { Drag(ScreenPoint(0.5f, 0.6f), d); }
    // A drag and the move it makes, finished.
    void SwipeAndSettle(Vec2 d) {
        Drag(d);
        Seconds(0.2);
    }
    static Vec2 Up() { return {0, 200}; }
    static Vec2 Down() { return {0, -200}; }
    static Vec2 Right() { return {200, 0}; }
    static Vec2 Left() { return {-200, 0}; }

    static void Hold(engine::Key key) { Input::QueueKey(key, true); }
    static void Let(engine::Key key) { Input::QueueKey(key, false); }

    // A dot of a template at a world point; it starts in the next frame.
    Ref<Object> Put(const AssetRef<Template>& t, Vec2 at) {
        return Instantiate(*t, Vec3(at.x, at.y, 0), Quat(1, 0, 0, 0));
    }
    Ref<Object> PutBlack(Vec2 at) { return Put(gc->blackDotTemplate, at); }
    Ref<Object> PutPoint(Vec2 at) { return Put(gc->blueDotTemplate, at); }
    static std::vector<Ref<Object>> Alive(const char* tag) {
        std::vector<Ref<Object>> out;
        for (auto& o : FindObjectsWithTag(tag))
            if (!o->BeingDestroyed()) out.push_back(o);
        return out;
    }
    static void ClearPoints() {
        for (auto& p : FindObjectsWithTag("Point")) DestroyImmediate(p);
    }

    // The screen point of an object (a UI element).
    static Vec2 ScreenOf(const std::string& path) {
        auto o = FindObjectByPath(path);
        auto p = o ? Automation::ScreenPointOf(*o) : std::nullopt;
        EXPECT_TRUE(p.has_value()) << path;
        return p.value_or(Vec2(0));
    }

    static void SetLabel(const Ref<Object>& label, const std::string& text) {
        label->GetComponent<Text>()->SetText(text);
    }

    // Ends the run by a black dot on the player.
    void HitBlack() {
        PutBlack(Player());
        ASSERT_TRUE(Until([&] { return gc->gameIsOver; }, 2));
    }

    Ref<GameController> gc;
};

}  // namespace gridswipetest
