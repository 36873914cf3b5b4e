/*
 * Each message goes to stderr, an optional file and an optional in-memory list, each with its own
 * condition. The settings, the open file and the error count sit in one shared state object, which
 * Write reads and the setters change at run time. Two text helpers work apart from that state: one
 * validates UTF-8, and the other uses it to decide which bytes to escape.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Time.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

namespace {
struct LogState {
    bool capture = false;
    size_t limit = 200000;
    bool truncated = false;
    std::vector<LogEntry> entries;
    size_t errors = 0;
    FILE* file = nullptr;
    LogLevel stderrLevel = LogLevel::Info;
};
// Built on first use, so logging also works from static initialisers elsewhere.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

namespace Log {

void Write(LogLevel level, std::string message) {
    auto& s = State();
    if (level == LogLevel::Error) ++s.errors;
    // Levels compare in declaration order, so Debug falls below the default Info. Errors are
    // counted above whatever this threshold is.
    if (level >= s.stderrLevel) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
    if (s.file) {
        std::fprintf(s.file, "%lld %.4f [%s] %s\n", (long long)Time::FrameCount(), Time::RealTime(),
                     LogLevelName(level), message.c_str());
    }
    if (s.capture) {
        if (s.entries.size() < s.limit) {
            // The message is moved last, after both prints have read it.
            s.entries.push_back({Time::FrameCount(), Time::RealTime(), level, std::move(message)});
        } else if (!s.truncated) {
            // The flag lets the marker in once. With limit 3, the fourth message is replaced by
            // the marker and later ones are dropped.
            s.truncated = true;
            s.entries.push_back({Time::FrameCount(), Time::RealTime(), LogLevel::Warning, "log capture full"});
        }
    }
}

void SetCapture(bool on, size_t limit) {
    State().capture = on;
    State().limit = limit;
}
// Refers to the live list: a later captured Write can reallocate it and invalidate element
// references.
const std::vector<LogEntry>& Captured() { return State().entries; }
void ClearCaptured() {
    State().entries.clear();
    State().truncated = false;
}
size_t ErrorCount() { return State().errors; }
// The old file closes first and "w" empties the new one. If opening fails, file output stays off.
bool SetFile(const std::string& path) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
    return path.empty() || s.file;
}
void SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

}  // namespace Log

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), i = 0;
    while (i < n) {
        unsigned c = p[i];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Checked before continuation bytes are read, so a sequence cut off at the end fails
        // without reading past it.
        if (len == 0 || i + len > n) return false;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] >> 6) != 2) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Indexed by sequence length: C0 80 decodes to 0, below the two-byte minimum 0x80, and is
        // rejected.
        static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::string Printable(std::string_view text) {
    std::string out;
    // Decided once for the whole text, so one bad byte gets every high byte escaped.
    bool utf8 = IsValidUtf8(text);
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F || (!utf8 && c >= 0x80)) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out.push_back(char(c));
        }
    }
    return out;
}

}  // namespace engine
