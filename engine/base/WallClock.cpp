/*
 * Reads the current instant from a replaceable source and converts instants to dates, text and
 * stored milliseconds. Now() is the one place that calls the function held in Source(); the
 * conversions work only on the instant they are given, so they behave the same under a replaced
 * clock. A reset registered during static initialisation puts the system clock back.
 */
#include "engine/base/WallClock.h"

#include "engine/base/ProcessState.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Built on first use, so it is ready even if another static initialiser calls in early.
std::function<SystemTime()>& Source() {
    static std::function<SystemTime()> source;
    return source;
}

std::tm LocalTm(SystemTime when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

SystemTime WallClock::Now() {
    auto& source = Source();
    return source ? source() : std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<SystemTime()> source) { Source() = std::move(source); }

CalendarDate WallClock::LocalDate(SystemTime when) {
    std::tm tm = LocalTm(when);
    // std::tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

CalendarDate WallClock::UtcDate(SystemTime when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

SystemTime WallClock::AddSeconds(SystemTime when, double seconds) {
    auto delta =
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    return when + delta;
}

double WallClock::SecondsBetween(SystemTime from, SystemTime to) {
    return std::chrono::duration<double>(to - from).count();
}

int64_t WallClock::ToUnixMillis(SystemTime when) {
    // Truncates towards zero: 1.5 ms before the epoch gives -1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
}

SystemTime WallClock::FromUnixMillis(int64_t millis) {
    // The clock counts in nanoseconds, so it reaches only about 292 years either
    // side of 1970; a value read from a damaged file must not overflow it.
    using Duration = std::chrono::system_clock::duration;
    // One millisecond inside the largest whole count, and used for both signs, so the conversion
    // to clock ticks below stays in range.
    constexpr int64_t limit = std::chrono::duration_cast<std::chrono::milliseconds>(Duration::max()).count() - 1;
    millis = std::clamp<int64_t>(millis, -limit, limit);
    return SystemTime(std::chrono::duration_cast<Duration>(std::chrono::milliseconds(millis)));
}

std::string WallClock::ToLocalText(SystemTime when) {
    std::tm tm = LocalTm(when);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

namespace {

[[maybe_unused]] const bool kProcessReset = ProcessState::RegisterReset(
    ResetStageEnum::EngineServices, "engine::WallClock", [] { WallClock::SetSource(nullptr); });

} // namespace

} // namespace engine
