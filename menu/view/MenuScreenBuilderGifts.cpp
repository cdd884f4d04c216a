// The menu's objective card, its reload panel and the gift reveal panels.
#include "core/config/ConfigRegistry.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/GiftTemplates.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuScreenBuilder.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/ReceiveGiftPanelUIController.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace layout = menu_layout;
namespace style = game_style;

// Sprite name of the shadows, papers, bands and ribbons of the cards in this file.
constexpr const char* Panel = "round_panel";

// One objective's picture, description and progress, in a strip of that width.
ObjectivePanelUIController* ObjectiveView(engine::Transform* parent, const std::string& name, Vec2 position,
                                          float width) {
    // The strip is 220 high whatever its width. The objective card and the reload popup both use
    // this function, so a change here shows in both.
    engine::RectTransform* rect = UIBuilder::CreateRect(name, parent, UIPlacement::Centered(position, {width, 220}));
    engine::Transform* r = rect->GetTransform();
    // Positions count from the centre, so the left edge is minus half the width. At 840 wide the
    // picture covers -400 to -220 and the text, 590 wide and centred at 105, covers -190 to 400,
    // which keeps a margin of 20 on both sides.
    float left = -width / 2;
    engine::Image* preview = UIBuilder::CreatePicture(r, "ObjectivePicture", {left + 110, 0}, {180, 180}, style::White);
    float textWidth = width - 250;
    float textX = left + 230 + textWidth / 2;
    engine::TextLabel* description =
        UIBuilder::CreateText(r, "ObjectiveDescription", {textX, 35}, {textWidth, 140}, "", "", style::SmallSize + 4,
                              style::Ink, TextAnchorEnum::MiddleLeft);
    // The progress line fits under the description with a gap of 10: the description's box ends at
    // y -35 and this one starts at -45. A taller description box would need both moved.
    engine::TextLabel* progress =
        UIBuilder::CreateText(r, "ObjectiveProgress", {textX, -75}, {textWidth, 60}, "", "0/0", style::BodySize,
                              style::Coral, TextAnchorEnum::MiddleLeft);
    return rect->GetGameObject()->AddComponent<ObjectivePanelUIController>(preview, description, progress);
}

} // namespace

// Builds the card for the current objective. The objective's view, the "all done" text and the
// reward button share the middle of the card, so they overlap if shown together; all of them are
// handed to the controller as separate fields.
void MenuScreenBuilder::BuildObjectives(engine::Transform* safe) {
    engine::RectTransform* zone = UIBuilder::CreateRect(
        "ObjectiveZone", safe, UIPlacement::Centered(layout::ObjectiveCentre, layout::ObjectiveSize));
    Vec2 size = layout::ObjectiveSize;
    // The card is a child of the zone with the same size. The controller sits on the zone and gets
    // the card as its panel, so moving or hiding the card does not touch the object that carries
    // the controller.
    engine::RectTransform* card =
        UIBuilder::CreateRect("ObjectiveCard", zone->GetTransform(), UIPlacement::Centered({0, 0}, size));
    engine::Transform* c = card->GetTransform();
    // Later children are drawn over earlier ones, so the shadow comes first, then the paper, then
    // the band and its title. The shadow sits 12 lower and shows as a strip below the paper.
    UIBuilder::CreatePicture(c, "Shadow", {0, -12}, size, style::Shadow, Panel, false);
    UIBuilder::CreatePicture(c, "Paper", {0, 0}, size, style::Paper, Panel, false);
    UIBuilder::CreatePicture(c, "Band", {-size.x / 2 + 200, size.y / 2 - 45}, {340, 76}, style::Sun, Panel, false);
    UIBuilder::CreateText(c, "ObjectiveTitle", {-size.x / 2 + 200, size.y / 2 - 45}, {320, 70}, "objective/title",
                          "Objective", style::SmallSize + 4, style::Ink);

    ObjectivesPanelUIController::Fields f;
    f.ActiveObjectivePanel = ObjectiveView(c, "ActiveObjective", {0, -20}, size.x - 60);
    f.NoMoreObjectiveText =
        UIBuilder::CreateText(c, "NoMoreObjectiveText", {0, -10}, {size.x - 80, 200}, "objective/no_more",
                              "All done for today! A new objective comes tomorrow.", style::BodySize, style::Ink);
    f.GetRewardButton = UIBuilder::CreateTextButton(
        c, "GetObjectiveRewardButton", {0, -40}, {560, 170}, "objective/get_reward", "Get my reward",
        Call(&MenuUIController::OnGetObjectiveRewardButtonClick), style::Mint, 60);
    // Set at the band's height in the opposite corner: its right edge is 20 inside the card, while
    // the band starts 30 inside the left edge.
    f.ReloadObjectiveButton = UIBuilder::CreateTextButton(
        c, "ReloadObjectiveButton", {size.x / 2 - 130, size.y / 2 - 45}, {220, 80}, "objective/change", "Change",
        Call(&MenuUIController::OnReloadObjectiveButtonClick), style::Sky, style::SmallSize);
    f.Panel = card;
    _parts.Objectives = zone->GetGameObject()->AddComponent<ObjectivesPanelUIController>(f);
}

// Builds the popup that changes the objective, either for coins or for free. The two offers are
// separate panels on the same spot, and the controller gets both. The pay button calls that
// controller directly, while the free and cancel buttons call the bound screen.
void MenuScreenBuilder::BuildObjectivePopups(engine::Transform* popups) {
    engine::RectTransform* root = UIBuilder::CreateRect("ReloadObjectivePanel", popups, UIPlacement::FullScreen());
    engine::Transform* r = root->GetTransform();
    ReloadObjectivePanelUIController::Fields f;
    // The group sits on the popup's root, so its alpha acts on the backdrop and the card together.
    f.Background = root->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The backdrop takes the taps beneath the modal.
    UIBuilder::CreateImage("ReloadBackdrop", r, UIPlacement::Centered({0, 0}, {4000, 4000}), UIColors::Backdrop);

    // The ribbon is centred 10 below the card's top edge and is 140 high. It covers y 540 to 680
    // and so stands 60 above the edge at 620.
    Vec2 size{920, 1240};
    f.Panel = UIBuilder::CreateRect("ReloadObjectiveCard", r, UIPlacement::Centered({0, 40}, size));
    engine::Transform* c = f.Panel->GetTransform();
    UIBuilder::CreatePicture(c, "Shadow", {0, -14}, size, style::Shadow, Panel, false);
    UIBuilder::CreatePicture(c, "Paper", {0, 0}, size, style::Paper, Panel, false);
    UIBuilder::CreatePicture(c, "Ribbon", {0, size.y / 2 - 10}, {size.x - 140, 140}, style::Sky, Panel, false);
    UIBuilder::CreateText(c, "Title", {0, size.y / 2 - 10}, {size.x - 200, 120}, "objective/reload_title",
                          "Change objective", style::HeadingSize, style::White);

    // The objective's strip and the "all done" text take the same area at the top of the card.
    // They are two views of one place, not two rows.
    f.ActiveObjectivePanel = ObjectiveView(c, "ReloadActiveObjective", {0, 360}, size.x - 80);
    f.NoMoreObjectiveText =
        UIBuilder::CreateText(c, "ReloadNoMoreObjectiveText", {0, 330}, {size.x - 100, 200}, "objective/no_more",
                              "All done for today! A new objective comes tomorrow.", style::BodySize, style::Ink);

    // The rewards, two rows side by side.
    engine::RectTransform* rewards =
        UIBuilder::CreateRect("ObjectiveRewards", c, UIPlacement::Centered({0, 130}, {size.x - 80, 160}));
    engine::Transform* w = rewards->GetTransform();
    UIBuilder::CreateText(w, "RewardsLabel", {-250, 0}, {340, 80}, "objective/rewards", "Rewards", style::BodySize - 4,
                          style::Greyed);
    // A row takes its count label first and its picture second. Braces evaluate in that order, so
    // the label is also the earlier child and the picture is drawn over it where their boxes meet.
    ObjectiveRewardPanelUIController::Row row1{
        UIBuilder::CreateText(w, "Reward1Count", {110, 0}, {130, 80}, "", "x1", style::BodySize, style::Ink),
        UIBuilder::CreatePicture(w, "Reward1Image", {10, 0}, {110, 110}, style::White)};
    ObjectiveRewardPanelUIController::Row row2{
        UIBuilder::CreateText(w, "Reward2Count", {340, 0}, {130, 80}, "", "x1", style::BodySize, style::Ink),
        UIBuilder::CreatePicture(w, "Reward2Image", {240, 0}, {110, 110}, style::White)};
    f.ActiveObjectiveRewardPanel = rewards->GetGameObject()->AddComponent<ObjectiveRewardPanelUIController>(row1, row2);

    // The paid change.
    engine::RectTransform* buy =
        UIBuilder::CreateRect("BuyReloadPanel", c, UIPlacement::Centered({0, -170}, {size.x - 80, 380}));
    UIBuilder::CreateText(buy->GetTransform(), "BuyReloadText", {0, 100}, {size.x - 120, 140},
                          "objective/reload_buy_desc", "Swap this objective for the next one now.", style::BodySize,
                          style::Ink);
    // Made without a handler, because the click must reach the popup's controller, and that is
    // created further down from the very fields this button helps to fill.
    engine::Button* buyButton = UIBuilder::CreateTextButton(buy->GetTransform(), "BuyReloadObjectiveButton", {0, -70},
                                                            {440, 160}, "", "", {}, style::Sun, 52);
    UIBuilder::CreatePicture(buyButton->GetTransform(), "CoinIcon", {-90, 0}, {100, 100}, style::White, "game_coin");
    // Finds the label that came with the button; passing true includes inactive children. The
    // result is used unchecked, so the button has to hold a label. The coin picture brings none
    // that could be found instead.
    f.BuyPriceText = buyButton->GetComponentInChildren<engine::TextLabel>(true);
    if (auto* rect = f.BuyPriceText->GetComponent<engine::RectTransform>()) {
        // Point anchors make SizeDelta the label's true size, so the price can stand to the right
        // of the coin instead of filling the button.
        rect->AnchorMin = rect->AnchorMax = {0.5f, 0.5f};
        rect->SizeDelta = {200, 120};
        rect->AnchoredPosition = {50, 0};
    }
    f.BuyPriceText->FontSize = 64;
    f.BuyPriceText->SetColor(style::Ink);
    f.BuyReloadPanel = buy->GetGameObject();

    // The free change, once the objective is old enough.
    engine::RectTransform* free =
        UIBuilder::CreateRect("FreeReloadPanel", c, UIPlacement::Centered({0, -170}, {size.x - 80, 380}));
    UIBuilder::CreateText(free->GetTransform(), "FreeReloadText", {0, 100}, {size.x - 120, 140},
                          "objective/reload_free_desc", "This objective is from another day: swap it for free.",
                          style::BodySize, style::Ink);
    UIBuilder::CreateTextButton(free->GetTransform(), "ReplaceObjectiveForFreeButton", {0, -70}, {520, 160},
                                "objective/reload_free", "Swap for free",
                                Call(&MenuUIController::OnReplaceObjectiveForFreeButtonClick), style::Mint, 52);
    f.FreeReloadPanel = free->GetGameObject();

    // Placed on the card and outside both offers, which end at y -360, so this button stays
    // whichever of them is hidden.
    UIBuilder::CreateTextButton(c, "CancelReloadObjectiveButton", {0, -500}, {440, 130}, "objective/keep", "Keep it",
                                Call(&MenuUIController::OnCancelReloadObjectiveButtonClick), style::Greyed, 52);

    // Created once all the fields are set, since they are passed here.
    auto* reload = root->GetGameObject()->AddComponent<ReloadObjectivePanelUIController>(f);
    // The captured pointer stays good for as long as the button can be tapped: the button is a
    // descendant of the object that carries this controller.
    buyButton->OnClick.AddListener([reload] { reload->OnBuyReloadButtonClick(); });
    root->GetGameObject()->SetActive(false);
    _parts.ReloadObjective = reload;
}

// Builds the layer on which received gifts are revealed. The backdrop, the hint and the container
// are created in that order, so gifts placed in the container are drawn over the other two.
void MenuScreenBuilder::BuildGiftPanels(engine::Transform* popups) {
    // The templates are registered before the panel that reveals gifts is created. Without a
    // template library this step is skipped and the panel is still built.
    if (ConfigRegistry::TemplateLibrary) GiftTemplates::RegisterAll(*ConfigRegistry::TemplateLibrary);
    engine::RectTransform* root = UIBuilder::CreateRect("ReceiveGiftPanel", popups, UIPlacement::FullScreen());
    engine::Transform* r = root->GetTransform();
    // Every tap of the reveal lands on the backdrop.
    engine::Image* backdrop = UIBuilder::CreateImage("GiftBackdrop", r, UIPlacement::Centered({0, 0}, {4000, 4000}),
                                                     {0.02f, 0.02f, 0.06f, 0});
    // The whole backdrop becomes one button. Its colour starts at alpha 0, so it darkens nothing
    // until the controller, which is given the image, changes it.
    auto* skip = backdrop->GetGameObject()->AddComponent<engine::Button>();
    // Near the lower edge: on a height of 1920 the hint's box ends at y -950, 10 above the bottom.
    UIBuilder::CreateText(r, "GiftTapHint", {0, -920}, {900, 60}, "gift/tap_to_continue", "Tap to continue",
                          style::SmallSize, {1, 1, 1, 0.85f});
    engine::RectTransform* container = UIBuilder::CreateRect("GiftContainer", r, UIPlacement::FullScreen());
    auto* queue =
        root->GetGameObject()->AddComponent<ReceiveGiftPanelUIController>(backdrop, container->GetTransform());
    // Added after the controller exists, as the tap goes straight to it and not through the bound
    // screen.
    skip->OnClick.AddListener([queue] { queue->OnSkipButtonClick(); });
    // The popup waits switched off, with the controller already attached and its button wired.
    root->GetGameObject()->SetActive(false);
    _parts.ReceiveGift = queue;
}

} // namespace odlet
