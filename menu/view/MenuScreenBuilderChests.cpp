// The menu's header counters, the chests, the open-now popup and the flying money.
#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/TemplateLibrarySO.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/ChestPanelUIController.h"
#include "menu/view/ChestsPanelUIController.h"
#include "menu/view/MenuEffectsUIController.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuScreenBuilder.h"
#include "menu/view/OpenChestNowPanelUIController.h"
#include "menu/view/VirtualMoneyStockUIController.h"
#include "menu/view/VirtualMoneyStocksUIController.h"
#include "progress/ProgressEnums.h"

#include <string>

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace layout = menu_layout;
namespace style = game_style;

// Sprite name behind each Plate below and behind the popup's paper, so the rounded look of this
// area changes in one place. The chest gauge's fill is the exception and takes a sprite of its
// own.
constexpr const char* Panel = "round_panel";

// A plain rectangle that draws nothing: it carries a component or groups children.
engine::Image* Plate(engine::Transform* parent, const std::string& name, const UIPlacement& place,
                     engine::Color colour) {
    // Draws the rounded sprite tinted with the colour; children are then placed from the plate's
    // centre.
    engine::Image* image = UIBuilder::CreateImage(name, parent, place, colour, Panel);
    // Plates lie over chest buttons as gauge tracks and timer chips. With raycasts off they leave
    // the tap to the button beneath; with them on, a tap on the chip would not count as a tap on
    // the chest.
    image->RaycastTarget = false;
    return image;
}

// One header counter. Name is the stem of the object's name ("Wood" gives "WoodStock"), and X is
// the column's offset from the header's centre.
struct CounterLook {
    const char* Name;
    const char* Sprite;
    float X;
};

// One chest. Sprite is a stem that takes the suffixes _empty, _waiting and _ready, Gauge is the
// ending of the fill's sprite name, and Key with Caption are the term and the text of the chest's
// name.
struct ChestLook {
    VirtualMoneyTypeEnum Type;
    const char* Name;
    const char* Key;
    const char* Caption;
    const char* Sprite;
    const char* Gauge;
    float X;
};

} // namespace

// --- the header's counters -------------------------------------------------------------------

void MenuScreenBuilder::BuildMoney(engine::Transform* safe) {
    engine::RectTransform* header = UIBuilder::CreateRect(
        "VirtualMoneyStocksPanel", safe, UIPlacement::Centered(layout::HeaderCentre, layout::HeaderSize));
    engine::Transform* h = header->GetTransform();
    // Three columns share the header with two gaps of 20. A header 1000 wide gives columns of 320
    // centred at -340, 0 and 340, whose outer edges fall exactly on -500 and 500.
    const float width = (layout::HeaderSize.x - 40) / 3;
    const CounterLook looks[3] = {{"Wood", "menu_money_wood", -width - 20},
                                  {"Gold", "menu_money_gold", 0},
                                  {"Coin", "menu_money_coin", width + 20}};
    // Filled in the order of looks, and handed over below by index as wood, gold, coin. Reordering
    // the table means changing that call and the i == 2 test with it.
    VirtualMoneyStockUIController* stocks[3] = {};
    for (int i = 0; i < 3; ++i) {
        const CounterLook& look = looks[i];
        UIPlacement place = UIPlacement::Centered({look.X, 0}, {width, 104});
        engine::GameObject* object = nullptr;
        if (i == 2) {
            // The coin counter is a control of its own.
            engine::Button* button = UIBuilder::CreateButton(std::string(look.Name) + "StockButton", h, place, "",
                                                             Call(&MenuUIController::OnCoinButtonClick));
            button->GetComponent<engine::Image>()->SetColor(style::Bar);
            object = button->GetGameObject();
        } else {
            object = Plate(h, std::string(look.Name) + "Stock", place, style::Bar)->GetGameObject();
        }
        engine::Transform* t = object->GetTransform();
        // The icon ends 100 units from the column's left edge, which is just where the value's box
        // begins. In a 320 column the icon covers -144 to -60 and the value -60 to 136, so
        // widening one means moving the other.
        engine::Image* icon = UIBuilder::CreateIcon(t, "Icon", {-width / 2 + 58, 0}, 84, look.Sprite);
        engine::TextLabel* value =
            UIBuilder::CreateText(t, "Value", {38, 0}, {width - 124, 90}, "", "0", 58, style::White);
        // A stock of four digits or more shrinks to stay on its line.
        value->GetGameObject()->AddComponent<ShrinkTextToWidth>(30);
        // The component goes on the button or the plate itself, after its label and icon exist,
        // because its constructor takes both.
        stocks[i] = object->AddComponent<VirtualMoneyStockUIController>(value, icon);
    }
    _parts.MoneyStocks =
        header->GetGameObject()->AddComponent<VirtualMoneyStocksUIController>(stocks[0], stocks[1], stocks[2]);
}

// --- the chests ------------------------------------------------------------------------------

void MenuScreenBuilder::BuildChests(engine::Transform* safe) {
    engine::RectTransform* row =
        UIBuilder::CreateRect("ChestsPanel", safe, UIPlacement::Centered(layout::ChestsCentre, layout::ChestsSize));
    engine::Transform* r = row->GetTransform();
    // Half the row less 20 for each chest. A row of 1000 gives buttons of 480 centred at -250 and
    // 250, which leaves 20 between them and 10 free at each end.
    const float width = layout::ChestsSize.x / 2 - 20;
    const ChestLook looks[2] = {
        {VirtualMoneyTypeEnum::Wood, "Wood", "ui/chest_wood", "Wood chest", "menu_chest_wood", "wood", -width / 2 - 10},
        {VirtualMoneyTypeEnum::Gold, "Gold", "ui/chest_gold", "Gold chest", "menu_chest_gold", "gold", width / 2 + 10},
    };
    ChestPanelUIController* chests[2] = {};
    for (int i = 0; i < 2; ++i) {
        const ChestLook& look = looks[i];
        std::string base = look.Sprite;
        // Both handlers have the same member pointer type, so the index can choose between them.
        // The index must agree with the order of looks, wood first.
        auto handler = i == 0 ? &MenuUIController::OnWoodChestButtonClick : &MenuUIController::OnGoldChestButtonClick;
        engine::Button* button = UIBuilder::CreateButton(
            std::string(look.Name) + "ChestButton", r,
            UIPlacement::Centered({look.X, 0}, {width, layout::ChestsSize.y}), "", Call(handler));
        button->GetComponent<engine::Image>()->SetColor(style::Bar);
        engine::Transform* b = button->GetTransform();

        ChestPanelUIController::Views views;
        // The chest is drawn empty at first. All three state sprites are looked up now and go into
        // the views, so the controller can swap the picture without knowing the sprite names.
        views.Chest = UIBuilder::CreateIcon(b, "Chest", {0, 28}, 150, base + "_empty");
        views.EmptySprite = engine::SpriteLoader::Get(base + "_empty");
        views.WaitingSprite = engine::SpriteLoader::Get(base + "_waiting");
        views.ReadySprite = engine::SpriteLoader::Get(base + "_ready");

        // The gauge: a track, and the fill growing from its left edge.
        engine::Image* track = Plate(b, "GaugeTrack", UIPlacement::Centered({0, -82}, {width - 60, 34}), style::Track);
        // The fill is stretched over the whole track, and its pivot sits at the middle of the left
        // edge. Scaling it sideways then leaves that edge in place; from a centred pivot the gauge
        // would shrink from both ends.
        UIPlacement fillPlace = UIPlacement::FullScreen();
        fillPlace.Pivot = {0, 0.5f};
        engine::Image* fill = UIBuilder::CreateImage("Gauge", track->GetTransform(), fillPlace, style::White,
                                                     std::string("menu_chest_gauge_") + look.Gauge);
        fill->RaycastTarget = false;
        views.Gauge = fill;

        UIBuilder::CreateText(b, "ChestName", {0, -124}, {width - 20, 46}, look.Key, look.Caption, style::SmallSize,
                              style::White);

        // The countdown's chip, over the chest's top while it counts down.
        engine::Image* chip = Plate(b, "TimerPanel", UIPlacement::Centered({0, 122}, {190, 58}), style::Ink);
        // The view is the chip's whole object, and the time label is its child, so switching the
        // chip off hides both.
        views.TimerPanel = chip->GetGameObject();
        views.TimeLeft =
            UIBuilder::CreateText(chip->GetTransform(), "TimeLeft", {0, 0}, {180, 54}, "", "0:00", 42, style::White);
        // This label sits almost where the timer chip does (y 126 against 122), so the two would
        // overlap if shown together. Both are left active here and handed to the chest's
        // controller.
        views.ReadyPanel = UIBuilder::CreateText(b, "TapToOpen", {0, 126}, {width - 12, 42}, "ui/tap_to_open",
                                                 "Tap to open", 26, style::Sun)
                               ->GetGameObject();

        // The views are moved into the controller, so nothing may read them after this line. Each
        // turn of the loop starts with a fresh set.
        chests[i] = button->GetGameObject()->AddComponent<ChestPanelUIController>(look.Type, std::move(views));
    }
    _parts.Chests = row->GetGameObject()->AddComponent<ChestsPanelUIController>(chests[0], chests[1]);
}

// --- the open-now popup ------------------------------------------------------------------------

void MenuScreenBuilder::BuildChestPopups(engine::Transform* popups) {
    // The full-screen root carries the controller and is what gets switched on and off. The
    // backdrop is made before the card, so the card is drawn over it and receives its own taps.
    engine::RectTransform* popup = UIBuilder::CreateRect("OpenChestNowPanel", popups, UIPlacement::FullScreen());
    engine::Transform* p = popup->GetTransform();
    // The backdrop takes every tap beneath the card.
    UIBuilder::CreateImage("Backdrop", p, UIPlacement::Centered({0, 0}, {3000, 4000}), UIColors::Backdrop);

    // Shared by the sliding rect, the shadow and the paper. The ribbon is placed from it too: at y
    // 820 / 2 - 35 = 375 and 150 high, it reaches 450, which is 40 above the card's top edge.
    const Vec2 size{900, 820};
    // Holds the shadow and the paper together. This rect, not the paper, is handed over as the
    // panel, so moving it carries the whole card while the backdrop stays still.
    engine::RectTransform* slide = UIBuilder::CreateRect("Card", p, UIPlacement::Centered({-20, 120}, size));
    engine::Transform* s = slide->GetTransform();
    Plate(s, "Shadow", UIPlacement::Centered({0, -14}, size), style::Shadow);
    engine::Image* card = UIBuilder::CreateImage("Paper", s, UIPlacement::Centered({0, 0}, size), style::Paper, Panel);
    engine::Transform* c = card->GetTransform();
    Plate(c, "Ribbon", UIPlacement::Centered({0, size.y / 2 - 35}, {size.x - 120, 150}), style::Coral);
    UIBuilder::CreateText(c, "Title", {0, size.y / 2 - 35}, {size.x - 140, 120}, "ui/open_now", "Open now?",
                          style::HeadingSize, style::White);

    // What the chest holds, against its size.
    OpenChestNowPanelUIController::Views views;
    views.Panel = slide;
    // The wood icon and "0/0" are starting contents. The count's box begins at x -75, exactly
    // where the icon ends, and its text is aligned left so that it stays beside the icon.
    views.ContentImage = UIBuilder::CreateIcon(c, "ContentImage", {-150, 150}, 150, "menu_money_wood");
    views.ContentCount = UIBuilder::CreateText(c, "ContentCount", {90, 150}, {330, 110}, "", "0/0", 84, style::Ink,
                                               TextAnchorEnum::MiddleLeft);

    // The price, on the pay button.
    engine::Button* pay =
        UIBuilder::CreateButton("AccelerateChestButton", c, UIPlacement::Centered({0, -60}, {560, 170}), "",
                                Call(&MenuUIController::OnAccelerateChestButtonClick));
    pay->GetComponent<engine::Image>()->SetColor(style::Mint);
    engine::Transform* b = pay->GetTransform();
    // The button was made with an empty caption, and its label is reused for "Pay". A child named
    // Caption has to exist, since it is read before the test; the test itself covers just a child
    // without a label.
    if (auto* caption = b->FindChild("Caption")->GetGameObject()->GetComponent<engine::TextLabel>()) {
        auto* rect = caption->GetComponent<engine::RectTransform>();
        // Both anchors are put on the centre first, so that SizeDelta below is the label's real
        // size. On stretched anchors it would be added to the button's size. The word then fills
        // -235 to 15, the coin 17 to 103 and the price 105 to 255.
        rect->AnchorMin = rect->AnchorMax = {0.5f, 0.5f};
        rect->AnchoredPosition = {-110, 0};
        rect->SizeDelta = {250, 110};
        caption->SetText("Pay");
        caption->FontSize = 62;
        LocalizedText::Bind(caption, "ui/pay");
    }
    UIBuilder::CreateIcon(b, "CoinIcon", {60, 0}, 86, "menu_money_coin");
    views.NbCoinToAccelerate =
        UIBuilder::CreateText(b, "Price", {180, 0}, {150, 110}, "", "0", 66, style::White, TextAnchorEnum::MiddleLeft);

    engine::Button* close =
        UIBuilder::CreateButton("DiscardOpenChestNowButton", c, UIPlacement::Centered({0, -270}, {440, 130}), "Close",
                                Call(&MenuUIController::OnDiscardOpenChestNowPopupButtonClick));
    close->GetComponent<engine::Image>()->SetColor(style::Greyed);
    LocalizedText::Bind(close, "ui/close");

    views.OffsetYWood = 0;
    views.OffsetYGold = 0;
    // Without a sprite library the two sprites keep the defaults of Views, and the popup is still
    // built.
    if (const SpriteLibrarySO* library = ConfigRegistry::SpriteLibrary) {
        views.WoodSprite = library->VirtualMoney_Wood;
        views.GoldSprite = library->VirtualMoney_Gold;
    }
    _parts.OpenChestNow = popup->GetGameObject()->AddComponent<OpenChestNowPanelUIController>(std::move(views));
    // Hidden last, once the controller and its views are in place.
    popup->GetGameObject()->SetActive(false);
}

// --- the flying money --------------------------------------------------------------------------

void MenuScreenBuilder::BuildEffects(engine::Transform* root) {
    // One template name stands for the whole set: if it is known, the registration is skipped, so
    // building the menu again with the same library does not register twice. Without a library the
    // rest of the effects is built all the same.
    if (TemplateLibrarySO* library = ConfigRegistry::TemplateLibrary)
        if (!library->IsRegistered("WoodFlowTemplate")) MenuEffectsUIController::RegisterTemplates(*library);

    // The icons and their camera live beside the canvas, in screen pixels.
    engine::Transform* scene = root->Parent() ? root->Parent() : root;
    // The scene is the root's parent, or the root itself when it has none. The camera and the
    // effects object both go there.
    engine::GameObject* cameraObject = engine::GameObject::Create("MenuEffectsCamera", scene);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->Depth = 10;

    // The picture of the flight covers the whole menu, over the popups, and lets taps through.
    engine::RectTransform* shown = UIBuilder::CreateRect("MenuEffectsRawImage", root, UIPlacement::FullScreen());
    auto* rawImage = shown->GetGameObject()->AddComponent<engine::RawImage>();
    rawImage->RaycastTarget = false;
    // The image covers the whole menu and is given no texture here, so it starts switched off. The
    // effects controller receives it along with the camera.
    shown->GetGameObject()->SetActive(false);

    engine::GameObject* effects = engine::GameObject::Create("MenuEffects", scene);
    _parts.Effects = effects->AddComponent<MenuEffectsUIController>(camera, rawImage);
}

} // namespace odlet
