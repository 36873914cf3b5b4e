/*
 * Runs a game inside a test and lets the test play it. The constructor gathers the type sets,
 * SetUp registers them and starts the engine again on the game's data, and LoadScene must then
 * come before helpers that look for scene objects. Input helpers queue events and step frames so
 * that the game handles them before the helper returns. The query helpers read the scene, the
 * recorded events and the captured log without advancing time.
 */
#include "tests/support/GameFixture.h"

#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Automation.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "shared/SharedTypes.h"

namespace gametest {

namespace fs = std::filesystem;

// The order here is the order of registration in SetUp: the common sets first, then the extra
// ones, and the game under test last. Only pointers are kept, so each GameInfo has to outlive the
// fixture.
GameTest::GameTest(const GameInfo& game, std::initializer_list<const GameInfo*> more) {
    games_.push_back(&hub::kGame);
    games_.push_back(&shared::kGame);
    games_.insert(games_.end(), more.begin(), more.end());
    games_.push_back(&game);
}

void GameTest::SetUp() {
    for (const GameInfo* g : games_) Types().Register(*g);  // once per process each
    EngineTest::SetUp();
    // The same engine again, on the app's own data and a data folder of this test's own.
    App::Get().Reset();
    AppConfig cfg;
    // Goes up two levels from the test data: /r/tests/data gives /r/data. A trailing slash in
    // TEST_DATA_DIR would use up one of the two steps.
    cfg.dataDir = (fs::path(TEST_DATA_DIR).parent_path().parent_path() / "data").string();
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the name, so the folder is emptied before each.
    dataFolder_ = (fs::temp_directory_path() / ("arcade-game-test-" + std::to_string(::getpid()))).string();
    fs::remove_all(dataFolder_);
    fs::create_directories(dataFolder_);
    cfg.persistentDir = dataFolder_;
    std::string err;
    ASSERT_TRUE(App::Get().Init(cfg, err)) << err;
    // These settings are reached through static calls, so they are put back by hand; otherwise a
    // test could start with what the previous one left.
    Assets::ClearCache();
    Prefs::DeleteAll();
    Screen::SetSize(1080, 1920);
    UI::ResetPointerState();
    Platform::SetKind(PlatformKind::Desktop);
    Physics2D::ResetSettings();
    Physics3D::ResetSettings();
    hub::Singleton<hub::GameData>::ResetLookupForTests();
}

void GameTest::TearDown() {
    UI::ResetPointerState();
    EngineTest::TearDown();
    App::Get().Reset();
    std::error_code ec;
    // The error_code form does not throw when removal fails.
    fs::remove_all(dataFolder_, ec);
}

// A failed ASSERT returns from this helper only; the calling test carries on unless it checks for
// fatal failures itself.
void GameTest::LoadScene(const std::string& name, int frames) {
    std::string err;
    ASSERT_TRUE(App::Get().Start(name, err)) << err;
    Frames(frames);
}

void GameTest::SwitchTo(const std::string& name, int frames) {
    Scenes::Load(name);
    Frames(frames);
}

// The condition is tested before each frame, so one that already holds costs no frames. 0.5 s
// allows 30 frames, and the test after the loop catches a condition met by the last of them.
bool GameTest::Until(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

// Flips y from top-down fractions to bottom-up pixels: (0.5, 0.25) on 1080 x 1920 becomes (540,
// 1440).
Vec2 GameTest::ScreenPoint(float x, float y) { return {x * float(Screen::Width()), (1 - y) * float(Screen::Height())}; }

void GameTest::Tap(float x, float y) { TapPixels(ScreenPoint(x, y)); }

// The move is queued first so that the press lands at the new place. The pointer stays down until
// Release, with Move in between for a drag.
void GameTest::Press(float x, float y) {
    Vec2 p = ScreenPoint(x, y);
    Input::QueuePointerMove(p);
    Input::QueuePointerDown(p);
    Frames(1);
}

void GameTest::Move(float x, float y) {
    Input::QueuePointerMove(ScreenPoint(x, y));
    Frames(1);
}

void GameTest::Release() {
    Input::QueuePointerUp();
    Frames(1);
}

void GameTest::TapPixels(Vec2 p) {
    Input::QueuePointerMove(p);
    Input::QueuePointerDown(p);
    // Down and up fall in separate frames, so the game sees the pointer held for one frame.
    Frames(1);
    Input::QueuePointerUp();
    Frames(1);
}

void GameTest::Click(const std::string& path) {
    Ref<Object> o = FindObjectByPath(path);
    ASSERT_TRUE(o) << "no object " << path;
    auto p = Automation::ScreenPointOf(*o);
    ASSERT_TRUE(p.has_value()) << path << " is not on screen";
    TapPixels(*p);
}

void GameTest::Key(engine::Key key) {
    Input::QueueKey(key, true);
    Frames(1);
    Input::QueueKey(key, false);
    Frames(1);
}

// False for a missing object as well as an inactive one, so a mistyped path also satisfies
// EXPECT_FALSE.
bool GameTest::Active(const std::string& path) {
    Ref<Object> o = FindObjectByPath(path);
    return o && o->ActiveInHierarchy();
}

std::string GameTest::TextOf(const std::string& path) {
    Ref<Object> o = FindObjectByPath(path);
    if (!o) return "<missing " + path + ">";
    // The first component that offers a text wins, in component order.
    for (const auto& c : o->Components())
        if (auto shown = c->EngineShownText()) return *shown;
    return "<no text>";
}

int GameTest::Sounds(const std::string& clip) {
    int n = 0;
    // Each comparison adds 0 or 1. An event without one of the keys reads as an empty string there
    // instead of throwing.
    for (const auto& e : RecordedEvents())
        n += e.value("kind", std::string()) == "sound" && e.value("clip", std::string()) == clip;
    return n;
}

int GameTest::Events(const std::string& kind) {
    int n = 0;
    for (const auto& e : RecordedEvents()) n += e.value("kind", std::string()) == kind;
    return n;
}

// Matches any part of a message, with case counting; an empty text matches the first captured
// line.
bool GameTest::Logged(const std::string& text) {
    for (const auto& l : Log::Captured())
        if (l.message.find(text) != std::string::npos) return true;
    return false;
}

int GameTest::Errors() {
    int n = 0;
    for (const auto& l : Log::Captured()) n += l.level == LogLevel::Error;
    return n;
}

}  // namespace gametest
