// The wall clock: the real date and time, local and UTC. Long waits (skipper
// refills, chests) are saved as absolute instants read from here. Tests replace
// the source to jump days or cross a daylight-saving change.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

using SystemTime = std::chrono::system_clock::time_point;

struct CalendarDate {
    int Year = 0;
    int Month = 0; // 1..12
    int Day = 0;   // 1..31
    auto operator<=>(const CalendarDate&) const = default;
};

class WallClock {
public:
    // The current instant (UTC-based, as system_clock is).
    static SystemTime Now();
    // Replace the time source; an empty function restores the real clock.
    static void SetSource(std::function<SystemTime()> source);

    // The calendar date of an instant in the local time zone, and in UTC.
    static CalendarDate LocalDate(SystemTime when);
    static CalendarDate UtcDate(SystemTime when);
    // Today's local date.
    static CalendarDate Today() { return LocalDate(Now()); }

    // Instant arithmetic in seconds, as doubles.
    static SystemTime AddSeconds(SystemTime when, double seconds);
    static double SecondsBetween(SystemTime from, SystemTime to);

    // Milliseconds since the Unix epoch, and back: how instants are stored.
    // Values beyond what the clock can hold (about 292 years from 1970) are
    // clamped to its ends.
    static int64_t ToUnixMillis(SystemTime when);
    static SystemTime FromUnixMillis(int64_t millis);

    // "2026-12-29 14:05:09" in local time, for logs.
    static std::string ToLocalText(SystemTime when);
};

} // namespace engine
