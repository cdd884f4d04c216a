// The game log's names.
#include "game/trace/GameTraceNames.h"

namespace odlet::trace_names {

// Turns the game's enum values into the fixed words that stand for them in the log.
// GameTraceWriter calls these functions for the fields of its lines and GameTraceRecorder for
// those of its events, so a value reads the same wherever it is logged. They share no state and
// return views of string literals, which live as long as the program, so a caller may keep the
// result. A word is unique within its function but not across them: "waiting" is both a permission
// and a way to continue, and the key beside it tells which.
std::string_view ShapeState(UniquenessEnum state) {
    switch (state) {
    case UniquenessEnum::TrueOdlet: return "odlet";
    case UniquenessEnum::FalseOdlet: return "false_odlet";
    case UniquenessEnum::TemporaryFalseOdlet: return "temp_false_odlet";
    case UniquenessEnum::Doublon: return "doublon";
    case UniquenessEnum::Flipped: return "flipped";
    case UniquenessEnum::FlippedToGenerateTrueOdlet: return "made_odlet";
    case UniquenessEnum::FlippedToGenerateFalseOdlet: return "made_false";
    case UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet: return "made_temp";
    case UniquenessEnum::FlippedTrueOdletFound: return "found";
    case UniquenessEnum::FlippedTrueOdletSkipped: return "skipped";
    case UniquenessEnum::FlippedTrueOdletSpoiled: return "spoiled";
    case UniquenessEnum::FlippedFalseOdletSpoiled: return "false_spoiled";
    }
    // Reached by a value that matches no case, such as an enumerator added without a word here.
    // The switch has no default, so this return keeps the function from running off its end, which
    // would be undefined behaviour. The switches below close the same way.
    return "unknown";
}

// The same four words are the keys of the "stock" object that PlayerJson writes in the header.
// Change them in both places, or a later "stock" line no longer matches the stock the game began
// with.
std::string_view Booster(BoosterTypeEnum booster) {
    switch (booster) {
    case BoosterTypeEnum::TimeFreeze: return "time_freeze";
    case BoosterTypeEnum::Hint: return "hint";
    case BoosterTypeEnum::OdletBomb: return "bomb";
    case BoosterTypeEnum::FlipBunch: return "flip_bunch";
    }
    return "unknown";
}

std::string_view Permission(BoosterPermissionEnum permission) {
    switch (permission) {
    case BoosterPermissionEnum::Applicable: return "ready";
    case BoosterPermissionEnum::Activated: return "used";
    case BoosterPermissionEnum::Pending: return "waiting";
    case BoosterPermissionEnum::NonApplicable: return "absent";
    }
    return "unknown";
}

std::string_view Mode(GameModeEnum mode) {
    switch (mode) {
    case GameModeEnum::Normal: return "normal";
    case GameModeEnum::UnlimitedTime: return "unlimited_time";
    case GameModeEnum::UnlimitedFlip: return "unlimited_flip";
    case GameModeEnum::Multiplayer: return "multiplayer";
    }
    return "unknown";
}

// A two-way choice with no "unknown": whatever is not Phyllotaxie reads "triangles", so a third
// board type would need a case of its own.
std::string_view Board(PatchworkTypeEnum board) {
    return board == PatchworkTypeEnum::Phyllotaxie ? "spiral" : "triangles";
}

std::string_view Request(GameRequestEnum request) {
    switch (request) {
    case GameRequestEnum::Tap: return "tap";
    case GameRequestEnum::Booster: return "booster";
    // Only the act is named here; RequestFields adds which booster is meant and whether it is
    // switched on.
    case GameRequestEnum::AutoBooster: return "auto";
    case GameRequestEnum::SkipConfirmed: return "skip_ok";
    case GameRequestEnum::SpoilConfirmed: return "spoil_ok";
    case GameRequestEnum::RushConfirmed: return "rush_ok";
    case GameRequestEnum::Pause: return "pause";
    case GameRequestEnum::Resume: return "resume";
    case GameRequestEnum::Quit: return "quit";
    case GameRequestEnum::Leave: return "leave";
    case GameRequestEnum::Continue: return "continue";
    }
    return "unknown";
}

std::string_view Refusal(GameRefusalEnum refusal) {
    switch (refusal) {
    // GameTraceWriter::Request writes "why" only for a refused request, so this empty word stays
    // out of the lines of accepted ones.
    case GameRefusalEnum::None: return "";
    case GameRefusalEnum::NotListening: return "not_listening";
    case GameRefusalEnum::NoFlip: return "no_flip";
    case GameRefusalEnum::NotAllowed: return "not_allowed";
    case GameRefusalEnum::NoStock: return "no_stock";
    }
    return "unknown";
}

std::string_view Continue(ContinueReadinessEnum how) {
    switch (how) {
    case ContinueReadinessEnum::HasJustWatchedAnAds: return "video";
    case ContinueReadinessEnum::HasJustPaidCoins: return "coins";
    case ContinueReadinessEnum::HasJustAskedAFriend: return "friend";
    case ContinueReadinessEnum::SkipperRefilled: return "refilled";
    case ContinueReadinessEnum::WaitingForSkipperRefill: return "waiting";
    }
    return "unknown";
}

std::string_view TimeOver(TimeOverCaseEnum timeOverCase) {
    switch (timeOverCase) {
    case TimeOverCaseEnum::Claim: return "claim";
    case TimeOverCaseEnum::End: return "end";
    case TimeOverCaseEnum::AutoFreeze: return "auto_freeze";
    case TimeOverCaseEnum::Skip: return "skip";
    case TimeOverCaseEnum::NoSkipper: return "no_skipper";
    }
    return "unknown";
}

std::string_view Hint(HintKindEnum kind) {
    switch (kind) {
    case HintKindEnum::Booster: return "booster";
    case HintKindEnum::Auto: return "auto";
    case HintKindEnum::Conversion: return "conversion";
    case HintKindEnum::Starter: return "starter";
    case HintKindEnum::Last: return "last";
    // Unlike a refusal's None, this one has a visible word, because OnHint writes the kind on each
    // "hint" event.
    case HintKindEnum::None: return "none";
    }
    return "unknown";
}

// These words become the "why" of the end line, where GameTraceWriter::End compares them with
// "first_game", "quit" and "leave". None of them may equal one of those three, or the end line
// would lose its results.
std::string_view EndReason(EndOfGameReasonEnum reason) {
    switch (reason) {
    case EndOfGameReasonEnum::NoOdlet: return "no_odlet";
    case EndOfGameReasonEnum::LastFalseOdlet: return "last_false";
    case EndOfGameReasonEnum::TimeOver: return "time_over";
    }
    return "unknown";
}

std::string_view BankOp(TimeBankOpEnum op) {
    switch (op) {
    case TimeBankOpEnum::Store: return "store";
    case TimeBankOpEnum::Clear: return "clear";
    case TimeBankOpEnum::Pay: return "pay";
    }
    return "unknown";
}

std::string_view GaugeOp(GaugeOpEnum op) {
    switch (op) {
    case GaugeOpEnum::Dual: return "dual";
    case GaugeOpEnum::Single: return "single";
    case GaugeOpEnum::Rush: return "rush";
    case GaugeOpEnum::Add: return "add";
    case GaugeOpEnum::Start: return "start";
    case GaugeOpEnum::Stop: return "stop";
    case GaugeOpEnum::Zero: return "zero";
    }
    return "unknown";
}

// All but "videos" are also keys of the "counters" object on the end line, so a "count" line can
// be checked against the final totals.
std::string_view Counter(GameCounterEnum counter) {
    switch (counter) {
    case GameCounterEnum::Continue: return "continue";
    case GameCounterEnum::TimeFreeze: return "time_freeze";
    case GameCounterEnum::Hint: return "hint";
    case GameCounterEnum::AutoHint: return "auto_hint";
    case GameCounterEnum::OdletBomb: return "bomb";
    case GameCounterEnum::FlipBunch: return "flip_bunch";
    case GameCounterEnum::Videos: return "videos";
    }
    return "unknown";
}

// Any state other than WaitingForSpoiling reads "wait", so a new state would pass unnoticed as a
// wait.
std::string_view TemporaryTimerState(HiddenTemporaryFlipTimerStateEnum state) {
    return state == HiddenTemporaryFlipTimerStateEnum::WaitingForSpoiling ? "spoil" : "wait";
}

std::string_view EndMode(EndOfGameModeEnum endMode) {
    switch (endMode) {
    case EndOfGameModeEnum::Normal: return "xp";
    case EndOfGameModeEnum::NbDeckItemDoesNotGrantXP: return "all_xp";
    case EndOfGameModeEnum::PlatiniumDoesNotGrantXP: return "platinum";
    case EndOfGameModeEnum::UnlimitedTimeDoesNotGrantXP: return "unlimited_time";
    case EndOfGameModeEnum::UnlimitedFlipDoesNotGrantXP: return "unlimited_flip";
    }
    return "unknown";
}

} // namespace odlet::trace_names
