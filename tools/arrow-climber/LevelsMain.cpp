// arrow-climber-levels: writes the arrow climber's level text (the resource "level")
// from its level-piece templates, the way the game's exporter lays it out.
//
//   arrow-climber-levels [--data DIR] [--out FILE] [--check]
//
// It runs the engine headless, builds the template "LevelExporter" (its GenerateJson
// names the pieces in order), snaps them to their grid and exports them. --check writes
// nothing and fails when the shipped file differs from what would be written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/core/Core.h"
#include "games/arrow-climber/ArrowClimberTypes.h"
#include "games/arrow-climber/Authoring.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: arrow-climber-levels [--data DIR] [--out FILE] [--check]\n");
    return 2;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = ARCADE_DATA_DIR, out;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) data = argv[++i];
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--check") check = true;
        else return Usage();
    }

    engine::EngineOptions options;
    options.headless = true;
    options.audio = false;
    std::string error;
    if (!engine::InstallEngine(options, &error)) {
        std::fprintf(stderr, "arrow-climber-levels: %s\n", error.c_str());
        return 1;
    }
    engine::Types().Register(Brenwold::kGame);
    engine::AppConfig config;
    config.dataDir = data;
    config.persistentDir = (std::filesystem::temp_directory_path() / "arrow-climber-levels").string();
    std::filesystem::create_directories(config.persistentDir);
    if (!engine::App::Get().Init(config, error)) {
        std::fprintf(stderr, "arrow-climber-levels: %s\n", error.c_str());
        return 1;
    }

    Brenwold::LevelExport result = Brenwold::ExportLevel();
    int code = 0;
    if (!result.ok) {
        std::fprintf(stderr, "arrow-climber-levels: %s\n", result.error.c_str());
        code = 1;
    } else {
        if (out.empty()) out = result.file;
        if (out.empty()) {
            std::fprintf(stderr, "arrow-climber-levels: the exporter names no level asset; give --out\n");
            code = 1;
        } else if (check) {
            std::string shipped;
            if (!ReadFile(out, shipped) || shipped != result.text) {
                std::fprintf(stderr, "arrow-climber-levels: %s is not what the piece templates export\n", out.c_str());
                code = 1;
            }
        } else if (!WriteFile(out, result.text)) {
            std::fprintf(stderr, "arrow-climber-levels: cannot write %s\n", out.c_str());
            code = 1;
        } else {
            std::printf("wrote %s\n", out.c_str());
        }
    }
    engine::App::Get().Shutdown();
    return code;
}
