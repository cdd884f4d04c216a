// The player's objective: a task with a target count and one or two rewards.
// Its counter rises as the game reports progress; once complete the player
// redeems it from the menu. Saved in the progress record's objective holder,
// behind its kind's tag.
#pragma once

#include "engine/base/WallClock.h"
#include "progress/GiftParts.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/SavedFields.h"

#include <memory>
#include <string>
#include <vector>

namespace odlet {

class IObjective {
public:
    virtual ~IObjective() = default;
    virtual ObjectiveTypeEnum ObjectiveType() const = 0;
    virtual bool IsComplete() const = 0;
    virtual bool IsRedeemed() const = 0;
    // Reloadable and created on an earlier local calendar day.
    virtual bool IsOldEnough() const = 0;
    virtual bool CanBeReloaded() const = 0;
    virtual int CurrentCounter() const = 0;
    virtual int Count() const = 0;
    // "3/5".
    virtual std::string GetProgressText() const = 0;
    // The picture's sprite name: the objective picture, or a pack's preview.
    virtual std::string GetPreview() const = 0;
    // The description: a term to translate, filled with these arguments
    // (literal numbers or further terms) at its numbered placeholders.
    virtual const std::string& DescriptionKey() const = 0;
    virtual std::vector<GiftText> GetDescriptionArguments() const = 0;
    // Reward 0 and the optional reward 1; none past the count.
    virtual const VirtualMoneyPayout* GetReward(int index) const = 0;
    virtual void OffsetCounter(int counterOffset) = 0;
    virtual void MarkAsRedeemed() = 0;

    // Saving: the fields after the type tag, and an empty objective of a kind.
    virtual void VisitFields(SavedFields& fields) = 0;
    static std::unique_ptr<IObjective> Create(ObjectiveTypeEnum type);
    // A new objective of a configuration's kind at a rank row (0 to 11).
    static std::unique_ptr<IObjective> FromConfig(const ObjectiveBaseSO& config, bool canBeReloaded, int rankRow);
};

class BaseObjective : public IObjective {
public:
    ObjectiveTypeEnum ObjectiveType() const override { return _objectiveType; }
    bool IsComplete() const override { return _isComplete; }
    bool IsRedeemed() const override { return _isRedeemed; }
    bool IsOldEnough() const override;
    bool CanBeReloaded() const override { return _canBeReloaded; }
    int CurrentCounter() const override { return _currentCounter; }
    int Count() const override { return _count; }
    std::string GetProgressText() const override;
    std::string GetPreview() const override { return ToString(_spriteIDEnum); }
    const std::string& DescriptionKey() const override { return _descriptionKey; }
    std::vector<GiftText> GetDescriptionArguments() const override { return {TargetText()}; }
    const VirtualMoneyPayout* GetReward(int index) const override;
    void OffsetCounter(int counterOffset) override;
    void MarkAsRedeemed() override { _isRedeemed = true; }
    void VisitFields(SavedFields& fields) override;

    engine::SystemTime CreationDate() const { return _creationDate; }
    const std::vector<VirtualMoneyPayout>& Rewards() const { return _rewards; }

protected:
    explicit BaseObjective(ObjectiveTypeEnum type) : _objectiveType(type) {}
    BaseObjective(const ObjectiveBaseSO& config, bool canBeReloaded, int count, int rankRow);
    GiftText TargetText() const { return {{}, std::to_string(_count)}; }

    ObjectiveTypeEnum _objectiveType;
    engine::SystemTime _creationDate{};
    int _count = 0;
    SpriteIDEnum _spriteIDEnum = SpriteIDEnum::Objective_CollectVirtualMoney_Wood;
    std::string _descriptionKey;
    int _currentCounter = 0;
    bool _isComplete = false;
    bool _isRedeemed = false;
    bool _canBeReloaded = false;
    std::vector<VirtualMoneyPayout> _rewards;
};

class CollectVirtualMoneyObjective final : public BaseObjective {
public:
    CollectVirtualMoneyObjective() : BaseObjective(ObjectiveTypeEnum::CollectVirtualMoney) {}
    CollectVirtualMoneyObjective(const ObjectiveBaseSO& config, bool canBeReloaded, int rankRow);
    VirtualMoneyTypeEnum VirtualMoneyType() const { return _virtualMoneyType; }
    void VisitFields(SavedFields& fields) override;

private:
    VirtualMoneyTypeEnum _virtualMoneyType = VirtualMoneyTypeEnum::Wood;
};

class FinishGameObjective final : public BaseObjective {
public:
    FinishGameObjective() : BaseObjective(ObjectiveTypeEnum::FinishAGame) {}
    FinishGameObjective(const ObjectiveBaseSO& config, bool canBeReloaded, int rankRow);
    GameModeEnum GameMode() const { return _gameMode; }
    bool HardMode() const { return _hardMode; }
    bool NoError() const { return _noError; }
    bool NoBooster() const { return _noBooster; }
    std::vector<GiftText> GetDescriptionArguments() const override;
    void VisitFields(SavedFields& fields) override;

private:
    GameModeEnum _gameMode = GameModeEnum::Normal;
    bool _hardMode = false;
    bool _noError = false;
    bool _noBooster = false;
};

class CompletePatternPackObjective final : public BaseObjective {
public:
    CompletePatternPackObjective() : BaseObjective(ObjectiveTypeEnum::CompleteAPack) {}
    CompletePatternPackObjective(const ObjectiveBaseSO& config, int rankRow)
        : BaseObjective(config, true, 1, rankRow) {}
    std::vector<GiftText> GetDescriptionArguments() const override { return {}; }
};

class BuyPatternPackObjective final : public BaseObjective {
public:
    BuyPatternPackObjective() : BaseObjective(ObjectiveTypeEnum::BuyAPack) {}
    BuyPatternPackObjective(const ObjectiveBaseSO& config, int rankRow) : BaseObjective(config, true, 1, rankRow) {}
    std::vector<GiftText> GetDescriptionArguments() const override { return {}; }
};

class UseBoosterObjective final : public BaseObjective {
public:
    UseBoosterObjective() : BaseObjective(ObjectiveTypeEnum::ConsumeBooster) {}
    UseBoosterObjective(const ObjectiveBaseSO& config, int rankRow);
    BoosterTypeEnum BoosterType() const { return _boosterType; }
    std::vector<GiftText> GetDescriptionArguments() const override;
    void VisitFields(SavedFields& fields) override;

private:
    BoosterTypeEnum _boosterType = BoosterTypeEnum::TimeFreeze;
};

class DoFlipObjective final : public BaseObjective {
public:
    DoFlipObjective() : BaseObjective(ObjectiveTypeEnum::DoFlip) {}
    DoFlipObjective(const ObjectiveBaseSO& config, int rankRow);
};

class OpenChestObjective final : public BaseObjective {
public:
    OpenChestObjective() : BaseObjective(ObjectiveTypeEnum::OpenAChest) {}
    OpenChestObjective(const ObjectiveBaseSO& config, int rankRow);
    VirtualMoneyTypeEnum ChestType() const { return _chestType; }
    void VisitFields(SavedFields& fields) override;

private:
    VirtualMoneyTypeEnum _chestType = VirtualMoneyTypeEnum::Wood;
};

class FlawlessOdletRushObjective final : public BaseObjective {
public:
    FlawlessOdletRushObjective() : BaseObjective(ObjectiveTypeEnum::FlawlessOdletRush) {}
    FlawlessOdletRushObjective(const ObjectiveBaseSO& config, int rankRow);
    bool InARow() const { return _inARow; }
    std::vector<GiftText> GetDescriptionArguments() const override;
    void VisitFields(SavedFields& fields) override;

private:
    bool _inARow = false;
};

// The tutorial's second objective: the missing shards of the most advanced
// collecting pack.
class CollectMissingShardsObjective final : public BaseObjective {
public:
    static constexpr int Target = 5;
    CollectMissingShardsObjective() : BaseObjective(ObjectiveTypeEnum::CollectMissingShards) {}
    // Follows the given pack from its current count; none to follow makes an
    // objective born complete and redeemed.
    CollectMissingShardsObjective(const ObjectiveBaseSO& config, const std::string* packID, int collectedShards,
                                  int rankRow);
    const std::string& MostAdvancedCollectingPackID() const { return _mostAdvancedCollectingPackID; }
    std::string GetPreview() const override;
    std::vector<GiftText> GetDescriptionArguments() const override;
    void VisitFields(SavedFields& fields) override;

private:
    std::string _mostAdvancedCollectingPackID;
};

// Saving and loading one objective, for any cereal archive.
template <class Archive>
void SerializeObjective(Archive& ar, std::unique_ptr<IObjective>& objective) {
    ArchiveFields<Archive> fields(ar);
    ObjectiveTypeEnum type = objective ? objective->ObjectiveType() : ObjectiveTypeEnum::CollectVirtualMoney;
    save_format::Enum32(ar, type, NbObjectiveTypeEnum);
    if constexpr (save_format::IsLoading<Archive>) objective = IObjective::Create(type);
    objective->VisitFields(fields);
}

} // namespace odlet
