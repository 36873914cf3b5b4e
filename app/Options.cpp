/*
 * Turns the argument list into an Options record and builds the usage text. ParseOptions walks the
 * words from left to right, and an option that takes a value also consumes the next word, so later
 * duplicates overwrite earlier ones. Ranges of single values are checked as they are read, while
 * limits that combine options are checked after the loop, when their order no longer matters. The
 * first problem stops the parse with a message in `error`, and by then the record may already be
 * partly changed. Flags such as --help are merely recorded, so a bad argument after one still
 * fails.
 */
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Platform.h"

namespace arcade {

// Accepts a word only if strtod uses all of it and the result is finite, so "5x", "inf" and an
// overflowing "1e999" fail. The empty check is needed because strtod would stop at the terminator
// at once and "" would pass as 0. `out` may be written even on failure.
static bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

static bool ParseLong(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno only when the number is out of range and never clears it, so an old
    // ERANGE would otherwise reject a good number.
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves the loop's own index past it, so the value is
        // not read as an option in the next round. The word's first character is not examined,
        // which lets "--seed -5" work.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--validate") {
            o.validate = true;
        } else if (a == "--fail-on-log-error") {
            o.failOnLogError = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--dt") {
            double d;
            if (!value(v)) return false;
            if (!ParseDouble(v, d) || d <= 0 || d > 1) {
                error = "--dt needs a frame length in seconds (0 < S <= 1)";
                return false;
            }
            o.dt = d;
        } else if (a == "--frames") {
            // Kept in an optional, so --frames 0 counts as given and differs from leaving the
            // option out.
            long long n;
            if (!value(v)) return false;
            if (!ParseLong(v, n) || n < 0 || n > kMaxFrames) {
                error = "--frames needs a count from 0 to " + std::to_string(kMaxFrames);
                return false;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double d;
            if (!value(v)) return false;
            if (!ParseDouble(v, d) || d < 0) {
                error = "--seconds needs a duration";
                return false;
            }
            o.seconds = d;
        } else if (a == "--size") {
            if (!value(v)) return false;
            // %n stores how many characters were read and is not counted in sscanf's result, so
            // success is 2. Comparing n with the length rejects trailing text: "1080x1920" reads 9
            // of 9, "1080x1920px" 9 of 11.
            int w = 0, h = 0, n = 0;
            if (std::sscanf(v.c_str(), "%dx%d%n", &w, &h, &n) != 2 || size_t(n) != v.size() || w <= 0 || h <= 0 ||
                w > 16384 || h > 16384) {
                error = "--size needs WIDTHxHEIGHT in pixels";
                return false;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The tick count is 1000 x seed plus the milliseconds run: it must fit 64 bits.
            if (!ParseLong(v, o.seed) || o.seed > kMaxSeed || o.seed < -kMaxSeed) {
                error = "--seed needs a whole number from -" + std::to_string(kMaxSeed) + " to " +
                        std::to_string(kMaxSeed);
                return false;
            }
            // Tells an explicit --seed 0 from the default 0. At the largest seed, 1000 x 9x10^15
            // is 9x10^18, below the 64-bit limit of about 9.22x10^18.
            o.seedGiven = true;
        } else if (a == "--date") {
            if (!value(v)) return false;
            if (!engine::Clock::ParseDate(v)) {
                error = "--date needs YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS";
                return false;
            }
            o.date = v;
            o.dateGiven = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--report") {
            if (!value(o.report)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--log") {
            if (!value(o.logFile)) return false;
        } else if (a == "--platform") {
            if (!value(o.platform)) return false;
            // `k` is needed only for the check; the option keeps the word itself.
            engine::PlatformKind k;
            if (!engine::Platform::ParseKind(o.platform, k)) {
                error = "--platform is one of desktop, android, iphone";
                return false;
            }
        } else {
            error = "unknown argument " + a + " (see --help)";
            return false;
        }
    }
    // The run's length in frames at its frame length.
    const double dt = o.dt.value_or(1.0 / 60.0);
    // Checked here because --dt may follow --seconds. At 1/60 s, 20000000 seconds would be
    // 1.2x10^9 frames and fail; with --dt 0.5 they are 4x10^7 and pass.
    if (o.seconds && *o.seconds / dt > double(kMaxFrames)) {
        error = "--seconds runs more than " + std::to_string(kMaxFrames) + " frames at this --dt";
        return false;
    }
    // Applies when nothing else sets the length of a headless run. For example --dt 1e-9 would
    // need 10^10 frames for 10 seconds, while adding --frames 100 makes it acceptable.
    if (o.headless && o.script.empty() && !o.frames && !o.seconds && 10.0 / dt > double(kMaxFrames)) {
        error = "--dt is too small: the default 10 seconds would run more than " + std::to_string(kMaxFrames) +
                " frames (give --frames or --seconds)";
        return false;
    }
    return true;
}

// The raw string is printed as laid out here. Its defaults and limits are plain text, so a change
// to Options, kMaxFrames or kMaxSeed must be repeated in it.
std::string HelpText(const std::string& program) {
    return "Usage: " + program + R"( [options]

Plays the collection in a window; with --headless runs without a window, audio output or
GPU on a fixed clock, as fast as the machine allows.

Options:
  --scene NAME        first scene (default StartScene)
  --headless          no window; frames advance on a fixed clock
  --dt S              seconds per frame on the fixed clock (default 1/60; in a window it
                      replaces the wall clock)
  --frames N          stop after N frames (at most 10^9)
  --seconds S         stop after S seconds of game time
  --size WxH          logical screen size in pixels (default 1080x1920, portrait)
  --seed N            seeds every random source (headless default 0; |N| <= 9x10^15)
  --date YYYY-MM-DD   the local date the app sees (YYYY-MM-DDTHH:MM:SS allowed;
                      headless default 2024-01-01 at 12:00:00)
  --data-dir DIR      the persistent data folder (preferences, save files, screenshots);
                      headless default: a fresh temporary folder removed at exit
  --assets DIR        the data folder with scenes, templates and resources
  --script FILE|-     scripted input and checks (see README.md)
  --report FILE|-     write a JSON report at exit ("-" = standard output)
  --screenshot FILE   write a PNG of the last frame (headless too)
  --log FILE          also write every log line to FILE
  --bench             frame-cost figures at exit (one line on standard error)
  --validate          load every scene, template and resource file under --assets, report
                      every unknown type, field, method binding, reference and asset and
                      every file that does not load, and exit (0 when clean, 3 otherwise)
  --fail-on-log-error exit 1 at the end when any error was logged
  --platform KIND     desktop, android or iphone: the platform the games see
  --version           print the version
  --help              this text

Exit codes: 0 done; 1 an expect or until of the script failed; 2 bad arguments or a bad
script line (an output that cannot be written, a data folder in use by another instance);
3 an engine error that stops the run, or an output that failed at the end.
)";
}

}  // namespace arcade
