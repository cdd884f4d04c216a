// The parts a gift is made of. Each part describes itself to the gift panels
// (picture, name, tip, message, the menu animation it triggers) and adds its
// deltas to a CompletionOffset when the gift is opened. Parts are saved inside
// their gift in the progress record, each behind a type tag.
#pragma once

#include "progress/AnimateMenuPanelEventArgs.h"
#include "progress/CompletionOffset.h"
#include "progress/ProgressEnums.h"
#include "progress/SavedFields.h"
#include "progress/ShardCollection.h"

#include <memory>
#include <string>

namespace odlet {

// A text for the gift panels: a localization term the view translates, or a
// literal text shown as it is (the "12/40" chest tip); both empty for none.
struct GiftText {
    std::string Term;
    std::string Literal;
    bool IsEmpty() const { return Term.empty() && Literal.empty(); }
    bool operator==(const GiftText&) const = default;
    static GiftText OfTerm(std::string term) { return {std::move(term), {}}; }
};

// The saved kinds of part; the tag is written before each part's fields.
enum class GiftPartTypeEnum {
    VirtualMoney = 0,
    Booster = 1,
    GameModeToken = 2,
    PatternPackToken = 3,
    DeckSlot = 4,
    PatternPack = 5,
    PatternPackShard = 6,
};
constexpr int NbGiftPartTypeEnum = 7;

class IGiftPart {
public:
    virtual ~IGiftPart() = default;
    // The picture, by its sprite name in the sprite library (or a pack's
    // preview); empty for none.
    virtual std::string GetPreview() const = 0;
    virtual int Count() const = 0;
    virtual GiftText GetName() const = 0;
    virtual GiftText GetTip() const = 0;
    virtual GiftText GetMessage() const = 0;
    // May the part be put into a gift through the list constructor?
    virtual bool IsAuthorizedInBaseGift() const = 0;
    virtual AnimateMenuPanelEventArgs GetAnimateMenuPanelEventArgs() const = 0;
    virtual void UpdateCompletionOffset(CompletionOffset& offset) const = 0;

    // Saving.
    virtual GiftPartTypeEnum PartType() const = 0;
    virtual void VisitFields(SavedFields& fields) = 0;
    // An empty part of a saved kind, for loading.
    static std::shared_ptr<IGiftPart> Create(GiftPartTypeEnum type);
};

// Shared behaviour: a count, no message, no menu animation.
class BaseGiftPart : public IGiftPart {
public:
    int Count() const override { return _count; }
    GiftText GetMessage() const override { return {}; }
    AnimateMenuPanelEventArgs GetAnimateMenuPanelEventArgs() const override;
    void VisitFields(SavedFields& fields) override { fields.Int(_count); }

protected:
    BaseGiftPart() = default;
    explicit BaseGiftPart(int count) : _count(count) {}
    int _count = 0;
};

// Wood or gold into its chest, or straight into the stock (coins always go straight).
class VirtualMoneyGiftPart final : public BaseGiftPart {
public:
    VirtualMoneyGiftPart() = default;
    VirtualMoneyGiftPart(VirtualMoneyTypeEnum type, int count, bool skipChest);
    VirtualMoneyTypeEnum VirtualMoneyType() const { return _virtualMoneyType; }
    bool SkipChest() const { return _skipChest; }

    std::string GetPreview() const override;
    GiftText GetName() const override;
    GiftText GetTip() const override;
    bool IsAuthorizedInBaseGift() const override { return true; }
    AnimateMenuPanelEventArgs GetAnimateMenuPanelEventArgs() const override;
    void UpdateCompletionOffset(CompletionOffset& offset) const override;
    GiftPartTypeEnum PartType() const override { return GiftPartTypeEnum::VirtualMoney; }
    void VisitFields(SavedFields& fields) override;

private:
    VirtualMoneyTypeEnum _virtualMoneyType = VirtualMoneyTypeEnum::Wood;
    bool _skipChest = false;
};

class BoosterGiftPart final : public BaseGiftPart {
public:
    BoosterGiftPart() = default;
    BoosterGiftPart(BoosterTypeEnum type, int count) : BaseGiftPart(count), _boosterType(type) {}
    BoosterTypeEnum BoosterType() const { return _boosterType; }

    std::string GetPreview() const override;
    GiftText GetName() const override;
    GiftText GetTip() const override { return GiftText::OfTerm("general/booster"); }
    bool IsAuthorizedInBaseGift() const override { return true; }
    void UpdateCompletionOffset(CompletionOffset& offset) const override;
    GiftPartTypeEnum PartType() const override { return GiftPartTypeEnum::Booster; }
    void VisitFields(SavedFields& fields) override;

private:
    BoosterTypeEnum _boosterType = BoosterTypeEnum::TimeFreeze;
};

class GameModeTokenGiftPart final : public BaseGiftPart {
public:
    GameModeTokenGiftPart() = default;
    GameModeTokenGiftPart(GameModeTokenEnum type, int count) : BaseGiftPart(count), _tokenType(type) {}
    GameModeTokenEnum TokenType() const { return _tokenType; }

    std::string GetPreview() const override;
    GiftText GetName() const override;
    GiftText GetTip() const override { return GiftText::OfTerm("general/token"); }
    bool IsAuthorizedInBaseGift() const override { return true; }
    void UpdateCompletionOffset(CompletionOffset& offset) const override;
    GiftPartTypeEnum PartType() const override { return GiftPartTypeEnum::GameModeToken; }
    void VisitFields(SavedFields& fields) override;

private:
    GameModeTokenEnum _tokenType = GameModeTokenEnum::UnlimitedTime;
};

// One pack token: pays the coin part of a normal pack's price.
class PatternPackTokenGiftPart final : public BaseGiftPart {
public:
    PatternPackTokenGiftPart() : BaseGiftPart(1) {}

    std::string GetPreview() const override { return "PatternPackToken"; }
    GiftText GetName() const override { return GiftText::OfTerm("general/patternpack_token"); }
    GiftText GetTip() const override { return GiftText::OfTerm("general/token"); }
    GiftText GetMessage() const override;
    bool IsAuthorizedInBaseGift() const override { return true; }
    void UpdateCompletionOffset(CompletionOffset& offset) const override;
    GiftPartTypeEnum PartType() const override { return GiftPartTypeEnum::PatternPackToken; }
};

// Opens the next deck slot; only a level-completed gift carries one.
class DeckSlotGiftPart final : public BaseGiftPart {
public:
    DeckSlotGiftPart() : BaseGiftPart(1) {}

    std::string GetPreview() const override { return "NewSlot"; }
    GiftText GetName() const override { return GiftText::OfTerm("general/new_slot"); }
    GiftText GetTip() const override { return GiftText::OfTerm("general/unlocked"); }
    bool IsAuthorizedInBaseGift() const override { return false; }
    AnimateMenuPanelEventArgs GetAnimateMenuPanelEventArgs() const override;
    void UpdateCompletionOffset(CompletionOffset& offset) const override;
    GiftPartTypeEnum PartType() const override { return GiftPartTypeEnum::DeckSlot; }
};

// A whole pack to own.
class PatternPackGiftPart final : public BaseGiftPart {
public:
    PatternPackGiftPart() : BaseGiftPart(1) {}
    explicit PatternPackGiftPart(std::string packID) : BaseGiftPart(1), _patternPackID(std::move(packID)) {}
    const std::string& PatternPackID() const { return _patternPackID; }

    std::string GetPreview() const override;
    GiftText GetName() const override { return GiftText::OfTerm("general/patternpack"); }
    GiftText GetTip() const override { return GiftText::OfTerm("general/collectible"); }
    bool IsAuthorizedInBaseGift() const override { return false; }
    AnimateMenuPanelEventArgs GetAnimateMenuPanelEventArgs() const override;
    void UpdateCompletionOffset(CompletionOffset& offset) const override;
    GiftPartTypeEnum PartType() const override { return GiftPartTypeEnum::PatternPack; }
    void VisitFields(SavedFields& fields) override;

private:
    std::string _patternPackID;
};

// One shard: a known one, or a pack the player will choose (then replaced).
class PatternPackShardGiftPart final : public BaseGiftPart {
public:
    PatternPackShardGiftPart() = default;
    explicit PatternPackShardGiftPart(const CollectedShard& shard)
        : _patternPackID(shard.PatternPackID), _shardIndex(shard.ShardIndex) {}
    explicit PatternPackShardGiftPart(PackToDiscoverFilterEnum filter)
        : _chosenByPlayer(true), _packToDiscoverFilter(filter) {}
    const std::string& PatternPackID() const { return _patternPackID; }
    int ShardIndex() const { return _shardIndex; }
    bool ChosenByPlayer() const { return _chosenByPlayer; }
    PackToDiscoverFilterEnum PackToDiscoverFilter() const { return _packToDiscoverFilter; }

    std::string GetPreview() const override { return "NewShard"; }
    GiftText GetName() const override { return GiftText::OfTerm("general/new_shard"); }
    GiftText GetTip() const override { return GiftText::OfTerm("general/collectible"); }
    bool IsAuthorizedInBaseGift() const override { return false; }
    void UpdateCompletionOffset(CompletionOffset& offset) const override;
    GiftPartTypeEnum PartType() const override { return GiftPartTypeEnum::PatternPackShard; }
    void VisitFields(SavedFields& fields) override;

private:
    std::string _patternPackID;
    int _shardIndex = 0;
    bool _chosenByPlayer = false;
    PackToDiscoverFilterEnum _packToDiscoverFilter = PackToDiscoverFilterEnum::Random;
};

} // namespace odlet
