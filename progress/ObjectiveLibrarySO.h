// The objective configurations: the three tutorial objectives and the regular
// cycle. Authored in assets/config/ObjectiveLibrarySO.json and read-only once
// loaded (ConfigRegistry::ObjectiveLibrary).
#pragma once

#include "progress/ObjectiveTypeEnum.h"
#include "progress/ProgressEnums.h"
#include "progress/VirtualMoneyPayout.h"

#include <string>
#include <vector>

namespace odlet {

class ConfigReader;

// The objective pictures, resolved by the sprite library.
enum class SpriteIDEnum {
    Objective_CollectVirtualMoney_Wood = 0,
    Objective_CollectVirtualMoney_Gold = 1,
    Objective_FinishAGame_Normal = 2,
    Objective_FinishAGame_UnlimitedTime = 3,
    Objective_FinishAGame_UnlimitedFlip = 4,
    Objective_BuyAPack = 5,
    Objective_CompleteAPack = 6,
    Objective_ConsumeBooster_TimeFreeze = 7,
    Objective_ConsumeBooster_Hint = 8,
    Objective_ConsumeBooster_OdletBomb = 9,
    Objective_ConsumeBooster_FlipBunch = 10,
    Objective_DoFlip = 11,
    Objective_OpenAChest_Wood = 12,
    Objective_OpenAChest_Gold = 13,
    Objective_FlawlessOdletRush = 14,
};
constexpr int NbSpriteIDEnum = 15;
const char* ToString(SpriteIDEnum id);

// One objective configuration. The kind is ObjectiveType; each kind reads
// only its own fields below the common ones, and the data test checks that
// every entry fills what its kind needs.
struct ObjectiveBaseSO {
    ObjectiveTypeEnum ObjectiveType = ObjectiveTypeEnum::CollectVirtualMoney;
    ::odlet::SpriteIDEnum SpriteIDEnum = ::odlet::SpriteIDEnum::Objective_CollectVirtualMoney_Wood;
    std::string DescriptionKey;
    // One reward per rank (rows 0 to 11) when per rank; else one or two.
    bool RewardIsPerRank = false;
    std::vector<VirtualMoneyPayout> Rewards;

    // Collect virtual money, do flips: the target per rank, rows 0 to 11.
    VirtualMoneyTypeEnum VirtualMoneyType = VirtualMoneyTypeEnum::Wood;
    std::vector<int> CountPerRank;
    // Finish games, use boosters, open chests, flawless rushes: the target.
    int Count = 0;
    // Finish games.
    GameModeEnum GameMode = GameModeEnum::Normal;
    bool HardMode = false;
    bool NoError = false;
    bool NoBooster = false;
    // Use boosters.
    BoosterTypeEnum BoosterType = BoosterTypeEnum::TimeFreeze;
    // Open chests.
    VirtualMoneyTypeEnum ChestType = VirtualMoneyTypeEnum::Wood;
    // Flawless rushes.
    bool InARow = false;

    void Read(ConfigReader& reader);
};

class ObjectiveLibrarySO {
public:
    const ObjectiveBaseSO& Tuto_CollectGoldObjective() const { return _tuto_CollectGoldObjective; }
    const ObjectiveBaseSO& Tuto_CollectMissingShardsObjective() const { return _tuto_CollectMissingShardsObjective; }
    const ObjectiveBaseSO& Tuto_UnlockDeckSlotObjective() const { return _tuto_UnlockDeckSlotObjective; }
    const std::vector<ObjectiveBaseSO>& Objectives() const { return _objectives; }
    // The cycle's entry at index modulo its length; none for an empty cycle.
    const ObjectiveBaseSO* GetObjective(int index) const;

    void Read(ConfigReader& reader);
    // Tests build libraries in code.
    ObjectiveLibrarySO(ObjectiveBaseSO collectGold, ObjectiveBaseSO collectMissingShards,
                       ObjectiveBaseSO unlockDeckSlot, std::vector<ObjectiveBaseSO> objectives);
    ObjectiveLibrarySO() = default;

private:
    ObjectiveBaseSO _tuto_CollectGoldObjective;
    ObjectiveBaseSO _tuto_CollectMissingShardsObjective;
    ObjectiveBaseSO _tuto_UnlockDeckSlotObjective;
    std::vector<ObjectiveBaseSO> _objectives;
};

} // namespace odlet
