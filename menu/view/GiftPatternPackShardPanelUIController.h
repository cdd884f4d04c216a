// The shard gift's panel. A named shard grows into view, then a card shows
// the pack it belongs to, counts it in (the pack may complete) and rolls out
// the pack's shards. A shard to choose first offers up to three packs still to
// discover (and a hidden random pick) on the choice card; the shard is drawn
// from the pack picked and the queued gift rewritten to hold it.
#pragma once

#include "menu/view/GiftPanels.h"
#include "progress/ShardCollection.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class TextLabel;
class Transform;
} // namespace engine

namespace odlet {

class PatternPackSO;

// The pack's shards in a row: collected ones show their pattern, the others blank.
class GiftShardRowUIController : public engine::Component {
public:
    explicit GiftShardRowUIController(engine::RectTransform* row) : _row(row) {}

    engine::Routine DoDisplayPack(const PatternPackCollectionItem& item);
    void FoldImages(float duration);
    // The tiles shown, and how many of them show a shard.
    int NbTiles() const { return static_cast<int>(_tiles.size()); }
    int NbColouredTiles() const;

private:
    engine::RectTransform* _row;
    std::vector<engine::Image*> _tiles;
};

// One pack offered on the choice card.
struct ChoosePackEntry {
    const PatternPackSO* Pack = nullptr;
    engine::Button* Button = nullptr;
    engine::Image* Selection = nullptr;
};

class ChoosePackToDiscoverPanelUIController : public engine::Component {
public:
    struct Fields {
        engine::RectTransform* Panel = nullptr;
        engine::Image* Background = nullptr;
        engine::RectTransform* Collection = nullptr;
        engine::TextLabel* SelectText = nullptr;
        engine::TextLabel* SelectDescriptionText = nullptr;
        engine::Image* SelectedPreviewImage = nullptr;
        engine::Image* WoodImage = nullptr;
        engine::Image* GoldImage = nullptr;
        GiftShardRowUIController* Row = nullptr;
    };
    explicit ChoosePackToDiscoverPanelUIController(const Fields& fields) : _f(fields) {}

    engine::Routine DoDisplayPanel(std::vector<const PatternPackSO*> availablePackList,
                                   const PatternPackSO* randomPackIfAny, float delay);
    engine::Routine DoHidePanel();
    void OnPickSelectedPackClick();
    void OnPickRandomPackClick();
    void OnPatternPackItemClick(int entryIndex) { HandleInputChangeSelection(entryIndex); }
    void HandleInputChangeSelection(int entryIndex);
    void AlertNoPackSelected();

    const std::vector<ChoosePackEntry>& Entries() const { return _packItems; }
    int SelectedIndex() const { return _selected; }
    const std::optional<PatternPackCollectionItem>& ChosenCollectionItem() const { return _chosen; }

protected:
    void Awake() override;

private:
    void ClearSelected();
    void SetSelected(int entryIndex);

    Fields _f;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    const PatternPackSO* _randomPackIfAny = nullptr;
    std::vector<ChoosePackEntry> _packItems;
    int _selected = -1;
    std::optional<PatternPackCollectionItem> _chosen;
};

class GiftPatternPackShardPanelUIController : public BaseGiftPanelUIController {
public:
    struct Fields {
        engine::Image* ShardImage = nullptr;
        engine::Image* GiftInnerShardImage = nullptr;
        ChoosePackToDiscoverPanelUIController* ChoosePackPanel = nullptr;
        engine::RectTransform* BelongsToPanel = nullptr;
        engine::Image* BelongsToInnerShardImage = nullptr;
        engine::Image* PatternPackStateImage = nullptr;
        engine::Image* PatternPackPreviewImage = nullptr;
        engine::TextLabel* PatternPackCounterText = nullptr;
        engine::TextLabel* PatternPackText = nullptr;
        GiftPartDisplay Part;
        GiftShardRowUIController* Row = nullptr;
    };
    GiftPatternPackShardPanelUIController(const Card& card, const Fields& fields)
        : BaseGiftPanelUIController(card), _f(fields) {}

    engine::Routine DoOpenGift(std::shared_ptr<IGift> gift) override;
    engine::Routine DoDisplayPattern();
    engine::Routine DoDisplayChoosePackToDiscoverPanel(PackToDiscoverFilterEnum filterEnum);
    engine::Routine DoDisplayBelongsToPanel();

    const std::optional<PatternPackCollectionItem>& PackCollectionItem() const { return _packCollectionItem; }
    int ShardIndex() const { return _shardIndex; }
    // Draws the shard of a chosen pack; a random whole number below the pack's size by default.
    void SetShardDraw(std::function<int(int nbPatterns)> draw) { _drawShard = std::move(draw); }

protected:
    void Awake() override;

private:
    Fields _f;
    float _belongsToOffsetYOutOfScreen = 0;
    float _initialBelongsToPosY = 0;
    std::optional<PatternPackCollectionItem> _packCollectionItem;
    int _shardIndex = 0;
    std::function<int(int)> _drawShard;
};

// The colour of a pack's shard, under its pattern picture and in its stead
// when the pattern cannot be drawn.
engine::Color ShardColour(const PatternPackSO* pack, int shardIndex);

} // namespace odlet
