// Objective creation, progress and description.
#include "progress/Objectives.h"

#include "core/util/DebugHelper.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cstdint>

namespace odlet {

namespace {

// A per-rank list at a rank row, clamped so a short list cannot be overrun.
template <typename T>
T AtRow(const std::vector<T>& list, int rankRow) {
    // The empty case must leave first: with no entries the upper bound would be -1, below the
    // lower bound 0, which std::clamp does not allow. An empty count list therefore gives 0.
    if (list.empty()) return T{};
    // A row past the end takes the last entry: with 3 entries, row 11 reads index 2, and a
    // negative row reads index 0.
    return list[static_cast<size_t>(std::clamp(rankRow, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

// Builds the blank object that SerializeObjective fills while loading. The default constructor
// fixes the kind, which BaseObjective::VisitFields then compares with the saved one.
// SerializeObjective uses the result at once, so a kind added to the enumeration needs a case
// here.
std::unique_ptr<IObjective> IObjective::Create(ObjectiveTypeEnum type) {
    switch (type) {
    case ObjectiveTypeEnum::CollectVirtualMoney: return std::make_unique<CollectVirtualMoneyObjective>();
    case ObjectiveTypeEnum::FinishAGame: return std::make_unique<FinishGameObjective>();
    case ObjectiveTypeEnum::CompleteAPack: return std::make_unique<CompletePatternPackObjective>();
    case ObjectiveTypeEnum::BuyAPack: return std::make_unique<BuyPatternPackObjective>();
    case ObjectiveTypeEnum::ConsumeBooster: return std::make_unique<UseBoosterObjective>();
    case ObjectiveTypeEnum::DoFlip: return std::make_unique<DoFlipObjective>();
    case ObjectiveTypeEnum::OpenAChest: return std::make_unique<OpenChestObjective>();
    case ObjectiveTypeEnum::FlawlessOdletRush: return std::make_unique<FlawlessOdletRushObjective>();
    case ObjectiveTypeEnum::CollectMissingShards: return std::make_unique<CollectMissingShardsObjective>();
    }
    return nullptr;
}

// Only the first two kinds take canBeReloaded from the caller; the others that are built here pass
// true to the base themselves. The caller must expect null, which is the answer for
// CollectMissingShards.
std::unique_ptr<IObjective> IObjective::FromConfig(const ObjectiveBaseSO& config, bool canBeReloaded, int rankRow) {
    switch (config.ObjectiveType) {
    case ObjectiveTypeEnum::CollectVirtualMoney:
        return std::make_unique<CollectVirtualMoneyObjective>(config, canBeReloaded, rankRow);
    case ObjectiveTypeEnum::FinishAGame: return std::make_unique<FinishGameObjective>(config, canBeReloaded, rankRow);
    case ObjectiveTypeEnum::CompleteAPack: return std::make_unique<CompletePatternPackObjective>(config, rankRow);
    case ObjectiveTypeEnum::BuyAPack: return std::make_unique<BuyPatternPackObjective>(config, rankRow);
    case ObjectiveTypeEnum::ConsumeBooster: return std::make_unique<UseBoosterObjective>(config, rankRow);
    case ObjectiveTypeEnum::DoFlip: return std::make_unique<DoFlipObjective>(config, rankRow);
    case ObjectiveTypeEnum::OpenAChest: return std::make_unique<OpenChestObjective>(config, rankRow);
    case ObjectiveTypeEnum::FlawlessOdletRush: return std::make_unique<FlawlessOdletRushObjective>(config, rankRow);
    case ObjectiveTypeEnum::CollectMissingShards: return nullptr; // built from the shard collection instead
    }
    return nullptr;
}

// --- base --------------------------------------------------------------------

BaseObjective::BaseObjective(const ObjectiveBaseSO& config, bool canBeReloaded, int count, int rankRow)
    : _objectiveType(config.ObjectiveType), _creationDate(engine::WallClock::Now()), _count(count),
      _spriteIDEnum(config.SpriteIDEnum), _descriptionKey(config.DescriptionKey), _canBeReloaded(canBeReloaded) {
    // A per-rank list holds alternatives, so one entry is picked by row; otherwise the whole list
    // is granted, as reward 0, reward 1 and so on.
    if (config.RewardIsPerRank) {
        // Without the empty check AtRow would hand back a default payout, and the objective would
        // show a reward nobody configured.
        if (!config.Rewards.empty()) _rewards.push_back(AtRow(config.Rewards, rankRow));
    } else {
        _rewards = config.Rewards;
    }
}

// Compares calendar days, not elapsed time: an objective created at 23:59 is old two minutes
// later, while one created just after midnight stays current for the rest of that day.
bool BaseObjective::IsOldEnough() const {
    return _canBeReloaded && engine::WallClock::LocalDate(_creationDate) != engine::WallClock::Today();
}

std::string BaseObjective::GetProgressText() const {
    return std::to_string(_currentCounter) + "/" + std::to_string(_count);
}

// The pointer refers into _rewards, so it must not outlive the objective or be kept across a load,
// which refills the list.
const VirtualMoneyPayout* BaseObjective::GetReward(int index) const {
    if (index < 0 || index >= static_cast<int>(_rewards.size())) return nullptr;
    return &_rewards[static_cast<size_t>(index)];
}

void BaseObjective::OffsetCounter(int counterOffset) {
    // Progress stays between 0 and the target: a reset streak cannot go below
    // nothing done, and a large gain cannot wrap around.
    _currentCounter =
        static_cast<int>(std::clamp<int64_t>(int64_t{_currentCounter} + counterOffset, 0, std::max(_count, 0)));
    // Equality is enough because the clamp above cannot overshoot: 4 of 5 plus 3 gives 5.
    // _isComplete latches, so the statistics and analytics hear of a completion once, and a later
    // negative offset lowers the counter without undoing it. A target of 0 completes on the first
    // call, whatever the offset.
    if (_currentCounter == _count && !_isComplete) {
        _isComplete = true;
        progress_context::IncreaseCompletedObjectiveCounter();
        AnalyticsManager::LogObjectiveCompletedEvent(ToString(_objectiveType));
    }
}

// One routine serves saving and loading, so the order of the calls is the saved layout.
// Reordering, inserting or dropping a field makes existing saves read into the wrong members.
void BaseObjective::VisitFields(SavedFields& fields) {
    // The kind is the tag written before these fields; it is checked again here.
    ObjectiveTypeEnum saved = _objectiveType;
    // When saving, this writes the object's own kind and the check below passes; when loading, it
    // overwrites the local copy, so a mismatch throws before any member has changed.
    fields.EnumValue(saved, NbObjectiveTypeEnum);
    if (saved != _objectiveType) throw cereal::Exception("Objective kind does not match its tag");
    fields.Instant(_creationDate);
    fields.Int(_count);
    fields.EnumValue(_spriteIDEnum, NbSpriteIDEnum);
    fields.String(_descriptionKey);
    fields.Int(_currentCounter);
    fields.Bool(_isComplete);
    fields.Bool(_isRedeemed);
    fields.Bool(_canBeReloaded);
    fields.Payouts(_rewards);
}

// --- kinds -------------------------------------------------------------------

CollectVirtualMoneyObjective::CollectVirtualMoneyObjective(const ObjectiveBaseSO& config, bool canBeReloaded,
                                                           int rankRow)
    : BaseObjective(config, canBeReloaded, AtRow(config.CountPerRank, rankRow), rankRow),
      _virtualMoneyType(config.VirtualMoneyType) {}

// The base fields go first, as in the other overrides, so the shared part of the layout is the
// same for each kind. The 3 is the number of money types and has to follow that enumeration.
void CollectVirtualMoneyObjective::VisitFields(SavedFields& fields) {
    BaseObjective::VisitFields(fields);
    fields.EnumValue(_virtualMoneyType, 3);
}

FinishGameObjective::FinishGameObjective(const ObjectiveBaseSO& config, bool canBeReloaded, int rankRow)
    : BaseObjective(config, canBeReloaded, config.Count, rankRow), _gameMode(config.GameMode),
      _hardMode(config.HardMode), _noError(config.NoError), _noBooster(config.NoBooster) {}

// Argument 0 is the target and argument 1 the mode's title. Normal mode leaves the second one
// empty rather than dropping it, so the placeholder numbers stay the same.
std::vector<GiftText> FinishGameObjective::GetDescriptionArguments() const {
    GiftText mode;
    if (_gameMode == GameModeEnum::UnlimitedFlip)
        mode = GiftText::OfTerm("general/unlimited_flip_title");
    else if (_gameMode != GameModeEnum::Normal)
        mode = GiftText::OfTerm("general/unlimited_time_title");
    return {TargetText(), mode};
}

// The three conditions are stored with the objective, so a later change to the configuration does
// not alter one already handed out.
void FinishGameObjective::VisitFields(SavedFields& fields) {
    BaseObjective::VisitFields(fields);
    fields.EnumValue(_gameMode, 4);
    fields.Bool(_hardMode);
    fields.Bool(_noError);
    fields.Bool(_noBooster);
}

UseBoosterObjective::UseBoosterObjective(const ObjectiveBaseSO& config, int rankRow)
    : BaseObjective(config, true, config.Count, rankRow), _boosterType(config.BoosterType) {}

std::vector<GiftText> UseBoosterObjective::GetDescriptionArguments() const {
    // Indexed by the booster's value, so the terms must stay in the enumeration's order.
    static const char* const terms[] = {"general/booster_timefreeze", "general/booster_hint",
                                        "general/booster_odletbomb", "general/booster_flipbunch"};
    int index = static_cast<int>(_boosterType);
    // An out-of-range booster yields an empty text, which keeps the argument count at two.
    GiftText booster = index >= 0 && index < 4 ? GiftText::OfTerm(terms[index]) : GiftText{};
    return {TargetText(), booster};
}

void UseBoosterObjective::VisitFields(SavedFields& fields) {
    BaseObjective::VisitFields(fields);
    fields.EnumValue(_boosterType, 4);
}

// The target depends on the rank here, unlike kinds that use the fixed config.Count. Nothing is
// stored beyond the base fields, so this kind needs no VisitFields of its own.
DoFlipObjective::DoFlipObjective(const ObjectiveBaseSO& config, int rankRow)
    : BaseObjective(config, true, AtRow(config.CountPerRank, rankRow), rankRow) {}

OpenChestObjective::OpenChestObjective(const ObjectiveBaseSO& config, int rankRow)
    : BaseObjective(config, true, config.Count, rankRow), _chestType(config.ChestType) {}

void OpenChestObjective::VisitFields(SavedFields& fields) {
    BaseObjective::VisitFields(fields);
    fields.EnumValue(_chestType, 3);
}

FlawlessOdletRushObjective::FlawlessOdletRushObjective(const ObjectiveBaseSO& config, int rankRow)
    : BaseObjective(config, true, config.Count, rankRow), _inARow(config.InARow) {}

// The target appears in the text only for the in-a-row form; the other form's description gets no
// arguments.
std::vector<GiftText> FlawlessOdletRushObjective::GetDescriptionArguments() const {
    if (_inARow) return {TargetText()};
    return {};
}

void FlawlessOdletRushObjective::VisitFields(SavedFields& fields) {
    BaseObjective::VisitFields(fields);
    fields.Bool(_inARow);
}

// The base receives false for reloading, so IsOldEnough never holds for this kind, and the target
// is the constant 5 whatever count the configuration carries.
CollectMissingShardsObjective::CollectMissingShardsObjective(const ObjectiveBaseSO& config, const std::string* packID,
                                                             int collectedShards, int rankRow)
    : BaseObjective(config, false, Target, rankRow) {
    if (!packID) {
        DebugHelper::Log(
            "ERROR: Trying to Add the CollectMissingShardObjective while there is no Collecting Pack !!!!");
        // The state is set directly instead of through OffsetCounter, so this placeholder does not
        // raise the completed-objective statistic or send an analytics event.
        _currentCounter = Target;
        _isComplete = true;
        _isRedeemed = true;
        return;
    }
    _mostAdvancedCollectingPackID = *packID;
    // Shards already owned count at once: 3 collected starts at "3/5", and 7 is cut to 5 so that
    // the counter stays within the target.
    _currentCounter = std::min(collectedShards, Target);
}

std::string CollectMissingShardsObjective::GetPreview() const {
    // An objective without a pack has an empty id; leaving here avoids the error line Get would
    // log for it.
    if (_mostAdvancedCollectingPackID.empty()) return {};
    const PatternPackSO* pack = progress_context::PatternPackLibrary().Get(_mostAdvancedCollectingPackID);
    // A saved id may no longer be in the catalogue; the preview is then empty, and Get has already
    // logged the miss.
    return pack ? pack->PreviewSprite() : std::string();
}

// Gives what is left rather than the target the base class gives: with 3 of 5 collected the
// argument is "2".
std::vector<GiftText> CollectMissingShardsObjective::GetDescriptionArguments() const {
    return {{{}, std::to_string(_count - _currentCounter)}};
}

void CollectMissingShardsObjective::VisitFields(SavedFields& fields) {
    BaseObjective::VisitFields(fields);
    fields.String(_mostAdvancedCollectingPackID);
}

} // namespace odlet
