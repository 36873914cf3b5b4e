// Calendar and tick clocks, injectable so that headless runs are reproducible.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct CalendarDate {
    int year = 2024, month = 1, day = 1;
    int hour = 12, minute = 0, second = 0;
};

namespace Clock {
// Local date-time now (the override plus elapsed real time, when one is set).
CalendarDate Now();
// "yyyy-MM-dd-HHmmss"
std::string NowStamp();
// Milliseconds since an arbitrary start (wraps like a 32-bit tick counter).
int32_t TickCount();

// Test control: a fixed date-time base (advanced by real time) and a tick seed.
void SetDateOverride(std::optional<CalendarDate> base);
void SetTickSeed(std::optional<int64_t> seed);
// Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS"; the time defaults to 12:00:00.
std::optional<CalendarDate> ParseDate(const std::string& text);
// Adds whole seconds to a date (calendar-correct).
CalendarDate AddSeconds(const CalendarDate& d, int64_t seconds);
}  // namespace Clock

}  // namespace engine
