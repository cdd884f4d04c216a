// The names by which the configuration files spell the progress enumerations,
// so that a designer writes "Booster_Hint" rather than 1.
#pragma once

#include "core/config/ConfigReader.h"
#include "progress/ObjectiveTypeEnum.h"
#include "progress/ProgressEnums.h"
#include "progress/VirtualMoneyPayout.h"

#include <array>
#include <string_view>
#include <utility>

namespace odlet {

// Maps the spelling of each enumeration value in the configuration files to the value itself, with
// one specialization of ConfigEnumNames per enumeration. The pairs are constexpr, so the tables
// need no set-up at run time. Each table belongs to its own type, which lets the same word, such
// as "Wood", appear in several of them.
template <>
struct ConfigEnumNames<VirtualMoneyPayoutType> {
    // The size is written by hand: an extra row fails to compile, but a size larger than the row
    // count leaves trailing pairs with an empty name and the value 0. Change both together.
    static constexpr std::array<std::pair<std::string_view, VirtualMoneyPayoutType>, 11> Names{{
        {"Booster_TimeFreeze", VirtualMoneyPayoutType::Booster_TimeFreeze},
        {"Booster_Hint", VirtualMoneyPayoutType::Booster_Hint},
        {"Booster_OdletBomb", VirtualMoneyPayoutType::Booster_OdletBomb},
        {"Booster_FlipBunch", VirtualMoneyPayoutType::Booster_FlipBunch},
        {"GameModeToken_UnlimitedTime", VirtualMoneyPayoutType::GameModeToken_UnlimitedTime},
        {"GameModeToken_UnlimitedFlip", VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip},
        {"VirtualMoney_Wood", VirtualMoneyPayoutType::VirtualMoney_Wood},
        {"VirtualMoney_Gold", VirtualMoneyPayoutType::VirtualMoney_Gold},
        {"VirtualMoney_Coin", VirtualMoneyPayoutType::VirtualMoney_Coin},
        {"Shard", VirtualMoneyPayoutType::Shard},
        {"PatternPackToken", VirtualMoneyPayoutType::PatternPackToken},
    }};
};

// These short names differ from the payout spellings: a money type is "Wood", while a payout of it
// is "VirtualMoney_Wood".
template <>
struct ConfigEnumNames<VirtualMoneyTypeEnum> {
    static constexpr std::array<std::pair<std::string_view, VirtualMoneyTypeEnum>, 3> Names{{
        {"Wood", VirtualMoneyTypeEnum::Wood},
        {"Gold", VirtualMoneyTypeEnum::Gold},
        {"Coin", VirtualMoneyTypeEnum::Coin},
    }};
};

template <>
struct ConfigEnumNames<PackTypeEnum> {
    static constexpr std::array<std::pair<std::string_view, PackTypeEnum>, 4> Names{{
        {"Wood", PackTypeEnum::Wood},
        {"WoodAndGold", PackTypeEnum::WoodAndGold},
        {"Gold", PackTypeEnum::Gold},
        {"Special", PackTypeEnum::Special},
    }};
};

template <>
struct ConfigEnumNames<GameModeEnum> {
    static constexpr std::array<std::pair<std::string_view, GameModeEnum>, 4> Names{{
        {"Normal", GameModeEnum::Normal},
        {"UnlimitedTime", GameModeEnum::UnlimitedTime},
        {"UnlimitedFlip", GameModeEnum::UnlimitedFlip},
        {"Multiplayer", GameModeEnum::Multiplayer},
    }};
};

// Boosters are spelled without the "Booster_" prefix that the payout table uses.
template <>
struct ConfigEnumNames<BoosterTypeEnum> {
    static constexpr std::array<std::pair<std::string_view, BoosterTypeEnum>, 4> Names{{
        {"TimeFreeze", BoosterTypeEnum::TimeFreeze},
        {"Hint", BoosterTypeEnum::Hint},
        {"OdletBomb", BoosterTypeEnum::OdletBomb},
        {"FlipBunch", BoosterTypeEnum::FlipBunch},
    }};
};

// The spellings match those of ToString but are kept separately. A new kind needs a row here and a
// larger size, as well as its entry in ToString and its cases in IObjective::Create and
// FromConfig.
template <>
struct ConfigEnumNames<ObjectiveTypeEnum> {
    static constexpr std::array<std::pair<std::string_view, ObjectiveTypeEnum>, 9> Names{{
        {"CollectVirtualMoney", ObjectiveTypeEnum::CollectVirtualMoney},
        {"FinishAGame", ObjectiveTypeEnum::FinishAGame},
        {"CompleteAPack", ObjectiveTypeEnum::CompleteAPack},
        {"BuyAPack", ObjectiveTypeEnum::BuyAPack},
        {"ConsumeBooster", ObjectiveTypeEnum::ConsumeBooster},
        {"DoFlip", ObjectiveTypeEnum::DoFlip},
        {"OpenAChest", ObjectiveTypeEnum::OpenAChest},
        {"FlawlessOdletRush", ObjectiveTypeEnum::FlawlessOdletRush},
        {"CollectMissingShards", ObjectiveTypeEnum::CollectMissingShards},
    }};
};

} // namespace odlet
