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
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

namespace Log {

void Write(LogLevel level, std::string message) {
    auto& s = State();
    if (level == LogLevel::Error) ++s.errors;
    if (level >= s.stderrLevel) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
    if (s.file) {
        std::fprintf(s.file, "%lld %.4f [%s] %s\n", (long long)Time::FrameCount(), Time::RealTime(),
                     LogLevelName(level), message.c_str());
    }
    if (s.capture) {
        if (s.entries.size() < s.limit) {
            s.entries.push_back({Time::FrameCount(), Time::RealTime(), level, std::move(message)});
        } else if (!s.truncated) {
            s.truncated = true;
            s.entries.push_back({Time::FrameCount(), Time::RealTime(), LogLevel::Warning, "log capture full"});
        }
    }
}

void SetCapture(bool on, size_t limit) {
    State().capture = on;
    State().limit = limit;
}
const std::vector<LogEntry>& Captured() { return State().entries; }
void ClearCaptured() {
    State().entries.clear();
    State().truncated = false;
}
size_t ErrorCount() { return State().errors; }
void SetFile(const std::string& path) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
}
void SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

}  // namespace Log
}  // namespace engine
