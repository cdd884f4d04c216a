// The achievements catalogue: for each achievement, its id on each games
// service that has it (AchievementsSO.json).
#pragma once

#include "core/config/ConfigReader.h"
#include "services/AchievementEnum.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace odlet {

template <>
struct ConfigEnumNames<AchievementEnum> {
    // Built at compile time by pairing the name at index i with the enum value i, so
    // AchievementNames must stand in the enum's order: index 3 gives AchievementNames[3] with
    // value 3. Both 20s go up together when an achievement is added; one past them would have no
    // name here.
    static constexpr std::array<std::pair<std::string_view, AchievementEnum>, 20> Names = [] {
        std::array<std::pair<std::string_view, AchievementEnum>, 20> names{};
        for (size_t i = 0; i < names.size(); ++i) names[i] = {AchievementNames[i], static_cast<AchievementEnum>(i)};
        return names;
    }();
};

template <>
struct ConfigEnumNames<StoreWithAchievementEnum> {
    // Written out by hand: a new store needs its own pair here and a larger count than 5.
    static constexpr std::array<std::pair<std::string_view, StoreWithAchievementEnum>, 5> Names{{
        {"PhoneStoreA", StoreWithAchievementEnum::PhoneStoreA},
        {"PhoneStoreB", StoreWithAchievementEnum::PhoneStoreB},
        {"DesktopStore", StoreWithAchievementEnum::DesktopStore},
        {"ConsoleStore", StoreWithAchievementEnum::ConsoleStore},
        {"Local", StoreWithAchievementEnum::Local},
    }};
};

struct SingleAchievementStoreConfig {
    StoreWithAchievementEnum Store = StoreWithAchievementEnum::Local;
    // The default names no achievement of any service.
    std::string Id = "<no id>";
    void Read(ConfigReader& r) {
        r.Field("Store", Store);
        r.Field("Id", Id);
    }
};

struct AchievementsStoreConfig {
    AchievementEnum Achievement = AchievementEnum::Rank2;
    // IdFor returns the first element for a store, so a second one for the same store is passed
    // over there, while IdsFor still collects its id.
    std::vector<SingleAchievementStoreConfig> StoresConfig;
    void Read(ConfigReader& r) {
        r.Field("Achievement", Achievement);
        r.Field("StoresConfig", StoresConfig);
    }
};

class AchievementsSO {
public:
    void Read(ConfigReader& r) { r.Field("_achievements", _achievements); }
    // The achievement's entry; none (and an error line) when it has none.
    const AchievementsStoreConfig* Get(AchievementEnum achievement) const;
    std::optional<std::string> IdFor(AchievementEnum achievement, StoreWithAchievementEnum store) const;
    std::set<std::string> IdsFor(StoreWithAchievementEnum store) const;
    const std::vector<AchievementsStoreConfig>& Achievements() const { return _achievements; }

private:
    // Get hands out pointers into this vector, so they hold only until Read next fills it.
    std::vector<AchievementsStoreConfig> _achievements;
};

} // namespace odlet
