// The shop's layout, upright 1080 x 1920 reference units in the safe area.
#include "menu/view/ShopBuilder.h"

#include "core/config/ConfigRegistry.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/ShopVirtualMoneyBuyButtonUIController.h"
#include "menu/view/PurchaseController.h"
#include "menu/view/ShopUIController.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"

#include <memory>

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace style = game_style;

constexpr const char* Panel = "round_panel";
constexpr float HeaderHeight = 220;
// On the 1080 wide reference this leaves 30 units on each side.
constexpr float ListWidth = 1020;
// The list starts 240 below the top (HeaderHeight + 20) and so ends at 1880, 40 short of the full
// 1920. A change to the header height needs this one adjusted as well.
constexpr float ListHeight = 1640;
// Item cards are placed by hand at a step of ItemHeight + ItemGap, 208 units, and the booster
// section's height is computed from the same two values.
constexpr float ItemHeight = 190;
constexpr float ItemGap = 18;
constexpr float SectionTitleHeight = 110;

// Anchor and pivot are both the middle of the top edge, so the position is that of the rectangle's
// own top edge and y runs negative downwards: {0, -240} starts 240 units below the parent's top.
UIPlacement Top(Vec2 position, Vec2 size) {
    UIPlacement p;
    p.AnchorMin = p.AnchorMax = {0.5f, 1};
    p.Pivot = {0.5f, 1};
    p.Position = position;
    p.Size = size;
    return p;
}

// The safe area's rectangle in the canvas.
engine::Transform* SafeArea(engine::Transform* root) {
    engine::RectTransform* rect = UIBuilder::CreateRect("SafeArea", root, UIPlacement::FullScreen());
    engine::PixelRect safe = engine::Screen::SafeArea();
    // Screen pixels per reference unit, taken from the height alone: a screen 1.25 times the
    // reference height gives 1.25. A height of zero falls back to 1, which avoids dividing by zero
    // below.
    float scale = engine::Screen::Height() > 0 ? float(engine::Screen::Height()) / engine::Canvas::ReferenceHeight : 1;
    // An empty safe area leaves the rectangle covering the whole canvas.
    if (safe.width > 0 && safe.height > 0 && scale > 0) {
        float left = safe.x / scale, bottom = safe.y / scale;
        // The margins at the right and top are what remains of the screen beyond the safe
        // rectangle, whose y is measured from the bottom.
        float right = (engine::Screen::Width() - safe.x - safe.width) / scale;
        float top = (engine::Screen::Height() - safe.y - safe.height) / scale;
        // The rectangle stretches with its parent, so it shrinks by the sum of the margins and
        // shifts by half their difference. With a scale of 1.25 and margins of 100 pixels at the
        // top and 50 at the bottom, these are 80 and 40 units: the height drops by 120 and the
        // centre moves down by 20.
        rect->SizeDelta = {-(left + right), -(top + bottom)};
        rect->AnchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    }
    return rect->GetTransform();
}

// An item card: its title, its payout rows and its buy button at the right.
ShopDefaultVirtualMoneyItemUIHelper* Item(engine::Transform* parent, const std::string& name, float y, int nbRows,
                                          const std::string& titleKey, const std::string& title,
                                          const VirtualMoneyPurchaseSO* purchase) {
    // The card hangs from its parent's top edge at y, but the parts inside it are placed from the
    // card's centre. At 980 units wide, it reaches 490 to either side.
    engine::Image* card =
        UIBuilder::CreateImage(name, parent, Top({0, y}, {ListWidth - 40, ItemHeight}), style::Paper, Panel);
    engine::Transform* c = card->GetTransform();
    UIBuilder::CreateText(c, "Title", {-250, 50}, {420, 60}, titleKey, title, style::SmallSize, style::Ink,
                          TextAnchorEnum::MiddleLeft);
    std::vector<VirtualMoneyPayOutUIDefinition> rows;
    // One row per payout: four in two columns for the packs, one for the others.
    for (int i = 0; i < nbRows; ++i) {
        // Even rows go in the left column and odd ones in the right. Four rows land at (-420, -5),
        // (-220, -5), (-420, -60) and (-220, -60); a single row sits at (-420, -25) with a larger
        // icon. With zero rows, as for the refill, the loop makes nothing.
        float x = -420 + (i % 2) * 200.0f;
        float rowY = nbRows == 1 ? -25 : (i < 2 ? -5 : -60);
        engine::Image* image = UIBuilder::CreateIcon(c, "PayoutImage" + std::to_string(i), {x, rowY},
                                                     nbRows == 1 ? 80 : 52, "game_timefreeze", style::Plum);
        engine::TextLabel* quantity = UIBuilder::CreateText(
            c, "PayoutText" + std::to_string(i), {x + 100, rowY}, {130, 60}, "", "X1",
            nbRows == 1 ? style::BodySize : style::SmallSize, style::Ink, TextAnchorEnum::MiddleLeft);
        // Quantity and icon are kept as a pair in payout order, since the helper receives them
        // only through this list.
        rows.push_back({quantity, image});
    }
    // The button covers x from 140 to 440, while the title ends at -40 and the rightmost quantity
    // at -55, so neither runs under it.
    auto* button = ShopVirtualMoneyBuyButtonUIController::Create(c, "BuyButton",
                                                                 UIPlacement::Centered({290, 0}, {300, 130}), purchase);
    // The helper sits on the card's own object and takes over the rows; the button is passed along
    // so that callers can reach it through BuyButton.
    return card->GetGameObject()->AddComponent<ShopDefaultVirtualMoneyItemUIHelper>(button, std::move(rows));
}

struct ItemLook {
    const char* Key;
    const char* Title;
};

} // namespace

// Builds the view tree from the back to the front and collects its parts in the Views structure,
// then makes the shop controller from them and, last, the purchase controller that drives it. The
// press filters and the close listeners are attached at the end because they need those
// controllers.
PurchaseController* ShopBuilder::AddTo(engine::GameObject& owner) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("ShopCanvas", owner.GetTransform(), SortOrder);
    engine::RectTransform* shopRect =
        UIBuilder::CreateRect("ShopPanel", canvas->GetTransform(), UIPlacement::FullScreen());
    engine::Transform* shop = shopRect->GetTransform();
    // The backdrop takes every tap beneath the shop.
    engine::Image* backdrop =
        UIBuilder::CreateImage("ShopBackground", shop, UIPlacement::FullScreen(), {0.2f, 0.3f, 0.42f, 1});
    // Only the list and the header go in the safe area; the backdrop hangs from the shop itself
    // and so reaches the screen's edges.
    engine::Transform* safe = SafeArea(shop);
    ShopUIController::Views v;
    v.BackgroundImage = backdrop;

    // The list first, so the header draws over it.
    // The list clips its content to its own rectangle.
    engine::RectTransform* list =
        UIBuilder::CreateImage("ScrollViewPanel", safe, Top({0, -HeaderHeight - 20}, {ListWidth, ListHeight}),
                               {1, 1, 1, 1})
            ->Rect();
    // The list's opaque white image serves as the mask's shape; with ShowMaskGraphic off it is not
    // drawn, so the backdrop shows between the sections.
    list->GetGameObject()->AddComponent<engine::Mask>()->ShowMaskGraphic = false;
    UIBuilder::CreateImage("Viewport", list->GetTransform(), UIPlacement::FullScreen(), {1, 1, 1, 0.01f});
    auto* scroll = list->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->Horizontal = false;
    engine::RectTransform* content =
        UIBuilder::CreateRect("Content", list->GetTransform(), Top({0, 0}, {ListWidth, 100}));
    // The column stacks the sections in the order they are created: skippers, counters, boosters.
    // Their own Top positions are therefore all zero and only their sizes matter.
    auto* column = content->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->Spacing = 30;
    // The content's height follows its sections, so the 100 given above is only a starting value.
    // With all three shown it comes to 10 + 640 + 30 + 200 + 30 + 2416 + 40 = 3366, about twice
    // the list's height, hence the scrolling.
    column->FitToContent = true;
    column->ChildAlignment = TextAnchorEnum::UpperCenter;
    column->Pad.Top = 10;
    column->Pad.Bottom = 40;
    scroll->Content = content;
    v.ScrollViewPanel = list;
    v.ScrollRect = scroll;
    engine::Transform* c = content->GetTransform();

    // The skipper section: the refill, its tip and, in the skippers-only view, a close control.
    engine::Image* skippers = UIBuilder::CreateImage("ShopSkipperStockPanel", c, Top({0, 0}, {ListWidth - 20, 640}),
                                                     style::PaperShade, Panel);
    // Texts and icons in this panel are placed from its centre, 320 units from its top and bottom
    // edges, but the refill card is placed from the top edge.
    engine::Transform* s = skippers->GetTransform();
    UIBuilder::CreateText(s, "Title", {0, 255}, {900, 90}, "ui/skippers", "Skippers", style::HeadingSize, style::Ink);
    UIBuilder::CreateIcon(s, "SkipperIcon", {-380, 150}, 110, "skipper_refill", style::Coral);
    UIBuilder::CreateText(s, "Text", {60, 150}, {740, 110}, "shop/refill_skippers", "Fill up your skippers at once",
                          style::SmallSize + 4, style::Ink, TextAnchorEnum::MiddleLeft);
    // Starting 225 below the top, the 190 high card covers 95 to -95 measured from the centre. It
    // fits exactly between the text above, which ends at 95, and the tip below, which starts at
    // -95; changing ItemHeight makes them overlap or part.
    ShopDefaultVirtualMoneyItemUIHelper* refill =
        Item(s, "RefillSkipperItem", -225, 0, "shop/refill_item", "Full stock", nullptr);
    engine::TextLabel* tip =
        UIBuilder::CreateText(s, "RefillSkipperTip", {0, -140}, {900, 90}, "shop/refill_tip",
                              "Refills are sold when fewer than 2 skippers are left.", style::SmallSize, style::Coral);
    // Made without a listener, because the controller it must call does not exist yet; the
    // listener is added at the end of this method.
    engine::Button* abandon =
        UIBuilder::CreateButton("AbandonButton", s, UIPlacement::Centered({0, -250}, {360, 90}), "Close", {});
    abandon->GetComponent<engine::Image>()->SetColor(style::Greyed);
    LocalizedText::Bind(abandon, "ui/close");
    // The panel controller gets the close control's object, not its button, so it can be shown or
    // hidden as a whole.
    v.SkipperStockPanel = skippers->GetGameObject()->AddComponent<ShopSkipperStockPanelUIController>(
        tip, refill, abandon->GetGameObject());

    // The booster counters and the coins.
    engine::Image* counters =
        UIBuilder::CreateImage("BoosterCounters", c, Top({0, 0}, {ListWidth - 20, 200}), style::Bar, Panel);
    engine::Transform* k = counters->GetTransform();
    UIBuilder::CreateText(k, "Title", {0, 62}, {900, 60}, "shop/your_boosters", "Your boosters", style::SmallSize,
                          style::White);
    // One index ties together the sprite, the colour and the slot in BoosterCounters. Reordering
    // one of them alone would put a count beside the wrong icon.
    const char* sprites[4] = {"game_timefreeze", "game_hint", "game_bomb", "game_flipbunch"};
    const engine::Color colours[4] = {style::Ice, style::Sun, style::Coral, style::Sky};
    for (int i = 0; i < 4; ++i) {
        // Gives centres at -400, -210, -20 and 170, with the icon 40 to the left and the count 45
        // to the right of each; the coin icon follows at 350.
        float x = -400 + i * 190.0f;
        UIBuilder::CreateIcon(k, std::string("BoosterIcon") + std::to_string(i), {x - 40, -25}, 80, sprites[i],
                              colours[i]);
        v.BoosterCounters[size_t(i)] = UIBuilder::CreateText(k, std::string("BoosterCount") + std::to_string(i),
                                                             {x + 45, -25}, {90, 80}, "", "0", 52, style::White);
    }
    UIBuilder::CreateIcon(k, "CoinIcon", {350, -25}, 80, "shop_coin", style::Sun);
    v.NbCoinsText = UIBuilder::CreateText(k, "NbCoins", {447, -25}, {124, 80}, "", "0", 52, style::White);
    // A stock of four digits or more shrinks to stay on its line.
    v.NbCoinsText->GetGameObject()->AddComponent<ShrinkTextToWidth>(28);
    // The row's object is handed over apart from its texts, so the shop can switch the whole row.
    v.BoosterCountersRow = counters->GetGameObject();

    // The eleven booster items.
    const ItemLook looks[ShopBoosterPanelUIController::NbItems] = {{"shop/booster_pack1", "Starter pack"},
                                                                   {"shop/booster_pack2", "Bundle"},
                                                                   {"shop/booster_pack3", "Treasure chest"},
                                                                   {"general/booster_timefreeze", "Time Freeze"},
                                                                   {"general/booster_timefreeze", "Time Freeze"},
                                                                   {"general/booster_hint", "Hint"},
                                                                   {"general/booster_hint", "Hint"},
                                                                   {"general/booster_odletbomb", "Odlet Bomb"},
                                                                   {"general/booster_odletbomb", "Odlet Bomb"},
                                                                   {"general/booster_flipbunch", "Flip Bunch"},
                                                                   {"general/booster_flipbunch", "Flip Bunch"}};
    // With eleven items this is 110 + 11 * 208 + 18 = 2416. The layout column does not size the
    // section from its cards, so this sum must follow any change in their number or spacing.
    float sectionHeight = SectionTitleHeight + ShopBoosterPanelUIController::NbItems * (ItemHeight + ItemGap) + ItemGap;
    engine::RectTransform* boosters = UIBuilder::CreateRect("BoosterPanel", c, Top({0, 0}, {ListWidth, sectionHeight}));
    engine::Transform* b = boosters->GetTransform();
    // The title is placed from the section's centre: 1208 - 55 = 1153 puts it in the middle of the
    // 110 high strip at the top, which the first card starts below.
    UIBuilder::CreateText(b, "Title", {0, sectionHeight / 2 - SectionTitleHeight / 2}, {900, 90}, "shop/boosters_title",
                          "Boosters", style::HeadingSize, style::White);
    std::vector<ShopDefaultVirtualMoneyItemUIHelper*> items;
    // The first three entries of the table are the packs and get four payout rows, the others one,
    // so the order of the table matters here as well as on screen.
    for (int i = 0; i < ShopBoosterPanelUIController::NbItems; ++i) {
        // Card 0 starts at -110, card 1 at -318 and card 10 at -2190. The last one ends at -2380,
        // which leaves 36 units, two gaps, at the section's bottom.
        float y = -SectionTitleHeight - i * (ItemHeight + ItemGap);
        // Each item takes its purchase from the catalogue when the shop first opens.
        items.push_back(
            Item(b, "BoosterItem" + std::to_string(i), y, i < 3 ? 4 : 1, looks[i].Key, looks[i].Title, nullptr));
    }
    // The list of items is moved into the panel and must not be used afterwards; the code below
    // reads it back through Items().
    v.BoosterPanel = boosters->GetGameObject()->AddComponent<ShopBoosterPanelUIController>(std::move(items));

    // The header: the title, the coins, the close control.
    engine::RectTransform* header =
        UIBuilder::CreateRect("HeaderPanel", safe, Top({0, -10}, {ListWidth, HeaderHeight}));
    // The header covers 10 to 230 units below the safe area's top, 10 clear of the list's start at
    // 240.
    engine::Transform* h = header->GetTransform();
    UIBuilder::CreateImage("Frame", h, UIPlacement::FullScreen(), style::Coral, Panel);
    UIBuilder::CreateText(h, "Title", {-170, 0}, {560, 140}, "ui/shop", "Shop", style::TitleSize, style::White,
                          TextAnchorEnum::MiddleLeft);
    UIBuilder::CreateIcon(h, "CoinIcon", {150, 0}, 90, "shop_coin", style::Sun);
    v.NbCoinsInHeaderText = UIBuilder::CreateText(h, "NbCoins", {260, 0}, {130, 100}, "", "0", 60, style::White);
    // The header repeats the coin count in a field of its own, so it has its own shrinking too.
    v.NbCoinsInHeaderText->GetGameObject()->AddComponent<ShrinkTextToWidth>(30);
    engine::Button* close =
        UIBuilder::CreateButton("CloseButton", h, UIPlacement::Centered({420, 0}, {140, 140}), "", {});
    close->GetComponent<engine::Image>()->SetColor(style::Ink);
    UIBuilder::CreateIcon(close->GetTransform(), "CloseIcon", {0, 0}, 70, "shop_close", style::White);
    v.HeaderPanel = header;

    // Every view must be filled in before this point, since the controller is constructed from the
    // structure as it stands now.
    auto* shopController = shopRect->GetGameObject()->AddComponent<ShopUIController>(v);
    // Gathers the buttons of the booster items and the refill's into a temporary list that lives
    // until the loop ends. Each is made to accept presses only while the shop is active, so a tap
    // during a slide that does not count as active buys nothing. The pointer is captured by value
    // because the local variable is gone when a press comes.
    for (ShopVirtualMoneyBuyButtonUIController* button : [&] {
             std::vector<ShopVirtualMoneyBuyButtonUIController*> all;
             for (ShopDefaultVirtualMoneyItemUIHelper* item : v.BoosterPanel->Items()) all.push_back(item->BuyButton());
             all.push_back(refill->BuyButton());
             return all;
         }())
        button->SetAcceptsPresses([shopController] { return shopController->IsActive(); });
    // The shop starts closed, and is switched off only once all its parts and its controller are
    // in place.
    shopRect->GetGameObject()->SetActive(false);

    // Added to the owner rather than to the shop's object, which has just been switched off, so it
    // does not depend on the shop being shown. No record is given, so it buys from the player's.
    auto* controller = owner.AddComponent<PurchaseController>(shopController);
    // The header's close control and the one in the skipper section share this listener, so both
    // close the shop by the same path.
    auto back = [controller] { controller->OnBackFromShopPanelButtonClick(); };
    close->OnClick.AddListener(back);
    abandon->OnClick.AddListener(back);
    return controller;
}

} // namespace odlet
