// The pack browser, its entries and its carrousel.
#include "menu/view/BrowseCollectionPanelUIController.h"

#include "audio/SoundManager.h"
#include "board/ThemeLibrarySO.h"
#include "board/ThemeSO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/UIBuilder.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/SlidingPanel.h"
#include "menu/view/PackViewMotion.h"
#include "menu/view/PatternPictures.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/PatternPackSO.h"

#include <algorithm>

namespace odlet {

namespace {

// A carrousel picture shows a few of its pattern's cells.
constexpr float CarrouselTiling = 0.6f;

constexpr float EntrySize = 190;
// The 20 beyond the entry size is the gap between neighbours.
constexpr float EntryStep = 210;
// The fillers at both ends only pad the list, so they are narrow.
constexpr float FillerStep = 70;
// The backdrop darkens the menu without hiding it.
constexpr float BackdropAlpha = 0.6f;
// Sprites of the selected pack's state and the price line.
constexpr const char* CompleteSprite = "menu_pack_state_complete";
constexpr const char* CollectingSprite = "menu_pack_state_collecting";
constexpr const char* MysteriousSprite = "menu_pack_state_mysterious";

// Falls back to the screen style's own colours while no settings are registered.
engine::Color DarkText(bool enabled) {
    const SettingsSO* settings = ConfigRegistry::Settings;
    if (!settings) return enabled ? game_style::Ink : game_style::Greyed;
    return enabled ? settings->Color_DarkText : settings->Color_DarkText_Disabled;
}

// Slides from wherever the rect stands now. Killing the rect's earlier tween first keeps a show
// that interrupts a hide from leaving two tweens writing the same position, and SetTarget is what
// lets the next call find this one.
engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease) {
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

// Follows the same pattern as SlideY but is keyed on the image, so fading the backdrop does not
// kill the card's slide.
engine::TweenPtr FadeTo(engine::Image* image, float alpha, float duration, engine::EaseEnum ease) {
    engine::TweenManager::KillTarget(image);
    return engine::TweenManager::To([image] { return image->GetAlpha(); }, [image](float a) { image->SetAlpha(a); },
                                    alpha, duration)
        ->SetEase(ease)
        ->SetTarget(image);
}

const char* KindTitleTerm(PackTypeEnum kind) {
    switch (kind) {
    case PackTypeEnum::Wood: return "ui/kind_wood";
    case PackTypeEnum::WoodAndGold: return "ui/kind_woodandgold";
    case PackTypeEnum::Gold: return "ui/kind_gold";
    case PackTypeEnum::Special: return "ui/kind_special";
    }
    // Only a value outside the enumeration gets here.
    return "ui/kind_wood";
}

std::string CountOver(int count, int total) { return std::to_string(count) + "/" + std::to_string(total); }

} // namespace

// --- an entry ---------------------------------------------------------------------

void PatternPackCollectionItemUIController::Setup(const odlet::PatternPackCollectionItem& pack) {
    // Stored before the image test, so IsMysterious and the selection work on an entry that has no
    // preview image.
    _item = pack;
    if (!_previewImage) return;
    // A mysterious pack stays hidden behind the entry's own look.
    if (IsMysterious() || !pack.PatternPack) {
        pack_view::ShowSprite(_previewImage, MysteriousSprite);
        return;
    }
    pack_view::ShowSprite(_previewImage, pack.PatternPack->PreviewSprite());
}

// An entry that was not set up counts as mysterious, so a press on it is refused before its item
// is read.
bool PatternPackCollectionItemUIController::IsMysterious() const {
    return !_item || _item->State == PatternPackCollectionItemState::Mysterious;
}

void PatternPackCollectionItemUIController::SetSelected(bool selected) {
    // The bar shows through its horizontal scale, 0 when deselected and 1.3 when selected. The
    // running tween is killed first, so a quick deselection wins over a bar that is still growing.
    if (_selectionImage) {
        engine::TweenManager::KillTarget(_selectionImage->GetTransform());
        pack_view::ScaleXTo(_selectionImage->GetTransform(), selected ? 1.3f : 0, 0.3f);
    }
    if (_previewImage) pack_view::ResetMotion(_previewImage->GetTransform());
}

void PatternPackCollectionItemUIController::Bump(float delay) {
    if (!_previewImage) return;
    engine::Transform* preview = _previewImage->GetTransform();
    // Only the z angle is punched; the getter and setter wrap it in a vector because Punch works
    // on one. The preview's transform is the target, so a later KillTarget on it ends the shake.
    engine::TweenManager::Punch(
        [preview] {
            return engine::Vec3{0, 0, preview->LocalRotationZ()};
        },
        [preview](engine::Vec3 r) { preview->SetLocalRotationZ(r.z); }, {0, 0, 10}, 0.1f, 0, 1)
        ->SetEase(engine::EaseEnum::InOutElastic)
        ->SetLoops(5)
        ->SetDelay(delay)
        ->SetTarget(preview);
}

// --- the carrousel ------------------------------------------------------------------

void CarrouselImageUIController::SetMaterialImage(const std::optional<CarrouselPicture>& picture) {
    // Recorded before the image test, so the flag follows the picture even when there is no image.
    _isBlank = !picture.has_value();
    if (!_materialImage) return;
    // Cleared on every change, since the blank case below returns without setting a material and
    // would keep the earlier one.
    _materialImage->SetMaterial(nullptr);
    if (!picture) {
        _materialImage->SetSprite(nullptr);
        _materialImage->SetAlpha(0);
        return;
    }
    // The pattern itself is preferred, and then no sprite is needed. If it cannot be shown, the
    // pack's preview sprite stands in, tinted per pattern so that the slots can differ.
    if (ShowPatternPicture(_materialImage, picture->Pack, picture->Pattern, CarrouselTiling)) {
        _materialImage->SetSprite(nullptr);
        return;
    }
    pack_view::ShowSprite(_materialImage, picture->Sprite);
    if (_materialImage->GetSprite()) _materialImage->SetColor(picture->Tint);
}

// Gathers both ways to fill a slot: the pack and index for the real pattern, and the preview
// sprite with a tint as a fallback. The result points at the pack, so the pack must outlive it.
CarrouselPicture PackCarrouselPanelUIController::PictureOf(const PatternPackSO& pack, int patternIndex) {
    CarrouselPicture picture;
    picture.Sprite = pack.PreviewSprite();
    picture.Pack = &pack;
    picture.Pattern = patternIndex;
    const ThemeSO* theme =
        ConfigRegistry::ThemeLibrary ? ConfigRegistry::ThemeLibrary->Find(pack.PreferredTheme()) : nullptr;
    // Without a theme or colours the tint keeps its default. The empty test also keeps the modulo
    // below from dividing by zero.
    if (theme && !theme->Colors.empty()) {
        // Patterns cycle through the theme's colours: with 4 of them, pattern 5 takes colour 1. A
        // channel of 0 becomes 0.55, one of 0.5 becomes 0.775, and 1 stays 1.
        engine::Color c = theme->Colors[patternIndex % theme->Colors.size()];
        // Light enough that the pack's drawing still reads through the tint.
        picture.Tint = {0.55f + 0.45f * c.r, 0.55f + 0.45f * c.g, 0.55f + 0.45f * c.b, 1};
    }
    return picture;
}

void PackCarrouselPanelUIController::ResetImages() {
    for (CarrouselImageUIController* image : _images) {
        engine::Transform* t = image->GetTransform();
        // A tween still running would write its own scale over the one set next.
        engine::TweenManager::KillTarget(t);
        t->SetLocalScale({1, 0, 1});
    }
}

// Ends at the same flat scale as ResetImages but gets there by a tween; DoHidePanel uses it while
// the card leaves.
void PackCarrouselPanelUIController::FoldImages(float duration) {
    for (CarrouselImageUIController* image : _images) {
        engine::TweenManager::KillTarget(image->GetTransform());
        pack_view::ScaleYTo(image->GetTransform(), 0, duration);
    }
}

// Changes the slots one after another, StepDelay apart. The pack is taken by value because
// SetSelected passes the entry's own item, and ClearCollection or RemovePackFromCollection may
// destroy that entry while this routine waits.
engine::Routine PackCarrouselPanelUIController::DoDisplayPack(odlet::PatternPackCollectionItem pack) {
    if (!pack.PatternPack) co_return;
    int nbPatterns = int(pack.PatternPack->Patterns().size());
    // Ends at the shorter of the two: patterns beyond the slots are not shown, and slots beyond
    // the pack's patterns are left untouched.
    for (int i = 0; i < nbPatterns && i < int(_images.size()); ++i) {
        // A complete pack shows every pattern, a collecting one just the indexes it holds. With
        // indexes 0 and 2 of four patterns, slots 1 and 3 get an empty picture and turn blank.
        bool shown =
            pack.State == PatternPackCollectionItemState::Complete ||
            std::find(pack.CollectingIndexes.begin(), pack.CollectingIndexes.end(), i) != pack.CollectingIndexes.end();
        std::optional<CarrouselPicture> picture;
        if (shown) picture = PictureOf(*pack.PatternPack, i);
        // Each picture changes on its own host, so a later selection wins per picture.
        _images[i]->StartRoutine(DoChangePattern(i, picture));
        co_await engine::WaitSeconds{StepDelay};
    }
}

// Folds the slot flat, swaps its picture and unfolds it. The wait equals the fold's 0.2 seconds,
// so the swap happens while the slot has no height; if one changes, the other must too. The
// picture is taken by value because it has to survive that wait.
engine::Routine PackCarrouselPanelUIController::DoChangePattern(int index, std::optional<CarrouselPicture> picture) {
    if (index < 0 || index >= int(_images.size())) co_return;
    CarrouselImageUIController* image = _images[index];
    engine::Transform* t = image->GetTransform();
    engine::TweenManager::KillTarget(t);
    pack_view::ScaleYTo(t, 0, 0.2f);
    co_await engine::WaitSeconds{0.2f};
    if (SoundManager* sound = PersistenceManager::SoundManager()) {
        // An empty picture means the pattern is not collected yet, so the slot sounds different as
        // it turns blank.
        if (picture) {
            sound->PlayCollectionShardCollectedSound();
        } else {
            sound->PlayCollectionShardNotCollectedSound();
        }
    }
    image->SetMaterialImage(picture);
    pack_view::ScaleYTo(t, 1, 0.3f);
}

// --- the browser --------------------------------------------------------------------

void BrowseCollectionPanelUIController::Awake() {
    engine::RectTransform* card = _views.PanelTransform;
    if (!card) return;
    _offsetYOutOfScreen = SlidingPanel::OffsetOutOfScreen(card->SizeDelta.y);
    card->AnchoredPosition.y += _offsetYOutOfScreen;
    // Read after the move, so this is the parked height and not the authored one. The shown height
    // is therefore _initialPosY minus the offset: authored 0 with an offset of -900 parks at -900
    // and shows at 0.
    _initialPosY = card->AnchoredPosition.y;
}

// The object stays active while the card slides out, so the hiding flag is needed for the panel to
// count as closed from the start of the hide.
bool BrowseCollectionPanelUIController::IsShown() const { return GetGameObject()->ActiveInHierarchy() && !_isHiding; }

// Rebuilds the quote from the player's record, the config and the selected pack, then redraws the
// price line. It does not touch the buy button, so each caller follows it with RefreshBuyButton,
// which reads the new quote.
void BrowseCollectionPanelUIController::Requote() {
    GameCompletion& record = UserDataManager::GameCompletion();
    int baseWood = 0, baseGold = 0, coinPrice = 0;
    // Both prices depend on the number of normal packs bought so far. Without a config they stay
    // 0.
    if (const GameConfigSO* config = ConfigRegistry::GameConfig) {
        config->GetPackPriceInWoodAndGold(record.NbNormalPatternPackBought(), baseWood, baseGold);
        coinPrice = config->GetPackPriceInCoin(record.NbNormalPatternPackBought());
    }
    PackWallet wallet{record.WoodStock(), record.GoldStock(), record.CoinStock(), record.PatternPackTokenStock()};
    const PatternPackSO* selected = SelectedPack();
    // Passed for every kind, though QuotePackPrice reads it only for special packs.
    int specialPrice = selected ? selected->SpecialPrice() : 0;
    _quote = QuotePackPrice(_packType, baseWood, baseGold, coinPrice, specialPrice, wallet);
    ShowPriceLine();
}

// Copies the quote into the views without deciding anything. The quote sets ShowToken and ShowCoin
// as opposites, so either the token pair or the coin pair is active, and the text of an unused
// wood or gold block is empty.
void BrowseCollectionPanelUIController::ShowPriceLine() {
    if (_views.PriceInWoodPanel) _views.PriceInWoodPanel->SetActive(_quote.ShowWood);
    if (_views.PriceInGoldPanel) _views.PriceInGoldPanel->SetActive(_quote.ShowGold);
    if (_views.WoodPriceText) _views.WoodPriceText->SetText(_quote.WoodText);
    if (_views.GoldPriceText) _views.GoldPriceText->SetText(_quote.GoldText);
    if (_views.CoinText) {
        _views.CoinText->GetGameObject()->SetActive(_quote.ShowCoin);
        _views.CoinText->SetText(_quote.CoinText);
    }
    if (_views.CoinImage) _views.CoinImage->GetGameObject()->SetActive(_quote.ShowCoin);
    if (_views.TokenText) _views.TokenText->GetGameObject()->SetActive(_quote.ShowToken);
    if (_views.TokenImage) _views.TokenImage->GetGameObject()->SetActive(_quote.ShowToken);
}

// Builds one cell and advances x by its step, so calls in list order lay the cells out from left
// to right. A null item gives a bare filler that the caller must keep in _dummies, while a real
// entry adds itself to _packItems. An item's pack must be non-null, which DoDisplayPanel tests
// before the call.
engine::GameObject* BrowseCollectionPanelUIController::MakeEntry(const odlet::PatternPackCollectionItem* item,
                                                                 float& x) {
    engine::Transform* parent = _views.CollectionTransform->GetTransform();
    float step = item ? EntryStep : FillerStep;
    UIPlacement placement;
    placement.AnchorMin = placement.AnchorMax = {0, 0.5f};
    // Half a step in from the running edge: with x at 140 an entry is placed at 245 and x moves on
    // to 350.
    placement.Position = {x + step / 2, 0};
    placement.Size = {item ? EntrySize : FillerStep, EntrySize + 30};
    x += step;
    if (!item) {
        engine::RectTransform* dummy = UIBuilder::CreateRect("DummyPatternPackCollectionItem", parent, placement);
        return dummy->GetGameObject();
    }
    engine::Image* frame = UIBuilder::CreateImage("PatternPackCollectionItem_" + item->PatternPack->ID(), parent,
                                                  placement, game_style::PaperShade, "round_panel");
    auto* button = frame->GetGameObject()->AddComponent<engine::Button>();
    engine::Image* preview =
        UIBuilder::CreateImage("Preview", frame->GetTransform(),
                               UIPlacement::Centered({0, 14}, {EntrySize - 30, EntrySize - 30}), {1, 1, 1, 1});
    // The preview and the bar lie over the frame, so they ignore raycasts to let a press reach the
    // frame's button.
    preview->RaycastTarget = false;
    UIPlacement barPlacement = UIPlacement::Centered({0, -(EntrySize + 30) / 2 + 12}, {EntrySize - 60, 12});
    engine::Image* bar =
        UIBuilder::CreateImage("SelectionBar", frame->GetTransform(), barPlacement, game_style::Sun, "round_panel");
    bar->RaycastTarget = false;
    // Starts at the width SetSelected gives a deselected entry.
    bar->GetTransform()->SetLocalScale({0, 1, 1});
    auto* entry = frame->GetGameObject()->AddComponent<PatternPackCollectionItemUIController>(
        preview, button, bar->GetComponent<engine::RectTransform>());
    entry->Setup(*item);
    // The listener holds the raw entry pointer, which is why listeners are removed before an entry
    // is destroyed.
    button->OnClick.AddListener([this, entry] { OnPatternPackItemClick(entry); });
    _packItems.push_back(entry);
    return frame->GetGameObject();
}

// Rebuilds the list for one kind, selects its first entry and slides the card in, finishing when
// the slide does. The list is taken by value because it is read after the delay, when the caller's
// own may be gone.
engine::Routine BrowseCollectionPanelUIController::DoDisplayPanel(
    PackTypeEnum packType, std::vector<odlet::PatternPackCollectionItem> orderedPackList, float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    GetGameObject()->SetActive(true);
    // Makes IsShown true from here on, while the card is still sliding in.
    _isHiding = false;
    _hasPurchased = false;
    _packType = packType;
    _selectedPackItem = nullptr;
    if (_views.TitleText) {
        std::string title = engine::Localization::Main().Translate(KindTitleTerm(packType));
        if (!title.empty()) _views.TitleText->SetText(title);
    }

    // Has to run before the new entries are made, since it destroys whatever the two lists hold.
    ClearCollection();
    // MakeEntry advances this through its reference, so after the loops it is the full content
    // width, both runs of fillers included.
    float width = 0;
    for (int i = 0; i < NbFillers; ++i) _dummies.push_back(MakeEntry(nullptr, width));
    for (const odlet::PatternPackCollectionItem& item : orderedPackList)
        if (item.PatternPack) MakeEntry(&item, width);
    for (int i = 0; i < NbFillers; ++i) _dummies.push_back(MakeEntry(nullptr, width));
    if (_views.CollectionTransform) _views.CollectionTransform->SizeDelta.x = width;
    if (_views.ScrollRect) _views.ScrollRect->SetHorizontalNormalizedPosition(0);

    // SetSelected quotes the price and refreshes the button itself; an empty list has no entry to
    // trigger that, so the other branch does it. Calling it directly also skips the button sound a
    // press would play.
    if (!_packItems.empty()) {
        SetSelected(_packItems.front());
    } else {
        Requote();
        RefreshBuyButton();
    }

    if (_views.BgImage) FadeTo(_views.BgImage, BackdropAlpha, 0.2f, engine::EaseEnum::OutExpo);
    if (engine::RectTransform* card = _views.PanelTransform)
        co_await engine::WaitTween{
            SlideY(card, _initialPosY - _offsetYOutOfScreen, ShowDuration, engine::EaseEnum::OutExpo)};
}

engine::Routine BrowseCollectionPanelUIController::DoHidePanel() {
    // A second call during the slide, or one on an inactive panel, ends at once, so the card is
    // not sent out twice.
    if (_isHiding || !GetGameObject()->ActiveInHierarchy()) co_return;
    // Set before the first wait, so that a call arriving during the slide sees it.
    _isHiding = true;
    if (_views.Carrousel) _views.Carrousel->FoldImages(0.2f);
    if (_views.BgImage) FadeTo(_views.BgImage, 0, 0.3f, engine::EaseEnum::InExpo);
    if (engine::RectTransform* card = _views.PanelTransform)
        co_await engine::WaitTween{
            SlideY(card, _initialPosY + _offsetYOutOfScreen, HideDuration, engine::EaseEnum::InExpo)};
    // The slide ends two offsets from the shown place, so the card is put back at its parked
    // height for the next show. With a shown height of 0 and an offset of -900, it leaves to -1800
    // and returns to -900.
    if (engine::RectTransform* card = _views.PanelTransform) card->AnchoredPosition.y = _initialPosY;
    _isHiding = false;
    GetGameObject()->SetActive(false);
}

void BrowseCollectionPanelUIController::OnPatternPackItemClick(PatternPackCollectionItemUIController* entry) {
    // A null entry is refused as well, with the sound but no shake.
    if (!entry || entry->IsMysterious()) {
        // A mysterious pack cannot be looked at: it only shakes.
        if (entry) entry->Bump(0);
        pack_view::PlayErrorSound();
        return;
    }
    HandleInputChangeSelection(entry);
}

void BrowseCollectionPanelUIController::HandleInputChangeSelection(PatternPackCollectionItemUIController* entry) {
    // Pressing the selected entry again changes nothing, so the carrousel does not replay.
    if (entry == _selectedPackItem) return;
    pack_view::PlayButtonSound();
    // Must come before SetSelected, which overwrites the pointer to the old entry and would leave
    // its bar showing.
    ClearSelected();
    SetSelected(entry);
}

void BrowseCollectionPanelUIController::ClearSelected() {
    if (_selectedPackItem) _selectedPackItem->SetSelected(false);
    _selectedPackItem = nullptr;
}

void BrowseCollectionPanelUIController::SetSelected(PatternPackCollectionItemUIController* entry) {
    // Rejected before any state changes, so the earlier selection stays in place.
    if (!entry || !entry->Item()) return;
    // Set ahead of the rest because Requote and RefreshBuyButton below both read the selection.
    _selectedPackItem = entry;
    entry->SetSelected(true);
    const odlet::PatternPackCollectionItem& item = *entry->Item();

    // The complete case below starts a punch on the badge, so motion left from an earlier
    // selection is reset first.
    if (_views.SelectedStateImage) pack_view::ResetMotion(_views.SelectedStateImage->GetTransform());
    if (_views.SelectedCounterText) pack_view::ResetMotion(_views.SelectedCounterText->GetTransform());
    if (item.PatternPack) {
        pack_view::ShowSprite(_views.SelectedPreviewImage, item.PatternPack->PreviewSprite());
        if (_views.SelectedTitleText) _views.SelectedTitleText->SetText(item.PatternPack->Title());
    }
    int nbPatterns = item.PatternPack ? int(item.PatternPack->Patterns().size()) : 0;
    // Three shards of a five-pattern pack read 3/5. A mysterious item takes neither branch.
    if (item.State == PatternPackCollectionItemState::Collecting) {
        if (_views.SelectedCounterText)
            _views.SelectedCounterText->SetText(CountOver(int(item.CollectingIndexes.size()), nbPatterns));
        pack_view::ShowSprite(_views.SelectedStateImage, CollectingSprite);
    } else if (item.State == PatternPackCollectionItemState::Complete) {
        // The total is used on both sides because PackKindCollection builds complete items without
        // shard indexes; counting those could read 0/5.
        if (_views.SelectedCounterText) _views.SelectedCounterText->SetText(CountOver(nbPatterns, nbPatterns));
        pack_view::ShowSprite(_views.SelectedStateImage, CompleteSprite);
        if (_views.SelectedStateImage)
            pack_view::PunchScale(_views.SelectedStateImage->GetTransform(), 0.25f, 0.4f, -1);
    }
    if (_views.Carrousel) _views.Carrousel->StartRoutine(_views.Carrousel->DoDisplayPack(item));
    // Comes after the selection changed, since a special pack's price is read from the selected
    // pack.
    Requote();
    RefreshBuyButton();
}

// Sets the look alone; DecideBuy makes the decision. Coins are left out of it: a complete pack
// with enough wood and gold looks available even when coins are short, and the purchase is then
// refused with RefuseNotEnoughCoin.
void BrowseCollectionPanelUIController::RefreshBuyButton() {
    const odlet::PatternPackCollectionItem* item =
        _selectedPackItem && _selectedPackItem->Item() ? &*_selectedPackItem->Item() : nullptr;
    _buyLooksAvailable =
        _quote.HasEnoughWood && _quote.HasEnoughGold && item && item->State == PatternPackCollectionItemState::Complete;
    engine::Color look = DarkText(_buyLooksAvailable);
    if (_views.CoinText) _views.CoinText->SetColor(look);
    if (_views.TokenText) _views.TokenText->SetColor(look);
    if (_views.CoinImage) _views.CoinImage->SetColor({1, 1, 1, _buyLooksAvailable ? 1.0f : 0.45f});
    if (_views.TokenImage) _views.TokenImage->SetColor({1, 1, 1, _buyLooksAvailable ? 1.0f : 0.45f});
    if (_views.BuyButton)
        if (auto* image = _views.BuyButton->GetComponent<engine::Image>())
            image->SetColor(_buyLooksAvailable ? game_style::Mint : game_style::Greyed);
}

// Punches each block that falls short, both if need be. The quote counts a resource the kind does
// not use as enough, so its hidden panel is left alone.
void BrowseCollectionPanelUIController::AlertNotEnoughWoodAndGold() {
    if (!_quote.HasEnoughWood && _views.PriceInWoodPanel) {
        pack_view::ResetMotion(_views.PriceInWoodPanel->GetTransform());
        pack_view::PunchScale(_views.PriceInWoodPanel->GetTransform(), 0.1f, 0.4f);
    }
    if (!_quote.HasEnoughGold && _views.PriceInGoldPanel) {
        pack_view::ResetMotion(_views.PriceInGoldPanel->GetTransform());
        pack_view::PunchScale(_views.PriceInGoldPanel->GetTransform(), 0.1f, 0.4f);
    }
}

void BrowseCollectionPanelUIController::AlertNotEnoughCoin() {
    if (!_views.CoinText) return;
    pack_view::ResetMotion(_views.CoinText->GetTransform());
    pack_view::PunchScale(_views.CoinText->GetTransform(), 0.2f, 0.4f);
}

void BrowseCollectionPanelUIController::AlertPackIsNotComplete() {
    // A view that is not set becomes null in the list and is skipped, so either one may be absent.
    for (engine::Transform* t : {_views.SelectedCounterText ? _views.SelectedCounterText->GetTransform() : nullptr,
                                 _views.SelectedStateImage ? _views.SelectedStateImage->GetTransform() : nullptr}) {
        if (!t) continue;
        pack_view::ResetMotion(t);
        pack_view::PunchScale(t, 0.2f, 0.4f);
    }
}

void BrowseCollectionPanelUIController::ClearCollection() {
    for (engine::GameObject* dummy : _dummies) engine::GameObject::Destroy(dummy);
    for (PatternPackCollectionItemUIController* entry : _packItems) {
        // The listener captures this entry, so it goes before the entry does.
        if (entry->PreviewButton()) entry->PreviewButton()->OnClick.RemoveAllListeners();
        engine::GameObject::Destroy(entry->GetGameObject());
    }
    // The pointers are stale once their objects are destroyed, so both lists and the selection are
    // dropped in the same call.
    _dummies.clear();
    _packItems.clear();
    _selectedPackItem = nullptr;
}

void BrowseCollectionPanelUIController::RemovePackFromCollection(PatternPackCollectionItemUIController* entry) {
    auto it = std::find(_packItems.begin(), _packItems.end(), entry);
    // An entry that is unknown, null or already removed is turned away before it is dereferenced,
    // so a second call does nothing.
    if (it == _packItems.end()) return;
    if (entry->PreviewButton()) entry->PreviewButton()->OnClick.RemoveAllListeners();
    // Nothing else gets selected in its place, and neither the price line nor the positions of the
    // remaining entries change here.
    if (entry == _selectedPackItem) _selectedPackItem = nullptr;
    _packItems.erase(it);
    engine::GameObject::Destroy(entry->GetGameObject());
}

void BrowseCollectionPanelUIController::RefreshPrices() {
    // Goes first because the button's look is taken from the quote it renews.
    Requote();
    RefreshBuyButton();
}

// Null when nothing is selected or the item carries no pack; Requote then uses a special price of
// 0 and DecideBuy reports no selection.
const PatternPackSO* BrowseCollectionPanelUIController::SelectedPack() const {
    if (!_selectedPackItem || !_selectedPackItem->Item()) return nullptr;
    return _selectedPackItem->Item()->PatternPack;
}

PackBuyDecisionEnum BrowseCollectionPanelUIController::DecideBuy() const {
    const PatternPackSO* pack = SelectedPack();
    // Without a pack the selected entry may be null, so its state is not read. Mysterious fills
    // the gap, and DecidePackBuy refuses for the lack of a selection anyway.
    PatternPackCollectionItemState state =
        pack ? _selectedPackItem->Item()->State : PatternPackCollectionItemState::Mysterious;
    bool owned = pack && UserDataManager::PlayerOwnsPack(pack->ID());
    // Wood, gold and token come from the stored quote while the coin stock is read anew, so after
    // a change of stock RefreshPrices must run before this for the answer to be current.
    return DecidePackBuy(_quote, pack != nullptr, state, owned, UserDataManager::GameCompletion().CoinStock());
}

} // namespace odlet
