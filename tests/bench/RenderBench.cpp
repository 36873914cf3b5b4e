// Frame cost of drawing in software GL: the scene render/Bench500 (500 sprites in four
// textures and 50 lit meshes) at 1080x1920, headless, every frame drawn, at each
// anti-aliasing setting. Run build/release/tests/render_bench.
// The counters give the draw calls a frame needed after batching.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"

namespace {

using namespace engine;

void Setup(const std::string& scene) {
    static bool installed = false;
    if (!installed) {
        installed = true;
        EngineOptions o;
        o.headless = true;
        InstallEngine(o);
    }
    App::Get().Reset();
    Screen::SetSize(1080, 1920);
    AppConfig cfg;
    cfg.dataDir = TEST_DATA_DIR;
    cfg.persistentDir = (std::filesystem::temp_directory_path() / "arcade-bench").string();
    std::string err;
    if (!App::Get().Init(cfg, err) || !App::Get().Start(scene, err)) std::fprintf(stderr, "%s\n", err.c_str());
}

void FrameWithDrawing(benchmark::State& state) {
    Setup("Bench500");
    Quality::SetAntiAliasing(int(state.range(0)));
    Automation::SetDrawEveryFrame(true);
    for (int i = 0; i < 5; ++i) App::Get().RunFrame();  // uploads and shader variants
    for (auto _ : state) App::Get().RunFrame();
    state.counters["drawCalls"] = Render::LastDrawCalls();
    Automation::SetDrawEveryFrame(false);
}
BENCHMARK(FrameWithDrawing)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void FrameHeadlessNoDrawing(benchmark::State& state) {
    Setup("Bench500");
    for (auto _ : state) App::Get().RunFrame();
}
BENCHMARK(FrameHeadlessNoDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
