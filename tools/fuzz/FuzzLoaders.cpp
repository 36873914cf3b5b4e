// libFuzzer target for the readers of outside data: the preference file, binary save
// records and scene files. Built only with clang (see tools/CMakeLists.txt):
//   CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DARCADE_FUZZ=ON && cmake --build build/fuzz --target fuzz_loaders
//   build/fuzz/tools/fuzz_loaders -max_total_time=60
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/app/App.h"
#include "engine/core/Core.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFile.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "arcade-fuzz";
        fs::create_directories(d);
        engine::DataFolder::Set(d.string());
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        return d;
    }();
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0:
            std::ofstream(dir / "prefs.json", std::ios::binary) << bytes;
            engine::Prefs::Open();
            break;
        case 1: {
            std::ofstream(dir / "Fuzz.dat", std::ios::binary) << bytes;
            auto payload = engine::SaveFile::Read("/Fuzz.dat", "FUZZ", 3);
            if (payload) {
                engine::ByteReader r(*payload);
                std::vector<int32_t> v;
                bool b;
                r.Bool(b);
                r.Int32Array(v, 64);
            }
            break;
        }
        default: {
            auto doc = nlohmann::json::parse(bytes, nullptr, false);
            if (doc.is_discarded()) break;
            auto built = engine::SceneFiles::Build(doc, "fuzz.json", false, 0);
            for (engine::Object* o : built.roots) engine::World::Get().DestroyNow(*o);
            engine::World::Get().CollectGarbage();
            break;
        }
    }
    return 0;
}
