// The save names of the progress records, which are defined by the progress
// code: a file of one is never read as another.
#pragma once

#include "core/savedata/SaveGameHelper.h"

#include <string_view>

namespace odlet {

class GameCompletion;
struct SkipperStockDateTimes;
struct ChestDateTimes;

template <>
struct SaveRecordTraits<GameCompletion> {
    static constexpr std::string_view Name = "GameCompletion";
};
template <>
struct SaveRecordTraits<SkipperStockDateTimes> {
    static constexpr std::string_view Name = "SkipperStockDateTimes";
};
template <>
struct SaveRecordTraits<ChestDateTimes> {
    static constexpr std::string_view Name = "ChestDateTimes";
};

} // namespace odlet
