// Reading the objective configurations.
#include "progress/ObjectiveLibrarySO.h"

#include "progress/ProgressConfigEnumNames.h"

namespace odlet {

// Reads the objective configurations field by field and serves the regular ones as an endless
// cycle. ToString searches the name table below for a sprite id, so an id and its text are tied
// together in one place. The tutorial objectives are read under keys of their own and stay outside
// the cycle.
template <>
struct ConfigEnumNames<SpriteIDEnum> {
    // The array size is fixed by NbSpriteIDEnum: a new id needs both a row here and a higher
    // count. Too many rows do not compile, but too few do, leaving blank rows at the end.
    static constexpr std::array<std::pair<std::string_view, SpriteIDEnum>, NbSpriteIDEnum> Names{{
        {"Objective_CollectVirtualMoney_Wood", SpriteIDEnum::Objective_CollectVirtualMoney_Wood},
        {"Objective_CollectVirtualMoney_Gold", SpriteIDEnum::Objective_CollectVirtualMoney_Gold},
        {"Objective_FinishAGame_Normal", SpriteIDEnum::Objective_FinishAGame_Normal},
        {"Objective_FinishAGame_UnlimitedTime", SpriteIDEnum::Objective_FinishAGame_UnlimitedTime},
        {"Objective_FinishAGame_UnlimitedFlip", SpriteIDEnum::Objective_FinishAGame_UnlimitedFlip},
        {"Objective_BuyAPack", SpriteIDEnum::Objective_BuyAPack},
        {"Objective_CompleteAPack", SpriteIDEnum::Objective_CompleteAPack},
        {"Objective_ConsumeBooster_TimeFreeze", SpriteIDEnum::Objective_ConsumeBooster_TimeFreeze},
        {"Objective_ConsumeBooster_Hint", SpriteIDEnum::Objective_ConsumeBooster_Hint},
        {"Objective_ConsumeBooster_OdletBomb", SpriteIDEnum::Objective_ConsumeBooster_OdletBomb},
        {"Objective_ConsumeBooster_FlipBunch", SpriteIDEnum::Objective_ConsumeBooster_FlipBunch},
        {"Objective_DoFlip", SpriteIDEnum::Objective_DoFlip},
        {"Objective_OpenAChest_Wood", SpriteIDEnum::Objective_OpenAChest_Wood},
        {"Objective_OpenAChest_Gold", SpriteIDEnum::Objective_OpenAChest_Gold},
        {"Objective_FlawlessOdletRush", SpriteIDEnum::Objective_FlawlessOdletRush},
    }};
};

const char* ToString(SpriteIDEnum id) {
    // Returning data() as a C string works because each name views a whole string literal, which
    // ends in a null character and lives as long as the program.
    for (const auto& [name, value] : ConfigEnumNames<SpriteIDEnum>::Names)
        if (value == id) return name.data();
    return "";
}

// Every field is requested whatever the ObjectiveType, so one layout serves all kinds. A member
// added to the struct keeps its default until it gets a line here.
void ObjectiveBaseSO::Read(ConfigReader& reader) {
    reader.Field("ObjectiveType", ObjectiveType);
    // Inside the struct this name means the member, which hides the enum type of the same name.
    reader.Field("SpriteIDEnum", SpriteIDEnum);
    reader.Field("DescriptionKey", DescriptionKey);
    reader.Field("RewardIsPerRank", RewardIsPerRank);
    reader.Field("Rewards", Rewards);
    reader.Field("VirtualMoneyType", VirtualMoneyType);
    reader.Field("CountPerRank", CountPerRank);
    reader.Field("Count", Count);
    reader.Field("GameMode", GameMode);
    reader.Field("HardMode", HardMode);
    reader.Field("NoError", NoError);
    reader.Field("NoBooster", NoBooster);
    reader.Field("BoosterType", BoosterType);
    reader.Field("ChestType", ChestType);
    reader.Field("InARow", InARow);
}

// The arguments are taken by value and moved on, so a caller can hand over temporaries without
// copying the strings and vectors inside.
ObjectiveLibrarySO::ObjectiveLibrarySO(ObjectiveBaseSO collectGold, ObjectiveBaseSO collectMissingShards,
                                       ObjectiveBaseSO unlockDeckSlot, std::vector<ObjectiveBaseSO> objectives)
    : _tuto_CollectGoldObjective(std::move(collectGold)),
      _tuto_CollectMissingShardsObjective(std::move(collectMissingShards)),
      _tuto_UnlockDeckSlotObjective(std::move(unlockDeckSlot)), _objectives(std::move(objectives)) {}

const ObjectiveBaseSO* ObjectiveLibrarySO::GetObjective(int index) const {
    // Besides having nothing to return, an empty cycle would make the modulo below divide by zero.
    if (_objectives.empty()) return nullptr;
    int count = static_cast<int>(_objectives.size());
    // The remainder of a negative number is not positive in C++, so the count is added and the
    // modulo taken again. With 4 entries, index 9 gives 1, and index -1 gives -1 + 4 = 3.
    return &_objectives[static_cast<size_t>(((index % count) + count) % count)];
}

void ObjectiveLibrarySO::Read(ConfigReader& reader) {
    reader.Field("_tuto_CollectGoldObjective", _tuto_CollectGoldObjective);
    reader.Field("_tuto_CollectMissingShardsObjective", _tuto_CollectMissingShardsObjective);
    reader.Field("_tuto_UnlockDeckSlotObjective", _tuto_UnlockDeckSlotObjective);
    // GetObjective indexes this list in its stored order, so reordering the entries changes which
    // objective a given index yields.
    reader.Field("_objectives", _objectives);
}

} // namespace odlet
