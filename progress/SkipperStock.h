// The stock of skippers spent to skip an Odlet, refilled one unit per period
// of real time up to its size. Part of the progress record (only the size is
// saved there); the countdown is saved apart, as the instant at which the
// stock will be full, and rebuilt from it after loading.
#pragma once

#include "engine/base/WallClock.h"

#include <chrono>
#include <optional>

// The skipper stock's end date, saved in its own file at focus loss and quit.

namespace odlet {

struct SkipperStockDateTimes {
    int LastKnownStock = 0; // always written as 0
    // When the stock will be full; none when it is full. A UTC instant, so a
    // time-zone or daylight-saving change does not move it.
    std::optional<engine::SystemTime> FullyRestockDateTime;

    template <class Archive>
    void serialize(Archive& ar);
};

class SkipperStock {
public:
    // A new stock is full and idle, and ignores updates until it is loaded.
    SkipperStock();

    // Sizes and amounts.
    int StockSize() const { return _stockSize; }
    int CurrentStock() const { return _currentStock; }
    bool HasAtLeast(int nb) const { return _currentStock >= nb; }
    // A refill is offered only when fewer than two remain.
    bool AcceptRefill() const { return _currentStock < 2; }
    // Seconds to the next skipper; negative when the stock is full.
    float NbSecondsLeftBeforeNext() const { return _nbSecondsLeftBeforeNext; }

    // Changes: a bought refill, spending, and the once-a-second monitor.
    void RefillSkippers();
    void ConsumeSkippers(int nbToConsume);
    void UpdateSkipperStock();

    // What the skipper gauges show; grouped by two, they count to the next pair.
    std::chrono::duration<double> GetTimeSpanLeftBeforeNext(bool groupByTwo) const;
    float GetCurrentProgress(bool groupByTwo) const;

    // Rebuild after loading (the record may be missing), and the record to save.
    void InitializeOnLoad(const SkipperStockDateTimes* skipperStockDateTimes);
    SkipperStockDateTimes GetDateTimesBeforeSaving();
    // A new record's stock: full, updates running at once.
    void MarkLoaded();

    template <class Archive>
    void serialize(Archive& ar);

private:
    int _stockSize;
    int _currentStock;
    float _nbSecondsLeftBeforeNext = -1;
    double _lastMonitoringRealTimeSinceStartup = 0;
    bool _isLoaded = false;
};

} // namespace odlet

#include "progress/SaveFormat.h"

namespace odlet {

template <class Archive>
void SkipperStockDateTimes::serialize(Archive& ar) {
    ar(LastKnownStock);
    save_format::OptionalInstant(ar, FullyRestockDateTime);
}

template <class Archive>
void SkipperStock::serialize(Archive& ar) {
    ar(_stockSize);
}

} // namespace odlet
