// The wood chest and the gold chest: they fill with the wood and gold won in
// games and can be opened after a wait. Part of the progress record (the
// contents are saved there); the waits are saved apart as the instants at
// which each chest opens, and rebuilt from them after loading.
#pragma once

#include "engine/base/WallClock.h"
#include "progress/ProgressEnums.h"
#include "progress/SaveFormat.h"

#include <optional>

namespace odlet {

// The chests' end dates, saved in their own file at focus loss and quit. UTC
// instants, so a time-zone or daylight-saving change does not shift a chest.
struct ChestDateTimes {
    std::optional<engine::SystemTime> WoodChestDateTime;
    std::optional<engine::SystemTime> GoldChestDateTime;

    template <class Archive>
    void serialize(Archive& ar) {
        save_format::OptionalInstant(ar, WoodChestDateTime);
        save_format::OptionalInstant(ar, GoldChestDateTime);
    }
};

class ChestCollection {
public:
    ChestCollection();

    // Contents and state; Coin is no chest (empty, never ready, size 0).
    int NbWoodInChest() const { return _nbWoodInChest; }
    int NbGoldInChest() const { return _nbGoldInChest; }
    int ChestContent(VirtualMoneyTypeEnum type) const;
    float NbSecondsLeftOnChest(VirtualMoneyTypeEnum type) const;
    bool IsChestEmpty(VirtualMoneyTypeEnum type) const;
    bool IsChestReady(VirtualMoneyTypeEnum type) const;
    // The capacity at a global rank (the platinum rank uses the last row).
    static int ChestSize(VirtualMoneyTypeEnum type, int rank);

    // Money won goes in, capped at the sizes of the given rank; opening empties.
    void FillChests(int nbWood, int nbGold, int rank);
    void EmptyChests(bool emptyWood, bool emptyGold);
    // Advance both waits on real time; the menu's monitor calls it each second.
    void UpdateNbSecondsLeft();
    // The menu tutorial opens the gold chest without the wait.
    void ForceGoldChestReady();

    // Rebuild after loading (the record may be missing), and the record to save.
    void InitializeOnLoad(const ChestDateTimes* chestDateTimes);
    ChestDateTimes GetDateTimesBeforeSaving();

    template <class Archive>
    void serialize(Archive& ar) {
        ar(_nbWoodInChest, _nbGoldInChest);
    }

private:
    void FillChest(int& content, float& countdown, int nb, int size, int waitSeconds);

    int _nbWoodInChest = 0;
    int _nbGoldInChest = 0;
    float _nbSecondsLeftBeforeWoodChest = -1;
    float _nbSecondsLeftBeforeGoldChest = -1;
    double _lastMonitoringRealTimeSinceStartup;
};

} // namespace odlet
