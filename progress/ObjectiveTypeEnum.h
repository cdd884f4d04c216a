// The kinds of objective; the value is saved with each objective.
#pragma once

namespace odlet {

enum class ObjectiveTypeEnum {
    CollectVirtualMoney = 0,
    FinishAGame = 1,
    CompleteAPack = 2,
    BuyAPack = 3,
    ConsumeBooster = 4,
    DoFlip = 5,
    OpenAChest = 6,
    FlawlessOdletRush = 7,
    CollectMissingShards = 8,
};
constexpr int NbObjectiveTypeEnum = 9;

// The enumeration name, as analytics reports it.
const char* ToString(ObjectiveTypeEnum type);

} // namespace odlet
