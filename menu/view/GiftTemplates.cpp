// The gift panels' templates.
#include "menu/view/GiftTemplates.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/TemplateLibrarySO.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/GiftPatternPackShardPanelUIController.h"

#include <map>
#include <string>

namespace odlet {

namespace {

using engine::TextAnchorEnum;
using engine::Vec2;
namespace style = game_style;

// Builds the object trees for four gift panels in code and hands back the one asked for by name.
// Instantiate looks in the configured template library first and falls back to the table in
// Factories, which RegisterAll also copies into a library. A template makes a full-screen root,
// puts a card and its pictures and texts under it, then passes the pieces to Finish, which
// attaches the panel's controller and hides the root. Creation order matters throughout, because
// later siblings draw over earlier ones. Whoever receives a panel has to activate it.
constexpr const char* Panel = "round_panel";
constexpr Vec2 CardSize{820, 920};
// Raises the card above the middle to leave room below: at 920 high it spans -290 to 630, and the
// message and belongs-to cards sit under that. The shard template's big shard also depends on this
// value.
constexpr float CardY = 170;

// A full-screen root that lets taps through to the queue's backdrop.
engine::RectTransform* Root(const char* name, engine::Transform* parent) {
    return UIBuilder::CreateRect(name, parent, UIPlacement::FullScreen());
}

// The sliding card: shadow, paper, a ribbon with the title.
engine::RectTransform* CardOf(engine::Transform* root, Vec2 position, Vec2 size, const std::string& titleKey,
                              const std::string& title, engine::Color ribbon = style::Coral) {
    // Children are placed from the card's centre and drawn in the order made, so the shadow has to
    // come first and the title last.
    engine::RectTransform* card = UIBuilder::CreateRect("GiftCard", root, UIPlacement::Centered(position, size));
    engine::Transform* c = card->GetTransform();
    UIBuilder::CreatePicture(c, "Shadow", {0, -14}, size, style::Shadow, Panel)->PreserveAspect = false;
    UIBuilder::CreatePicture(c, "Paper", {0, 0}, size, style::Paper, Panel)->PreserveAspect = false;
    // Centres the ribbon 10 below the card's top edge so that it sticks out above the paper. For a
    // height of 920 that is y 450, covering 380 to 520 while the paper ends at 460.
    UIBuilder::CreatePicture(c, "Ribbon", {0, size.y / 2 - 10}, {size.x - 140, 140}, ribbon, Panel)->PreserveAspect =
        false;
    UIBuilder::CreateText(c, "Title", {0, size.y / 2 - 10}, {size.x - 160, 120}, titleKey, title,
                          style::HeadingSize - 6, style::White);
    return card;
}

// The wrapping over the card, last so it covers everything else.
engine::Image* Wrap(engine::RectTransform* card) {
    // Takes the size from the card itself, so the wrapping follows any card size. An 820 by 920
    // card gets 760 by 720 at y -20, whose top at 340 stays clear of the ribbon's lower edge at
    // 380. Anything added to the card after this call would show over the wrapping.
    Vec2 size = card->SizeDelta;
    engine::Image* wrap = UIBuilder::CreatePicture(card->GetTransform(), "GiftWrap", {0, -20},
                                                   {size.x - 60, size.y - 200}, style::White, "menu_gift_wrap");
    wrap->PreserveAspect = false;
    return wrap;
}

// Lays out the picture, optional count, name and tip on a card. Name and tip have fixed heights
// while the count follows the picture, so the two can collide: a side of 340 at y 90 puts the
// count at -130, ending at -180, above the name's top at -210. A side of 420 with a count would
// reach -220 and overlap it.
GiftPartDisplay PartDisplay(engine::Transform* card, float imageY, float imageSide, bool withCount) {
    GiftPartDisplay part;
    part.Image = UIBuilder::CreatePicture(card, "GiftPartImage", {0, imageY}, {imageSide, imageSide}, style::White);
    // Without a count, the field keeps its default and no label is created.
    if (withCount)
        part.Count = UIBuilder::CreateText(card, "GiftPartCount", {0, imageY - imageSide / 2 - 50}, {600, 100}, "",
                                           "+ 1", style::TitleSize, style::Ink);
    part.Name =
        UIBuilder::CreateText(card, "GiftPartName", {0, -250}, {760, 80}, "", "", style::HeadingSize - 8, style::Ink);
    part.Tip = UIBuilder::CreateText(card, "GiftPartTip", {0, -340}, {720, 70}, "", "", style::BodySize, style::Greyed);
    return part;
}

GiftMessageCard MessageCard(engine::Transform* root, const std::string& key, const std::string& text) {
    GiftMessageCard message;
    // Hangs from the root and not from the gift card, so moving one does not drag the other. It
    // spans -750 to -450, below the card's bottom at -290.
    message.Panel = UIBuilder::CreateRect("GiftMessage", root, UIPlacement::Centered({0, -600}, {900, 300}));
    engine::Transform* m = message.Panel->GetTransform();
    UIBuilder::CreatePicture(m, "Paper", {0, 0}, {900, 300}, style::Ink.WithAlpha(0.92f), Panel)->PreserveAspect =
        false;
    message.Text =
        UIBuilder::CreateText(m, "MessageText", {0, 0}, {820, 250}, key, text, style::BodySize, style::White);
    return message;
}

// Ends a template: the arguments go to P's constructor in the order given, so they must match it.
// Call it once the tree is complete, since the controller receives pointers to parts that already
// exist.
template <typename P, typename... Args>
engine::GameObject* Finish(engine::RectTransform* root, Args&&... args) {
    engine::GameObject* object = root->GetGameObject();
    object->AddComponent<P>(std::forward<Args>(args)...);
    object->SetActive(false);
    return object;
}

const std::map<std::string, TemplateLibrarySO::TemplateFactory, std::less<>>& Factories() {
    // Built on the first call and kept for the rest of the run, so it does not depend on the order
    // in which other globals are initialised. The std::less<> comparator lets find take a
    // string_view without making a string.
    static const std::map<std::string, TemplateLibrarySO::TemplateFactory, std::less<>> factories{
        {"GiftDefaultTemplate", GiftTemplates::GiftDefaultTemplate},
        {"GiftLevelCompletedTemplate", GiftTemplates::GiftLevelCompletedTemplate},
        {"GiftShardTemplate", GiftTemplates::GiftShardTemplate},
        {"GiftPackTemplate", GiftTemplates::GiftPackTemplate},
    };
    return factories;
}

} // namespace

void GiftTemplates::RegisterAll(TemplateLibrarySO& library) {
    // Names already in the library are skipped, so a template registered earlier under the same
    // name wins over the one here.
    for (const auto& [name, factory] : Factories())
        if (!library.IsRegistered(name)) library.Register(name, factory);
}

// Works with no library set, or before RegisterAll has run, thanks to the fallback table. When the
// library does know the name, its result is returned as it is, with no second try. An unknown name
// is logged and gives null, which callers must handle.
engine::GameObject* GiftTemplates::Instantiate(std::string_view name, engine::Transform* parent) {
    const TemplateLibrarySO* library = ConfigRegistry::TemplateLibrary;
    if (library && library->IsRegistered(name)) return library->Instantiate(name, parent);
    auto it = Factories().find(name);
    if (it != Factories().end()) return it->second(parent);
    DebugHelper::LogError("(GiftTemplates) No gift template named \"" + std::string(name) + "\"");
    return nullptr;
}

engine::GameObject* GiftTemplates::GiftDefaultTemplate(engine::Transform* parent) {
    engine::RectTransform* root = Root("GiftDefaultPanel", parent);
    engine::RectTransform* card = CardOf(root->GetTransform(), {0, CardY}, CardSize, "gift/title", "A gift for you!");
    GiftPartDisplay part = PartDisplay(card->GetTransform(), 90, 340, true);
    // Made with no key and no text, unlike the pack panel's message, which has fixed wording.
    GiftMessageCard message = MessageCard(root->GetTransform(), "", "");
    BaseGiftPanelUIController::Card c{card, Wrap(card)};
    return Finish<GiftDefaultPanelUIController>(root, c, message, part);
}

engine::GameObject* GiftTemplates::GiftLevelCompletedTemplate(engine::Transform* parent) {
    engine::RectTransform* root = Root("GiftLevelCompletedPanel", parent);
    engine::RectTransform* card =
        CardOf(root->GetTransform(), {0, CardY}, CardSize, "general/level_complete", "Level complete!", style::Mint);
    // Made before the part so that it lies behind it. Both are centred at y 90, and 400 against
    // 340 leaves a border of 30 around the part.
    engine::Image* slot =
        UIBuilder::CreatePicture(card->GetTransform(), "SlotPartImage", {0, 90}, {400, 400}, style::White);
    GiftPartDisplay part = PartDisplay(card->GetTransform(), 90, 340, true);
    BaseGiftPanelUIController::Card c{card, Wrap(card)};
    return Finish<GiftLevelCompletedPanelUIController>(root, c, slot, part);
}

engine::GameObject* GiftTemplates::GiftPackTemplate(engine::Transform* parent) {
    engine::RectTransform* root = Root("GiftPackPanel", parent);
    // The first child of the root, so it darkens what is behind the card and not the card itself.
    // It starts fully transparent and is handed to the controller.
    engine::Image* darken = UIBuilder::CreatePicture(root->GetTransform(), "DarkenBackground", {0, 0}, {4000, 4000},
                                                     {0.05f, 0.03f, 0.1f, 0});
    darken->PreserveAspect = false;
    engine::RectTransform* card =
        CardOf(root->GetTransform(), {0, CardY}, CardSize, "gift/pack_title", "A new pack!", style::Plum);
    // With no count to fit in, the picture can be larger: a side of 420 ends at -120, still 90
    // above the name.
    GiftPartDisplay part = PartDisplay(card->GetTransform(), 90, 420, false);
    GiftMessageCard message =
        MessageCard(root->GetTransform(), "gift/pack_message", "The pack is yours: find it with your packs.");
    BaseGiftPanelUIController::Card c{card, Wrap(card)};
    return Finish<GiftPatternPackPanelUIController>(root, c, darken, message, part);
}

engine::GameObject* GiftTemplates::GiftShardTemplate(engine::Transform* parent) {
    engine::RectTransform* root = Root("GiftShardPanel", parent);
    engine::Transform* r = root->GetTransform();
    GiftPatternPackShardPanelUIController::Fields f;

    engine::RectTransform* card = CardOf(r, {0, CardY}, CardSize, "gift/shard_title", "A new shard!", style::Sky);
    f.Part = PartDisplay(card->GetTransform(), 90, 340, false);
    // Starts transparent over the middle of the part's picture. It has to be created after the
    // part and before the wrapping to lie between them.
    f.GiftInnerShardImage =
        UIBuilder::CreatePicture(card->GetTransform(), "GiftInnerShard", {0, 90}, {150, 150}, {1, 1, 1, 0}, Panel);
    f.GiftInnerShardImage->PreserveAspect = false;
    engine::Image* wrap = Wrap(card);

    // The big shard that grows in over the card.
    f.ShardImage = UIBuilder::CreatePicture(r, "ShardImage", {0, 260}, {460, 460}, style::Sun, Panel);
    f.ShardImage->PreserveAspect = false;

    // The belongs-to card.
    f.BelongsToPanel = UIBuilder::CreateRect("BelongsToPanel", r, UIPlacement::Centered({0, -590}, {900, 560}));
    engine::Transform* b = f.BelongsToPanel->GetTransform();
    UIBuilder::CreatePicture(b, "Paper", {0, 0}, {900, 560}, style::Paper, Panel)->PreserveAspect = false;
    UIBuilder::CreateText(b, "BelongsTo", {0, 220}, {820, 70}, "gift/shard_belongs_to", "This shard belongs to",
                          style::BodySize, style::Greyed);
    f.BelongsToInnerShardImage =
        UIBuilder::CreatePicture(b, "BelongsToInnerShard", {-300, 90}, {150, 150}, style::Sun, Panel);
    f.BelongsToInnerShardImage->PreserveAspect = false;
    f.PatternPackPreviewImage = UIBuilder::CreatePicture(b, "PatternPackPreview", {0, 90}, {180, 180}, style::White);
    f.PatternPackStateImage = UIBuilder::CreatePicture(b, "PatternPackState", {300, 90}, {120, 120}, style::White);
    f.PatternPackCounterText =
        UIBuilder::CreateText(b, "PatternPackCounter", {0, -60}, {400, 100}, "", "0/0", style::TitleSize, style::Ink);
    f.PatternPackText =
        UIBuilder::CreateText(b, "PatternPackText", {0, -135}, {820, 70}, "", "", style::BodySize, style::Ink);
    engine::RectTransform* row = UIBuilder::CreateRect("ShardRow", b, UIPlacement::Centered({0, -215}, {820, 90}));
    // The row starts without tiles; the component is given the rect it sits on as the place to
    // work in.
    f.Row = row->GetGameObject()->AddComponent<GiftShardRowUIController>(row);

    // The choice card, above the rest; its backdrop takes the taps beneath.
    engine::RectTransform* choose = UIBuilder::CreateRect("ChoosePackPanel", r, UIPlacement::FullScreen());
    engine::Transform* ch = choose->GetTransform();
    ChoosePackToDiscoverPanelUIController::Fields cf;
    cf.Background = UIBuilder::CreateImage("ChooseBackdrop", ch, UIPlacement::Centered({0, 0}, {4000, 4000}),
                                           {0.05f, 0.03f, 0.1f, 0.75f});
    // A sibling of the backdrop and not its child, so the card can move while the backdrop stays
    // put.
    cf.Panel = UIBuilder::CreateRect("ChooseCard", ch, UIPlacement::Centered({0, 0}, {980, 1400}));
    engine::Transform* cc = cf.Panel->GetTransform();
    UIBuilder::CreatePicture(cc, "Paper", {0, 0}, {980, 1400}, style::Paper, Panel)->PreserveAspect = false;
    UIBuilder::CreatePicture(cc, "Ribbon", {0, 690}, {840, 140}, style::Sky, Panel)->PreserveAspect = false;
    UIBuilder::CreateText(cc, "Title", {0, 690}, {800, 120}, "gift/choose_title", "Choose a pack", style::HeadingSize,
                          style::White);
    cf.SelectDescriptionText =
        UIBuilder::CreateText(cc, "ChooseDescription", {0, 540}, {880, 130}, "gift/choose_description",
                              "Pick the pack your shard comes from.", style::BodySize, style::Ink);
    cf.Collection = UIBuilder::CreateRect("PackEntries", cc, UIPlacement::Centered({0, 300}, {920, 300}));
    cf.SelectedPreviewImage = UIBuilder::CreatePicture(cc, "SelectedPreview", {0, 20}, {220, 220}, style::PaperShade);
    // Both marks use the same picture, so apart from their place only the tint set afterwards
    // tells wood from gold.
    cf.WoodImage = UIBuilder::CreatePicture(cc, "WoodMark", {-200, 20}, {110, 110}, style::White, "game_chest");
    cf.WoodImage->SetColor({0.72f, 0.5f, 0.3f, 1});
    cf.GoldImage = UIBuilder::CreatePicture(cc, "GoldMark", {200, 20}, {110, 110}, style::White, "game_chest");
    cf.GoldImage->SetColor(style::Sun);
    engine::RectTransform* chooseRow =
        UIBuilder::CreateRect("ChooseShardRow", cc, UIPlacement::Centered({0, -190}, {860, 110}));
    cf.Row = chooseRow->GetGameObject()->AddComponent<GiftShardRowUIController>(chooseRow);
    engine::Button* pick = UIBuilder::CreateButton("PickPackButton", cc, UIPlacement::Centered({0, -400}, {600, 150}),
                                                   "Pick this pack", {});
    LocalizedText::Bind(pick, "gift/choose_pick");
    // The label is made inside CreateButton, so it has to be fetched from the button's children.
    cf.SelectText = pick->GetComponentInChildren<engine::TextLabel>(true);
    pick->GetComponent<engine::Image>()->SetColor(style::Paper);
    engine::Image* pickFrame = UIBuilder::CreatePicture(pick->GetTransform(), "Frame", {0, 0}, {600, 150},
                                                        style::Coral.WithAlpha(0.35f), Panel);
    pickFrame->PreserveAspect = false;
    // A new child would draw over the button's label; moving the frame to index 0 puts it behind.
    pickFrame->GetTransform()->SetSiblingIndex(0);
    engine::Button* random = UIBuilder::CreateButton("PickRandomPackButton", cc,
                                                     UIPlacement::Centered({0, -580}, {600, 130}), "Surprise me", {});
    random->GetComponent<engine::Image>()->SetColor(style::Plum);
    LocalizedText::Bind(random, "gift/choose_random");
    // The buttons were created with empty handlers because the chooser needs cf, which holds the
    // pick button's label, before it can exist. The clicks are therefore connected afterwards. The
    // lambdas keep a plain pointer to the chooser, which relies on the buttons living under the
    // chooser's own object.
    auto* chooser = choose->GetGameObject()->AddComponent<ChoosePackToDiscoverPanelUIController>(cf);
    pick->OnClick.AddListener([chooser] { chooser->OnPickSelectedPackClick(); });
    random->OnClick.AddListener([chooser] { chooser->OnPickRandomPackClick(); });
    // Hidden separately from the root, so that activating the panel does not bring up the choice
    // card as well.
    choose->GetGameObject()->SetActive(false);
    f.ChoosePackPanel = chooser;

    BaseGiftPanelUIController::Card c{card, wrap};
    return Finish<GiftPatternPackShardPanelUIController>(root, c, f);
}

} // namespace odlet
