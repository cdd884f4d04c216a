// The menu's pattern panel with the deck and the owned packs, and the pack browser.
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuScreenBuilder.h"
#include "menu/view/OwnedPackUIController.h"
#include "menu/view/PatternDeckUIController.h"
#include "menu/view/PatternPackCollectionPanelUIController.h"
#include "menu/view/PatternPanelUIController.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;
namespace layout = menu_layout;
namespace style = game_style;

// The deck strip's column: the fold button on top, then the slots.
constexpr float FoldButtonY = 870;
constexpr engine::Vec2 FoldButtonSize{150, 110};
constexpr float FirstSlotY = 755;
// Slots are 122 high, so a step of 136 leaves 14 between them. Twelve slots run from y 755 down to
// 755 - 11 * 136 = -741. A thirteenth still ends at -938, inside a column of 1920, but a
// fourteenth would fall below it.
constexpr float SlotStep = 136;
constexpr float SlotSize = 122;
constexpr engine::Vec2 SelectionBarSize{112, 100};
// Opaque, so the menu beneath never shows through the unfolded card.
constexpr engine::Color DeckStripColor{0.14f, 0.13f, 0.22f, 1};
// The collection side: previews in two rows of two, then the owned packs.
constexpr engine::Vec2 PreviewSize{400, 330};
// The view covers y -640 to -20, directly under the "My packs" title, whose box ends at -20.
// Changing its height means moving the title or the deck hint too.
constexpr float OwnedViewY = -330;
constexpr engine::Vec2 OwnedViewSize{820, 620};

// Makes a button without a caption: the image and the button sit on one object, and the image is
// returned so that callers can hang an icon or a text on it.
engine::Image* IconButton(const std::string& name, engine::Transform* parent, const UIPlacement& placement,
                          engine::Color color, std::function<void()> onClick) {
    engine::Image* image = UIBuilder::CreateImage(name, parent, placement, color, "round_panel");
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    button->OnClick.AddListener(std::move(onClick));
    return image;
}

// A placement stretched over a share of the parent's width.
UIPlacement WidthShare(float from, float to) {
    // The anchors do all the work: a size of zero adds nothing to the stretched area. On a parent
    // 1080 wide, shares from 0.2 to 1 cover 216 to 1080, and a neighbour from 0 to 0.2 meets it
    // without a gap.
    UIPlacement placement;
    placement.AnchorMin = {from, 0};
    placement.AnchorMax = {to, 1};
    placement.Size = {0, 0};
    return placement;
}

// Keeps a full-height column (1920 units, drawn from the centre) inside the
// safe area: shrunk to the safe height and centred between the insets.
void FitToSafeHeight(engine::RectTransform* rect) {
    // The safe area is in pixels, counted from the bottom of the screen, while the layout is in
    // reference units; scale is the number of pixels in one unit. A screen height of zero falls
    // back to 1.
    engine::PixelRect safe = engine::Screen::SafeArea();
    float scale = engine::Screen::Height() > 0 ? float(engine::Screen::Height()) / engine::Canvas::ReferenceHeight : 1;
    // An empty safe area gives nothing to fit into, so the column keeps its full size.
    if (safe.height <= 0 || scale <= 0) return;
    // On a screen 2400 high the scale is 1.25. A safe area from y 50 with a height of 2250 gives a
    // bottom inset of 40 units and a top inset of 80, so fit is 1800 / 1920 = 0.9375 and the
    // column moves by (40 - 80) / 2 = -20. It then covers -920 to 880.
    float bottom = safe.y / scale;
    float top = (engine::Screen::Height() - safe.y - safe.height) / scale;
    if (top <= 0 && bottom <= 0) return;
    float fit = (engine::Canvas::ReferenceHeight - top - bottom) / engine::Canvas::ReferenceHeight;
    // The offset replaces the old y instead of adding to it, so the column must have been placed
    // at the centre, as both callers do.
    rect->AnchoredPosition.y = (bottom - top) / 2;
    // Both axes shrink by the same factor, so buttons and pictures keep their shape. The column
    // gets narrower as well.
    rect->GetTransform()->SetLocalScale({fit, fit, 1});
}

// One preview of the collection. Browse is the screen's handler for that kind of pack, kept as a
// member pointer so that Call can turn it into a click handler.
struct PreviewCard {
    const char* Name;
    const char* TitleTerm;
    const char* Title;
    void (MenuUIController::*Browse)();
};

} // namespace

// Builds the sliding card from its two sides, the collection and the deck, each with a controller
// of its own, then joins them in the panel's controller. It hangs on the root and not on the safe
// area, so its contents are fitted to the safe height separately.
void MenuScreenBuilder::BuildPatternPanel(engine::Transform* root) {
    // The card covers the screen; folded, only its left fifth (the deck) shows at the right edge.
    engine::RectTransform* card = UIBuilder::CreateRect("PatternPanel", root, UIPlacement::FullScreen());

    // The collection side, built first so the deck's action bars draw over it.
    engine::Image* collectionSide =
        UIBuilder::CreateImage("PatternCollectionSide", card->GetTransform(),
                               WidthShare(PatternPanelStateMachine::DeckPercentWidth, 1), style::Paper);
    // Just this inner column is fitted to the safe height. The paper behind it keeps covering the
    // full height, so no bare strip appears beside a notch.
    engine::RectTransform* collection = UIBuilder::CreateRect(
        "PatternCollectionContent", collectionSide->GetTransform(), UIPlacement::Centered({0, 0}, {840, 1920}));
    FitToSafeHeight(collection);
    engine::Transform* side = collection->GetTransform();
    UIBuilder::CreateText(side, "CollectionTitle", {0, 860}, {800, 100}, "ui/collection_title", "Collection",
                          style::HeadingSize, style::Ink, TextAnchorEnum::MiddleCenter);

    // The order sets both the place in the grid and the index in previews: wood and wood-and-gold
    // on top, gold and special below. A fifth kind would also need the array, the loop and the
    // positions changed.
    const PreviewCard cards[] = {
        {"Wood", "ui/kind_wood", "Wood packs", &MenuUIController::OnBrowseWoodCollectionButtonClick},
        {"WoodAndGold", "ui/kind_woodandgold", "Wood & gold packs",
         &MenuUIController::OnBrowseWoodAndGoldCollectionButtonClick},
        {"Gold", "ui/kind_gold", "Gold packs", &MenuUIController::OnBrowseGoldCollectionButtonClick},
        {"Special", "ui/kind_special", "Special packs", &MenuUIController::OnBrowseSpecialCollectionButtonClick},
    };
    std::array<PatternPackCollectionPreviewUIController*, 4> previews{};
    for (int i = 0; i < 4; ++i) {
        // Even indices go left and the first two go on top, so i = 2 lands at (-210, 250). With
        // previews of 400 by 330 this leaves 20 between columns and between rows.
        engine::Vec2 at{i % 2 == 0 ? -210.0f : 210.0f, i < 2 ? 600.0f : 250.0f};
        engine::Image* frame =
            UIBuilder::CreateImage(std::string("PackPreview_") + cards[i].Name, side,
                                   UIPlacement::Centered(at, PreviewSize), style::PaperShade, "round_panel");
        frame->RaycastTarget = false;
        engine::Transform* f = frame->GetTransform();
        UIBuilder::CreateText(f, "KindTitle", {0, 125}, {380, 60}, cards[i].TitleTerm, cards[i].Title, style::SmallSize,
                              style::Ink, TextAnchorEnum::MiddleCenter);
        PatternPackCollectionPreviewUIController::Views views;
        // Each row holds the word used in object names and as the label's text, the label's term,
        // and the icon's sprite. The counters are read by row index further down, so the order
        // matters.
        const char* rows[][3] = {{"Complete", "ui/count_complete", "menu_pack_state_complete"},
                                 {"Collecting", "ui/count_collecting", "menu_pack_state_collecting"},
                                 {"Mysterious", "ui/count_mysterious", "menu_pack_state_mysterious"}};
        engine::TextLabel* counters[3]{};
        engine::Image* completeMark = nullptr;
        for (int r = 0; r < 3; ++r) {
            // The rows step down by 62, to y 60, -2 and -64. The last label ends at -92, exactly
            // where the browse button starts, so a fourth row would not fit.
            float y = 60 - r * 62.0f;
            engine::Image* icon = UIBuilder::CreateIcon(f, std::string("Icon") + rows[r][0], {-160, y}, 52, rows[r][2]);
            // The views take an icon for the complete row and for no other, so the other two icons
            // are not kept.
            if (r == 0) completeMark = icon;
            UIBuilder::CreateText(f, std::string("Label") + rows[r][0], {-10, y}, {230, 56}, rows[r][1], rows[r][0], 32,
                                  style::Ink, TextAnchorEnum::MiddleLeft);
            counters[r] = UIBuilder::CreateText(f, std::string("Counter") + rows[r][0], {160, y}, {70, 56}, "", "0", 36,
                                                style::Ink, TextAnchorEnum::MiddleRight);
        }
        engine::Image* browse =
            IconButton(std::string("BrowseButton_") + cards[i].Name, f, UIPlacement::Centered({0, -125}, {360, 66}),
                       style::Sky, Call(cards[i].Browse));
        // The icon button brings no text, so the caption is made here as its child and goes to the
        // controller together with the button's image.
        engine::TextLabel* browseText =
            UIBuilder::CreateText(browse->GetTransform(), "Caption", {0, 0}, {340, 60}, "ui/browse", "Browse",
                                  style::SmallSize, style::White, TextAnchorEnum::MiddleCenter);
        views.CompleteCounterText = counters[0];
        views.CompleteImage = completeMark;
        views.CollectingCounterText = counters[1];
        views.MysteriousCounterText = counters[2];
        views.BrowseText = browseText;
        views.BrowseImage = browse;
        previews[i] = frame->GetGameObject()->AddComponent<PatternPackCollectionPreviewUIController>(views);
    }

    UIBuilder::CreateText(side, "OwnedPacksTitle", {0, 20}, {800, 80}, "ui/owned_packs", "My packs", style::BodySize,
                          style::Ink, TextAnchorEnum::MiddleCenter);
    engine::Image* ownedView =
        UIBuilder::CreateImage("OwnedCollectionView", side, UIPlacement::Centered({0, OwnedViewY}, OwnedViewSize),
                               style::PaperShade, "round_panel");
    // Clips the packs to the shape of the view's own image; without it a long row would spill over
    // the card.
    ownedView->GetGameObject()->AddComponent<engine::Mask>();
    UIPlacement contentPlacement;
    // The content hangs from the middle of the view's left edge with a width of zero. With the
    // pivot on that edge, widening it extends the row to the right and leaves the first pack in
    // place.
    contentPlacement.AnchorMin = contentPlacement.AnchorMax = {0, 0.5f};
    contentPlacement.Pivot = {0, 0.5f};
    contentPlacement.Size = {0, OwnedViewSize.y};
    engine::RectTransform* ownedContent =
        UIBuilder::CreateRect("OwnedCollectionContent", ownedView->GetTransform(), contentPlacement);
    auto* ownedScroll = ownedView->GetGameObject()->AddComponent<engine::ScrollRect>();
    ownedScroll->Content = ownedContent;
    ownedScroll->Vertical = false;
    // The controller sits on the view but is given the content, which is the part that scrolls.
    auto* owned = ownedView->GetGameObject()->AddComponent<OwnedCollectionUIController>(ownedContent);
    UIBuilder::CreateText(side, "DeckHint", {0, -720}, {800, 90}, "ui/deck_hint",
                          "Tap a slot, then a pack to put it there.", style::SmallSize, style::Greyed,
                          TextAnchorEnum::MiddleCenter);

    auto* collectionPanel =
        collectionSide->GetGameObject()->AddComponent<PatternPackCollectionPanelUIController>(previews, owned);

    // The deck strip: the fold button and one view per slot of the settings' deck.
    engine::Image* strip = UIBuilder::CreateImage(
        "DeckStrip", card->GetTransform(), WidthShare(0, PatternPanelStateMachine::DeckPercentWidth), DeckStripColor);
    engine::RectTransform* column = UIBuilder::CreateRect("DeckColumn", strip->GetTransform(),
                                                          UIPlacement::Centered({0, 0}, layout::DeckStripSize));
    // As on the collection side, the column shrinks to the safe height while the strip's colour
    // still reaches both screen edges.
    FitToSafeHeight(column);
    engine::Transform* deckColumn = column->GetTransform();
    engine::Image* fold =
        IconButton("PatternPanelFoldButton", deckColumn, UIPlacement::Centered({0, FoldButtonY}, FoldButtonSize),
                   style::Sun, Call(&MenuUIController::OnPatternPanel_FoldButtonClick));
    // Starts with the unfold icon, which matches the folded card; the controller gets this image
    // and the names of both icons to switch between.
    engine::Image* foldIcon = UIBuilder::CreateIcon(fold->GetTransform(), "FoldIcon", {0, 0}, 80, "menu_deck_unfold");
    auto* folding = fold->GetGameObject()->AddComponent<FoldingButtonPanelUIController>(foldIcon, "menu_deck_fold",
                                                                                        "menu_deck_unfold");

    // Without settings the deck falls back to twelve slots.
    int nbSlots = ConfigRegistry::Settings ? ConfigRegistry::Settings->NbSlotInDeck : 12;
    std::vector<PatternDeckItemUIController*> slots;
    for (int i = 0; i < nbSlots; ++i) {
        float y = FirstSlotY - i * SlotStep;
        // Each handler holds its own share of the pointer to the bound screen, so it works after
        // the builder is gone. Call cannot pass a slot number, hence the lambda.
        auto screen = Screen();
        engine::Image* picture =
            UIBuilder::CreateImage("DeckItem_" + std::to_string(i), deckColumn,
                                   UIPlacement::Centered({0, y}, {SlotSize, SlotSize}), {1, 1, 1, 1});
        picture->PreserveAspect = true;
        auto* button = picture->GetGameObject()->AddComponent<engine::Button>();
        button->OnClick.AddListener([screen, i] {
            // The screen is looked up at the moment of the tap, so Bind may come after building. A
            // tap before that does nothing.
            if (*screen) (*screen)->OnPatternPanel_DeckItemButtonClick(i);
        });
        // The bar starts 4 units right of the slot, at x 65, and is 112 wide, so it ends at 177.
        // That is past the edge of a strip 216 wide, whose half is 108, and over the collection
        // side.
        UIPlacement barPlacement = UIPlacement::Centered({SlotSize / 2 + 4, y}, SelectionBarSize);
        // The pivot on the left edge makes x the bar's start. From a centred pivot the bar would
        // begin at 9 and cover half of the slot.
        barPlacement.Pivot = {0, 0.5f};
        // All the bars call the same handler and pass no slot number, so the screen has to know by
        // itself which slot is selected.
        engine::Image* bar =
            IconButton("DeckItemSelectedButton_" + std::to_string(i), deckColumn, barPlacement, style::Sun,
                       Call(&MenuUIController::OnPatternPanel_DeckItemSelectedButtonClick));
        engine::Image* barIcon =
            UIBuilder::CreateIcon(bar->GetTransform(), "SelectionIcon", {0, 0}, 76, "menu_deck_selection_remove");
        // Appended in slot order, so the position in this list equals the number that the slot's
        // tap sends.
        slots.push_back(picture->GetGameObject()->AddComponent<PatternDeckItemUIController>(
            picture, button, bar->GetComponent<engine::RectTransform>(), barIcon));
    }
    auto* deck = strip->GetGameObject()->AddComponent<PatternDeckPanelUIController>(slots);

    // Comes last because it takes the folding button, the deck and the collection panel, which
    // must all exist by now.
    _parts.PatternPanel =
        card->GetGameObject()->AddComponent<PatternPanelUIController>(card, folding, deck, collectionPanel);
}

// Builds the popup for looking through one kind of pack and buying from it: a sideways list on
// top, the selected pack with its patterns in the middle, then the price line and the two buttons.
// The views that change are gathered on the way and handed to one controller at the end.
void MenuScreenBuilder::BuildBrowser(engine::Transform* popups) {
    engine::RectTransform* root = UIBuilder::CreateRect("BrowseCollectionPanel", popups, UIPlacement::FullScreen());
    // The backdrop catches every tap beneath the card.
    engine::Image* backdrop =
        UIBuilder::CreateImage("BrowseBackdrop", root->GetTransform(), UIPlacement::FullScreen(), {0, 0, 0, 1});
    // Black but fully clear at first. The controller receives this image and can darken the screen
    // through its alpha.
    backdrop->SetAlpha(0);
    // A button without a listener: it takes the tap and does nothing, so touching beside the card
    // does not close the popup.
    backdrop->GetGameObject()->AddComponent<engine::Button>();

    engine::Image* cardImage = UIBuilder::CreateImage(
        "BrowseCard", root->GetTransform(), UIPlacement::Centered({0, 0}, {1000, 1600}), style::Paper, "round_panel");
    engine::Transform* c = cardImage->GetTransform();
    BrowseCollectionPanelUIController::Views views;
    views.PanelTransform = cardImage->GetComponent<engine::RectTransform>();
    views.BgImage = backdrop;
    views.TitleText = UIBuilder::CreateText(c, "BrowseTitle", {0, 720}, {900, 100}, "", "Wood packs",
                                            style::HeadingSize, style::Ink, TextAnchorEnum::MiddleCenter);

    // The list of packs, scrolling sideways.
    engine::Image* listView = UIBuilder::CreateImage("BrowseListView", c, UIPlacement::Centered({0, 500}, {940, 270}),
                                                     style::PaperShade, "round_panel");
    listView->GetGameObject()->AddComponent<engine::Mask>();
    UIPlacement contentPlacement;
    // Same arrangement as the owned packs: pinned to the left edge with no width, so the list
    // grows to the right as packs are added.
    contentPlacement.AnchorMin = contentPlacement.AnchorMax = {0, 0.5f};
    contentPlacement.Pivot = {0, 0.5f};
    contentPlacement.Size = {0, 260};
    views.CollectionTransform = UIBuilder::CreateRect("BrowseListContent", listView->GetTransform(), contentPlacement);
    views.ScrollRect = listView->GetGameObject()->AddComponent<engine::ScrollRect>();
    views.ScrollRect->Content = views.CollectionTransform;
    views.ScrollRect->Vertical = false;

    // The selected pack.
    views.SelectedPreviewImage = UIBuilder::CreateIcon(c, "SelectedPreview", {-250, 160}, 320, "");
    views.SelectedTitleText = UIBuilder::CreateText(c, "SelectedTitle", {190, 250}, {520, 90}, "", "", style::BodySize,
                                                    style::Ink, TextAnchorEnum::MiddleCenter);
    // The state's icon and the counter stand side by side under the title: the icon ends at x 140
    // and the counter's box begins at 150.
    views.SelectedStateImage = UIBuilder::CreateIcon(c, "SelectedState", {90, 120}, 100, "menu_pack_state_complete");
    views.SelectedCounterText = UIBuilder::CreateText(c, "SelectedCounter", {260, 120}, {220, 90}, "", "0/0",
                                                      style::BodySize, style::Ink, TextAnchorEnum::MiddleLeft);

    // The carrousel of the pack's patterns.
    engine::RectTransform* carrouselRect =
        UIBuilder::CreateRect("PackCarrousel", c, UIPlacement::Centered({0, -160}, {940, 190}));
    // Five pictures at x -360, -180, 0, 180 and 360. At 165 wide they leave 15 between neighbours,
    // and the outer edges at 442.5 stay inside the carrousel's half width of 470.
    std::vector<CarrouselImageUIController*> pictures;
    for (int i = 0; i < 5; ++i) {
        engine::Image* picture = UIBuilder::CreateIcon(
            carrouselRect->GetTransform(), "CarrouselImage_" + std::to_string(i), {-360 + i * 180.0f, 0}, 165, "");
        // The pictures start fully clear. Their order in the list is their order from left to
        // right.
        picture->SetAlpha(0);
        pictures.push_back(picture->GetGameObject()->AddComponent<CarrouselImageUIController>(picture));
    }
    views.Carrousel = carrouselRect->GetGameObject()->AddComponent<PackCarrouselPanelUIController>(pictures);

    // The price line: wood and gold with the stock beside them, the token or the coins.
    engine::RectTransform* woodPanel =
        UIBuilder::CreateRect("PriceInWoodPanel", c, UIPlacement::Centered({-300, -400}, {290, 110}));
    UIBuilder::CreateIcon(woodPanel->GetTransform(), "WoodIcon", {-95, 0}, 84, "menu_pack_price_wood");
    views.WoodPriceText = UIBuilder::CreateText(woodPanel->GetTransform(), "WoodPrice", {45, 0}, {200, 90}, "", "0/0",
                                                style::BodySize, style::Ink, TextAnchorEnum::MiddleLeft);
    // The view is the panel's object, so hiding it takes the wood icon and the price away
    // together. The gold panel works the same way.
    views.PriceInWoodPanel = woodPanel->GetGameObject();
    engine::RectTransform* goldPanel =
        UIBuilder::CreateRect("PriceInGoldPanel", c, UIPlacement::Centered({0, -400}, {290, 110}));
    UIBuilder::CreateIcon(goldPanel->GetTransform(), "GoldIcon", {-95, 0}, 84, "menu_pack_price_gold");
    views.GoldPriceText = UIBuilder::CreateText(goldPanel->GetTransform(), "GoldPrice", {45, 0}, {200, 90}, "", "0/0",
                                                style::BodySize, style::Ink, TextAnchorEnum::MiddleLeft);
    views.PriceInGoldPanel = goldPanel->GetGameObject();
    views.CoinImage = UIBuilder::CreateIcon(c, "CoinIcon", {210, -400}, 84, "menu_pack_price_coin");
    views.CoinText = UIBuilder::CreateText(c, "CoinPrice", {350, -400}, {190, 90}, "", "0", style::BodySize, style::Ink,
                                           TextAnchorEnum::MiddleLeft);
    // The token's icon and text take exactly the place of the coin's, so showing both prices would
    // print one over the other. All four stay active here and are handed over one by one, as no
    // panel groups them.
    views.TokenImage = UIBuilder::CreateIcon(c, "TokenIcon", {210, -400}, 84, "menu_pack_price_token");
    views.TokenText = UIBuilder::CreateText(c, "TokenPrice", {350, -400}, {190, 90}, "", "1", style::BodySize,
                                            style::Ink, TextAnchorEnum::MiddleLeft);

    engine::Button* close =
        UIBuilder::CreateButton("CloseBrowseCollectionButton", c, UIPlacement::Centered({-240, -640}, {400, 150}),
                                "Close", Call(&MenuUIController::OnCloseBrowseCollectionButtonClick));
    LocalizedText::Bind(close, "ui/close");
    if (auto* image = close->GetComponent<engine::Image>()) image->SetColor(style::Greyed);
    // Kept among the views, unlike the close button, so the controller can reach it when the
    // selected pack changes. Each is 400 wide and centred 240 from the middle, which leaves 80
    // between them.
    views.BuyButton = UIBuilder::CreateButton("BuyPatternPackButton", c, UIPlacement::Centered({240, -640}, {400, 150}),
                                              "Buy", Call(&MenuUIController::OnBuyPatternPackButtonClick));
    LocalizedText::Bind(views.BuyButton, "ui/buy");

    _parts.BrowseCollection = root->GetGameObject()->AddComponent<BrowseCollectionPanelUIController>(views);
    // Switched off once the controller has its views; the whole popup, backdrop included, goes
    // with the root.
    root->GetGameObject()->SetActive(false);
}

} // namespace odlet
