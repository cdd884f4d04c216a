// What each gift part shows and what it brings.
#include "progress/GiftParts.h"

#include "core/util/DebugHelper.h"
#include "progress/ChestCollection.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"

namespace odlet {

// Turns each kind of gift part into what the panels show and into changes on a CompletionOffset.
// The update methods write only to that offset, not to the progress record, so several parts can
// be gathered in one. Counts add up there, while the slot, pack and shard fields hold one value
// each. For loading, a default part is made from its saved type, null for an unlisted one, and
// VisitFields then goes through its fields.
std::shared_ptr<IGiftPart> IGiftPart::Create(GiftPartTypeEnum type) {
    switch (type) {
    case GiftPartTypeEnum::VirtualMoney: return std::make_shared<VirtualMoneyGiftPart>();
    case GiftPartTypeEnum::Booster: return std::make_shared<BoosterGiftPart>();
    case GiftPartTypeEnum::GameModeToken: return std::make_shared<GameModeTokenGiftPart>();
    case GiftPartTypeEnum::PatternPackToken: return std::make_shared<PatternPackTokenGiftPart>();
    case GiftPartTypeEnum::DeckSlot: return std::make_shared<DeckSlotGiftPart>();
    case GiftPartTypeEnum::PatternPack: return std::make_shared<PatternPackGiftPart>();
    case GiftPartTypeEnum::PatternPackShard: return std::make_shared<PatternPackShardGiftPart>();
    }
    return nullptr;
}

AnimateMenuPanelEventArgs BaseGiftPart::GetAnimateMenuPanelEventArgs() const {
    // The None kind is the answer here; Wood and 0 only fill the remaining fields. Parts without
    // an animation of their own inherit this.
    return {AnimateMenuPanelEventArgsEnum::None, VirtualMoneyTypeEnum::Wood, 0, {}};
}

// --- money ----------------------------------------------------------------

VirtualMoneyGiftPart::VirtualMoneyGiftPart(VirtualMoneyTypeEnum type, int count, bool skipChest)
    : BaseGiftPart(count), _virtualMoneyType(type), _skipChest(skipChest || type == VirtualMoneyTypeEnum::Coin) {}

std::string VirtualMoneyGiftPart::GetPreview() const {
    switch (_virtualMoneyType) {
    case VirtualMoneyTypeEnum::Wood: return "VirtualMoney_Wood";
    case VirtualMoneyTypeEnum::Gold: return "VirtualMoney_Gold";
    case VirtualMoneyTypeEnum::Coin: return "VirtualMoney_Coin_Light";
    }
    // Reached only by a value not listed above; an empty name means no picture.
    return {};
}

GiftText VirtualMoneyGiftPart::GetName() const {
    switch (_virtualMoneyType) {
    case VirtualMoneyTypeEnum::Wood: return GiftText::OfTerm("general/wood");
    case VirtualMoneyTypeEnum::Gold: return GiftText::OfTerm("general/gold");
    case VirtualMoneyTypeEnum::Coin: return GiftText::OfTerm("general/coin");
    }
    return {};
}

GiftText VirtualMoneyGiftPart::GetTip() const {
    // Money that goes straight to the stock fills no chest, so it has no fill level to show. Coins
    // end here too, as the constructor with arguments forces the flag for them.
    if (_skipChest) return {};
    // How full the chest will be; reaching its size exactly is not yet full.
    const GameCompletion& record = progress_context::LoadedGameCompletion();
    int content = record.ChestCollection().ChestContent(_virtualMoneyType);
    int size = record.ChestSize(_virtualMoneyType);
    // With 30 in a chest of 40, a count of 10 shows "40/40", while a count of 11 shows the
    // full-chest term.
    if (content + _count > size) return GiftText::OfTerm("tip/chest_is_full");
    return {{}, std::to_string(content + _count) + "/" + std::to_string(size)};
}

AnimateMenuPanelEventArgs VirtualMoneyGiftPart::GetAnimateMenuPanelEventArgs() const {
    // Follows the same flag as UpdateCompletionOffset, so the animation points to the place where
    // the money is booked.
    return {_skipChest ? AnimateMenuPanelEventArgsEnum::VirtualMoney : AnimateMenuPanelEventArgsEnum::Chest,
            _virtualMoneyType,
            _count,
            {}};
}

// The whole count is booked, even when GetTip reports a full chest; that check only picks a text
// and does not limit the amount.
void VirtualMoneyGiftPart::UpdateCompletionOffset(CompletionOffset& offset) const {
    if (_skipChest) {
        switch (_virtualMoneyType) {
        case VirtualMoneyTypeEnum::Wood: offset.WoodOffset += _count; break;
        case VirtualMoneyTypeEnum::Gold: offset.GoldOffset += _count; break;
        case VirtualMoneyTypeEnum::Coin: offset.CoinOffset += _count; break;
        }
        // Leaving here keeps the same money from being booked a second time in the chest offsets
        // below.
        return;
    }
    switch (_virtualMoneyType) {
    case VirtualMoneyTypeEnum::Wood: offset.WoodInChestOffset += _count; break;
    case VirtualMoneyTypeEnum::Gold: offset.GoldInChestOffset += _count; break;
    case VirtualMoneyTypeEnum::Coin:
        // There is no chest offset for coins, so the count is logged and not booked. A part built
        // with arguments cannot get here, but VisitFields handles type and flag separately,
        // without the constructor's rule.
        DebugHelper::Log("ERROR: Gift Part is trying to put some coin in a Chest !!!!!!!!!!!!!!!!!!!!");
        break;
    }
}

// The fields are handed over without names, so their order (count, type, flag) is all that tells
// them apart. Changing it would change the saved layout.
void VirtualMoneyGiftPart::VisitFields(SavedFields& fields) {
    BaseGiftPart::VisitFields(fields);
    // The 3 matches the money types in the switches above; a new type has to raise it.
    fields.EnumValue(_virtualMoneyType, 3);
    fields.Bool(_skipChest);
}

// --- boosters and tokens ----------------------------------------------------

std::string BoosterGiftPart::GetPreview() const {
    switch (_boosterType) {
    case BoosterTypeEnum::TimeFreeze: return "Booster_TimeFreeze";
    case BoosterTypeEnum::Hint: return "Booster_Hint";
    case BoosterTypeEnum::OdletBomb: return "Booster_OdletBomb";
    case BoosterTypeEnum::FlipBunch: return "Booster_FlipBunch";
    }
    return {};
}

GiftText BoosterGiftPart::GetName() const {
    switch (_boosterType) {
    case BoosterTypeEnum::TimeFreeze: return GiftText::OfTerm("general/booster_timefreeze");
    case BoosterTypeEnum::Hint: return GiftText::OfTerm("general/booster_hint");
    case BoosterTypeEnum::OdletBomb: return GiftText::OfTerm("general/booster_odletbomb");
    case BoosterTypeEnum::FlipBunch: return GiftText::OfTerm("general/booster_flipbunch");
    }
    return {};
}

// Each booster kind has its own offset, and counts add up: hint parts of 2 and 3 leave 5 in
// HintBoostOffset.
void BoosterGiftPart::UpdateCompletionOffset(CompletionOffset& offset) const {
    switch (_boosterType) {
    case BoosterTypeEnum::TimeFreeze: offset.TimeFreezeBoostOffset += _count; break;
    case BoosterTypeEnum::Hint: offset.HintBoostOffset += _count; break;
    case BoosterTypeEnum::OdletBomb: offset.OdletBombBoostOffset += _count; break;
    case BoosterTypeEnum::FlipBunch: offset.FlipBunchBoostOffset += _count; break;
    }
}

void BoosterGiftPart::VisitFields(SavedFields& fields) {
    BaseGiftPart::VisitFields(fields);
    // One for each of the four booster kinds handled above, to be raised with a new kind.
    fields.EnumValue(_boosterType, 4);
}

std::string GameModeTokenGiftPart::GetPreview() const {
    // A two-way choice with no empty result: whatever is not UnlimitedTime shows as UnlimitedFlip.
    // GetName and UpdateCompletionOffset split the same way, so a third token kind would need a
    // branch in all three.
    return _tokenType == GameModeTokenEnum::UnlimitedTime ? "GameModeToken_UnlimitedTime"
                                                          : "GameModeToken_UnlimitedFlip";
}

GiftText GameModeTokenGiftPart::GetName() const {
    return GiftText::OfTerm(_tokenType == GameModeTokenEnum::UnlimitedTime ? "general/unlimited_time_title"
                                                                           : "general/unlimited_flip_title");
}

void GameModeTokenGiftPart::UpdateCompletionOffset(CompletionOffset& offset) const {
    if (_tokenType == GameModeTokenEnum::UnlimitedTime)
        offset.UnlimitedTimeOffset += _count;
    else
        offset.UnlimitedFlipOffset += _count;
}

void GameModeTokenGiftPart::VisitFields(SavedFields& fields) {
    BaseGiftPart::VisitFields(fields);
    fields.EnumValue(_tokenType, 2);
}

// --- pack token, slot, pack, shard ------------------------------------------

GiftText PatternPackTokenGiftPart::GetMessage() const {
    // The first pack lesson follows the first token and explains what it is for.
    if (progress_context::LoadedGameCompletion().NbNormalPatternPackBought() == 1)
        return GiftText::OfTerm("tuto/explain_newpack_freetoken");
    // With no normal pack bought yet, or with two or more, the token comes without a message.
    return {};
}

void PatternPackTokenGiftPart::UpdateCompletionOffset(CompletionOffset& offset) const {
    // Added rather than set, so several pack tokens in one offset all count, unlike slots, packs
    // and shards.
    offset.PatternPackTokenOffset += _count;
}

AnimateMenuPanelEventArgs DeckSlotGiftPart::GetAnimateMenuPanelEventArgs() const {
    return {AnimateMenuPanelEventArgsEnum::UnlockDeckSlot, VirtualMoneyTypeEnum::Wood, 0, {}};
}

void DeckSlotGiftPart::UpdateCompletionOffset(CompletionOffset& offset) const {
    // The offset holds a flag and not a number, so two slot parts in one offset still open a
    // single slot. The log is the only trace of the second.
    if (offset.UnlockDeckSlot)
        DebugHelper::Log("ERROR: Trying to unlock multiple Deck SLot in the same Completion Update Transaction ! "
                         "Previous Slot unlock will be ignored");
    offset.UnlockDeckSlot = true;
}

std::string PatternPackGiftPart::GetPreview() const {
    const PatternPackSO* pack = progress_context::PatternPackLibrary().Get(_patternPackID);
    // The lookup can come back null; the part then has no picture instead of dereferencing it.
    return pack ? pack->PreviewSprite() : std::string();
}

AnimateMenuPanelEventArgs PatternPackGiftPart::GetAnimateMenuPanelEventArgs() const {
    // The pack id travels with the event to name the pack concerned; the other parts leave that
    // field empty.
    return {AnimateMenuPanelEventArgsEnum::ForcePatternPackInDeck, VirtualMoneyTypeEnum::Wood, 0, _patternPackID};
}

void PatternPackGiftPart::UpdateCompletionOffset(CompletionOffset& offset) const {
    // An empty id stands for no pack yet. The check has to come before the assignment, because the
    // message quotes the old id that is about to be lost.
    if (!offset.PatternPackID.empty())
        DebugHelper::Log("ERROR: Trying to add multiple Pattern Pack in the same Completion Update Transaction ! "
                         "Previous Pattern Pack (ID:" +
                         offset.PatternPackID + ") will be ignored and replaced");
    offset.PatternPackID = _patternPackID;
}

void PatternPackGiftPart::VisitFields(SavedFields& fields) {
    BaseGiftPart::VisitFields(fields);
    fields.String(_patternPackID);
}

// The last shard wins, with id and index replaced together. A part built from a filter still has
// an empty id and index 0, and this method does not look at _chosenByPlayer, so the player's
// choice must be filled in before the part is booked.
void PatternPackShardGiftPart::UpdateCompletionOffset(CompletionOffset& offset) const {
    if (offset.PatternPackShard)
        DebugHelper::Log("ERROR: Trying to add multiple Pattern Pack Shard in the same Completion Update Transaction ! "
                         "Previous Shard will be ignored and replaced");
    offset.PatternPackShard = CollectedShard{_patternPackID, _shardIndex};
}

// Known shards and shards still to be chosen share one layout. A known shard carries a false flag
// and the default Random filter, while one awaiting the choice carries an empty id, index 0 and
// its filter, so the pending choice is part of what is saved.
void PatternPackShardGiftPart::VisitFields(SavedFields& fields) {
    BaseGiftPart::VisitFields(fields);
    fields.String(_patternPackID);
    fields.Int(_shardIndex);
    fields.Bool(_chosenByPlayer);
    fields.EnumValue(_packToDiscoverFilter, NbPackToDiscoverFilterEnum);
}

} // namespace odlet
