// A steady clock by default, replaceable by start-up code or tests.
#include "progress/RealTimeClock.h"

#include <chrono>

namespace odlet {

namespace {

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

double RealTimeClock::Now() {
    auto& source = Source();
    return source ? source() : SteadySeconds();
}

void RealTimeClock::SetSource(std::function<double()> source) { Source() = std::move(source); }

} // namespace odlet
