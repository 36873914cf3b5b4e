// Command-line options of the app (all documented by --help).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace arcade {

// The most frames one run, command or option may ask for, and the largest --seed.
constexpr long long kMaxFrames = 1000000000;
constexpr long long kMaxSeed = 9000000000000000;

struct Options {
    std::string scene = "StartScene";
    bool headless = false;
    std::optional<double> dt;  // seconds per frame on the fixed clock
    std::optional<long long> frames;
    std::optional<double> seconds;
    int width = 1080, height = 1920;
    long long seed = 0;
    bool seedGiven = false;
    std::string date = "2024-01-01";
    bool dateGiven = false;
    std::string dataDir;  // the persistent data folder
    std::string assets;   // the data/ folder with scenes, templates and resources
    std::string script;   // file or "-"
    std::string report;   // file or "-"
    std::string screenshot;
    std::string logFile;
    bool bench = false;
    bool validate = false;          // check every scene and template, then exit
    bool failOnLogError = false;    // exit 1 when any error was logged (smoke tests)
    std::string platform = "desktop";
    bool help = false;
    bool version = false;
};

// Parses argv; false with a message on a bad argument.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string HelpText(const std::string& program);

}  // namespace arcade
