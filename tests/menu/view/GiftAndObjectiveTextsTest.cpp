// Every text of the gift panels and the objective panels fits its label in
// English and in French: the authored terms, and each objective's
// description and each gift part's name and tip in the labels that show them.
#include "core/config/ConfigRegistry.h"
#include "core/widgets/LocalizedText.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/GiftTemplates.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/Objectives.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <string>
#include <vector>

namespace menu_test {
namespace {

using namespace odlet;

// Runs in the real menu scene, because a label's rectangle and its text have to be measured in the
// panels that show them.
class GiftAndObjectiveTextsTest : public MenuSceneTest {
protected:
    // Compares the size the text asks for with the label's rectangle, allowing one unit of excess
    // each way: a label 300 wide accepts 301 but not 302. The label's text goes into the message,
    // so a failure names the string to shorten.
    static void ExpectFits(engine::TextLabel* label, const std::string& what) {
        engine::UIRect rect = label->GetComponent<engine::RectTransform>()->Rect();
        engine::Vec2 size = label->PreferredSize();
        EXPECT_LE(size.x, rect.width + 1) << what << ": \"" << label->GetText() << "\"";
        EXPECT_LE(size.y, rect.height + 1) << what << ": \"" << label->GetText() << "\"";
    }

    // The labels under an object that show a term of their own.
    static void ExpectTermsFit(engine::GameObject* root, const std::string& language) {
        for (LocalizedText* text : root->GetComponentsInChildren<LocalizedText>(true)) {
            // The text is refreshed before it is measured, so that the size belongs to the
            // language just set and not to the previous one.
            text->Refresh();
            // The label may sit on the same object as the term or below it; a term with neither is
            // passed over without a failure.
            if (auto* label = text->GetComponent<engine::TextLabel>())
                ExpectFits(label, language + " " + text->TermKey());
            else if (auto* inner = text->GetComponentInChildren<engine::TextLabel>(true))
                ExpectFits(inner, language + " " + text->TermKey());
        }
    }

    // Gives the first label whose object has that name. When there is none it records a failure
    // and returns null without stopping the test, so the caller must check the result.
    static engine::TextLabel* Label(engine::GameObject* root, const std::string& name) {
        for (engine::TextLabel* label : root->GetComponentsInChildren<engine::TextLabel>(true))
            if (label->GetGameObject()->Name() == name) return label;
        ADD_FAILURE() << "no label " << name;
        return nullptr;
    }
};

TEST_F(GiftAndObjectiveTextsTest, EveryTextFitsItsLabelInBothLanguages) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    const MenuUIController::Parts& panels = Menu()->Panels();
    engine::Transform* parent = panels.ReceiveGift->GetTransform();
    // The order matters: the labels are later looked up by index, 0 for the objectives panel and 1
    // for the reload panel. The gift templates follow from index 3, GiftDefaultTemplate first.
    std::vector<engine::GameObject*> roots{panels.Objectives->GetGameObject(), panels.ReloadObjective->GetGameObject(),
                                           panels.ReceiveGift->GetGameObject()};
    for (const char* name :
         {"GiftDefaultTemplate", "GiftLevelCompletedTemplate", "GiftShardTemplate", "GiftPackTemplate"})
        roots.push_back(GiftTemplates::Instantiate(name, parent));

    // What the panels write in their labels themselves.
    std::vector<std::shared_ptr<IGiftPart>> parts{
        std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Gold, 30, false),
        std::make_shared<BoosterGiftPart>(BoosterTypeEnum::TimeFreeze, 2),
        std::make_shared<BoosterGiftPart>(BoosterTypeEnum::OdletBomb, 2),
        std::make_shared<GameModeTokenGiftPart>(GameModeTokenEnum::UnlimitedTime, 1),
        std::make_shared<GameModeTokenGiftPart>(GameModeTokenEnum::UnlimitedFlip, 1),
        std::make_shared<PatternPackTokenGiftPart>(),
        std::make_shared<DeckSlotGiftPart>(),
        std::make_shared<PatternPackShardGiftPart>(CollectedShard{"x", 0}),
    };
    // Read after the menu has started, since the reference is taken straight from the registry's
    // pointer without a null check.
    const ObjectiveLibrarySO& library = *ConfigRegistry::ObjectiveLibrary;
    std::vector<std::unique_ptr<IObjective>> objectives;
    objectives.push_back(IObjective::FromConfig(library.Tuto_CollectGoldObjective(), false, 0));
    objectives.push_back(IObjective::FromConfig(library.Tuto_UnlockDeckSlotObjective(), false, 0));
    // Indices 0 to 18 must all exist in the library, because the result of GetObjective is
    // dereferenced at once.
    for (int i = 0; i < 19; ++i) objectives.push_back(IObjective::FromConfig(*library.GetObjective(i), true, 11));
    engine::TextLabel* description = Label(roots[0], "ObjectiveDescription");
    engine::TextLabel* reloadDescription = Label(roots[1], "ObjectiveDescription");
    engine::TextLabel* name = Label(roots[3], "GiftPartName");
    engine::TextLabel* tip = Label(roots[3], "GiftPartTip");
    // The four lookups can return null, and the loops below use them unchecked, so the test stops
    // here if one is missing.
    ASSERT_TRUE(description && reloadDescription && name && tip);

    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        // Must come before any text is built or measured in this pass; if the language cannot be
        // set the test ends, as the sizes would describe the wrong one.
        ASSERT_TRUE(engine::Localization::Main().SetCurrentLanguageCode(language));
        for (engine::GameObject* root : roots) ExpectTermsFit(root, language);
        for (const auto& objective : objectives) {
            // An objective that could not be made from its configuration is null and is skipped.
            if (!objective) continue;
            // The same description appears in two panels, each with a label of its own, so fitting
            // in one does not prove that it fits in the other.
            for (engine::TextLabel* label : {description, reloadDescription}) {
                label->SetText(ObjectiveDescription(*objective));
                ExpectFits(label, objective->DescriptionKey());
            }
        }
        // Names and tips are tried one after another in the two labels of the default gift
        // template, each measured before the next overwrites it.
        for (const auto& part : parts) {
            name->SetText(GiftTextOf(part->GetName()));
            ExpectFits(name, "part name");
            tip->SetText(GiftTextOf(part->GetTip()));
            ExpectFits(tip, "part tip");
        }
    }
}

} // namespace
} // namespace menu_test
