// The game's achievements, and the games services whose ids the catalogue
// holds for each (named by kind: this code ships to more than one store).
#pragma once

#include <array>
#include <string_view>

namespace odlet {

// Numbers the achievements from 0 to 19 without gaps and ties each number to a printable name and
// to the store whose id is wanted. The value is an index into the name table, so the enumerators
// and the table must keep the same order and length. The explicit values 11, 15 and 19 continue
// the running count and mark where each group starts. AchievementsManager derives the rank group
// by arithmetic, rank 1 giving value 0, so those eleven must stay first and contiguous.
enum class AchievementEnum {
    Rank2 = 0,
    Rank3,
    Rank4,
    Rank5,
    Rank6,
    Rank7,
    Rank8,
    Rank9,
    Rank10,
    Rank11,
    Rank12,
    Completed3PatternPacks = 11,
    Completed6PatternPacks,
    Completed9PatternPacks,
    Completed12PatternPacks,
    Completed10Objectives = 15,
    Completed25Objectives,
    Completed50Objectives,
    Completed100Objectives,
    AskedAFriend = 19,
};

// One entry per enumerator, in value order: entry 11 is "Completed3PatternPacks", like the
// enumerator 11. A forgotten name at the end would still compile and leave an empty view there.
inline constexpr std::array<std::string_view, 20> AchievementNames{"Rank2",
                                                                   "Rank3",
                                                                   "Rank4",
                                                                   "Rank5",
                                                                   "Rank6",
                                                                   "Rank7",
                                                                   "Rank8",
                                                                   "Rank9",
                                                                   "Rank10",
                                                                   "Rank11",
                                                                   "Rank12",
                                                                   "Completed3PatternPacks",
                                                                   "Completed6PatternPacks",
                                                                   "Completed9PatternPacks",
                                                                   "Completed12PatternPacks",
                                                                   "Completed10Objectives",
                                                                   "Completed25Objectives",
                                                                   "Completed50Objectives",
                                                                   "Completed100Objectives",
                                                                   "AskedAFriend"};

// Indexes without a bounds check, so a number cast to the enum must lie in 0 to 19.
inline std::string_view ToString(AchievementEnum achievement) {
    return AchievementNames[static_cast<size_t>(achievement)];
}

// AchievementsManager::Init selects Local, and that value is then handed to IdLookup with each
// achievement.
enum class StoreWithAchievementEnum { PhoneStoreA = 0, PhoneStoreB = 1, DesktopStore = 2, ConsoleStore = 3, Local = 4 };

} // namespace odlet
