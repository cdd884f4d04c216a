// The interface's sprite catalogue, read by the panels of the progress,
// game, menu and services screens. Each field names a sprite of
// assets/sprites (its file name without extension). Authored in
// assets/config/SpriteLibrarySO.json, read-only once loaded
// (ConfigRegistry::SpriteLibrary).
#pragma once

#include "core/config/ConfigRegistry.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/ProgressEnums.h"

#include <string>
#include <vector>

namespace odlet {

class SpriteLibrarySO {
public:
    // Deck slot states and the two slot actions.
    std::string PatternDeckItem_Locked;
    std::string PatternDeckItem_Empty;
    std::string PatternDeckItem_Randomized;
    std::string PatternDeckItem_SelectionRemove;
    std::string PatternDeckItem_SelectionRandomize;
    // Currencies on dark and light backgrounds.
    std::string VirtualMoney_Wood;
    std::string VirtualMoney_Gold;
    std::string VirtualMoney_Coin_Dark;
    std::string VirtualMoney_Coin_Light;
    std::string VirtualMoney_PatternPackToken_Dark;
    std::string VirtualMoney_PatternPackToken_Light;
    // Pack states.
    std::string Collection_Complete;
    std::string Collection_Collecting;
    std::string Skipper;
    std::string Skipper_Half;
    std::string Booster_TimeFreeze;
    std::string Booster_Hint;
    std::string Booster_OdletBomb;
    std::string Booster_FlipBunch;
    std::string Booster_TimeFreeze_Disabled;
    std::string Booster_Hint_Disabled;
    std::string Booster_OdletBomb_Disabled;
    std::string Booster_FlipBunch_Disabled;
    std::string GameModeToken_UnlimitedTime;
    std::string GameModeToken_UnlimitedFlip;
    std::string GameModeToken_UnlimitedTime_Dark;
    std::string GameModeToken_UnlimitedFlip_Dark;
    std::string GameModeToken_UnlimitedTime_Disabled;
    std::string GameModeToken_UnlimitedFlip_Disabled;
    std::string WatchAds;
    std::string Share;
    std::string NewShard;
    std::string NewSlot;
    std::string DeckSlot;
    std::string PatternPackToken;
    std::string Objective_Buy_PatternPack;
    std::string Objective_Complete_PatternPack;
    std::string Objective_Flawless_OdletRush;
    std::string NotConnected;
    std::string Check;
    std::string Infinity;
    std::string Flip;
    std::string Chest_Wood_Ready;
    std::string Chest_Gold_Ready;
    std::string GameMode_Normal;
    // One per deck level, indexed by the level's Index.
    std::vector<std::string> LevelSprites;
    // Games-service sign-in and achievements buttons.
    std::string GooglePlaySignInImage;
    std::string GooglePlayAchievementsImage;

    // UnlimitedFlip and UnlimitedTime: the disabled token when disabled, else
    // the dark one; any other mode: none (null).
    const std::string* GetDarkGameModeToken(GameModeEnum gameMode, bool disabled) const;
    // The objective picture; null for a value outside the enumeration.
    const std::string* GetSpriteFromEnumID(SpriteIDEnum spriteIDEnum) const;

    void Read(ConfigReader& reader);

    // Start-up's loader: reads the file and checks that every sprite is named
    // (letters, digits and "_" only) and that there is one level sprite per slot.
    static ConfigRegistry::AssetLoader Loader(std::string fileName = "SpriteLibrarySO.json");
};

} // namespace odlet
