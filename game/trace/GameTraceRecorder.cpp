// Recording a game's reports as its log.
#include "game/trace/GameTraceRecorder.h"

#include "board/ShapeController.h"
#include "game/trace/GameTraceNames.h"

namespace odlet {

namespace {

// Feeds the log from a game's reports: each callback turns its arguments into fields and hands
// them to the writer, which stamps and outputs the line. Some callbacks also update _states or
// _outcome, the memory from which the end line is built. Begin must run first, since it resets
// that memory and writes the header; one of OnScoreDisplayed, OnFirstGameEnded or OnLeft then
// closes the log. Shapes reach the log by id alone, and a null shape becomes an empty optional.
std::optional<int> IdOf(const ShapeController* shape) { return shape ? std::optional<int>(shape->Id()) : std::nullopt; }

// Picks the arguments that mean something for this kind of request and ignores the rest. An
// AutoBooster request gives "booster" and "on", for example, while its shape and how are dropped.
JsonObject RequestFields(GameRequestEnum what, const ShapeController* shape, BoosterTypeEnum booster, bool on,
                         ContinueReadinessEnum how) {
    JsonObject fields;
    switch (what) {
    case GameRequestEnum::Tap: fields.IdOrNull("shape", IdOf(shape)); break;
    case GameRequestEnum::Booster: fields.String("booster", trace_names::Booster(booster)); break;
    case GameRequestEnum::AutoBooster: fields.String("booster", trace_names::Booster(booster)).Bool("on", on); break;
    case GameRequestEnum::Continue: fields.String("how", trace_names::Continue(how)); break;
    // The other requests say everything by their name, so the object stays empty.
    default: break;
    }
    return fields;
}

} // namespace

void GameTraceRecorder::OnGameStarting(const GameController& controller) {
    // Calling an empty std::function throws, so a recorder built without a header maker logs a
    // default header instead.
    Begin(_makeHeader ? _makeHeader(controller) : GameTraceHeader{});
}

void GameTraceRecorder::Begin(const GameTraceHeader& header) {
    _states.clear();
    // The starting states matter because later reports cover only changes: a shape that never
    // changes is known from here alone. If two shapes shared an id, the later one would win.
    for (const GameTraceShape& shape : header.Shapes) _states[shape.Id] = shape.State;
    // A fresh outcome drops the counters of an earlier game before the header's four values are
    // copied in.
    _outcome = GameOutcome();
    _outcome.Mode = header.Mode;
    _outcome.NbDeckItems = header.Deck;
    _outcome.IsHard = header.Hard;
    _outcome.OdletRushExists = header.RushExists;
    _writer.Header(header);
}

void GameTraceRecorder::OnRequest(GameRequestEnum what, bool ok, GameRefusalEnum why, const ShapeController* shape,
                                  BoosterTypeEnum booster, bool on, ContinueReadinessEnum how) {
    _writer.Request(what, ok, why, RequestFields(what, shape, booster, on, how));
}

void GameTraceRecorder::OnClaim(const ShapeController& shape) {
    _writer.Event("claim", JsonObject().Int("shape", shape.Id()));
}

void GameTraceRecorder::OnPair(const ShapeController& first, const ShapeController& second, bool match) {
    // Only matches count: three pairs of which one matches give three "pair" lines and
    // SucceededFlips 1.
    if (match) ++_outcome.SucceededFlips;
    _writer.Event("pair", JsonObject().Int("first", first.Id()).Int("second", second.Id()).Bool("match", match));
}

void GameTraceRecorder::OnFound(const ShapeController& shape, bool forced) {
    _writer.Event("found", JsonObject().Int("shape", shape.Id()).Bool("forced", forced));
}

void GameTraceRecorder::OnNewOdlet(const ShapeController& shape, int resolved) {
    _writer.Event("new_odlet", JsonObject().Int("shape", shape.Id()).Int("resolved", resolved));
}

void GameTraceRecorder::OnFalseOdlet(const ShapeController& shape, const ShapeController& source) {
    _writer.Event("false_odlet", JsonObject().Int("shape", shape.Id()).Int("source", source.Id()));
}

void GameTraceRecorder::OnBalance(int target, int have) {
    _writer.Event("balance", JsonObject().Int("target", target).Int("have", have));
}

void GameTraceRecorder::OnTimeOver(TimeOverCaseEnum timeOverCase) {
    _writer.Event("time_over", JsonObject().String("case", trace_names::TimeOver(timeOverCase)));
}

void GameTraceRecorder::OnSkipPopup(int cost) { _writer.Event("skip_popup", JsonObject().Int("cost", cost)); }

void GameTraceRecorder::OnHint(HintKindEnum kind) {
    _writer.Event("hint", JsonObject().String("kind", trace_names::Hint(kind)));
}

void GameTraceRecorder::OnTemporaryFlip(const ShapeController* shape, const ShapeController* twin) {
    JsonObject fields;
    fields.IdOrNull("shape", IdOf(shape));
    // A twin is meaningful only beside its shape, so with a null shape the "twin" key is left out
    // altogether.
    if (shape) fields.IdOrNull("twin", IdOf(twin));
    _writer.Event("temp_flip", fields);
}

void GameTraceRecorder::OnTemporaryTurn(const ShapeController& shape) {
    _writer.Event("temp_turn", JsonObject().Int("shape", shape.Id()));
}

void GameTraceRecorder::OnTemporarySpoil(const ShapeController* shape) {
    _writer.Event("temp_spoil", JsonObject().IdOrNull("shape", IdOf(shape)));
}

void GameTraceRecorder::OnRushStart(int pairsLeft) {
    _outcome.HasReachedOdletRush = true;
    _writer.Event("rush_start", JsonObject().Int("pairs_left", pairsLeft));
}

void GameTraceRecorder::OnRushStep(int index, bool crush) {
    _writer.Event("rush_step", JsonObject().Int("index", index).Bool("crush", crush));
}

void GameTraceRecorder::OnContinue(ContinueReadinessEnum how) {
    _writer.Event("continue", JsonObject().String("how", trace_names::Continue(how)));
}

void GameTraceRecorder::OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from, UniquenessEnum to) {
    // Overwriting keeps one state per shape, so each shape is counted once, by its latest state.
    // When shape 4 goes from Flipped to FlippedTrueOdletFound, Counts moves it from Flipped to
    // Found.
    _states[shape.Id()] = to;
    _writer.Shape(shape.Id(), from, to);
}

void GameTraceRecorder::OnSelectionChanged(const ShapeController* shape) { _writer.Select(IdOf(shape)); }

// The value is the counter's new total, not a step, so it replaces the stored one.
void GameTraceRecorder::OnCounterChanged(GameCounterEnum counter, int value) {
    GameBoosterCounters& c = _outcome.Counters;
    switch (counter) {
    case GameCounterEnum::Continue: c.Continue = value; break;
    case GameCounterEnum::TimeFreeze: c.TimeFreeze = value; break;
    case GameCounterEnum::Hint: c.Hint = value; break;
    case GameCounterEnum::AutoHint: c.AutoHint = value; break;
    case GameCounterEnum::OdletBomb: c.OdletBomb = value; break;
    case GameCounterEnum::FlipBunch: c.FlipBunch = value; break;
    // The outcome is given no video count; the change is still logged below.
    case GameCounterEnum::Videos: break;
    }
    _writer.Count(counter, value);
}

// Found, missed and shrink are running totals that replace the old ones; the index goes to the log
// only.
void GameTraceRecorder::OnRushCountersChanged(int index, int found, int missed, int shrink) {
    _outcome.OdletRushFound = found;
    _outcome.OdletRushMissed = missed;
    _outcome.OdletRushShrinked = shrink;
    _writer.Rush(index, found, missed, shrink);
}

// Recounts from _states at each call, so the result depends on when it is asked for.
EndOfGameShapeCounts GameTraceRecorder::Counts() const {
    EndOfGameShapeCounts counts;
    for (const auto& [id, state] : _states) {
        switch (state) {
        case UniquenessEnum::FlippedTrueOdletSpoiled: ++counts.SpoiledTrueOdlets; break;
        case UniquenessEnum::FlippedFalseOdletSpoiled: ++counts.SpoiledFalseOdlets; break;
        case UniquenessEnum::FlippedTrueOdletSkipped: ++counts.Skipped; break;
        case UniquenessEnum::FlippedTrueOdletFound: ++counts.Found; break;
        case UniquenessEnum::Flipped: ++counts.Flipped; break;
        // States outside these five, such as an odlet still unflipped, add to no count.
        default: break;
        }
    }
    return counts;
}

void GameTraceRecorder::OnScoreDisplayed(const EndOfGameScore& score, bool learnedRush) {
    GameTraceEnd end;
    end.Why = trace_names::EndReason(_endReason);
    end.Outcome = _outcome;
    // Must follow the copy of _outcome, which would overwrite the counts. Counting this late takes
    // in the state changes of the reveal, provided they were reported before the score.
    end.Outcome.Counts = Counts();
    end.LearnedRush = learnedRush;
    end.Score = score;
    _writer.End(end);
}

void GameTraceRecorder::OnFirstGameEnded(float xp) {
    GameTraceEnd end;
    // This exact word makes GameTraceWriter::End write the XP and leave out the results.
    end.Why = "first_game";
    end.Score.XP = xp;
    _writer.End(end);
}

void GameTraceRecorder::OnLeft(bool quit) {
    GameTraceEnd end;
    end.Why = quit ? "quit" : "leave";
    _writer.End(end);
}

// Flags are only raised, never cleared, so the score should come in with them unset. The gift
// pointers must not be null, as GiftType is called through them.
void GameTraceRecorder::DescribeGifts(const std::vector<std::shared_ptr<IGift>>& gifts, EndOfGameScore& score) {
    for (const auto& gift : gifts) {
        // Level gifts are recognised by class and tested first, so they never reach the GiftType
        // checks. With several of them, the last one sets the level index and the slot flag.
        if (auto* level = dynamic_cast<const LevelCompletedGift*>(gift.get())) {
            score.HasLevelGift = true;
            score.CompletedLevelIndex = level->LevelIndex();
            const GiftPartList& parts = level->GiftParts();
            // Only the first part is looked at, so a deck slot further down the list does not
            // count. The emptiness test guards front().
            score.UnlocksNextSlot = !parts.empty() && parts.front()->PartType() == GiftPartTypeEnum::DeckSlot;
        } else if (gift->GiftType() == GiftTypeEnum::Default) {
            score.HasWoodAndGoldGift = true;
            for (const auto& part : gift->GiftParts())
                if (part->PartType() == GiftPartTypeEnum::GameModeToken) score.HasFlipToken = true;
        } else if (gift->GiftType() == GiftTypeEnum::PatternPackShard) {
            score.HasShardGift = true;
        }
        // Runs for every gift, including kinds that raise no flag, and keeps their order.
        score.Gifts.push_back(gift);
    }
}

} // namespace odlet
