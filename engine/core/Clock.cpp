/*
 * Supplies the calendar date and a millisecond tick count, each from the system or, once a base or
 * seed is set, from that value plus Time::RealTime(). The overrides are read on every call, so
 * setting or clearing one takes effect at the next query. Date arithmetic turns a date into days
 * from 1970-01-01, works in seconds, and turns the result back.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"

namespace engine::Clock {

namespace {
std::optional<CalendarDate>& DateBase() {
    static std::optional<CalendarDate> d;
    return d;
}
std::optional<int64_t>& TickSeed() {
    static std::optional<int64_t> s;
    return s;
}

// Days from civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, which puts the leap day last. For
    // 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // The 146096 term matters only on an era's last day: doe 146096 gives 145999 / 365 = 399,
    // where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}
}  // namespace

CalendarDate AddSeconds(const CalendarDate& d, int64_t seconds) {
    int64_t days = DaysFromCivil(d.year, unsigned(d.month), unsigned(d.day));
    int64_t secs = days * 86400 + d.hour * 3600 + d.minute * 60 + d.second + seconds;
    // Integer division truncates toward zero, so times before 1970 need this floor: secs -1 gives
    // day -1 and rem 86399, which is 23:59:59 on 1969-12-31.
    int64_t outDays = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
    int64_t rem = secs - outDays * 86400;
    CalendarDate r;
    CivilFromDays(outDays, r.year, r.month, r.day);
    r.hour = int(rem / 3600);
    r.minute = int(rem % 3600 / 60);
    r.second = int(rem % 60);
    return r;
}

CalendarDate Now() {
    if (DateBase()) return AddSeconds(*DateBase(), int64_t(std::floor(Time::RealTime())));
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string NowStamp() {
    CalendarDate d = Now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d%02d%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}

int32_t TickCount() {
    if (TickSeed()) {
        int64_t v = 1000 * *TickSeed() + int64_t(std::llround(1000.0 * Time::RealTime()));
        // Keeps the low 32 bits, so the count wraps: seed 2147484 at real time 0 gives 2147484000,
        // returned as -2147483296.
        return int32_t(uint32_t(uint64_t(v)));
    }
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return int32_t(uint32_t(uint64_t(ms)));
}

void SetDateOverride(std::optional<CalendarDate> base) { DateBase() = base; }
void SetTickSeed(std::optional<int64_t> seed) { TickSeed() = seed; }

std::optional<CalendarDate> ParseDate(const std::string& text) {
    CalendarDate d;
    int n = 0;
    if (text.size() == 10) {
        // %n stores the characters consumed and is not counted in the result. The widths are
        // maxima, so "2024-1-055" fills three fields but stops at 9 and is refused.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &n) != 3 || n != 10)
            return std::nullopt;
    } else if (text.size() == 19) {
        if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &d.year, &d.month, &d.day, &d.hour, &d.minute,
                        &d.second, &n) != 6 || n != 19)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes kDays; February passes with 29 here, and the leap test
    // then refuses 2023-02-29.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > kDays[d.month - 1]) return std::nullopt;
    bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.month == 2 && d.day == 29 && !leap) return std::nullopt;
    if (d.hour > 23 || d.minute > 59 || d.second > 59 || d.hour < 0 || d.minute < 0 || d.second < 0)
        return std::nullopt;
    return d;
}

}  // namespace engine::Clock
