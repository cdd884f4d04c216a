// The collection side of the unfolded pattern panel: four previews, one per
// pack kind, that count the packs not owned yet by state (complete,
// collecting, mysterious) and lead to the browser; and the owned packs. The
// previews are built at the first unfolding and changed only by purchases.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/PackKindCollection.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class MenuUIController;
class OwnedCollectionUIController;
class PatternPackSO;

class PatternPackCollectionPreviewUIController : public engine::Component {
public:
    struct Views {
        engine::TextLabel* CompleteCounterText = nullptr;
        engine::Image* CompleteImage = nullptr;
        engine::TextLabel* CollectingCounterText = nullptr;
        engine::TextLabel* MysteriousCounterText = nullptr;
        engine::TextLabel* BrowseText = nullptr;
        engine::Image* BrowseImage = nullptr;
    };
    explicit PatternPackCollectionPreviewUIController(const Views& views) : _views(views) {}

    void Setup(PackTypeEnum packType);
    void RefreshView();
    void RemovePack(const PatternPackSO& packToRemove);
    std::vector<PatternPackCollectionItem> GetOrderedPackList() const { return _packs.OrderedPackList(); }
    void AlertHasCompletePack(bool alert);

    bool HasCompletePack() const { return _packs.HasCompletePack(); }
    bool CanBrowse() const { return _packs.CanBrowse(); }
    bool HasMysteriousPack() const { return _packs.HasMysteriousPack(); }
    const PackKindCollection& Packs() const { return _packs; }
    PackTypeEnum PackType() const { return _packType; }
    engine::Image* BrowseButton() const { return _views.BrowseImage; }

private:
    Views _views;
    PackTypeEnum _packType = PackTypeEnum::Wood;
    PackKindCollection _packs;
};

class PatternPackCollectionPanelUIController : public engine::Component {
public:
    // The previews in kind order: wood, wood and gold, gold, special.
    PatternPackCollectionPanelUIController(std::array<PatternPackCollectionPreviewUIController*, 4> previews,
                                           OwnedCollectionUIController* ownedCollection)
        : _previews(previews), _ownedCollectionUIController(ownedCollection) {}

    engine::Routine DoSetup(MenuUIController* menuController);
    void RefreshCollectionPreviews();
    void SetupCollections();
    engine::Routine DoRefreshViewOnNewOwnedPack(MenuUIController* menuController, const PatternPackSO* newOwnedPack);
    void RefreshOwnedPack(const std::string& patternPackID);
    void DisplayOwnedPacksAvailableForSelection(bool display);
    PatternPackCollectionPreviewUIController* GetCollectionPreview(PackTypeEnum packType) const;
    bool IsPatternPackAvailable() const;
    OwnedCollectionUIController* OwnedCollection() const { return _ownedCollectionUIController; }
    bool PreviewsNeedRefresh() const { return _collectionPreviewsNeedRefresh; }

private:
    std::array<PatternPackCollectionPreviewUIController*, 4> _previews;
    bool _collectionPreviewsNeedRefresh = false;
    OwnedCollectionUIController* _ownedCollectionUIController;
};

} // namespace odlet
