// Chests: filling, waiting on real time, opening, and the end dates that carry
// the waits across a restart.
#include "progress/ChestCollection.h"

#include "progress/GameConfigSO.h"
#include "progress/ProgressContext.h"
#include "progress/RealTimeClock.h"

#include <algorithm>
#include <cmath>

namespace odlet {

namespace {

// A restored wait: whole seconds left, or ready (-1) once the date is past.
float CountdownUntil(const std::optional<engine::SystemTime>& when, int content, engine::SystemTime now) {
    // A chest that holds money but has no date counts as ready, because EndDate writes no date
    // once a wait is over. An empty chest also gets -1, and IsChestReady tells the two apart by
    // the content.
    if (!when || content == 0) return -1;
    double left = engine::WallClock::SecondsBetween(now, *when);
    // Fractions are dropped, so 90.7 seconds left restores as 90. With 0.4 left the result is 0,
    // which is not yet ready; the next Advance with any elapsed time turns it into -1.
    return left >= 0 ? static_cast<float>(std::trunc(left)) : -1.0f;
}

std::optional<engine::SystemTime> EndDate(float countdown, int content, engine::SystemTime now) {
    // The date is absolute, so the wait keeps running while the game is closed.
    if (countdown > 0 && content > 0) return engine::WallClock::AddSeconds(now, countdown);
    return std::nullopt;
}

void Advance(float& countdown, double elapsed) {
    // A negative countdown means no wait is running, so passing time leaves it alone.
    if (countdown < 0) return;
    countdown -= static_cast<float>(elapsed);
    // Landing exactly on 0 must also become -1, since IsChestReady tests for a value below zero.
    // With 0.5 left and 1 second elapsed, -0.5 is stored as -1.
    if (countdown <= 0) countdown = -1;
}

} // namespace

// Starting from the current clock keeps the first update from counting time that passed before
// this object existed.
ChestCollection::ChestCollection() : _lastMonitoringRealTimeSinceStartup(RealTimeClock::Now()) {}

int ChestCollection::ChestContent(VirtualMoneyTypeEnum type) const {
    switch (type) {
    case VirtualMoneyTypeEnum::Wood: return _nbWoodInChest;
    case VirtualMoneyTypeEnum::Gold: return _nbGoldInChest;
    default: return 0;
    }
}

float ChestCollection::NbSecondsLeftOnChest(VirtualMoneyTypeEnum type) const {
    switch (type) {
    case VirtualMoneyTypeEnum::Wood: return _nbSecondsLeftBeforeWoodChest;
    case VirtualMoneyTypeEnum::Gold: return _nbSecondsLeftBeforeGoldChest;
    default: return 0;
    }
}

bool ChestCollection::IsChestEmpty(VirtualMoneyTypeEnum type) const { return ChestContent(type) <= 0; }

bool ChestCollection::IsChestReady(VirtualMoneyTypeEnum type) const {
    if (type == VirtualMoneyTypeEnum::Coin) return false;
    // The content has to be checked too, because an empty chest carries the same -1 as a finished
    // wait.
    return ChestContent(type) > 0 && NbSecondsLeftOnChest(type) < 0;
}

int ChestCollection::ChestSize(VirtualMoneyTypeEnum type, int rank) {
    const GameConfigSO& config = progress_context::GameConfig();
    switch (type) {
    case VirtualMoneyTypeEnum::Wood:
        return config.GetRankConfig(rank).WoodChestSize + config.UnlimitedTokenUnlimitedFlipOffsetWoodChestSize;
    case VirtualMoneyTypeEnum::Gold:
        // Unlimited time is open for ever, so the gold chest has its expanded size.
        return config.UnlimitedTokenUnlimitedTimeExpandedGoldChestSize;
    default: return 0;
    }
}

void ChestCollection::FillChests(int nbWood, int nbGold, int rank) {
    // Move the shared time stamp to now before a new wait is set. Otherwise, after 30 seconds
    // without an update, the next one would take those 30 seconds off a wait that has just begun.
    UpdateNbSecondsLeft();
    const GameConfigSO& config = progress_context::GameConfig();
    FillChest(_nbWoodInChest, _nbSecondsLeftBeforeWoodChest, nbWood, ChestSize(VirtualMoneyTypeEnum::Wood, rank),
              config.NbSecondsWoodChest);
    FillChest(_nbGoldInChest, _nbSecondsLeftBeforeGoldChest, nbGold, ChestSize(VirtualMoneyTypeEnum::Gold, rank),
              config.NbSecondsGoldChest);
}

void ChestCollection::FillChest(int& content, float& countdown, int nb, int size, int waitSeconds) {
    // Returning before the countdown is touched keeps a game that won none of this money from
    // starting a wait on an empty chest.
    if (nb <= 0) return;
    // The wait starts when an empty chest receives money; a chest that already
    // holds some keeps its running wait. Money beyond the size is lost.
    if (content <= 0) countdown = static_cast<float>(waitSeconds);
    // The sum is made in 64 bits so that it cannot overflow before the cap: 80 held plus 50 won
    // with a size of 100 gives 100. A content already at or above the size is left as it is, not
    // cut down.
    if (content < size) content = static_cast<int>(std::min<int64_t>(int64_t{content} + nb, size));
}

void ChestCollection::EmptyChests(bool emptyWood, bool emptyGold) {
    // Both waits share one time stamp, so the chest that stays closed is brought up to date here
    // as well.
    UpdateNbSecondsLeft();
    if (emptyWood) {
        _nbWoodInChest = 0;
        _nbSecondsLeftBeforeWoodChest = -1;
    }
    if (emptyGold) {
        _nbGoldInChest = 0;
        _nbSecondsLeftBeforeGoldChest = -1;
    }
}

void ChestCollection::UpdateNbSecondsLeft() {
    double now = RealTimeClock::Now();
    double elapsed = now - _lastMonitoringRealTimeSinceStartup;
    Advance(_nbSecondsLeftBeforeWoodChest, elapsed);
    Advance(_nbSecondsLeftBeforeGoldChest, elapsed);
    // The stamp moves once both waits have been advanced by the same elapsed time, so no second is
    // counted twice or lost for either chest.
    _lastMonitoringRealTimeSinceStartup = now;
}

// The content is untouched, so an empty chest still does not become ready, and filling it later
// starts a full wait.
void ChestCollection::ForceGoldChestReady() { _nbSecondsLeftBeforeGoldChest = -1; }

void ChestCollection::InitializeOnLoad(const ChestDateTimes* record) {
    engine::SystemTime now = engine::WallClock::Now();
    ChestDateTimes none;
    // A missing record is read as one without dates, which makes each chest that holds money ready
    // at once.
    const ChestDateTimes& dates = record ? *record : none;
    _nbSecondsLeftBeforeWoodChest = CountdownUntil(dates.WoodChestDateTime, _nbWoodInChest, now);
    _nbSecondsLeftBeforeGoldChest = CountdownUntil(dates.GoldChestDateTime, _nbGoldInChest, now);
    // The waits were just computed against the present, so monitoring restarts here; an older
    // stamp would subtract time the end dates already account for.
    _lastMonitoringRealTimeSinceStartup = RealTimeClock::Now();
}

ChestDateTimes ChestCollection::GetDateTimesBeforeSaving() {
    engine::SystemTime now = engine::WallClock::Now();
    // The waits must be current before they are added to now. A wait last advanced 10 seconds ago
    // would otherwise give an end date 10 seconds too late.
    UpdateNbSecondsLeft();
    ChestDateTimes record;
    record.WoodChestDateTime = EndDate(_nbSecondsLeftBeforeWoodChest, _nbWoodInChest, now);
    record.GoldChestDateTime = EndDate(_nbSecondsLeftBeforeGoldChest, _nbGoldInChest, now);
    return record;
}

} // namespace odlet
