/*
 * Prepares a freshly initialised headless app for each test built on EngineTest. SetUp registers
 * the test component types and installs the engine once per process, then clears the state left by
 * the previous test and calls Init. The hook log is one static list shared by all Recorder
 * instances, so it is emptied here too. Make builds objects whose Recorder writes to that list,
 * and Only picks entries out of it.
 */
#include "tests/engine/TestSupport.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "tests/engine/MotionProbe.h"

namespace enginetest {

std::vector<std::string>& Recorder::Log() {
    static std::vector<std::string> l;
    return l;
}

void Recorder::Describe(TypeBuilder<Recorder>& t) {
    t.Field("id", &Recorder::id);
    t.Field("other", &Recorder::other);
    t.Field("peer", &Recorder::peer);
    t.Field("counter", &Recorder::counter);
    t.Method("Ping", &Recorder::Ping);
    t.Method("Add", &Recorder::Add);
    t.Method("Fail", &Recorder::Fail);
}

void Counter::Describe(TypeBuilder<Counter>& t) {
    t.Field("value", &Counter::value);
    t.Field("speed", &Counter::speed);
    t.Field("label", &Counter::label);
    t.Field("list", &Counter::list);
    t.Field("target", &Counter::target).Required();
    t.Method("Bump", &Counter::Bump);
    t.Method("BumpBy", &Counter::BumpBy);
}

void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto scope = Types().Owner(90, "enginetest");
    Types().Add<Recorder>("Test.Recorder");
    Types().Add<Counter>("Test.Counter");
    Types().Add<MotionProbe>("Test.MotionProbe");
}

static std::string TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("arcade-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void EngineTest::SetUp() {
    RegisterTestTypes();
    App::Get().Reset();
    Input::Reset();
    static bool installed = false;
    if (!installed) {
        installed = true;
        EngineOptions eo;
        eo.headless = true;
        InstallEngine(eo);
    }
    Log::SetCapture(true);
    Log::ClearCaptured();
    ClearRecordedEvents();
    Tweens::Clear();
    Services::ResetStandIns();
    Recorder::Log().clear();
    SeedGlobalRandom(0);
    AppConfig cfg;
    cfg.dataDir = TEST_DATA_DIR;
    cfg.persistentDir = TempDir();
    // The directory is named by process id, so tests in one process share it. The old file goes
    // before Init, which could otherwise meet the last test's prefs.
    std::filesystem::remove(std::filesystem::path(cfg.persistentDir) / "prefs.json");
    std::string err;
    ASSERT_TRUE(App::Get().Init(cfg, err)) << err;
    Prefs::DeleteAll();
}

void EngineTest::TearDown() { App::Get().Reset(); }

std::vector<std::string> EngineTest::Only(const std::string& prefix) const {
    std::vector<std::string> out;
    // Matches at position 0 only. Prefix "a" also picks up "ab.update", so pass "a." to get one
    // id.
    for (auto& s : Recorder::Log())
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

Ref<Object> EngineTest::Make(const std::string& name, const std::string& id, Ref<Object> parent) {
    Ref<Object> o = Object::Create(name, parent);
    // Inactive while the Recorder is added, so the hooks that run on activation log with the id
    // already set.
    o->SetActive(false);
    auto r = o->AddComponent<Recorder>();
    r->id = id;
    o->SetActive(true);
    return o;
}

}  // namespace enginetest
