// A clock that keeps counting while the device sleeps, replaceable by start-up
// code or tests.
#include "progress/RealTimeClock.h"

#include "engine/base/ProcessState.h"

#include <chrono>
#include <ctime>

namespace odlet {

namespace {

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

// Seconds on a monotonic clock. A phone sleeps with the game in the
// background, and a refill or a chest must go on counting meanwhile: the boot
// clock does, the plain steady clock stops.
double MonotonicSeconds() {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SteadySeconds() {
    static const double start = MonotonicSeconds();
    return MonotonicSeconds() - start;
}

} // namespace

double RealTimeClock::Now() {
    auto& source = Source();
    return source ? source() : SteadySeconds();
}

void RealTimeClock::SetSource(std::function<double()> source) { Source() = std::move(source); }

namespace {

[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::RealTimeClock", [] { RealTimeClock::SetSource(nullptr); });

} // namespace

} // namespace odlet
