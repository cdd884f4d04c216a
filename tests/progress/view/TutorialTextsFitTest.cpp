// The tutorial's texts fit where they show, in every language of the shipped
// table: each card's title on its ribbon and its text in its box, and every
// "tuto/" message on the strip.
#include "OverlayFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace odlet {
namespace {

// Depth-first in sibling order: a child is tested before its own subtree, and the first match
// wins. The root itself is not tested. An object with the right name but no TextLabel does not end
// the search, which goes on below it; nullptr means no match in the whole tree.
engine::TextLabel* LabelNamed(engine::Transform* root, const std::string& name) {
    for (engine::Transform* child : root->Children()) {
        if (child->GetGameObject()->Name() == name)
            if (auto* label = child->GetGameObject()->GetComponent<engine::TextLabel>()) return label;
        if (engine::TextLabel* found = LabelNamed(child, name)) return found;
    }
    return nullptr;
}

::testing::AssertionResult Fits(const engine::TextLabel* label) {
    // Both sizes must come from a finished layout, so callers run UISystem::Layout first. The half
    // unit absorbs rounding: in a box 100 wide, a text of 100.5 passes and one of 101 fails. Width
    // and height must both hold.
    engine::Vec2 size = label->PreferredSize();
    engine::Vec2 room = label->Rect()->Size();
    if (size.x <= room.x + 0.5f && size.y <= room.y + 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << label->GetText() << "\" takes " << size.x << " x " << size.y
                                         << " in " << room.x << " x " << room.y;
}

class TutorialTextsFitTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        ASSERT_TRUE(engine::Localization::Main().LoadFile(engine::Localization::ShippedTablePath()));
        // The table is read a second time as raw JSON because the key names are needed here, not
        // the translations.
        std::ifstream file(engine::Localization::ShippedTablePath());
        // With exceptions off, bad JSON gives a discarded value, which the next check turns into a
        // test failure.
        nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(table.is_discarded());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "tuto/a" is kept and "menu/tuto/a" is not.
        for (auto& [key, texts] : table["terms"].items())
            if (key.rfind("tuto/", 0) == 0) tutoKeys.push_back(key);
        // With no keys, the strip test would loop over nothing and pass.
        ASSERT_FALSE(tutoKeys.empty());
    }
    std::vector<std::string> tutoKeys;
};

TEST_F(TutorialTextsFitTest, EachCardsTitleAndTextFitInEveryLanguage) {
    auto* card = TutorialStartOrContinuePanelUIController::Create(Root());
    for (const std::string& language : engine::Localization::Main().EnabledLanguageCodes()) {
        ASSERT_TRUE(engine::Localization::Main().SetCurrentLanguageCode(language));
        for (int m = 0; m < NbTutorialStartOrContinuePanelModes; ++m) {
            auto mode = TutorialStartOrContinuePanelModeEnum(m);
            // The card is displayed again after each language change, then given frames and a
            // layout, so that the sizes measured below belong to this language and mode.
            Run(card->DoDisplayPanel(mode, 0));
            RunFrames(2);
            engine::UISystem::Layout(0);
            engine::Transform* panel = card->SubPanel(mode)->GetTransform();
            for (const char* name : {"Title", "Text"}) {
                engine::TextLabel* label = LabelNamed(panel, name);
                // Fits dereferences the label, so a missing one has to end the test here.
                ASSERT_NE(label, nullptr) << name;
                // The fit alone would not tell a missing translation from a short one.
                EXPECT_FALSE(label->GetText().empty()) << language << " " << card->ModeName(mode) << " " << name;
                EXPECT_TRUE(Fits(label)) << language << " " << card->ModeName(mode) << " " << name;
            }
        }
    }
}

TEST_F(TutorialTextsFitTest, EveryTutorialMessageFitsOnTheStripInEveryLanguage) {
    auto* strip = TutorialBottomPanelUIController::Create(Root());
    engine::TextLabel* label = LabelNamed(strip->GetTransform(), "Message");
    ASSERT_NE(label, nullptr);
    for (const std::string& language : engine::Localization::Main().EnabledLanguageCodes()) {
        ASSERT_TRUE(engine::Localization::Main().SetCurrentLanguageCode(language));
        for (const std::string& key : tutoKeys) {
            std::string text = engine::Localization::Main().Translate(key);
            EXPECT_FALSE(text.empty()) << language << " " << key;
            // Each message is written straight into the strip's one label, so no tutorial step has
            // to be played. The layout must follow the text and precede the measure.
            label->SetText(text);
            engine::UISystem::Layout(0);
            EXPECT_TRUE(Fits(label)) << language << " " << key;
        }
    }
}

} // namespace
} // namespace odlet
