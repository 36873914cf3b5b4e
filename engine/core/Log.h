// Engine log: four levels, to stderr, and (in test mode) to a captured list that the
// automation report and the `log` script condition read.
//
//   engine::Log::Info("Reset Updatable");
//   engine::Log::Warning("The ad did not finish due to an error.");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };
const char* LogLevelName(LogLevel level);

struct LogEntry {
    int64_t frame = 0;
    double time = 0;
    LogLevel level = LogLevel::Info;
    std::string message;
};

namespace Log {
void Write(LogLevel level, std::string message);
inline void Debug(std::string m) { Write(LogLevel::Debug, std::move(m)); }
inline void Info(std::string m) { Write(LogLevel::Info, std::move(m)); }
inline void Warning(std::string m) { Write(LogLevel::Warning, std::move(m)); }
inline void Error(std::string m) { Write(LogLevel::Error, std::move(m)); }

// Capture for tests and the report. The captured list keeps at most `limit` entries.
void SetCapture(bool on, size_t limit = 200000);
const std::vector<LogEntry>& Captured();
void ClearCaptured();
size_t ErrorCount();  // errors written since start (captured or not)
// Also write every line to this file (empty closes it); false when it cannot be opened.
bool SetFile(const std::string& path);
// Lowest level written to stderr (default Info; Debug lines are captured regardless).
void SetStderrLevel(LogLevel level);
}  // namespace Log

// True for well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text);
// The text as it may appear in a log line: control bytes (NUL included) and, in text that
// is not UTF-8, every byte from 0x80 up are written as \xHH.
std::string Printable(std::string_view text);

}  // namespace engine
