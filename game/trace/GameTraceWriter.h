// Writes one game's log as JSON Lines: a header, then the requests, the
// decisions and the changes in the order they happen, then an end line. Every
// line carries its kind (k), the frame (f) and the game clock (t) set by
// SetClock; the stream is flushed at the end of each frame.
#pragma once

#include "board/UniquenessEnum.h"
#include "game/GameScoring.h"
#include "game/IGameObserver.h"
#include "game/trace/GameTraceHeader.h"
#include "game/trace/TraceJson.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace odlet {

// How a game ended, for the end line.
struct GameTraceEnd {
    // "no_odlet", "last_false", "time_over", "first_game", "quit" or "leave".
    std::string Why;
    GameOutcome Outcome;
    bool LearnedRush = false;
    EndOfGameScore Score;
};

class GameTraceWriter {
public:
    static constexpr int Format = 1;

    explicit GameTraceWriter(std::ostream& out) : _out(out) {}

    // The frame and the game clock of the lines that follow.
    void SetClock(int frame, double time);
    // The lines of this frame reach the file.
    void EndFrame();

    void Header(const GameTraceHeader& header);
    // A request the game screen received; shape and the extra fields as the
    // request has them.
    void Request(GameRequestEnum what, bool ok, GameRefusalEnum why, const JsonObject& fields = {});
    // A decision of the rules, with its fields.
    void Event(std::string_view ev, const JsonObject& fields = {});

    // Changes.
    void Shape(int id, UniquenessEnum from, UniquenessEnum to);
    void Select(std::optional<int> id);
    void Listen(bool on);
    void Flips(int left);
    void FlipsOff();
    void Permission(BoosterTypeEnum booster, BoosterPermissionEnum to);
    void Stock(BoosterTypeEnum booster, int left);
    void Skippers(int left);
    void Count(GameCounterEnum counter, int value);
    void Hints(int budget);
    void Gauge(const GaugeChange& change);
    void Bank(TimeBankOpEnum op, float value, float bank, float malus);
    void TemporaryTimer(HiddenTemporaryFlipTimerStateEnum state, float left, bool on);
    void RushTimer(float left, bool on);
    void Rush(int index, int found, int missed, int shrink);

    // The last line; nothing is written after it.
    void End(const GameTraceEnd& end);

    bool HasEnded() const { return _hasEnded; }
    int NbLines() const { return _nbLines; }

private:
    JsonObject Line(std::string_view kind) const;
    void Write(const JsonObject& line);

    std::ostream& _out;
    int _frame = 0;
    double _time = 0;
    int _nbLines = 0;
    bool _hasEnded = false;
};

} // namespace odlet
