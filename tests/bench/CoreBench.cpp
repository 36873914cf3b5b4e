// Hot paths of the engine core: lifecycle dispatch, routine resumption, handle checks,
// preference writes, scene loads and clones. Run build/release/tests/core_bench.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/core/Core.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/TestSupport.h"

namespace {

using namespace engine;

// Each benchmark calls Setup for a fresh app, builds its objects outside the timed loop, times
// only the loop body and resets the app at the end. Spin does almost no work of its own, so the
// figures mainly show what the engine spends on reaching it. All of them share the one App
// instance, so they cannot run in parallel threads.
class Spin : public Component {
public:
    float angle = 0;
    void EngineUpdate() override { angle += 1.0f; }
    Routine Loop() {
        for (;;) co_await NextFrame();
    }
};

void Setup() {
    // The library may call a benchmark function several times while it settles the iteration
    // count, but the types are registered once per process.
    static bool done = false;
    if (!done) {
        done = true;
        enginetest::RegisterTestTypes();
        auto s = Types().Owner(90);
        Types().Add<Spin>("Bench.Spin");
    }
    App::Get().Reset();
    AppConfig cfg;
    cfg.dataDir = TEST_DATA_DIR;
    cfg.persistentDir = (std::filesystem::temp_directory_path() / "arcade-bench").string();
    std::string err;
    App::Get().Init(cfg, err);
}

void BM_FrameWithComponents(benchmark::State& state) {
    Setup();
    for (int i = 0; i < state.range(0); ++i) Object::Create("S")->AddComponent<Spin>();
    // One untimed frame keeps first-frame work on the new components out of the measurement.
    App::Get().RunFrame();
    for (auto _ : state) App::Get().RunFrame();
    // Gives a rate per component: 500 iterations with 2000 components count as 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    App::Get().Reset();
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(2000);

void BM_RoutineResume(benchmark::State& state) {
    Setup();
    for (int i = 0; i < state.range(0); ++i) {
        auto s = Object::Create("R")->AddComponent<Spin>();
        StartRoutine(s.Get(), s->Loop());
    }
    // Spin also has an update, so each timed frame includes those calls besides the resumptions.
    for (auto _ : state) App::Get().RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    App::Get().Reset();
}
BENCHMARK(BM_RoutineResume)->Arg(1000);

void BM_HandleCheck(benchmark::State& state) {
    Setup();
    auto o = Object::Create("H");
    Ref<Object> r = o;
    // Keeps the compiler from dropping a check whose result is unused.
    for (auto _ : state) benchmark::DoNotOptimize(r.Get());
    App::Get().Reset();
}
BENCHMARK(BM_HandleCheck);

void BM_PrefWriteAndFlush(benchmark::State& state) {
    Setup();
    int i = 0;
    for (auto _ : state) {
        // The value changes on each pass, so every flush follows a real change.
        Prefs::SetInt("GamePoint", ++i);
        Prefs::FlushIfDirty();
    }
    App::Get().Reset();
}
BENCHMARK(BM_PrefWriteAndFlush);

void BM_SceneLoad(benchmark::State& state) {
    Setup();
    std::string err;
    for (auto _ : state) Scenes::LoadNow("Lifecycle", err);
    App::Get().Reset();
}
BENCHMARK(BM_SceneLoad);

void BM_CloneTemplate(benchmark::State& state) {
    Setup();
    auto t = Assets::Load<Template>("Widget", 90);
    for (auto _ : state) {
        auto c = Instantiate(*t);
        DestroyImmediate(c);
        // Collected inside the loop so that destroyed clones do not pile up; its cost is part of
        // the figure.
        World::Get().CollectGarbage();
    }
    App::Get().Reset();
}
BENCHMARK(BM_CloneTemplate);

}  // namespace

BENCHMARK_MAIN();
