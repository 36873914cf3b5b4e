/*
 * Parses an automation script into a list of Command records and estimates how many frames they
 * run. ParseScript splits the text into lines, Tokenize splits a line into words, and ParseLine
 * checks them and fills the command, passing the conditions of until and expect to ParseCondition.
 * CheckFrameCounts is a separate later step because it needs the frame length. Parsing is not
 * purely textual: a `setting` condition reads the current settings to check its name and type, so
 * these must be available before ParseScript runs.
 */
#include "app/Script.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Report.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"

namespace arcade {

// ParseScript uses this to keep `platform` ahead of the first frame, and FramesOf to pick its
// default count. A new kind that runs frames must be added here, since the default silently says
// it runs none.
bool Advances(CmdKind k) {
    switch (k) {
        case CmdKind::Wait:
        case CmdKind::Frames:
        case CmdKind::Tap:
        case CmdKind::Press:
        case CmdKind::Move:
        case CmdKind::Release:
        case CmdKind::Drag:
        case CmdKind::Swipe:
        case CmdKind::Key:
        case CmdKind::KeyDown:
        case CmdKind::KeyUp:
        case CmdKind::Click:
        case CmdKind::Until:
        case CmdKind::Monkey:
            return true;
        default:
            return false;
    }
}

bool Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    words.clear();
    quoted.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        // getline leaves the \r of a CRLF line ending in place, so it is treated as a blank here.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Reached only at the start of a word, so "a#b" stays one word and only a # after a blank
        // or a closing quote starts a comment.
        if (c == '#') break;
        if (c == '"') {
            // Quotes open a string only at the start of a word. The closing quote ends the word
            // even with no blank after it, so "a""b" gives two words, and "" gives an empty word
            // marked as quoted.
            std::string w;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash at the end of the line has nothing to escape. Like an unknown
                    // escape, it fails the line rather than being kept as written.
                    if (i >= n) return false;
                    char e = line[i++];
                    if (e == 'n') w.push_back('\n');
                    else if (e == '"' || e == '\\') w.push_back(e);
                    else return false;
                } else {
                    w.push_back(d);
                }
            }
            if (!closed) return false;
            words.push_back(w);
            quoted.push_back(true);
            continue;
        }
        std::string w;
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.push_back(line[i++]);
        words.push_back(w);
        quoted.push_back(false);
    }
    return true;
}

// The whole word must be a finite number. The empty test matters because a quoted "" reaches this
// point and strtod would leave it as 0.
static bool Num(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

static bool IsNumOp(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// Parses a condition from words[from...]; `next` is the index after it.
static bool ParseCondition(const std::vector<std::string>& w, const std::vector<bool>& q, size_t from, Condition& c,
                           size_t& next, std::string& why) {
    if (from >= w.size()) {
        why = "a condition is missing";
        return false;
    }
    const std::string& k = w[from];
    // `count` includes the keyword itself: in `expect text PATH == VALUE` the condition starts at
    // 1 and need(4) asks for five words in all. It must pass before w[from + 1] and later words
    // are read.
    auto need = [&](size_t count) {
        if (from + count >= w.size() + 1 || from + count > w.size()) {
            why = "condition \"" + k + "\" is incomplete";
            return false;
        }
        return true;
    };
    if (k == "scene") {
        if (!need(2)) return false;
        c.kind = Condition::Scene;
        c.subject = w[from + 1];
        next = from + 2;
        return true;
    }
    if (k == "pref") {
        if (!need(3)) return false;
        c.subject = w[from + 1];
        // `exists` ends the condition after three words, so it is tested before a fourth is
        // required. In quotes it is not the keyword and is taken as an operator.
        if (w[from + 2] == "exists" && !q[from + 2]) {
            c.kind = Condition::PrefExists;
            next = from + 3;
            return true;
        }
        if (!need(4)) return false;
        c.kind = Condition::Pref;
        c.op = w[from + 2];
        c.value = w[from + 3];
        c.valueQuoted = q[from + 3];
        c.hasValue = true;
        double d;
        // From here on valueQuoted means "compare as text". `pref coins >= 10` is numeric and
        // `pref name == Bob` textual, while `pref name >= Bob` is refused because text has no
        // order here.
        if (!c.valueQuoted && !Num(c.value, d)) c.valueQuoted = true;  // a bare word compares as text
        if (c.valueQuoted ? !(c.op == "==" || c.op == "!=" || c.op == "contains") : !IsNumOp(c.op)) {
            why = "operator " + c.op + " does not fit the value " + c.value;
            return false;
        }
        next = from + 4;
        return true;
    }
    if (k == "active" || k == "inactive") {
        if (!need(2)) return false;
        c.kind = k == "active" ? Condition::Active : Condition::Inactive;
        c.subject = w[from + 1];
        next = from + 2;
        return true;
    }
    if (k == "text") {
        if (!need(4)) return false;
        c.kind = Condition::Text;
        c.subject = w[from + 1];
        c.op = w[from + 2];
        c.value = w[from + 3];
        c.valueQuoted = true;
        c.hasValue = true;
        if (c.op != "==" && c.op != "!=" && c.op != "contains") {
            why = "text conditions use ==, != or contains";
            return false;
        }
        next = from + 4;
        return true;
    }
    if (k == "log") {
        if (!need(2)) return false;
        c.kind = Condition::Log;
        c.subject = w[from + 1];
        next = from + 2;
        return true;
    }
    if (k == "setting") {
        if (!need(4)) return false;
        c.kind = Condition::Setting;
        c.subject = w[from + 1];
        c.op = w[from + 2];
        c.value = w[from + 3];
        c.valueQuoted = q[from + 3];
        c.hasValue = true;
        // The present value decides which operators fit, so a misspelt name or a wrong type fails
        // while parsing and not in the middle of a run.
        nlohmann::json now = SettingJson(c.subject);
        if (now.is_null()) {
            why = "no setting " + c.subject + " (names as in the report: timeScale, gravity2d.y, fog.end ...)";
            return false;
        }
        double d;
        bool number = !c.valueQuoted && Num(c.value, d);
        bool truth = !c.valueQuoted && (c.value == "true" || c.value == "false");
        // Text settings take any value with ==, != or contains. Boolean ones take a bare true,
        // false or number with == or !=. Others need a bare number and a numeric operator, so
        // `setting timeScale == "1"` is refused for its quotes.
        bool fits = now.is_string()    ? c.op == "==" || c.op == "!=" || c.op == "contains"
                    : now.is_boolean() ? (truth || number) && (c.op == "==" || c.op == "!=")
                                       : number && IsNumOp(c.op);
        if (!fits) {
            why = "operator " + c.op + " and the value " + c.value + " do not fit the setting " + c.subject;
            return false;
        }
        next = from + 4;
        return true;
    }
    if (k == "event") {
        if (!need(2)) return false;
        c.kind = Condition::Event;
        c.subject = w[from + 1];
        next = from + 2;
        // The value is optional, so a bare `timeout` is left for the caller to read as the time
        // limit. An event value that is really the word timeout has to be quoted.
        if (next < w.size() && !(w[next] == "timeout" && !q[next])) {
            c.value = w[next];
            c.hasValue = true;
            ++next;
        }
        return true;
    }
    if (k == "layout") {
        // `layout [SCOPE]`: the texts and buttons (under the path SCOPE) lie on the screen
        // without overlapping.
        c.kind = Condition::Layout;
        next = from + 1;
        if (next < w.size() && !(w[next] == "timeout" && !q[next])) c.subject = w[next++];
        return true;
    }
    why = "unknown condition \"" + k + "\"";
    return false;
}

// The one target word of `click` and `press`.
static bool Target(const std::vector<std::string>& w, Command& c, std::string& why) {
    // Callers make sure there is exactly one argument before w[1] is read. A word that starts with
    // @ and has more after it must contain a dot; other words are accepted as they are and not
    // looked up here.
    if (w[1].size() > 1 && w[1][0] == '@' && w[1].find('.') == std::string::npos)
        return why = w[0] + " @Type.Method needs a type and a method", false;
    c.words.push_back(w[1]);
    return true;
}

// `w` must hold at least the command word, or w[0] would be out of range and argc would wrap
// around; ParseScript skips lines without words. On failure `c` may be half filled and is dropped
// by the caller.
static bool ParseLine(const std::vector<std::string>& w, const std::vector<bool>& q, Command& c, std::string& why) {
    const std::string& v = w[0];
    size_t argc = w.size() - 1;
    // Demands the exact count and appends the numbers in word order, which the range checks here
    // and FramesOf rely on when they index c.nums.
    auto nums = [&](size_t count) {
        if (argc != count) {
            why = v + " takes " + std::to_string(count) + " number(s)";
            return false;
        }
        for (size_t i = 1; i <= count; ++i) {
            double d;
            if (!Num(w[i], d)) {
                why = "\"" + w[i] + "\" is not a number";
                return false;
            }
            c.nums.push_back(d);
        }
        return true;
    };
    // Looks at c.nums, not at the words, so nums() has to succeed first; the && in the callers
    // keeps that order.
    auto fractions = [&](size_t from, size_t count) {
        for (size_t i = from; i < from + count; ++i)
            if (c.nums[i] < 0 || c.nums[i] > 1) {
                why = "screen positions are fractions from 0 to 1";
                return false;
            }
        return true;
    };
    if (v == "wait") {
        c.kind = CmdKind::Wait;
        if (!nums(1)) return false;
        // The comma operator stores the message and then yields false, so the function fails in a
        // single statement. Further checks below use the same form.
        if (c.nums[0] < 0) return why = "wait needs a duration >= 0", false;
        return true;
    }
    if (v == "frames") {
        c.kind = CmdKind::Frames;
        if (!nums(1)) return false;
        // This limit needs no frame length, so it is applied at once. Durations in seconds are
        // left to CheckFrameCounts.
        if (c.nums[0] < 0 || c.nums[0] != std::floor(c.nums[0]) || c.nums[0] > double(kMaxFrames))
            return why = "frames needs a whole count from 0 to " + std::to_string(kMaxFrames), false;
        return true;
    }
    // Must come before the two-number form below, which would reject a single target for its
    // argument count.
    if (v == "press" && argc == 1) {  // press TARGET: held at an object's screen centre
        c.kind = CmdKind::Press;
        return Target(w, c, why);
    }
    if (v == "platform") {
        c.kind = CmdKind::Platform;
        engine::PlatformKind kind;
        if (argc != 1 || !engine::Platform::ParseKind(w[1], kind))
            return why = "platform takes desktop, android or iphone", false;
        c.words.push_back(w[1]);
        return true;
    }
    if (v == "tap" || v == "press" || v == "move") {
        c.kind = v == "tap" ? CmdKind::Tap : v == "press" ? CmdKind::Press : CmdKind::Move;
        return nums(2) && fractions(0, 2);
    }
    if (v == "release") {
        c.kind = CmdKind::Release;
        return nums(0);
    }
    if (v == "drag") {
        c.kind = CmdKind::Drag;
        // The first four numbers are screen positions; the fifth is the duration in seconds and
        // may exceed 1.
        if (!nums(5) || !fractions(0, 4)) return false;
        if (c.nums[4] < 0) return why = "drag needs a duration >= 0", false;
        return true;
    }
    if (v == "swipe") {
        c.kind = CmdKind::Swipe;
        if (argc != 1 || (w[1] != "up" && w[1] != "down" && w[1] != "left" && w[1] != "right"))
            return why = "swipe takes up, down, left or right", false;
        c.words.push_back(w[1]);
        return true;
    }
    if (v == "key" || v == "keydown" || v == "keyup") {
        c.kind = v == "key" ? CmdKind::Key : v == "keydown" ? CmdKind::KeyDown : CmdKind::KeyUp;
        if (argc != 1 || engine::KeyFromName(w[1]) == engine::Key::None) return why = "unknown key", false;
        c.words.push_back(w[1]);
        return true;
    }
    if (v == "click") {
        c.kind = CmdKind::Click;
        if (argc != 1) return why = "click takes one target", false;
        return Target(w, c, why);
    }
    if (v == "reveal") {
        c.kind = CmdKind::Reveal;
        if (argc != 1) return why = "reveal takes one target", false;
        return Target(w, c, why);
    }
    if (v == "tilt") {
        c.kind = CmdKind::Tilt;
        return nums(3);
    }
    if (v == "focus") {
        c.kind = CmdKind::Focus;
        if (argc != 1 || (w[1] != "lost" && w[1] != "gained")) return why = "focus takes lost or gained", false;
        c.words.push_back(w[1]);
        return true;
    }
    if (v == "service") {
        c.kind = CmdKind::Service;
        if (argc != 2 || w[1] != "signed-in" || (w[2] != "on" && w[2] != "off"))
            return why = "service takes signed-in on|off", false;
        c.words = {w[1], w[2]};
        return true;
    }
    if (v == "ad") {
        c.kind = CmdKind::Ad;
        auto result = [](const std::string& r) { return r == "finished" || r == "skipped" || r == "failed"; };
        double d;
        // The empty branches are the accepted forms, and whatever matches none of them reaches the
        // error. `d` is read only after Num has set it.
        if (argc == 3 && w[1] == "ready" && (w[3] == "on" || w[3] == "off")) {
        } else if (argc == 2 && w[1] == "result" && result(w[2])) {
        } else if (argc == 2 && w[1] == "delay" && Num(w[2], d) && d >= 0) {
        } else if (argc == 3 && w[1] == "finish" && result(w[3])) {
        } else {
            return why = "ad takes ready PLACEMENT on|off, result R, delay S or finish PLACEMENT R", false;
        }
        // The words after `ad` are kept as text, the delay included, so words[0] names the form
        // and the length depends on it.
        c.words.assign(w.begin() + 1, w.end());
        return true;
    }
    if (v == "pref") {
        c.kind = CmdKind::PrefSet;
        if (argc != 4 || w[1] != "set" || (w[3] != "int" && w[3] != "float" && w[3] != "string"))
            return why = "pref takes set KEY int|float|string VALUE", false;
        double d;
        if (w[3] == "int") {
            char* end = nullptr;
            long long x = std::strtoll(w[4].c_str(), &end, 10);
            // strtoll clamps a number too large for 64 bits to its own limit, which still lies
            // outside the 32-bit range, so no errno check is needed. 2147483647 passes, 2147483648
            // does not.
            if (w[4].empty() || *end || x < INT32_MIN || x > INT32_MAX) return why = "not a 32-bit integer", false;
        } else if (w[3] == "float" && (!Num(w[4], d) || std::fabs(d) > double(FLT_MAX))) {
            return why = "not a number in the 32-bit float range", false;
        }
        // `set` is dropped: words are the key, the type and the value, still as text.
        c.words = {w[2], w[3], w[4]};
        return true;
    }
    if (v == "until" || v == "expect") {
        c.kind = v == "until" ? CmdKind::Until : CmdKind::Expect;
        size_t next = 0;
        if (!ParseCondition(w, q, 1, c.cond, next, why)) return false;
        if (next < w.size()) {
            double d;
            // What follows the condition may only be `timeout S`, as the last two words and only
            // for until. The size test comes before w[next + 1] is read. Without a timeout the 30
            // seconds of Command stay.
            if (c.kind == CmdKind::Until && w[next] == "timeout" && next + 2 == w.size() && Num(w[next + 1], d) && d >= 0) {
                c.timeout = d;
            } else {
                return why = "unexpected \"" + w[next] + "\"", false;
            }
        }
        return true;
    }
    if (v == "monkey") {
        c.kind = CmdKind::Monkey;
        if (!nums(1)) return false;
        if (c.nums[0] < 0) return why = "monkey needs a duration >= 0", false;
        return true;
    }
    if (v == "dump") {
        c.kind = CmdKind::Dump;
        return nums(0);
    }
    why = "unknown command \"" + v + "\"";
    return false;
}

bool ParseScript(const std::string& text, std::vector<Command>& out, std::string& error) {
    // A byte-order mark some editors write first is no part of the first line.
    std::istringstream in(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the numbers in messages match the file.
        ++number;
        std::vector<std::string> w;
        std::vector<bool> q;
        if (!Tokenize(line, w, q)) {
            error = "line " + std::to_string(number) + ": unterminated or badly escaped string: " + line;
            return false;
        }
        if (w.empty()) continue;
        Command c;
        c.line = number;
        c.text = line;
        std::string why;
        if (!ParseLine(w, q, c, why)) {
            error = "line " + std::to_string(number) + ": " + why + ": " + line;
            return false;
        }
        // `out` holds just the earlier commands at this point. The kind decides, not the length,
        // so even `wait 0` before it makes `platform` fail.
        if (c.kind == CmdKind::Platform &&
            std::any_of(out.begin(), out.end(), [](const Command& e) { return Advances(e.kind); })) {
            error = "line " + std::to_string(number) + ": platform must come before the first frame: " + line;
            return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

double FramesOf(const Command& c, double dt) {
    switch (c.kind) {
        // Rounds up to whole frames. The small subtraction absorbs rounding errors: 0.1 s at 1/60
        // s is 6 frames, and a quotient a hair above 6 would otherwise become 7. `wait 0` gives 0.
        case CmdKind::Wait: return std::ceil(c.nums[0] / dt - 1e-6);
        case CmdKind::Frames: return c.nums[0];
        // At least one frame of movement plus one more: 0.5 s at 1/60 s gives 30 + 1 = 31, and a
        // duration of 0 gives 2.
        case CmdKind::Drag: return std::max(1.0, std::round(c.nums[4] / dt)) + 1;
        case CmdKind::Monkey: return c.nums[0] / dt;
        case CmdKind::Until: return c.timeout / dt;
        // Taps, keys, clicks and the other advancing commands count as 2 frames, the rest as none.
        default: return Advances(c.kind) ? 2 : 0;
    }
}

// The limit holds for one command, not for the sum of the script. `dt` must be above 0.
bool CheckFrameCounts(const std::vector<Command>& script, double dt, std::string& error) {
    for (const Command& c : script) {
        double n = FramesOf(c, dt);
        // Division by a tiny dt can overflow to infinity, which counts as too long. At 1/60 s,
        // `wait 20000000` is 1.2x10^9 frames and is refused, and a timeout of that length
        // likewise.
        if (std::isfinite(n) && n <= double(kMaxFrames)) continue;
        error = "line " + std::to_string(c.line) + ": runs more than " + std::to_string(kMaxFrames) +
                " frames at this frame length: " + c.text;
        return false;
    }
    return true;
}

}  // namespace arcade
