// Skipper stock: spending, refilling over real time, and the end date that
// carries the refill across a restart.
#include "progress/SkipperStock.h"

#include "core/util/DebugHelper.h"
#include "progress/ProgressContext.h"
#include "progress/RealTimeClock.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace odlet {

namespace {

// What a settings file without a usable refill period falls back to: the
// period the game ships with.
constexpr double FallbackRefillPeriod = 60;

bool IsUsablePeriod(double period) { return period > 0 && std::isfinite(period); }

// T: real-time seconds to refill one skipper. A zero, negative or missing
// period would divide the refill by zero, so it never reaches the arithmetic.
double RefillPeriod() {
    double period = progress_context::NbSecondsToRefillOneSkipper();
    return IsUsablePeriod(period) ? period : FallbackRefillPeriod;
}

} // namespace

SkipperStock::SkipperStock() : _stockSize(progress_context::NbSkipperStockSize()), _currentStock(_stockSize) {}

void SkipperStock::RefillSkippers() {
    _currentStock = _stockSize;
    _nbSecondsLeftBeforeNext = -1;
    DebugHelper::Log("Skipper stock refilled", true);
}

void SkipperStock::ConsumeSkippers(int nbToConsume) {
    // Too few: the stock empties and the period starts over, which is the
    // price of spending what was not there.
    if (_currentStock < nbToConsume) {
        _currentStock = 0;
        _nbSecondsLeftBeforeNext = static_cast<float>(RefillPeriod());
        return;
    }
    _currentStock = std::max(_currentStock - nbToConsume, 0);
    if (_nbSecondsLeftBeforeNext < 0) _nbSecondsLeftBeforeNext = static_cast<float>(RefillPeriod());
}

void SkipperStock::UpdateSkipperStock() {
    if (!_isLoaded) return;
    double now = RealTimeClock::Now();
    if (_nbSecondsLeftBeforeNext < 0) {
        _lastMonitoringRealTimeSinceStartup = now;
        return;
    }
    double elapsed = now - _lastMonitoringRealTimeSinceStartup;
    _lastMonitoringRealTimeSinceStartup = now;

    // Every period that ended since the last update brings one skipper; the
    // countdown carries what is left of the current period.
    double period = RefillPeriod();
    int earned = 0;
    if (elapsed >= _nbSecondsLeftBeforeNext) {
        double beyond = elapsed - _nbSecondsLeftBeforeNext;
        // Never more than fill the stock, however long the pause was.
        double periods = std::floor(beyond / period) + 1;
        earned = periods >= _stockSize ? _stockSize : static_cast<int>(periods);
        _nbSecondsLeftBeforeNext = static_cast<float>(period - std::fmod(beyond, period));
    } else {
        _nbSecondsLeftBeforeNext -= static_cast<float>(elapsed);
    }
    _currentStock = std::min(_currentStock + earned, _stockSize);
    if (_currentStock == _stockSize) _nbSecondsLeftBeforeNext = -1;
}

std::chrono::duration<double> SkipperStock::GetTimeSpanLeftBeforeNext(bool groupByTwo) const {
    double seconds = _nbSecondsLeftBeforeNext;
    if (groupByTwo && _currentStock % 2 == 0) seconds += RefillPeriod();
    return std::chrono::duration<double>(seconds);
}

float SkipperStock::GetCurrentProgress(bool groupByTwo) const {
    double period = RefillPeriod();
    double done = period - _nbSecondsLeftBeforeNext;
    if (!groupByTwo) return static_cast<float>(done / period);
    if (_currentStock % 2 == 1) done += period;
    return static_cast<float>(done / (2 * period));
}

void SkipperStock::InitializeOnLoad(const SkipperStockDateTimes* record) {
    // A stock saved by an older build may be smaller than the one we ship.
    _stockSize = std::max(_stockSize, progress_context::NbSkipperStockSize());
    _currentStock = _stockSize;
    double configuredPeriod = progress_context::NbSecondsToRefillOneSkipper();
    if (!IsUsablePeriod(configuredPeriod))
        DebugHelper::LogError("Skipper refill period of " + std::to_string(configuredPeriod) +
                              " s is not usable; refilling one skipper every " +
                              std::to_string(static_cast<int>(FallbackRefillPeriod)) + " s instead");
    _nbSecondsLeftBeforeNext = -1;

    if (record && record->FullyRestockDateTime) {
        double period = RefillPeriod();
        double left = engine::WallClock::SecondsBetween(engine::WallClock::Now(), *record->FullyRestockDateTime);
        if (left >= 0) {
            int64_t periodsLeft = static_cast<int64_t>(std::floor(left / period));
            if (periodsLeft < _stockSize)
                _currentStock = _stockSize - static_cast<int>(periodsLeft) - 1;
            else
                _currentStock = std::clamp(record->LastKnownStock, 0, std::max(_stockSize - 1, 0));
            _nbSecondsLeftBeforeNext = static_cast<float>(std::trunc(std::fmod(left, period)));
        }
    }
    MarkLoaded();
}

void SkipperStock::MarkLoaded() {
    _lastMonitoringRealTimeSinceStartup = RealTimeClock::Now();
    _isLoaded = true;
}

SkipperStockDateTimes SkipperStock::GetDateTimesBeforeSaving() {
    SkipperStockDateTimes record;
    if (_currentStock >= _stockSize) {
        _currentStock = _stockSize;
        return record;
    }
    // The countdown of the current skipper, then one whole period per missing one.
    double period = RefillPeriod();
    engine::SystemTime end = engine::WallClock::AddSeconds(engine::WallClock::Now(), _nbSecondsLeftBeforeNext);
    end = engine::WallClock::AddSeconds(end, (_stockSize - _currentStock - 1) * period);
    record.FullyRestockDateTime = end;
    return record;
}

} // namespace odlet
