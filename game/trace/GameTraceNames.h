// The game log's names for the game's values: shape states, boosters and
// their permissions, modes, boards, requests and refusals, end modes.
#pragma once

#include "board/UniquenessEnum.h"
#include "game/GameEnums.h"
#include "game/IGameObserver.h"
#include "progress/ProgressEnums.h"

#include <string_view>

namespace odlet::trace_names {

std::string_view ShapeState(UniquenessEnum state);
std::string_view Booster(BoosterTypeEnum booster);
std::string_view Permission(BoosterPermissionEnum permission);
std::string_view Mode(GameModeEnum mode);
std::string_view Board(PatchworkTypeEnum board);
std::string_view Request(GameRequestEnum request);
// Empty for no refusal.
std::string_view Refusal(GameRefusalEnum refusal);
std::string_view Continue(ContinueReadinessEnum how);
std::string_view TimeOver(TimeOverCaseEnum timeOverCase);
std::string_view Hint(HintKindEnum kind);
std::string_view EndReason(EndOfGameReasonEnum reason);
std::string_view BankOp(TimeBankOpEnum op);
std::string_view GaugeOp(GaugeOpEnum op);
std::string_view Counter(GameCounterEnum counter);
std::string_view TemporaryTimerState(HiddenTemporaryFlipTimerStateEnum state);
std::string_view EndMode(EndOfGameModeEnum endMode);

} // namespace odlet::trace_names
