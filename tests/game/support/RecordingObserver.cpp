/*
 * Turns game callbacks into text, appending one line to a shared list for each, so the list's
 * order is the order of the reports. Small helpers turn ids, times and enum values into words or
 * whole numbers, which lets tests compare lines exactly. Count, Find and StartingWith then search
 * the list without changing it. The wording is therefore a contract: altering a space or a word
 * here breaks the tests that spell the line out.
 */
#include "tests/game/support/RecordingObserver.h"

#include "board/ShapeController.h"

#include <algorithm>
#include <cmath>

namespace odlet {

namespace {

// Takes a pointer because the temporary flip and spoil callbacks may pass no shape, which reads as
// "null".
std::string Id(const ShapeController* shape) { return shape ? std::to_string(shape->Id()) : "null"; }

// Whole tenths are enough for the tests' times.
std::string Tenths(float value) { return std::to_string(static_cast<int>(std::lround(value * 10))); }

// With no default case, a value outside the list falls through to "?" instead of leaving the
// function without a result.
const char* HintName(HintKindEnum kind) {
    switch (kind) {
    case HintKindEnum::Booster: return "booster";
    case HintKindEnum::Auto: return "auto";
    case HintKindEnum::Conversion: return "conversion";
    case HintKindEnum::Starter: return "starter";
    case HintKindEnum::Last: return "last";
    case HintKindEnum::None: return "none";
    }
    return "?";
}

const char* ReasonName(EndOfGameReasonEnum reason) {
    switch (reason) {
    case EndOfGameReasonEnum::NoOdlet: return "no_odlet";
    case EndOfGameReasonEnum::LastFalseOdlet: return "last_false";
    case EndOfGameReasonEnum::TimeOver: return "time_over";
    }
    return "?";
}

const char* BankName(TimeBankOpEnum op) {
    switch (op) {
    case TimeBankOpEnum::Store: return "store";
    case TimeBankOpEnum::Clear: return "clear";
    case TimeBankOpEnum::Pay: return "pay";
    }
    return "?";
}

} // namespace

// Matches whole lines, so "pair 1 2" does not count "pair 1 2 match".
int RecordingObserver::Count(const std::string& line) const {
    return static_cast<int>(std::count(Lines.begin(), Lines.end(), line));
}

// A negative start is treated as 0 and one past the end gives -1. To find the next occurrence,
// pass the last index plus one; after a miss that sum is 0, so the search begins again from the
// top.
int RecordingObserver::Find(const std::string& line, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(Lines.size()); ++i)
        if (Lines[i] == line) return i;
    return -1;
}

// Searching backwards from position 0 can match at the very start and nowhere else. The prefix
// "rush " catches the counters as well as "rush start" and "rush step 2". An empty prefix returns
// all the lines.
std::vector<std::string> RecordingObserver::StartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : Lines)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

void RecordingObserver::OnClaim(const ShapeController& shape) { Lines.push_back("claim " + Id(&shape)); }

// The ids stay in tap order as reported, so "pair 1 2 match" and "pair 2 1 match" are different
// lines.
void RecordingObserver::OnPair(const ShapeController& first, const ShapeController& second, bool match) {
    Lines.push_back("pair " + Id(&first) + " " + Id(&second) + (match ? " match" : " mismatch"));
}

void RecordingObserver::OnFound(const ShapeController& shape, bool forced) {
    Lines.push_back("found " + Id(&shape) + (forced ? " forced" : ""));
}

void RecordingObserver::OnNewOdlet(const ShapeController& shape, int resolved) {
    Lines.push_back("new odlet " + Id(&shape) + " " + std::to_string(resolved));
}

void RecordingObserver::OnFalseOdlet(const ShapeController& shape, const ShapeController& source) {
    Lines.push_back("false odlet " + Id(&shape) + " " + Id(&source));
}

void RecordingObserver::OnBalance(int target, int have) {
    Lines.push_back("balance " + std::to_string(target) + " " + std::to_string(have));
}

void RecordingObserver::OnHint(HintKindEnum kind) { Lines.push_back(std::string("hint ") + HintName(kind)); }

void RecordingObserver::OnTemporaryFlip(const ShapeController* shape, const ShapeController* twin) {
    Lines.push_back("temp flip " + Id(shape) + " " + Id(twin));
}

void RecordingObserver::OnTemporaryTurn(const ShapeController& shape) { Lines.push_back("temp turn " + Id(&shape)); }

void RecordingObserver::OnTemporarySpoil(const ShapeController* shape) { Lines.push_back("temp spoil " + Id(shape)); }

void RecordingObserver::OnRushStep(int index, bool crush) {
    Lines.push_back("rush step " + std::to_string(index) + (crush ? " crush" : ""));
}

void RecordingObserver::OnEndOfGameStarting(EndOfGameReasonEnum reason) {
    Lines.push_back(std::string("end ") + ReasonName(reason));
}

void RecordingObserver::OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from, UniquenessEnum to) {
    Lines.push_back("shape " + Id(&shape) + " " + ToString(from) + ">" + ToString(to));
}

// The booster is written as its enum number, so reordering that enum changes these lines.
void RecordingObserver::OnBoosterStockChanged(BoosterTypeEnum booster, int left) {
    Lines.push_back("stock " + std::to_string(static_cast<int>(booster)) + " " + std::to_string(left));
}

// Three times in tenths of a second follow the operation: storing 3.5 s with a bank of 12 s and no
// malus gives "bank store 35 120 0".
void RecordingObserver::OnTimeBankChanged(TimeBankOpEnum op, float value, float bank, float malus) {
    Lines.push_back(std::string("bank ") + BankName(op) + " " + Tenths(value) + " " + Tenths(bank) + " " +
                    Tenths(malus));
}

void RecordingObserver::OnRushCountersChanged(int index, int found, int missed, int shrink) {
    Lines.push_back("rush " + std::to_string(index) + " " + std::to_string(found) + " " + std::to_string(missed) + " " +
                    std::to_string(shrink));
}

void RecordingObserver::OnRushTimerChanged(float left, bool on) {
    Lines.push_back("hidden rush timer " + Tenths(left) + (on ? " on" : " off"));
}

// Any state other than WaitingForSpoiling is written as "wait".
void RecordingObserver::OnTemporaryFlipTimerChanged(HiddenTemporaryFlipTimerStateEnum state, float left, bool on) {
    const char* name = state == HiddenTemporaryFlipTimerStateEnum::WaitingForSpoiling ? "spoil" : "wait";
    Lines.push_back(std::string("hidden temp timer ") + name + " " + Tenths(left) + (on ? " on" : " off"));
}

} // namespace odlet
