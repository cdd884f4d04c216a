// Gifts: how rewards reach the player. A gift is a list of parts; the end of a
// game and the redeeming of an objective queue gifts, and the menu opens them
// one by one after their reveal. Saved in the progress record's gift queue,
// each gift behind its type tag, then its parts behind theirs.
#pragma once

#include "progress/GiftParts.h"

#include <memory>
#include <vector>

namespace odlet {

enum class GiftTypeEnum { Default = 0, LevelCompleted = 1, PatternPackShard = 2, PatternPack = 3 };
constexpr int NbGiftTypeEnum = 4;

using GiftPartList = std::vector<std::shared_ptr<IGiftPart>>;

class IGift {
public:
    virtual ~IGift() = default;
    virtual GiftTypeEnum GiftType() const = 0;
    virtual const GiftPartList& GiftParts() const = 0;

    // Saving: the fields after the type tag, and an empty gift of a saved kind.
    virtual void VisitFields(SavedFields& fields) = 0;
    static std::shared_ptr<IGift> Create(GiftTypeEnum type);
};

class BaseGift : public IGift {
public:
    GiftTypeEnum GiftType() const override { return _giftType; }
    const GiftPartList& GiftParts() const override { return _giftParts; }
    void VisitFields(SavedFields&) override {}
    // Saving the parts is the same for every gift; the archive adapter calls it.
    GiftPartList& MutableGiftParts() { return _giftParts; }

protected:
    explicit BaseGift(GiftTypeEnum type) : _giftType(type) {}
    // Keeps only the parts allowed through the list constructor, logging each drop.
    BaseGift(GiftTypeEnum type, const GiftPartList& parts);
    GiftTypeEnum _giftType;
    GiftPartList _giftParts;
};

class DefaultGift final : public BaseGift {
public:
    DefaultGift() : BaseGift(GiftTypeEnum::Default) {}
    explicit DefaultGift(const GiftPartList& parts) : BaseGift(GiftTypeEnum::Default, parts) {}
};

// The reward of a level; opens the next deck slot when asked to.
class LevelCompletedGift final : public BaseGift {
public:
    LevelCompletedGift() : BaseGift(GiftTypeEnum::LevelCompleted) {}
    LevelCompletedGift(int levelIndex, bool unlockNextSlot, const GiftPartList& parts);
    int LevelIndex() const { return _levelIndex; }
    void VisitFields(SavedFields& fields) override { fields.Int(_levelIndex); }

private:
    int _levelIndex = 0;
};

// One shard: a known one, or a pack the player chooses when it is revealed.
class PatternPackShardGift final : public BaseGift {
public:
    // The choose-a-pack gift; what it offers depends on the packs owned.
    PatternPackShardGift();
    explicit PatternPackShardGift(const CollectedShard& shard);
    // The choice made: the first part becomes that shard.
    void UpdateGiftPartWhenPlayerHasChosen(const CollectedShard& shardPart);
    // An empty gift for loading.
    static std::shared_ptr<PatternPackShardGift> MakeEmpty();

private:
    struct Empty {};
    explicit PatternPackShardGift(Empty) : BaseGift(GiftTypeEnum::PatternPackShard) {}
};

class PatternPackGift final : public BaseGift {
public:
    PatternPackGift() : BaseGift(GiftTypeEnum::PatternPack) {}
    explicit PatternPackGift(const std::string& packID);
};

// Saving and loading one gift with its parts, for any cereal archive.
template <class Archive>
void SerializeGift(Archive& ar, std::shared_ptr<IGift>& gift);

} // namespace odlet

#include "progress/SaveFormat.h"

namespace odlet {

template <class Archive>
void SerializeGift(Archive& ar, std::shared_ptr<IGift>& gift) {
    ArchiveFields<Archive> fields(ar);
    GiftTypeEnum type = gift ? gift->GiftType() : GiftTypeEnum::Default;
    save_format::Enum32(ar, type, NbGiftTypeEnum);
    if constexpr (save_format::IsLoading<Archive>) gift = IGift::Create(type);

    auto& base = dynamic_cast<BaseGift&>(*gift);
    save_format::List(ar, base.MutableGiftParts(), [&](Archive& a, std::shared_ptr<IGiftPart>& part) {
        GiftPartTypeEnum partType = part ? part->PartType() : GiftPartTypeEnum::VirtualMoney;
        save_format::Enum32(a, partType, NbGiftPartTypeEnum);
        if constexpr (save_format::IsLoading<Archive>) part = IGiftPart::Create(partType);
        part->VisitFields(fields);
    });
    gift->VisitFields(fields);
}

} // namespace odlet
