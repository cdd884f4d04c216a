// The menu's settings and rating panels.
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuScreenBuilder.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuWidgets.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace style = game_style;

// The panels' sizes and text sizes, shared with the data test of the texts.
constexpr Vec2 SettingsCardSize{960, 1560};
// Positions inside a card are measured from its centre with y pointing up, so this card runs from
// -440 to 440 across and from -380 to 380 in height. Its two buttons, 340 wide at x -200 and 200,
// reach 370 and so stay inside; a smaller card means checking those fixed positions again.
constexpr Vec2 RateCardSize{880, 760};

// The panel's object over the whole screen: a pattern backdrop that blocks
// the taps beneath, and the card that slides.
struct PanelFrame {
    // Carries the panel's controller and is the object switched on and off; it does not move
    // during the slide.
    engine::RectTransform* Panel = nullptr;
    RandomPatternBackgroundUIController* Background = nullptr;
    // The rectangle that the slide moves. Shadow and card are its children; the backdrop is not,
    // so it only fades.
    engine::RectTransform* Content = nullptr;
    // Parent for the panel's own controls, which therefore travel with the card.
    engine::Transform* Card = nullptr;
};

// Builds what both panels have in common and hands back the pieces the caller still needs. No
// panel controller is attached here: the caller fills the card first, then adds the controller to
// Panel and switches the object off.
PanelFrame Frame(engine::Transform* popups, const std::string& name, Vec2 cardSize, const std::string& titleKey,
                 const std::string& title) {
    PanelFrame f;
    f.Panel = UIBuilder::CreateRect(name, popups, UIPlacement::FullScreen());
    // Hung under the panel rather than the content, so it stays put while the card slides; 3000 by
    // 4000 reaches well past either card.
    engine::Image* backdrop = UIBuilder::CreateImage("Backdrop", f.Panel->GetTransform(),
                                                     UIPlacement::Centered({0, 0}, {3000, 4000}), UIColors::Backdrop);
    f.Background = backdrop->GetGameObject()->AddComponent<RandomPatternBackgroundUIController>(
        engine::Canvas::Of(backdrop), true);
    // MenuSlideInPanel::Awake reads this rectangle's height to work out how far to slide, so it
    // has to match the card drawn inside it.
    f.Content =
        UIBuilder::CreateRect(name + "Content", f.Panel->GetTransform(), UIPlacement::Centered({0, 0}, cardSize));
    // Same size as the card but 14 units lower, and it takes no taps.
    UIBuilder::CreateImage("Shadow", f.Content->GetTransform(), UIPlacement::Centered({0, -14}, cardSize),
                           style::Shadow, "round_panel")
        ->RaycastTarget = false;
    engine::Image* card = UIBuilder::CreateImage("Card", f.Content->GetTransform(),
                                                 UIPlacement::Centered({0, 0}, cardSize), style::Paper, "round_panel");
    // Sliced drawing keeps the sprite's rounded corners in shape while its middle stretches to the
    // card's size.
    card->Type = engine::ImageTypeEnum::Sliced;
    f.Card = card->GetTransform();
    // The ribbon straddles the card's top edge. For the settings card its centre is 1560 / 2 - 20
    // = 760, so at 140 high it spans 690 to 830 while the card ends at 780.
    UIBuilder::CreateImage("Ribbon", f.Card, UIPlacement::Centered({0, cardSize.y / 2 - 20}, {cardSize.x - 160, 140}),
                           style::Coral, "round_panel")
        ->RaycastTarget = false;
    // Centred on the ribbon and 40 units narrower, which leaves 20 free on either side of the
    // title.
    UIBuilder::CreateText(f.Card, "Title", {0, cardSize.y / 2 - 20}, {cardSize.x - 200, 120}, titleKey, title,
                          style::HeadingSize, style::White);
    return f;
}

} // namespace

// Builds both panels the same way: Frame makes the shell, the controls go onto the card, and the
// controller is added last and stored in _parts. The controls exist before their controllers do,
// so their clicks look the panel up through the screen when pressed instead of holding a pointer
// to it.
void MenuScreenBuilder::BuildSettingsAndRating(engine::Transform* popups) {
    auto screen = Screen();
    // Turns a panel method into a click callback. The screen handle and the method pointer are
    // captured by value, because the callback outlives this function. A press does nothing while
    // the screen or its settings panel is null.
    auto settingsCall = [screen](void (SettingsPanelUIController::*handler)()) {
        return [screen, handler] {
            if (*screen && (*screen)->Panels().Settings) ((*screen)->Panels().Settings->*handler)();
        };
    };

    // --- settings ---
    PanelFrame f = Frame(popups, "SettingsPanel", SettingsCardSize, "ui/settings_title", "Settings");
    engine::Transform* card = f.Card;
    // Collected step by step below and handed to the controller's constructor, so each control has
    // to be stored here before that call.
    SettingsPanelUIController::Views v;
    v.ContentTransform = f.Content;
    v.Background = f.Background;

    // The three switches, each a picture over its name.
    struct Switch {
        const char* Name;
        const char* Key;
        const char* Caption;
        const char* Sprite;
        void (SettingsPanelUIController::*Handler)();
        // Address of the field in v that receives the created picture, which lets one loop fill
        // three differently named fields.
        engine::Image** Out;
    };
    // The sprites given here are just the first look; for music and sound the panel puts in the
    // current state when it is enabled.
    const Switch switches[3] = {{"MusicButton", "ui/music", "Music", SettingsPanelUIController::MusicOnSprite,
                                 &SettingsPanelUIController::OnMusicButtonClick, &v.MusicButtonImage},
                                {"SoundButton", "ui/sound", "Sound", SettingsPanelUIController::SoundOnSprite,
                                 &SettingsPanelUIController::OnSoundButtonClick, &v.SoundButtonImage},
                                {"DataPrivacyButton", "ui/data_privacy", "Data privacy",
                                 SettingsPanelUIController::DataPrivacyOffSprite,
                                 &SettingsPanelUIController::OnDataPrivacyButtonClick, &v.DataPrivacyButtonImage}};
    for (int i = 0; i < 3; ++i) {
        // Gives x = -280, 0 and 280. With pictures 190 wide that leaves 90 between neighbours.
        float x = (i - 1) * 280.0f;
        engine::Image* image = UIBuilder::CreateImage(
            switches[i].Name, card, UIPlacement::Centered({x, 500}, {190, 190}), style::White, switches[i].Sprite);
        image->PreserveAspect = true;
        // The button sits on the picture's own object, so the picture itself is what the player
        // presses.
        image->GetGameObject()->AddComponent<engine::Button>()->OnClick.AddListener(settingsCall(switches[i].Handler));
        *switches[i].Out = image;
        UIBuilder::CreateText(card, std::string(switches[i].Name) + "Caption", {x, 375}, menu_layout::SwitchCaptionBox,
                              switches[i].Key, switches[i].Caption, menu_layout::SwitchCaptionSize, style::Ink);
    }

    // The language button shows the language's own name.
    engine::Button* language = UIBuilder::CreateTextButton(
        card, "LanguageButton", {0, 225}, {760, 120}, "", "",
        settingsCall(&SettingsPanelUIController::OnLanguageButtonClick), style::Sky, style::SmallSize + 4);
    // The button's built-in caption is hidden because two separate texts replace it. The search
    // has to run before those texts are added, or it could find one of them instead.
    if (auto* caption = language->GetComponentInChildren<engine::TextLabel>(true))
        caption->GetGameObject()->SetActive(false);
    // Left half of the button, for the word; the name goes into the right half. Together they span
    // -350 to 350 on a button that reaches from -380 to 380.
    UIBuilder::CreateText(language->GetTransform(), "LanguageCaption", {-170, 0}, {360, 90}, "ui/language", "Language",
                          menu_layout::SettingsButtonFontSize, style::White);
    UIBuilder::CreateText(language->GetTransform(), "LanguageName", {170, 0}, {360, 90}, "ui/language_name", "English",
                          menu_layout::SettingsButtonFontSize, style::White);

    // One link button. Name is both the object's name and what the loop compares to pick out the
    // feedback and store buttons, so renaming a row means changing that comparison too.
    struct Row {
        const char* Name;
        const char* Key;
        const char* Caption;
        void (SettingsPanelUIController::*Handler)();
        engine::Color Colour;
    };
    // The row order is the grid order, left to right and then down. The count 6 appears again in
    // the position request and in the loop, and all three have to agree.
    const Row rows[6] = {
        {"HowToPlayButton", "ui/how_to_play", "How to play", &SettingsPanelUIController::OnInstructionsButtonClick,
         style::Mint},
        {"RateButton", "ui/rate", "Rate the game", &SettingsPanelUIController::OnRateButtonClick, style::Sun},
        {"PrivacyPolicyButton", "ui/privacy_policy", "Privacy policy",
         &SettingsPanelUIController::OnPrivacyPolicyButtonClick, style::Greyed},
        {"FeedbackButton", "ui/feedback", "Send feedback", &SettingsPanelUIController::OnSendFeedbackButtonClick,
         style::Plum},
        {"WebsiteButton", "ui/website", "Website", &SettingsPanelUIController::OnWebsiteButtonClick, style::Sky},
        {"StorePageButton", "ui/store_page", "Odlet on the store", &SettingsPanelUIController::OpenStorePage,
         style::Coral}};
    // Every button in its place; the panel closes the grid up when the
    // feedback form is not offered.
    std::vector<Vec2> positions = SettingsPanelUIController::LinkButtonPositions(6);
    for (int i = 0; i < 6; ++i) {
        const Row& row = rows[i];
        engine::Button* button = UIBuilder::CreateTextButton(
            card, row.Name, positions[size_t(i)], menu_layout::SettingsButtonSize, row.Key, row.Caption,
            settingsCall(row.Handler), row.Colour, menu_layout::SettingsButtonFontSize);
        // Kept in row order, since LayOutLinkButtons hands out the grid places in the order of
        // this list.
        v.LinkButtons.push_back(button->GetComponent<engine::RectTransform>());
        // The caption keeps clear of the button's rounded ends; a long one takes two lines.
        if (engine::TextLabel* caption = button->GetComponentInChildren<engine::TextLabel>(true))
            caption->Rect()->SizeDelta.x = -2 * menu_layout::SettingsButtonInset;
        // The panel needs this object by itself, to show or hide it by the remote setting.
        // Wrapping the name in std::string compares the characters rather than the pointers.
        if (std::string(row.Name) == "FeedbackButton") v.UserFeedbackButton = button->GetGameObject();
        if (std::string(row.Name) == "StorePageButton") v.TheOdletButton = button->GetGameObject();
    }

    // The four social pages, as round pictures.
    void (SettingsPanelUIController::*social[4])() = {
        &SettingsPanelUIController::OnSocialPage1ButtonClick, &SettingsPanelUIController::OnSocialPage2ButtonClick,
        &SettingsPanelUIController::OnSocialPage3ButtonClick, &SettingsPanelUIController::OnSocialPage4ButtonClick};
    // Places the pictures at x = -270, -90, 90 and 270, with 50 between them at 130 wide. The
    // number from 1 to 4 forms both the object name and the sprite name, while the handler comes
    // from the zero-based index.
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        engine::Image* image = UIBuilder::CreateImage("SocialPage" + n + "Button", card,
                                                      UIPlacement::Centered({-270 + i * 180.0f, -360}, {130, 130}),
                                                      style::White, "menu_link_" + n);
        image->PreserveAspect = true;
        image->GetGameObject()->AddComponent<engine::Button>()->OnClick.AddListener(settingsCall(social[i]));
    }

    v.VersionText = UIBuilder::CreateText(card, "VersionText", {0, -480}, {700, 60}, "",
                                          SettingsPanelUIController::VersionLine(), 30, style::Greyed);
    // Closing goes through the menu's controller, not through settingsCall like the other buttons
    // on this card.
    UIBuilder::CreateTextButton(card, "CloseSettingsButton", {0, -625}, {420, 130}, "ui/close", "Close",
                                Call(&MenuUIController::OnDiscardSettingsPopupButtonClick), style::Coral,
                                style::BodySize);

    _parts.Settings = f.Panel->GetGameObject()->AddComponent<SettingsPanelUIController>(v);
    // The panel starts hidden; DisplayPanel switches this object on again before it slides the
    // card in.
    f.Panel->GetGameObject()->SetActive(false);

    // --- rating ---
    PanelFrame r = Frame(popups, "RateGamePanel", RateCardSize, "ui/rate_title", "Enjoying Odlet?");
    // Five stars at x = -240 to 240 in steps of 120. They are decoration: no button is attached
    // and they let taps through, so rating happens through the button below.
    for (int i = 0; i < 5; ++i) {
        engine::Image* star = UIBuilder::CreateImage("Star" + std::to_string(i + 1), r.Card,
                                                     UIPlacement::Centered({-240 + i * 120.0f, 160}, {100, 100}),
                                                     style::Sun, "game_star");
        star->PreserveAspect = true;
        star->RaycastTarget = false;
    }
    UIBuilder::CreateText(r.Card, "Text", {0, 10}, {760, 150}, "ui/rate_text",
                          "A few stars would help us a lot. Thank you!", style::BodySize, style::Ink);
    // The counterpart of settingsCall for the rating panel, with the same lookup at press time and
    // the same null checks.
    auto rateCall = [screen](void (RateGamePanelUIController::*handler)()) {
        return [screen, handler] {
            if (*screen && (*screen)->Panels().RateGame) ((*screen)->Panels().RateGame->*handler)();
        };
    };
    UIBuilder::CreateTextButton(r.Card, "CancelRateButton", {-200, -230}, {340, 140}, "ui/cancel", "Cancel",
                                rateCall(&RateGamePanelUIController::OnCancelButtonClick), style::Greyed,
                                style::BodySize);
    UIBuilder::CreateTextButton(r.Card, "RateNowButton", {200, -230}, {340, 140}, "ui/rate_now", "Rate now",
                                rateCall(&RateGamePanelUIController::OnRateButtonClick), style::Mint, style::BodySize);
    // This controller needs just the sliding content and the backdrop, as nothing on the card
    // changes after it is built.
    _parts.RateGame = r.Panel->GetGameObject()->AddComponent<RateGamePanelUIController>(r.Content, r.Background);
    r.Panel->GetGameObject()->SetActive(false);
}

} // namespace odlet
