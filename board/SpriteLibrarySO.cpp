// The interface's sprite catalogue: the two lookups, reading and checking the file.
#include "board/SpriteLibrarySO.h"

#include "board/BoardSettings.h"
#include "board/CatalogueCheck.h"
#include "core/config/ConfigReader.h"
#include "core/config/SettingsSO.h"

namespace odlet {

namespace {

// Every single-sprite field with its key, in declaration order; the level
// sprites come between GameMode_Normal and the games-service buttons.
template <typename Library, typename OnSprite, typename OnLevels>
void ForEachField(Library& library, OnSprite onSprite, OnLevels onLevels) {
    // Read and CheckLibrary both walk this one list, so reading and checking cover the same
    // fields; the Library parameter lets Read pass a library it can write to and CheckLibrary a
    // const one. A field added to the class needs its line here too: without it, the field is
    // neither read nor checked and stays an empty string. The key serves twice, as the name asked
    // of the reader and as the path that opens a problem message, so a changed key must change in
    // the JSON as well.
    onSprite("PatternDeckItem_Locked", library.PatternDeckItem_Locked);
    onSprite("PatternDeckItem_Empty", library.PatternDeckItem_Empty);
    onSprite("PatternDeckItem_Randomized", library.PatternDeckItem_Randomized);
    onSprite("PatternDeckItem_SelectionRemove", library.PatternDeckItem_SelectionRemove);
    onSprite("PatternDeckItem_SelectionRandomize", library.PatternDeckItem_SelectionRandomize);
    onSprite("VirtualMoney_Wood", library.VirtualMoney_Wood);
    onSprite("VirtualMoney_Gold", library.VirtualMoney_Gold);
    onSprite("VirtualMoney_Coin_Dark", library.VirtualMoney_Coin_Dark);
    onSprite("VirtualMoney_Coin_Light", library.VirtualMoney_Coin_Light);
    onSprite("VirtualMoney_PatternPackToken_Dark", library.VirtualMoney_PatternPackToken_Dark);
    onSprite("VirtualMoney_PatternPackToken_Light", library.VirtualMoney_PatternPackToken_Light);
    onSprite("Collection_Complete", library.Collection_Complete);
    onSprite("Collection_Collecting", library.Collection_Collecting);
    onSprite("Skipper", library.Skipper);
    onSprite("Skipper_Half", library.Skipper_Half);
    onSprite("Booster_TimeFreeze", library.Booster_TimeFreeze);
    onSprite("Booster_Hint", library.Booster_Hint);
    onSprite("Booster_OdletBomb", library.Booster_OdletBomb);
    onSprite("Booster_FlipBunch", library.Booster_FlipBunch);
    onSprite("Booster_TimeFreeze_Disabled", library.Booster_TimeFreeze_Disabled);
    onSprite("Booster_Hint_Disabled", library.Booster_Hint_Disabled);
    onSprite("Booster_OdletBomb_Disabled", library.Booster_OdletBomb_Disabled);
    onSprite("Booster_FlipBunch_Disabled", library.Booster_FlipBunch_Disabled);
    onSprite("GameModeToken_UnlimitedTime", library.GameModeToken_UnlimitedTime);
    onSprite("GameModeToken_UnlimitedFlip", library.GameModeToken_UnlimitedFlip);
    onSprite("GameModeToken_UnlimitedTime_Dark", library.GameModeToken_UnlimitedTime_Dark);
    onSprite("GameModeToken_UnlimitedFlip_Dark", library.GameModeToken_UnlimitedFlip_Dark);
    onSprite("GameModeToken_UnlimitedTime_Disabled", library.GameModeToken_UnlimitedTime_Disabled);
    onSprite("GameModeToken_UnlimitedFlip_Disabled", library.GameModeToken_UnlimitedFlip_Disabled);
    onSprite("WatchAds", library.WatchAds);
    onSprite("Share", library.Share);
    onSprite("NewShard", library.NewShard);
    onSprite("NewSlot", library.NewSlot);
    onSprite("DeckSlot", library.DeckSlot);
    onSprite("PatternPackToken", library.PatternPackToken);
    onSprite("Objective_Buy_PatternPack", library.Objective_Buy_PatternPack);
    onSprite("Objective_Complete_PatternPack", library.Objective_Complete_PatternPack);
    onSprite("Objective_Flawless_OdletRush", library.Objective_Flawless_OdletRush);
    onSprite("NotConnected", library.NotConnected);
    onSprite("Check", library.Check);
    onSprite("Infinity", library.Infinity);
    onSprite("Flip", library.Flip);
    onSprite("Chest_Wood_Ready", library.Chest_Wood_Ready);
    onSprite("Chest_Gold_Ready", library.Chest_Gold_Ready);
    onSprite("GameMode_Normal", library.GameMode_Normal);
    // The one list among the fields, so it goes to the second callback, which takes a vector of
    // names instead of a single string.
    onLevels("LevelSprites", library.LevelSprites);
    onSprite("GooglePlaySignInImage", library.GooglePlaySignInImage);
    onSprite("GooglePlayAchievementsImage", library.GooglePlayAchievementsImage);
}

// Compares against explicit ASCII ranges, so the result does not depend on the locale, and
// accented letters, spaces, hyphens and slashes are refused. "Chest_Wood_Ready" passes; "Flip.png"
// fails at the dot, which keeps extensions out of the catalogue.
bool IsSpriteName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The empty name is tested first to get a message of its own, since IsSpriteName would refuse it
// too and report it as badly spelled. No value means the name is accepted.
CatalogueProblem CheckSprite(const std::string& name, const std::string& path) {
    if (name.empty()) return path + ": missing sprite name";
    if (!IsSpriteName(name)) return path + ": \"" + name + "\" is not a sprite name (letters, digits and _)";
    return std::nullopt;
}

// Reports one problem at most, the first in list order. ForEachField cannot be stopped midway, so
// both callbacks share the variable below and do nothing more once it is set.
CatalogueProblem CheckLibrary(const SpriteLibrarySO& library) {
    CatalogueProblem first;
    ForEachField(
        library,
        [&first](const char* key, const std::string& name) {
            // Without this test a later valid field would overwrite the problem with an empty
            // result and the library would pass.
            if (!first) first = CheckSprite(name, key);
        },
        [&first](const char* key, const std::vector<std::string>& names) {
            // The loop ends at the first bad name, and does not start if a single sprite has
            // already failed.
            for (size_t i = 0; i < names.size() && !first; ++i)
                first = CheckSprite(names[i], ConfigReader::IndexPath(key, i));
            // The wanted count comes from the board settings, so changing the number of deck slots
            // means changing the list in the JSON too.
            int wanted = BoardSettings().NbSlotInDeck;
            // Compared only when the names themselves are good. With three slots and two names
            // listed, the problem reads "LevelSprites: expected one sprite per deck level (3),
            // found 2"; an empty list is caught here as well, because the loop above has nothing
            // to look at.
            if (!first && static_cast<int>(names.size()) != wanted)
                first = std::string(key) + ": expected one sprite per deck level (" + std::to_string(wanted) +
                        "), found " + std::to_string(names.size());
        });
    return first;
}

} // namespace

// The result points into this library, so it is valid only as long as the library is. Callers must
// handle null, the answer for modes that have no token.
const std::string* SpriteLibrarySO::GetDarkGameModeToken(GameModeEnum gameMode, bool disabled) const {
    switch (gameMode) {
    case GameModeEnum::UnlimitedFlip:
        return disabled ? &GameModeToken_UnlimitedFlip_Disabled : &GameModeToken_UnlimitedFlip_Dark;
    case GameModeEnum::UnlimitedTime:
        return disabled ? &GameModeToken_UnlimitedTime_Disabled : &GameModeToken_UnlimitedTime_Dark;
    default: return nullptr;
    }
}

// Most objectives borrow a picture used elsewhere in the interface, so replacing a currency,
// booster or chest sprite changes the matching objective too. The game-mode objectives take the
// plain tokens, not the dark ones returned by GetDarkGameModeToken.
const std::string* SpriteLibrarySO::GetSpriteFromEnumID(SpriteIDEnum spriteIDEnum) const {
    switch (spriteIDEnum) {
    case SpriteIDEnum::Objective_CollectVirtualMoney_Wood: return &VirtualMoney_Wood;
    case SpriteIDEnum::Objective_CollectVirtualMoney_Gold: return &VirtualMoney_Gold;
    case SpriteIDEnum::Objective_FinishAGame_Normal: return &GameMode_Normal;
    case SpriteIDEnum::Objective_FinishAGame_UnlimitedTime: return &GameModeToken_UnlimitedTime;
    case SpriteIDEnum::Objective_FinishAGame_UnlimitedFlip: return &GameModeToken_UnlimitedFlip;
    case SpriteIDEnum::Objective_BuyAPack: return &Objective_Buy_PatternPack;
    case SpriteIDEnum::Objective_CompleteAPack: return &Objective_Complete_PatternPack;
    case SpriteIDEnum::Objective_ConsumeBooster_TimeFreeze: return &Booster_TimeFreeze;
    case SpriteIDEnum::Objective_ConsumeBooster_Hint: return &Booster_Hint;
    case SpriteIDEnum::Objective_ConsumeBooster_OdletBomb: return &Booster_OdletBomb;
    case SpriteIDEnum::Objective_ConsumeBooster_FlipBunch: return &Booster_FlipBunch;
    case SpriteIDEnum::Objective_DoFlip: return &Flip;
    case SpriteIDEnum::Objective_OpenAChest_Wood: return &Chest_Wood_Ready;
    case SpriteIDEnum::Objective_OpenAChest_Gold: return &Chest_Gold_Ready;
    case SpriteIDEnum::Objective_FlawlessOdletRush: return &Objective_Flawless_OdletRush;
    }
    // The switch has no default, which lets a compiler warn about an enumerator left without a
    // case; such a value would end here and give null.
    return nullptr;
}

// The library is not const here, so the callbacks receive references to the fields themselves and
// the reader writes straight into them. Nothing is validated at this point; that is left to
// CheckLibrary.
void SpriteLibrarySO::Read(ConfigReader& reader) {
    ForEachField(
        *this, [&reader](const char* key, std::string& name) { reader.Field(key, name); },
        [&reader](const char* key, std::vector<std::string>& names) { reader.Field(key, names); });
}

ConfigRegistry::AssetLoader SpriteLibrarySO::Loader(std::string fileName) {
    return CheckedLoader<SpriteLibrarySO>(std::move(fileName), ConfigRegistry::SpriteLibrary, CheckLibrary);
}

} // namespace odlet
