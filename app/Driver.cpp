/*
 * Runs the whole program from arguments to exit code. RunMain checks the options, the script and
 * the output paths first, then settles the seed, clock, log and data folder, installs the engine,
 * registers types and initialises the app. From there it either validates the data files or hands
 * the script to a Driver, which queues input and runs the engine one frame at a time. The Driver
 * collects the exit code, the failure, snapshots and frame times, and RunMain turns these into
 * messages and a JSON report after shutdown. A temporary data folder made for the run is deleted
 * on the way out.
 */
#include "app/Driver.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/Options.h"
#include "app/Report.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/core/Core.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/ScrollRect.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

#ifndef ARCADE_VERSION
#define ARCADE_VERSION "0.0.0"
#endif

namespace arcade {

using namespace engine;

namespace {

// In this file 1 stands for a failed script check or a logged error, 2 for bad arguments, a bad
// script or a data folder that cannot be locked, and 3 for engine, scene, validation and output
// failures.
constexpr int kExitOk = 0, kExitCheck = 1, kExitUsage = 2, kExitEngine = 3;

// Falls back to "." when the link cannot be read, so the searches below then start from the
// working directory.
std::string ExeDir() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : p.parent_path().string();
}

// data/ next to the executable or in a folder above it (a build tree inside the project).
std::string FindAssets() {
    fs::path dir = ExeDir();
    // Tries the executable's folder and up to four above it. With the program in /p/build/bin and
    // the data in /p/data, the third try finds it. Starting from ".", the parent path is empty and
    // the loop ends after one try.
    for (int i = 0; i < 5 && !dir.empty(); ++i) {
        std::error_code ec;
        if (fs::exists(dir / "data" / "scenes" / "index.json", ec)) return (dir / "data").string();
        // The root folder is its own parent, so this ends the climb there.
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    // Nothing was found: a relative path leaves the working directory as the last place to look.
    return "data";
}

// The build's generated data (fonts copied from the system's font packages), next to the
// executable or in a folder above it.
std::string FindGenerated() {
    // Same climb as FindAssets but only three folders deep, and a miss gives an empty string
    // instead of a default path.
    fs::path dir = ExeDir();
    for (int i = 0; i < 3 && !dir.empty(); ++i) {
        std::error_code ec;
        if (fs::is_directory(dir / "generated" / "fonts", ec)) return (dir / "generated").string();
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

// An XDG_DATA_HOME that is unset or empty gives way to HOME: with HOME=/home/u the result is
// /home/u/.local/share/pocket-arcade. Without HOME the path is relative to the working directory.
std::string UserDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return (base / "pocket-arcade").string();
}

// Shared by MakeTempDir and RemoveStaleTempDirs; the cleanup recognises folders by this prefix
// plus the six characters that mkdtemp fills in, so both must change together.
constexpr const char* kTempPrefix = "pocket-arcade-";

// Removes the temporary data folders that earlier headless runs left behind when they
// ended without cleaning up (killed, crashed): only this app's own ones (its prefix, this
// user's), untouched for a day and not held by a running instance.
void RemoveStaleTempDirs() {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) return;
    const std::string prefix = kTempPrefix;
    const auto now = fs::file_time_type::clock::now();
    // The error_code overloads keep an unreadable temp folder from throwing; the loop just ends,
    // since cleanup is optional.
    for (auto it = fs::directory_iterator(tmp, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& dir = it->path();
        std::string name = dir.filename().string();
        // The prefix has 14 characters, so a match is exactly 20 long; longer names that merely
        // begin the same way are left alone.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        struct stat st {};
        // lstat does not follow links, so a symbolic link with a matching name is not taken for a
        // folder and its target stays untouched.
        if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
        std::error_code tec;
        auto changed = fs::last_write_time(dir, tec);
        // If the time cannot be read the folder is kept, as is one changed less than 24 hours ago.
        if (tec || now - changed < std::chrono::hours(24)) continue;
        // Age alone is not enough: a run that has lasted more than a day still holds its lock, and
        // its folder must survive.
        if (DataFolder::LockedByOther(dir.string())) continue;
        std::error_code rec;
        fs::remove_all(dir, rec);
    }
}

// Whether a file can be written at `path` (created to try, and removed again when it did
// not exist); the reason when not.
bool CanWrite(const std::string& path, std::string& why) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        why = "it is a folder";
        return false;
    }
    // Looks at the link itself, so a symbolic link whose target is missing counts as existing and
    // is not removed below. This has to be read before the open, which may create the file.
    bool existed = fs::exists(fs::symlink_status(path, ec));
    // There is no O_TRUNC, so the content of an existing file survives the test. O_NONBLOCK keeps
    // the open from waiting for a reader when the path is a named pipe.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (!existed) fs::remove(path, ec);
    return true;
}

// Creates a new, uniquely named folder and returns its path, or an empty string when mkdtemp
// fails.
std::string MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / (std::string(kTempPrefix) + "XXXXXX")).string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return {};
    return std::string(buf.data());
}

// Knows only equality and "contains"; an ordering operator such as "<" gives false for text.
bool CompareText(const std::string& v, const std::string& op, const std::string& want) {
    if (op == "==") return v == want;
    if (op == "!=") return v != want;
    if (op == "contains") return v.find(want) != std::string::npos;
    return false;
}

// Equality is exact, without a tolerance, and an operator not listed here gives false.
bool CompareNum(double v, const std::string& op, double want) {
    if (op == "==") return v == want;
    if (op == "!=") return v != want;
    if (op == "<") return v < want;
    if (op == "<=") return v <= want;
    if (op == ">") return v > want;
    if (op == ">=") return v >= want;
    return false;
}

double PeakRssMb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux reports ru_maxrss in kilobytes: 204800 becomes 200.0 MB.
    return double(ru.ru_maxrss) / 1024.0;
}

// Carries out script commands against the running app. In the methods that run frames or commands,
// false means that the run is over, and callers pass it straight up. Once ended_ is set nothing
// clears it, so each later Frame call returns false without touching the app.
class Driver {
public:
    explicit Driver(const Options& o) : opt_(o), monkeyRng_(o.seed) {}

    int exitCode = kExitOk;
    // Stays null unless Fail fills it, and goes into the report as it is.
    json failure = nullptr;
    json snapshots = json::array();
    // Milliseconds spent in RunFrame, one entry per frame, filled only in bench mode.
    std::vector<double> frameMs;

    // Must use the same default as cfg.dt and CheckFrameCounts in RunMain, or waits and drags
    // would be converted to the wrong number of frames.
    double Dt() const { return opt_.dt.value_or(1.0 / 60.0); }

    // One frame, unless the run has ended (a limit, quit, or a failed scene switch).
    bool Frame() {
        if (ended_) return false;
        auto& app = App::Get();
        // Both limits are tested before a frame, so a limit that is already reached runs no
        // further frame.
        if (opt_.frames && app.Frame() >= *opt_.frames) return End();
        // The small margin absorbs rounding: sixty steps of 1/60 may add up to slightly less than
        // 1.0, which would otherwise cost an extra frame.
        if (opt_.seconds && app.Now() >= *opt_.seconds - 1e-9) return End();
        auto t0 = std::chrono::steady_clock::now();
        bool alive = app.RunFrame();
        auto t1 = std::chrono::steady_clock::now();
        if (opt_.bench) frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // Tested before `alive`, so that a failed scene switch sets its exit code even when the
        // app also stopped; otherwise it would look like a normal quit.
        if (app.SceneError()) {
            std::cerr << "pocket-arcade: " << app.SceneErrorText() << "\n";
            exitCode = kExitEngine;
            return End();
        }
        if (!alive) return End();
        return true;
    }
    // Runs n frames, stopping early when the run ends. With n of zero or less it runs nothing and
    // returns true.
    bool Frames(long long n) {
        for (long long i = 0; i < n; ++i)
            if (!Frame()) return false;
        return true;
    }
    bool Ended() const { return ended_; }

    // Turns screen fractions into pixels and flips y: on a 400 by 800 screen (0.25, 0.75) becomes
    // (100, 200).
    Vec2 Pixel(double x, double y) const {
        return {float(x * Screen::Width()), float((1.0 - y) * Screen::Height())};
    }

    // Press and release go into separate frames, so the app runs one frame with the pointer down.
    // The move is queued first so that the press happens at p.
    bool Tap(const Vec2& p) {
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        if (!Frame()) return false;
        Input::QueuePointerUp();
        return Frame();
    }

    // Presses at a, moves in equal steps to b and releases there. It takes one frame for the press
    // and n for the movement: 0.1 s at 1/60 gives n = 6, so 7 frames.
    bool Drag(const Vec2& a, const Vec2& b, double seconds) {
        // At least one step, so a drag of zero seconds still reaches b and releases the pointer.
        long long n = std::max<long long>(1, std::llround(seconds / Dt()));
        Input::QueuePointerMove(a);
        Input::QueuePointerDown(a);
        if (!Frame()) return false;
        for (long long i = 1; i <= n; ++i) {
            float f = float(double(i) / double(n));
            Input::QueuePointerMove(a + (b - a) * f);
            // The release is queued after the last move and handled in the same frame, so no extra
            // frame passes with the pointer resting at b.
            if (i == n) Input::QueuePointerUp();
            if (!Frame()) return false;
        }
        return true;
    }

    // As in Tap, down and up fall in separate frames, so the key is held for one whole frame.
    bool KeyPress(engine::Key k) {
        Input::QueueKey(k, true);
        if (!Frame()) return false;
        Input::QueueKey(k, false);
        return Frame();
    }

    // Tests a condition once, without running a frame. `seen` describes what was found for the
    // failure message; some kinds leave it unchanged when they hold, so it is meaningful only
    // after a false result.
    bool Evaluate(const Condition& c, std::string& seen) {
        switch (c.kind) {
            case Condition::Scene:
                seen = "scene \"" + Scenes::ActiveName() + "\"";
                return Scenes::ActiveName() == c.subject;
            case Condition::PrefExists:
                seen = Prefs::HasKey(c.subject) ? "present" : "missing";
                return Prefs::HasKey(c.subject);
            case Condition::Pref: {
                std::string type = Prefs::TypeOf(c.subject);
                // A missing preference fails under every operator, "!=" included.
                if (type.empty()) {
                    seen = "pref " + c.subject + " missing";
                    return false;
                }
                if (type == "string") {
                    std::string v = Prefs::GetString(c.subject);
                    seen = "pref " + c.subject + " = \"" + v + "\"";
                    return CompareText(v, c.op, c.value);
                }
                double v = type == "int" ? double(Prefs::GetInt(c.subject)) : double(Prefs::GetFloat(c.subject));
                std::ostringstream s;
                s << "pref " << c.subject << " = " << v;
                seen = s.str();
                // A quoted value is compared with the number as printed, which is the text after
                // "= ". That lets "contains" work on numbers: 125 contains "25".
                if (c.valueQuoted) return CompareText(s.str().substr(s.str().find("= ") + 2), c.op, c.value);
                return CompareNum(v, c.op, std::strtod(c.value.c_str(), nullptr));
            }
            case Condition::Active:
            case Condition::Inactive: {
                // Inactive objects are allowed here, or a plain path to a hidden object would be
                // reported as missing. An object that does not exist fails both `active` and
                // `inactive`.
                Ref<Object> o = Resolve(c.subject, true);
                if (!o) {
                    seen = "no object " + c.subject;
                    return false;
                }
                seen = o->ActiveInHierarchy() ? "active" : "inactive";
                return o->ActiveInHierarchy() == (c.kind == Condition::Active);
            }
            case Condition::Text: {
                Ref<Object> o = Resolve(c.subject, true);
                if (!o) {
                    seen = "no object " + c.subject;
                    return false;
                }
                std::optional<std::string> text;
                // The first live component that yields text decides. An empty string counts as
                // text; only an empty optional moves the search on to the next component.
                for (auto& comp : o->Components())
                    if (comp->Alive() && (text = comp->EngineShownText())) break;
                if (!text) {
                    seen = "no text on " + c.subject;
                    return false;
                }
                seen = "text \"" + *text + "\"";
                return CompareText(*text, c.op, c.value);
            }
            case Condition::Log:
                // Searches what has been captured so far at any level, so a line logged long
                // before this command also matches.
                for (const auto& e : Log::Captured())
                    if (e.message.find(c.subject) != std::string::npos) return true;
                seen = "no such log line";
                return false;
            case Condition::Event:
                if (HasRecordedEvent(c.subject, c.hasValue ? c.value : std::string())) return true;
                seen = "no such event";
                return false;
            case Condition::Setting: return EvaluateSetting(c, seen);
            case Condition::Layout: {
                auto problems = Automation::LayoutProblems(c.subject);
                if (problems.empty()) return true;
                seen = std::to_string(problems.size()) + " layout problem" + (problems.size() > 1 ? "s" : "") + ": ";
                // Names at most four problems: six of them read "6 layout problems: a; b; c; d;
                // ...".
                for (size_t i = 0; i < problems.size() && i < 4; ++i) seen += (i ? "; " : "") + problems[i];
                if (problems.size() > 4) seen += "; ...";
                return false;
            }
        }
        return false;
    }

    // `setting NAME OP VALUE` over the report's settings (the parser checked that the
    // operator and value fit the setting's kind).
    bool EvaluateSetting(const Condition& c, std::string& seen) {
        json v = SettingJson(c.subject);
        seen = "setting " + c.subject + " = " + v.dump();
        if (v.is_string()) return CompareText(v.get<std::string>(), c.op, c.value);
        // The inner comparison says whether the values agree, the outer one flips it for "!=". A
        // setting that is on, tested with `!= false`, gives false == false, so the condition
        // holds.
        if (v.is_boolean() && (c.value == "true" || c.value == "false"))
            return (v.get<bool>() == (c.value == "true")) == (c.op == "==");
        // A boolean tested against a number counts as 1 or 0, so `== 1` holds while the setting is
        // on.
        double now = v.is_boolean() ? (v.get<bool>() ? 1.0 : 0.0) : v.get<double>();
        return CompareNum(now, c.op, std::strtod(c.value.c_str(), nullptr));
    }

    // The screen point of a `click` or `press` target, or a failure of the command.
    std::optional<Vec2> TargetPoint(const Command& c) {
        Ref<Object> o = Resolve(c.words[0], false);
        // Fail records the failure and the comma operator then yields the empty optional, which
        // tells the caller to stop.
        if (!o) return Fail(c, "no active target " + c.words[0]), std::nullopt;
        auto p = Automation::ScreenPointOf(*o);
        if (!p) return Fail(c, PathOf(o.Get()) + " has no screen position"), std::nullopt;
        // Points exactly on an edge are accepted.
        if (p->x < 0 || p->y < 0 || p->x > Screen::Width() || p->y > Screen::Height())
            return Fail(c, PathOf(o.Get()) + " is off screen"), std::nullopt;
        return p;
    }

    // `reveal TARGET`: the nearest scroll view holding the target scrolls it into view,
    // and one frame runs so that the screen shows it.
    bool Reveal(const Command& c) {
        Ref<Object> o = Resolve(c.words[0], false);
        if (!o) return Fail(c, "no active target " + c.words[0]);
        Ref<RectTransform> rect = RectTransform::Of(*o);
        Ref<ScrollRect> view;
        // The climb starts at the parent, so a target that is itself a scroll view is looked up in
        // the one around it, and it stops at the nearest match.
        for (Object* p = o->ParentPtr(); p && !view; p = p->ParentPtr()) view = p->GetComponent<ScrollRect>();
        if (!rect || !view) return Fail(c, PathOf(o.Get()) + " is not inside a scroll view");
        view->ScrollToShow(*rect);
        return Frame();
    }

    // An object by path, "~SUBSTRING" (first active whose path contains it) or "@Type.Method".
    Ref<Object> Resolve(const std::string& target, bool allowInactive) {
        // A lone "~" or "@" is treated as a plain path. allowInactive has no influence on the two
        // search forms; it matters only for plain paths below.
        if (target.size() > 1 && (target[0] == '~' || target[0] == '@')) {
            std::string type, method;
            if (target[0] == '@') {
                // Splits at the last dot, so the type may contain dots itself: "@Menu.Sub.Open"
                // gives type "Menu.Sub" and method "Open".
                auto dot = target.rfind('.');
                type = target.substr(1, dot - 1);
                method = target.substr(dot + 1);
            }
            Ref<Object> found;
            for (Object* root : SceneRoots()) {
                root->VisitSubtree(false, [&](const Object& o) {
                    bool hit = target[0] == '~' ? PathOf(&o).find(target.substr(1)) != std::string::npos
                                                : Automation::IsButtonFor(o, type, method);
                    if (hit) found = Ref<Object>(const_cast<Object*>(&o));
                    return !hit;
                });
                // Roots are searched in the order SceneRoots gives them, and a hit under one root
                // leaves the later ones unvisited.
                if (found) break;
            }
            return found;
        }
        Ref<Object> o = FindObjectByPath(target);
        if (o && !allowInactive && !o->ActiveInHierarchy()) return {};
        return o;
    }

    // Reports a failed command and ends the run with the check exit code. It always returns false,
    // so callers can write `return Fail(...)`.
    bool Fail(const Command& c, const std::string& seen) {
        std::cerr << "pocket-arcade: script line " << c.line << " failed: " << c.text << "\n  seen: " << seen << "\n";
        failure = {{"line", c.line}, {"text", c.text}, {"seen", seen}};
        exitCode = kExitCheck;
        ended_ = true;
        return false;
    }

    // Sends random input until `seconds` of engine time have passed. The end is tested only
    // between actions, so the last one may run past it. The generator is seeded from the options,
    // and adding or removing a draw changes all later actions for a given seed.
    bool Monkey(double seconds) {
        double end = App::Get().Now() + seconds;
        using engine::Key;
        static const Key keys[] = {Key::Space, Key::Return, Key::Left, Key::Right, Key::Up, Key::Down,
                                   Key::A,     Key::D,      Key::W,    Key::S,     Key::P};
        while (!ended_ && App::Get().Now() < end - 1e-9) {
            // A roll of 0 to 99 gives 45% taps, 15% drags, 15% swipes, 13% key presses and 12%
            // idling.
            int roll = monkeyRng_.Next(100);
            // Drawn on every round, even when the chosen action has no use for a point.
            Vec2 p = Pixel(monkeyRng_.NextDouble(), monkeyRng_.NextDouble());
            bool ok;
            if (roll < 45) {
                ok = Tap(p);
            } else if (roll < 60) {
                Vec2 q = Pixel(monkeyRng_.NextDouble(), monkeyRng_.NextDouble());
                ok = Drag(p, q, 0.05 + 0.4 * monkeyRng_.NextDouble());
            } else if (roll < 75) {
                static const char* dirs[] = {"up", "down", "left", "right"};
                ok = Swipe(dirs[monkeyRng_.Next(4)]);
            } else if (roll < 88) {
                ok = KeyPress(keys[monkeyRng_.Next(int(std::size(keys)))]);
            } else {
                ok = Frames(1 + monkeyRng_.Next(30));
            }
            if (!ok) return false;
        }
        return true;
    }

    // Drags over the middle quarter of the screen in 0.1 s; a word other than left, right or up
    // means down. For "up" on an 800 pixel high screen, y goes from 0.625 to 0.375, which Pixel
    // turns into 300 to 500.
    bool Swipe(const std::string& d) {
        double x1 = 0.5, y1 = 0.5, x2 = 0.5, y2 = 0.5;
        if (d == "left") x1 = 0.625, x2 = 0.375;
        else if (d == "right") x1 = 0.375, x2 = 0.625;
        else if (d == "up") y1 = 0.625, y2 = 0.375;
        else y1 = 0.375, y2 = 0.625;
        return Drag(Pixel(x1, y1), Pixel(x2, y2), 0.1);
    }

    // Runs one command; false when the run has ended.
    bool Run(const Command& c) {
        const auto& n = c.nums;
        switch (c.kind) {
            // Rounds up to whole frames: 0.11 s at 1/60 is 6.6, so 7 frames. The margin keeps a
            // quotient such as 6.0000000001 from becoming 7.
            case CmdKind::Wait: return Frames((long long)std::ceil(n[0] / Dt() - 1e-6));
            case CmdKind::Frames: return Frames((long long)n[0]);
            case CmdKind::Tap: return Tap(Pixel(n[0], n[1]));
            case CmdKind::Press: {
                // Without words the command carries coordinates. The pointer stays down
                // afterwards, until a `release` or another command queues the up event.
                std::optional<Vec2> p = c.words.empty() ? std::optional<Vec2>(Pixel(n[0], n[1])) : TargetPoint(c);
                if (!p) return false;
                Input::QueuePointerMove(*p);
                Input::QueuePointerDown(*p);
                return Frame();
            }
            case CmdKind::Move: Input::QueuePointerMove(Pixel(n[0], n[1])); return Frame();
            case CmdKind::Release: Input::QueuePointerUp(); return Frame();
            case CmdKind::Drag: return Drag(Pixel(n[0], n[1]), Pixel(n[2], n[3]), n[4]);
            case CmdKind::Swipe: return Swipe(c.words[0]);
            case CmdKind::Key: return KeyPress(KeyFromName(c.words[0]));
            case CmdKind::KeyDown: Input::QueueKey(KeyFromName(c.words[0]), true); return Frame();
            case CmdKind::KeyUp: Input::QueueKey(KeyFromName(c.words[0]), false); return Frame();
            case CmdKind::Click: {
                std::optional<Vec2> p = TargetPoint(c);
                return p && Tap(*p);
            }
            case CmdKind::Reveal: return Reveal(c);
            // Tilt and focus run no frame of their own, so engine time does not move and the next
            // frame is the first to run with the change.
            case CmdKind::Tilt: Input::SetAcceleration({float(n[0]), float(n[1]), float(n[2])}); return true;
            case CmdKind::Focus: App::Get().SetPaused(c.words[0] == "lost"); return true;
            case CmdKind::Service:
            case CmdKind::Ad: {
                std::string verb = c.kind == CmdKind::Ad ? "ad" : "service";
                std::string args;
                for (auto& w : c.words) args += (args.empty() ? "" : " ") + w;
                std::string err;
                bool known = false;
                bool ok = Automation::RunCommand(verb, args, err, known);
                if (!known) {
                    Log::Warning("script: no " + verb + " stand-in is installed; \"" + c.text + "\" ignored");
                    return true;
                }
                if (!ok) {
                    std::cerr << "pocket-arcade: script line " << c.line << ": " << err << "\n";
                    // Counts as a usage error, not a failed check, so `failure` stays null in the
                    // report.
                    exitCode = kExitUsage;
                    ended_ = true;
                    return false;
                }
                return true;
            }
            case CmdKind::PrefSet:
                // The words are name, type and value. A type other than "int" or "float" stores
                // the value as a string.
                if (c.words[1] == "int") Prefs::SetInt(c.words[0], int(std::strtoll(c.words[2].c_str(), nullptr, 10)));
                else if (c.words[1] == "float") Prefs::SetFloat(c.words[0], std::strtof(c.words[2].c_str(), nullptr));
                else Prefs::SetString(c.words[0], c.words[2]);
                return true;
            case CmdKind::Expect: {
                std::string seen;
                if (!Evaluate(c.cond, seen)) return Fail(c, seen);
                return true;
            }
            case CmdKind::Until: {
                double end = App::Get().Now() + c.timeout;
                std::string seen;
                for (;;) {
                    // Tested before the first frame, so a condition that already holds passes
                    // without advancing time.
                    if (Evaluate(c.cond, seen)) return true;
                    if (App::Get().Now() >= end - 1e-9) return Fail(c, seen + " (timed out)");
                    if (!Frame()) {
                        // The frame that ended the run may also have met the condition, so it is
                        // tested once more.
                        if (Evaluate(c.cond, seen)) return true;
                        // Reaching a frame or time limit leaves the exit code at ok, so the unmet
                        // wait must be turned into a failure here. A code already set, such as
                        // that of a scene error, is kept.
                        if (exitCode == kExitOk) return Fail(c, seen + " (the run ended)");
                        return false;
                    }
                }
            }
            case CmdKind::Monkey: return Monkey(n[0]);
            case CmdKind::Dump: snapshots.push_back(SnapshotJson()); return true;
            case CmdKind::Platform: {  // before the first frame (the parser sees to it), as --platform
                PlatformKind kind = PlatformKind::Desktop;
                Platform::ParseKind(c.words[0], kind);
                Platform::SetKind(kind);
                return true;
            }
        }
        return true;
    }

private:
    // Leaves the exit code alone, so reaching a limit or quitting counts as success. It returns
    // false so that Frame can return it directly.
    bool End() {
        ended_ = true;
        return false;
    }
    // Held by reference: the options must outlive the driver, as they do in RunMain.
    const Options& opt_;
    Rng monkeyRng_;
    bool ended_ = false;
};

// Reads the whole script into `text`, from standard input when `where` is "-". On failure `error`
// holds the message and `text` is not set.
bool ReadScript(const std::string& where, std::string& text, std::string& error) {
    if (where == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        text = ss.str();
        return true;
    }
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is ruled
    // out first with a clearer message.
    if (fs::is_directory(where, ec)) {
        error = "cannot read script " + where + ": it is a folder";
        return false;
    }
    std::ifstream in(where);
    if (!in) {
        error = "cannot read script " + where;
        return false;
    }
    std::ostringstream ss;
    try {
        // Copying an empty file sets the fail bit of `ss`, not of `in`, so an empty script still
        // reads as empty text.
        ss << in.rdbuf();
    } catch (const std::exception&) {
        in.setstate(std::ios::badbit);
    }
    if (in.bad()) {
        error = "cannot read script " + where;
        return false;
    }
    text = ss.str();
    return true;
}

// Builds every scene of the index and every template, and loads every resource file,
// without running anything. Every error logged meanwhile counts, and so does a file that
// fails without logging one.
int Validate() {
    // Only errors logged from here on count. With 2 logged before, 5 at the end and 1 silent
    // failure, the total is 5 - 2 + 1 = 4.
    const size_t logged = Log::ErrorCount();
    size_t silent = 0;
    auto build = [&](const std::string& file, bool asTemplate) {
        size_t before = Log::ErrorCount();
        auto r = SceneFiles::BuildFile(file, asTemplate, asTemplate ? 0 : -1);
        if (!r.ok && Log::ErrorCount() == before) ++silent;
        // Each file's objects are destroyed before the next file is built, so the files do not
        // pile up in the world.
        for (Object* o : r.roots) World::Get().DestroyNow(*o);
    };
    for (const auto& name : SceneFiles::AllSceneNames()) build(*SceneFiles::SceneFile(name), false);
    for (const auto& file : SceneFiles::AllTemplateFiles()) build(file, true);
    size_t resources = 0;
    // Failures come back as text; logging them is what makes them count in the total.
    for (const auto& failure : Assets::CheckEveryResource(&resources)) Log::Error(failure);
    World::Get().CollectGarbage();
    // Each game's descriptor names the first scene of its folder, which the hub's button opens.
    for (const GameInfo* g : Types().Games()) {
        if (!*g->firstScene) continue;
        fs::path index = fs::path(Assets::DataDir()) / "scenes" / g->folder / "index.json";
        if (!fs::exists(index)) continue;  // not built yet: the hub hides its button
        auto file = SceneFiles::SceneFile(g->firstScene);
        // The scene must be listed and also belong to this game: a name that leads to another
        // game's file is an error too.
        if (!file || SceneFiles::OwnerOfFile(*file) != g->owner)
            Log::Error(std::string(g->folder) + ": the first scene \"" + g->firstScene + "\" is not listed in " +
                       index.string());
    }
    Assets::ClearCache();
    size_t errors = Log::ErrorCount() - logged + silent;
    std::cerr << "validate: " << SceneFiles::AllSceneNames().size() << " scenes, "
              << SceneFiles::AllTemplateFiles().size() << " templates, " << resources << " resource files, " << errors
              << " errors\n";
    return errors == 0 ? kExitOk : kExitEngine;
}

// Nearest-rank percentile of a sorted copy, without averaging; an empty list gives 0. For five
// values and p = 0.5, ceil(2.5) - 1 = 2 picks the third smallest; for ten and p = 0.99, ceil(9.9)
// - 1 = 9 picks the largest.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = size_t(std::clamp(std::ceil(p * double(v.size())) - 1, 0.0, double(v.size() - 1)));
    return v[i];
}

}  // namespace

int RunMain(int argc, char** argv, const std::function<void(TypeRegistry&)>& registerTypes) {
    // Skips the program name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    Options opt;
    std::string error;
    if (!ParseOptions(args, opt, error)) {
        std::cerr << "pocket-arcade: " << error << "\n";
        return kExitUsage;
    }
    if (opt.help) {
        std::cout << HelpText("pocket-arcade");
        return kExitOk;
    }
    if (opt.version) {
        std::cout << "pocket-arcade " << ARCADE_VERSION << "\n";
        return kExitOk;
    }
    std::vector<Command> script;
    bool hasScript = !opt.script.empty();
    if (hasScript) {
        std::string text;
        // The whole script is read and checked before any folder or engine state exists, so a
        // script error can return at once with nothing to undo.
        if (!ReadScript(opt.script, text, error) || !ParseScript(text, script, error) ||
            !CheckFrameCounts(script, opt.dt.value_or(1.0 / 60.0), error)) {
            std::cerr << "pocket-arcade: " << error << "\n";
            return kExitUsage;
        }
    }
    // Outputs that cannot be written are bad arguments, found before the first frame.
    for (auto [option, path] : {std::pair{"--report", opt.report}, std::pair{"--screenshot", opt.screenshot}}) {
        std::string why;
        // "-" means standard output for the report only; as a screenshot path it is tested like
        // any other file name.
        if (path.empty() || (path == "-" && std::string(option) == "--report") || CanWrite(path, why)) continue;
        std::cerr << "pocket-arcade: " << option << " " << path << " cannot be written: " << why << "\n";
        return kExitUsage;
    }

    // Clocks, seeds and the date: headless runs are reproducible.
    bool fixedClock = opt.headless || opt.dt.has_value();
    // This is the seed written to the report. Windowed runs without a given seed take it from the
    // clock, while the driver's monkey generator uses opt.seed directly.
    long long seed = opt.seedGiven || opt.headless ? opt.seed
                                                   : (long long)std::chrono::system_clock::now().time_since_epoch().count();
    SeedGlobalRandom(seed);
    if (opt.headless || opt.seedGiven) Clock::SetTickSeed(seed);
    if (opt.headless || opt.dateGiven) Clock::SetDateOverride(Clock::ParseDate(opt.date));
    PlatformKind kind = PlatformKind::Desktop;
    Platform::ParseKind(opt.platform, kind);
    Platform::SetKind(kind);
    // Capture starts before the engine does, because log conditions, the check for logged errors
    // and the report all read the captured entries.
    Log::SetCapture(true);
    if (!opt.logFile.empty() && !Log::SetFile(opt.logFile)) {
        std::cerr << "pocket-arcade: --log " << opt.logFile << " cannot be written: " << std::strerror(errno) << "\n";
        return kExitUsage;
    }

    // Set only when this run made its own folder. Each return below removes the folder only if
    // this is not empty, so a folder given by the user is never deleted.
    std::string tempDir;
    std::string dataDir = opt.dataDir;
    if (dataDir.empty()) {
        if (opt.headless) {
            RemoveStaleTempDirs();
            tempDir = MakeTempDir();
            dataDir = tempDir;
        } else {
            dataDir = UserDataDir();
        }
    }
    // One instance per data folder: two would overwrite each other's preferences.
    DataFolder::Set(dataDir);
    if (!DataFolder::Lock(error)) {
        std::cerr << "pocket-arcade: " << error << "; close it or give another --data-dir\n";
        Log::SetFile("");
        if (!tempDir.empty()) fs::remove_all(tempDir);
        return kExitUsage;
    }

    EngineOptions eo;
    eo.headless = opt.headless;
    eo.width = opt.width;
    eo.height = opt.height;
    eo.generatedDir = FindGenerated();
    if (!InstallEngine(eo, &error)) {
        std::cerr << "pocket-arcade: " << error << "\n";
        if (!tempDir.empty()) fs::remove_all(tempDir);
        return kExitEngine;
    }
    Automation::SetDrawEveryFrame(opt.bench);
    // Must come before Validate, which walks Types().Games() and would find no games to check.
    registerTypes(Types());

    AppConfig cfg;
    cfg.headless = opt.headless;
    cfg.fixedClock = fixedClock;
    cfg.dt = opt.dt.value_or(1.0 / 60.0);
    cfg.dataDir = opt.assets.empty() ? FindAssets() : opt.assets;
    cfg.persistentDir = dataDir;
    auto& app = App::Get();
    if (!app.Init(cfg, error)) {
        std::cerr << "pocket-arcade: " << error << "\n";
        if (!tempDir.empty()) fs::remove_all(tempDir);
        return kExitEngine;
    }

    // Validation uses no Driver: it runs no frames and leaves before the screenshot and report
    // steps.
    if (opt.validate) {
        int code = Validate();
        app.Shutdown();
        if (!tempDir.empty()) fs::remove_all(tempDir);
        return code;
    }

    Driver d(opt);
    // Shared by both script loops, so the second goes on where the first stopped and no command
    // runs twice.
    size_t next = 0;
    // Lines before the first command that advances time run before the first scene loads.
    while (next < script.size() && !Advances(script[next].kind) && d.exitCode == kExitOk) d.Run(script[next++]);
    bool started = false;
    // A failed early command skips the start of the scene, but the code below still shuts down and
    // writes the report.
    if (d.exitCode == kExitOk) {
        if (!app.Start(opt.scene, error)) {
            std::cerr << "pocket-arcade: " << error << "\n";
            d.exitCode = kExitEngine;
        } else {
            started = true;
        }
    }
    if (started) {
        if (hasScript) {
            while (next < script.size() && !d.Ended()) d.Run(script[next++]);
        } else if (opt.frames || opt.seconds || !opt.headless) {
            // Ends through Frame itself: at a limit, on quitting or on a scene error.
            while (d.Frame()) {
            }
        } else {
            // At the default step this is 600 frames.
            d.Frames((long long)std::ceil(10.0 / d.Dt() - 1e-6));  // headless default: 10 s
        }
    }

    bool outputFailed = false;
    // Has to happen before Shutdown, while the scene is still there to be drawn.
    if (started && !opt.screenshot.empty()) {
        if (!Automation::Capture(opt.screenshot)) {
            Log::Error("could not write the screenshot " + opt.screenshot);
            std::cerr << "pocket-arcade: could not write the screenshot " << opt.screenshot << "\n";
            if (d.exitCode == kExitOk) d.exitCode = kExitEngine;
        }
    }
    // Scene name, frame count and time are read before Shutdown so that the report describes the
    // running app.
    std::string lastScene = Scenes::ActiveName();
    int64_t framesRun = app.Frame();
    double lastTime = Time::RealTime();
    app.Shutdown();

    // Comes after Shutdown, so errors logged while closing count too. Only a run that was ok so
    // far is changed, and only the first captured error is printed.
    if (opt.failOnLogError && d.exitCode == kExitOk && Log::ErrorCount() > 0) {
        for (const auto& e : Log::Captured())
            if (e.level == LogLevel::Error) {
                std::cerr << "pocket-arcade: an error was logged: " << e.message << "\n";
                break;
            }
        d.exitCode = kExitCheck;
    }

    json bench = nullptr;
    if (opt.bench) {
        double median = Percentile(d.frameMs, 0.5), p99 = Percentile(d.frameMs, 0.99);
        bench = {{"frames", d.frameMs.size()}, {"medianMs", median}, {"p99Ms", p99}, {"peakRssMb", PeakRssMb()}};
        std::fprintf(stderr, "bench: frames %zu median %.3f ms p99 %.3f ms peak %.1f MB\n", d.frameMs.size(), median,
                     p99, PeakRssMb());
    }
    // The exit code in the report is the one known at this point; a failure to write the report
    // itself shows only in the code the process returns.
    if (!opt.report.empty()) {
        json report = {{"scene", lastScene},
                       {"frame", framesRun},
                       {"time", lastTime},
                       {"seed", seed},
                       {"exitCode", d.exitCode},
                       {"failure", d.failure},
                       {"prefs", Prefs::ValuesJson()},
                       {"prefTypes", Prefs::TypesJson()},
                       {"events", RecordedEvents()},
                       {"log", LogJson()},
                       {"snapshots", d.snapshots},
                       {"settings", SettingsToJson()},
                       {"bench", bench}};
        // Text that is not UTF-8 (from a script, a path, game data) is written with U+FFFD.
        std::string text;
        // If the dump throws, `text` stays empty and the writing below is skipped.
        try {
            text = report.dump(1, ' ', false, json::error_handler_t::replace);
        } catch (const std::exception& e) {
            std::cerr << "pocket-arcade: the report cannot be written: " << e.what() << "\n";
            outputFailed = true;
        }
        if (text.empty()) {
        } else if (opt.report == "-") {
            std::cout << text << "\n" << std::flush;
            outputFailed |= !std::cout;
        } else {
            std::ofstream out(opt.report);
            if (out) out << text << "\n";
            // Closing before the test flushes the buffer, so an error such as a full disk is
            // noticed as well.
            out.close();
            if (!out) {
                std::cerr << "pocket-arcade: cannot write the report " << opt.report << "\n";
                outputFailed = true;
            }
        }
    }
    // An earlier failure keeps its own code; an output error replaces only success.
    if (outputFailed && d.exitCode == kExitOk) d.exitCode = kExitEngine;
    Log::SetFile("");
    if (!tempDir.empty()) {
        // The error_code form keeps a failed cleanup from throwing and losing the exit code.
        std::error_code ec;
        fs::remove_all(tempDir, ec);
    }
    return d.exitCode;
}

}  // namespace arcade
