// The pack browser: a card that slides up over a backdrop with a horizontal
// list of the packs of one kind the player does not own yet (complete ones
// first, then those being collected, then the mysterious ones, between
// filler entries), the price line of that kind (wood and gold with the stock
// beside them, the pack token or the coin price), and the selected pack's
// detail: its picture, its shard counter and state, and a carrousel of its
// patterns (collected ones shown, the others blank). The buy button belongs
// to the menu, which reads the prices and flags held here. After a purchase
// the browser takes no second one until it is displayed again.
#pragma once

#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/PackPrices.h"
#include "progress/ShardCollection.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
class Transform;
} // namespace engine

namespace odlet {

class PatternPackSO;

// One entry of the list.
class PatternPackCollectionItemUIController : public engine::Component {
public:
    PatternPackCollectionItemUIController(engine::Image* previewImage, engine::Button* previewButton,
                                          engine::RectTransform* selectionImage)
        : _previewImage(previewImage), _previewButton(previewButton), _selectionImage(selectionImage) {}

    void Setup(const PatternPackCollectionItem& pack);
    void SetSelected(bool selected);
    void Bump(float delay);
    engine::Button* PreviewButton() const { return _previewButton; }
    const std::optional<odlet::PatternPackCollectionItem>& Item() const { return _item; }
    bool IsMysterious() const;

private:
    engine::Image* _previewImage;
    engine::Button* _previewButton;
    engine::RectTransform* _selectionImage;
    std::optional<odlet::PatternPackCollectionItem> _item;
};

// What a carrousel picture shows: a pattern of the pack, or a blank slot.
struct CarrouselPicture {
    std::string Sprite;
    engine::Color Tint{1, 1, 1, 1};
    // The pack's pattern drawn as on the board, when it can be; the tinted
    // sprite otherwise.
    const PatternPackSO* Pack = nullptr;
    int Pattern = 0;
};

class CarrouselImageUIController : public engine::Component {
public:
    explicit CarrouselImageUIController(engine::Image* materialImage) : _materialImage(materialImage) {}
    void SetMaterialImage(const std::optional<CarrouselPicture>& picture);
    engine::Image* MaterialImage() const { return _materialImage; }
    bool IsBlank() const { return _isBlank; }

private:
    engine::Image* _materialImage;
    bool _isBlank = true;
};

class PackCarrouselPanelUIController : public engine::Component {
public:
    static constexpr float StepDelay = 0.05f;

    explicit PackCarrouselPanelUIController(std::vector<CarrouselImageUIController*> images)
        : _images(std::move(images)) {}

    engine::Routine DoDisplayPack(odlet::PatternPackCollectionItem pack);
    engine::Routine DoChangePattern(int index, std::optional<CarrouselPicture> picture);
    void ResetImages();
    void FoldImages(float duration);
    const std::vector<CarrouselImageUIController*>& Images() const { return _images; }
    // The picture of pattern i of a pack: its preview in its theme's colour i.
    static CarrouselPicture PictureOf(const PatternPackSO& pack, int patternIndex);

protected:
    void OnEnable() override { ResetImages(); }

private:
    std::vector<CarrouselImageUIController*> _images;
};

class BrowseCollectionPanelUIController : public engine::Component {
public:
    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.3f;
    static constexpr int NbFillers = 3;

    struct Views {
        engine::RectTransform* PanelTransform = nullptr;
        engine::Image* BgImage = nullptr;
        PackCarrouselPanelUIController* Carrousel = nullptr;
        engine::RectTransform* CollectionTransform = nullptr;
        engine::ScrollRect* ScrollRect = nullptr;
        engine::TextLabel* TitleText = nullptr;
        engine::TextLabel* WoodPriceText = nullptr;
        engine::TextLabel* GoldPriceText = nullptr;
        engine::GameObject* PriceInWoodPanel = nullptr;
        engine::GameObject* PriceInGoldPanel = nullptr;
        engine::TextLabel* CoinText = nullptr;
        engine::Image* CoinImage = nullptr;
        engine::TextLabel* TokenText = nullptr;
        engine::Image* TokenImage = nullptr;
        engine::Image* SelectedPreviewImage = nullptr;
        engine::Image* SelectedStateImage = nullptr;
        engine::TextLabel* SelectedCounterText = nullptr;
        engine::TextLabel* SelectedTitleText = nullptr;
        engine::Button* BuyButton = nullptr;
    };
    explicit BrowseCollectionPanelUIController(const Views& views) : _views(views) {}

    engine::Routine DoDisplayPanel(PackTypeEnum packType, std::vector<odlet::PatternPackCollectionItem> orderedPackList,
                                   float delay);
    engine::Routine DoHidePanel();
    bool IsShown() const;

    void OnPatternPackItemClick(PatternPackCollectionItemUIController* entry);
    void HandleInputChangeSelection(PatternPackCollectionItemUIController* entry);
    void ClearSelected();
    void SetSelected(PatternPackCollectionItemUIController* entry);
    void RefreshBuyButton();
    void AlertNotEnoughWoodAndGold();
    void AlertNotEnoughCoin();
    void AlertPackIsNotComplete();
    void ClearCollection();
    void RemovePackFromCollection(PatternPackCollectionItemUIController* entry);

    // The menu's purchase: the decision for the selected pack, and the note
    // that it was bought (the browser then takes no other purchase until its
    // next display).
    PackBuyDecisionEnum DecideBuy() const;
    // Quotes the prices again from the record (before a purchase is decided).
    void RefreshPrices();
    void MarkPurchased() { _hasPurchased = true; }
    bool HasPurchased() const { return _hasPurchased; }

    PatternPackCollectionItemUIController* SelectedPackItem() const { return _selectedPackItem; }
    const PatternPackSO* SelectedPack() const;
    const std::vector<PatternPackCollectionItemUIController*>& PackItems() const { return _packItems; }
    int NbEntries() const { return int(_packItems.size() + _dummies.size()); }
    const PackPriceQuote& Quote() const { return _quote; }
    int PriceInWood() const { return _quote.PriceInWood; }
    int PriceInGold() const { return _quote.PriceInGold; }
    int PriceInCoin() const { return _quote.PriceInCoin; }
    bool HasEnoughWood() const { return _quote.HasEnoughWood; }
    bool HasEnoughGold() const { return _quote.HasEnoughGold; }
    bool HasEnoughToken() const { return _quote.HasEnoughToken; }
    PackTypeEnum PackType() const { return _packType; }
    // The buy line looks available (wood, gold and a complete selected pack).
    bool BuyLooksAvailable() const { return _buyLooksAvailable; }

protected:
    void Awake() override;

private:
    void Requote();
    void ShowPriceLine();
    // Adds an entry (a filler without an item) at x and moves x past it.
    engine::GameObject* MakeEntry(const odlet::PatternPackCollectionItem* item, float& x);

    Views _views;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    PackTypeEnum _packType = PackTypeEnum::Wood;
    PackPriceQuote _quote;
    std::vector<PatternPackCollectionItemUIController*> _packItems;
    std::vector<engine::GameObject*> _dummies;
    PatternPackCollectionItemUIController* _selectedPackItem = nullptr;
    bool _hasPurchased = false;
    bool _isHiding = false;
    bool _buyLooksAvailable = false;
};

} // namespace odlet
