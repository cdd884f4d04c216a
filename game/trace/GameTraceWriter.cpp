// Writing the game log, line by line.
#include "game/trace/GameTraceWriter.h"

#include "core/util/DebugHelper.h"
#include "game/trace/GameTraceNames.h"

namespace odlet {

namespace {

// Writes the log as one JSON object per line. The public methods start from Line, which stamps the
// kind, frame and time, add their own fields and pass the result to Write, the one place that
// outputs and counts lines. SetClock has to run before the reports of a frame so that they carry
// its time, and EndFrame flushes them. Header comes first and End last: once End has set
// _hasEnded, Write drops whatever follows. The free functions here build the nested parts of the
// header and the end line and touch no writer state.
template <typename Value>
JsonObject TimerMap(const std::map<int, Value>& timers) {
    JsonObject object;
    for (const auto& [left, timer] : timers) object.Float(std::to_string(left), timer);
    return object;
}

// The "stock" keys repeat the words of trace_names::Booster, so a reader can follow a booster from
// this starting stock through the later "stock" lines.
JsonObject PlayerJson(const GameTraceHeader::Player& p) {
    return JsonObject()
        .Int("skippers", p.Skippers)
        .Object("stock", JsonObject()
                             .Int("time_freeze", p.TimeFreeze)
                             .Int("hint", p.Hint)
                             .Int("bomb", p.Bomb)
                             .Int("flip_bunch", p.FlipBunch))
        .Bool("auto_time_freeze", p.AutoTimeFreeze)
        .Bool("auto_hint", p.AutoHint)
        .Bool("learned_rush", p.LearnedRush)
        .Bool("learned_crazy_flip", p.LearnedCrazyFlip)
        .Bool("reminded_flip", p.RemindedFlip)
        .Object("daily", JsonObject()
                             .Bool("unlimited_time_bonus", p.DailyUnlimitedTimeBonus)
                             .Bool("unlimited_flip_bonus", p.DailyUnlimitedFlipBonus)
                             .Int("tokens", p.DailyTokens));
}

JsonObject LevelJson(const GameTraceHeader::LevelState& l) {
    return JsonObject()
        .Int("index", l.Index)
        .Float("xp", l.XP)
        .Int("xp_bound", l.XPBound)
        .Float("coins", l.Coins)
        .Bool("grants_xp", l.GrantsXP)
        .Bool("platinum", l.Platinum)
        .Bool("all_xp", l.AllXP)
        .Int("unlocked_slot", l.UnlockedSlot);
}

// The fixed rules are always written; the tables and the optional step after them appear only when
// they hold something. A reader must take a missing key as "not set", not as zero.
JsonObject RulesJson(const GameTraceHeader::Rules& r) {
    JsonObject rules;
    rules.Int("rush_at", r.RushAt)
        .Int("start_flips", r.StartFlips)
        .Int("flip_bunch", r.FlipBunch)
        .Int("flips_per_odlet", r.FlipsPerOdlet)
        .Float("refill_share", r.RefillShare)
        .Float("hard_factor", r.HardFactor)
        .Float("temp_wait", r.TemporaryWait)
        .Float("temp_spoil", r.TemporarySpoil)
        .Int("skip_cost", r.SkipCost)
        .Int("skip_cost_unlimited_flip", r.SkipCostUnlimitedFlip)
        .Int("spoil_cost", r.SpoilCost)
        .Int("quit_cost", r.QuitCost)
        .Float("friend_seconds", r.FriendSeconds)
        .Int("max_videos", r.MaxVideos);
    // JSON keys are strings, so TimerMap converts each count with std::to_string: an entry for 3
    // left gets the key "3". std::map iterates in ascending order, which keeps the output the same
    // for the same rules.
    if (!r.TimerByLeft.empty()) rules.Object("timer_by_left", TimerMap(r.TimerByLeft));
    if (!r.UnlimitedFlipTimerByLeft.empty()) rules.Object("uf_timer_by_left", TimerMap(r.UnlimitedFlipTimerByLeft));
    // The test is for presence, not for value: an add that is set to 0 is still written, and the
    // dereference happens only when there is one.
    if (r.UnlimitedFlipAdd) rules.Float("uf_add", *r.UnlimitedFlipAdd);
    if (!r.RushSteps.empty()) rules.FloatArray("rush_steps", r.RushSteps);
    if (!r.RushStepsSoft.empty()) rules.FloatArray("rush_steps_soft", r.RushStepsSoft);
    return rules;
}

// Groups the scoring constants by use: losses, booster shares, the award for a perfect game, then
// the coin rates. As in RulesJson, an optional rate that is not set leaves no key.
JsonObject ScoreJson(const GameTraceHeader::Score& s) {
    JsonObject score;
    score.Int("base_per_slot", s.BasePerSlot)
        .Int("patterns_per_slot", s.PatternsPerSlot)
        .Object("loss", JsonObject()
                            .Int("spoiled", s.LossSpoiled)
                            .Int("rush_missed", s.LossRushMissed)
                            .Int("false_spoiled", s.LossFalseSpoiled)
                            .Int("skip", s.LossSkip)
                            .Int("continue", s.LossContinue))
        .Object("booster_share", JsonObject()
                                     .Int("time_freeze", s.ShareTimeFreeze)
                                     .Int("hint", s.ShareHint)
                                     .Int("bomb", s.ShareBomb)
                                     .Int("flip_bunch", s.ShareFlipBunch))
        .Object("perfect", JsonObject()
                               .Float("xp", s.PerfectXP)
                               .Float("coins", s.PerfectCoins)
                               .Float("wood", s.PerfectWood)
                               .Float("gold", s.PerfectGold))
        .Float("coin_rate", s.CoinRate)
        .Float("booster_coin_rate", s.BoosterCoinRate);
    if (s.UnlimitedCoinRate) score.Float("unlimited_coin_rate", *s.UnlimitedCoinRate);
    if (s.DailyLerpTo) score.Float("daily_lerp_to", *s.DailyLerpTo);
    // A statement of its own because the optional rates break the chain above; this key is written
    // with or without them.
    score.Int("gold_taken", s.GoldTaken);
    return score;
}

// Each shape is serialised on its own and the texts are then joined into an array, so the result
// is finished JSON. The states use the same words as the "shape" lines, which lets a reader start
// from this list and apply each change in turn.
std::string ShapesJson(const std::vector<GameTraceShape>& shapes) {
    std::vector<std::string> items;
    items.reserve(shapes.size());
    for (const GameTraceShape& shape : shapes)
        items.push_back(JsonObject()
                            .Int("id", shape.Id)
                            .Int("pattern", shape.Pattern)
                            .IdOrNull("twin", shape.Twin)
                            .String("state", trace_names::ShapeState(shape.State))
                            .Str());
    return JsonArray(items);
}

// Built from the score's flags, not from its Gifts list, so each kind appears at most once and in
// a fixed order. Two shard gifts queued before a level gift still give one "level" entry followed
// by one "shard". With no flag raised the array has no entries.
std::string GiftsJson(const EndOfGameScore& score) {
    std::vector<std::string> gifts;
    if (score.HasLevelGift)
        gifts.push_back(JsonObject()
                            .String("kind", "level")
                            .Int("level", score.CompletedLevelIndex)
                            .Bool("unlock", score.UnlocksNextSlot)
                            .Str());
    // Wood and gold are the same score values that End writes at the top level, so they describe
    // the whole award and not one gift among several.
    if (score.HasWoodAndGoldGift)
        gifts.push_back(JsonObject()
                            .String("kind", "wood_gold")
                            .Int("wood", score.Wood)
                            .Int("gold", score.Gold)
                            .Bool("token", score.HasFlipToken)
                            .Str());
    if (score.HasShardGift) gifts.push_back(JsonObject().String("kind", "shard").Str());
    return JsonArray(gifts);
}

// The two words must stay equal to those that GameTraceRecorder::OnLeft sends.
bool EndsWithoutScore(const std::string& why) { return why == "quit" || why == "leave"; }

} // namespace

// The stamp holds until the next call, so all lines written in between share one frame and time,
// and their order in the log tells what came first.
void GameTraceWriter::SetClock(int frame, double time) {
    _frame = frame;
    _time = time;
}

// Write ends its lines with '\n', which does not flush, so the cost of flushing is paid once per
// frame and not for each line.
void GameTraceWriter::EndFrame() { _out.flush(); }

// Returns a new object by value, so callers can chain fields onto it and no half-built line is
// kept in the writer.
JsonObject GameTraceWriter::Line(std::string_view kind) const {
    JsonObject line;
    line.String("k", kind).Int("f", _frame).Float("t", _time);
    return line;
}

void GameTraceWriter::Write(const JsonObject& line) {
    // The end line must stay the last one, so late reports, such as a state change after the score
    // is shown, go to the error log in full and not to the output.
    if (_hasEnded) {
        DebugHelper::LogError("(GameTraceWriter) A line after the end of the game is dropped: " + line.Str());
        return;
    }
    _out << line.Str() << '\n';
    // Counts only lines that were output. After ten lines and an end line it stands at 11, and
    // dropped lines leave it there.
    ++_nbLines;
}

void GameTraceWriter::Header(const GameTraceHeader& h) {
    JsonObject line = Line("game");
    // The format number comes first among the header's own fields, so a reader can check it before
    // the rest. The seed is cast to a signed 64-bit value: 3000000000, too large for a 32-bit int,
    // survives the cast. The shapes go in through Raw because ShapesJson already returns JSON
    // text, which String would treat as a plain string.
    line.Int("format", Format)
        .String("mode", trace_names::Mode(h.Mode))
        .String("board", trace_names::Board(h.Board))
        .Int("seed", static_cast<int64_t>(h.Seed))
        .Float("dt", h.Dt)
        .Int("deck", h.Deck)
        .Int("locked", h.Locked)
        .Int("tutorial_step", h.TutorialStep)
        .Bool("hard", h.Hard)
        .Bool("rush_exists", h.RushExists)
        .Object("player", PlayerJson(h.PlayerState))
        .Object("level", LevelJson(h.Level))
        .Object("rules", RulesJson(h.GameRules))
        .Object("score", ScoreJson(h.Scoring))
        .Raw("shapes", ShapesJson(h.Shapes));
    Write(line);
}

void GameTraceWriter::Request(GameRequestEnum what, bool ok, GameRefusalEnum why, const JsonObject& fields) {
    JsonObject line = Line("req");
    // The request's own fields go between its name and its result. A tap refused for lack of flips
    // has "what" as "tap", then the shape, "ok" as false and "why" as "no_flip".
    line.String("what", trace_names::Request(what)).Append(fields).Bool("ok", ok);
    if (!ok) line.String("why", trace_names::Refusal(why));
    Write(line);
}

// The event's name sits under "ev" next to the line's kind, which is also "ev". The fields passed
// in must not use the keys "k", "f", "t" or "ev", or the object would hold a key twice.
void GameTraceWriter::Event(std::string_view ev, const JsonObject& fields) {
    JsonObject line = Line("ev");
    line.String("ev", ev).Append(fields);
    Write(line);
}

// Logs the change as reported, without comparing the two states, so equal ones would still make a
// line.
void GameTraceWriter::Shape(int id, UniquenessEnum from, UniquenessEnum to) {
    JsonObject line = Line("shape");
    line.Int("shape", id).String("from", trace_names::ShapeState(from)).String("to", trace_names::ShapeState(to));
    Write(line);
}

// The temporary from Line lives until the end of the full expression, so Write can read it by
// reference. The one-line methods below rely on the same rule.
void GameTraceWriter::Select(std::optional<int> id) { Write(Line("select").IdOrNull("shape", id)); }

void GameTraceWriter::Listen(bool on) { Write(Line("listen").Bool("on", on)); }

void GameTraceWriter::Flips(int left) { Write(Line("flips").Int("left", left)); }

// Shares the kind "flips" with Flips but has "off" in place of "left", so a reader must look at
// which key is there before reading a number.
void GameTraceWriter::FlipsOff() { Write(Line("flips").Bool("off", true)); }

void GameTraceWriter::Permission(BoosterTypeEnum booster, BoosterPermissionEnum to) {
    Write(Line("perm").String("booster", trace_names::Booster(booster)).String("to", trace_names::Permission(to)));
}

void GameTraceWriter::Stock(BoosterTypeEnum booster, int left) {
    Write(Line("stock").String("booster", trace_names::Booster(booster)).Int("left", left));
}

void GameTraceWriter::Skippers(int left) { Write(Line("skippers").Int("left", left)); }

// The value is the counter's total after the change, so the last line for a name gives its final
// count.
void GameTraceWriter::Count(GameCounterEnum counter, int value) {
    Write(Line("count").String("name", trace_names::Counter(counter)).Int("value", value));
}

void GameTraceWriter::Hints(int budget) { Write(Line("hints").Int("budget", budget)); }

// The fields between "op" and "left" depend on the operation, so a reader has to look at "op"
// first. An Add, for instance, has "before" and "amount" but no "cap", while a Dual has "cap" and
// its three parts.
void GameTraceWriter::Gauge(const GaugeChange& change) {
    JsonObject line = Line("gauge");
    line.String("op", trace_names::GaugeOp(change.Op));
    switch (change.Op) {
    case GaugeOpEnum::Dual:
        line.Float("cap", change.Capacity)
            .Float("dual", change.DualStep)
            .Float("carried", change.Carried)
            .Float("bonus", change.Bonus);
        break;
    case GaugeOpEnum::Single: line.Float("cap", change.Capacity); break;
    case GaugeOpEnum::Rush: line.Float("cap", change.Capacity).FloatArray("markers", change.Markers); break;
    case GaugeOpEnum::Add: line.Float("before", change.Before).Float("amount", change.Amount); break;
    // Start, Stop and Zero have nothing to add beyond the time left.
    default: break;
    }
    // Placed after the switch so that every operation, including those without fields of their
    // own, reports the time left.
    line.Float("left", change.Left);
    Write(line);
}

// Unlike Gauge, writes the same three numbers for each operation, so a reader needs no case per
// "op".
void GameTraceWriter::Bank(TimeBankOpEnum op, float value, float bank, float malus) {
    Write(Line("bank")
              .String("op", trace_names::BankOp(op))
              .Float("value", value)
              .Float("bank", bank)
              .Float("malus", malus));
}

void GameTraceWriter::TemporaryTimer(HiddenTemporaryFlipTimerStateEnum state, float left, bool on) {
    Write(
        Line("temp_timer").String("state", trace_names::TemporaryTimerState(state)).Float("left", left).Bool("on", on));
}

void GameTraceWriter::RushTimer(float left, bool on) { Write(Line("rush_timer").Float("left", left).Bool("on", on)); }

void GameTraceWriter::Rush(int index, int found, int missed, int shrink) {
    Write(Line("rush").Int("index", index).Int("found", found).Int("missed", missed).Int("shrink", shrink));
}

// Writes one of three forms, chosen by the text of Why: "first_game" adds only the XP, "quit" and
// "leave" add nothing, and any other reason, such as "time_over", gets the full results. A new way
// to end without a score must be added to EndsWithoutScore, or its line would be filled with
// default values.
void GameTraceWriter::End(const GameTraceEnd& end) {
    JsonObject line = Line("end");
    line.String("why", end.Why);
    if (end.Why == "first_game") {
        line.Float("xp", end.Score.XP);
    } else if (!EndsWithoutScore(end.Why)) {
        const GameOutcome& o = end.Outcome;
        const EndOfGameScore& s = end.Score;
        // The counts, rush and counters are what the recorder gathered during the game, while the
        // values from "end_mode" on come from the score it was given. Having both on one line lets
        // a reader work the score out again from the header's rules and compare.
        line.Object("counts", JsonObject()
                                  .Int("spoiled", o.Counts.SpoiledTrueOdlets)
                                  .Int("false_spoiled", o.Counts.SpoiledFalseOdlets)
                                  .Int("skipped", o.Counts.Skipped)
                                  .Int("found", o.Counts.Found)
                                  .Int("flipped", o.Counts.Flipped))
            .Object("rush", JsonObject()
                                .Int("found", o.OdletRushFound)
                                .Int("missed", o.OdletRushMissed)
                                .Int("shrink", o.OdletRushShrinked))
            .Object("counters", JsonObject()
                                    .Int("continue", o.Counters.Continue)
                                    .Int("time_freeze", o.Counters.TimeFreeze)
                                    .Int("hint", o.Counters.Hint)
                                    .Int("auto_hint", o.Counters.AutoHint)
                                    .Int("bomb", o.Counters.OdletBomb)
                                    .Int("flip_bunch", o.Counters.FlipBunch))
            .Bool("learned_rush", end.LearnedRush)
            .String("end_mode", trace_names::EndMode(s.EndMode))
            .Float("base", s.BaseXP)
            .Float("xp", s.XP)
            .Float("booster_xp", s.BoosterXP)
            .Bool("perfect", s.IsPerfect)
            .Float("coins_before", s.PreviousCoins)
            .Float("coins", s.CoinGain)
            .Int("whole_coins", s.WholeCoins)
            .Int("wood", s.Wood)
            .Int("gold", s.Gold)
            .Bool("daily_bonus", s.HasReceivedDailyBonus)
            .Raw("gifts", GiftsJson(s));
    }
    Write(line);
    // Set only after Write, which would otherwise drop the end line itself. From here a second End
    // is dropped too, so the first ending reported is the one that stands.
    _hasEnded = true;
    // Puts the end line out at once, without relying on another EndFrame after the game is over.
    _out.flush();
}

} // namespace odlet
