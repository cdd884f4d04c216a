// Labels bound to a term follow the table and the current language.
#include "core/widgets/LocalizedText.h"

#include "WidgetFixture.h"
#include "core/widgets/UIBuilder.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/ui/TextLabel.h"

namespace {

using engine::Localization;
using engine::LocalizationTable;

// Checks that a label bound to a term shows the right text as the translation table and current
// language change. The fixture empties the shared table, builds a label with its own text and
// binds it, so each test starts untranslated. Tests then install this small two-language table and
// switch language, reading the label straight after each call without stepping a frame.
LocalizationTable TestTable() {
    bool ok = false;
    LocalizationTable table = LocalizationTable::FromText(
        R"({"languages": ["en", "fr"], "terms": {"ui/accept": {"en": "Accept", "fr": "Accepter"}}})", "test.json", &ok);
    EXPECT_TRUE(ok);
    return table;
}

class LocalizedTextTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The table is emptied before binding, so the label has nothing to look up and the built
        // text is what shows.
        Localization::Main().SetTable(LocalizationTable());
        engine::GameObject* root = engine::GameObject::Create("Root");
        label =
            odlet::UIBuilder::CreateLabel("Label", root->GetTransform(), odlet::UIPlacement::FullScreen(), "built text",
                                          40, engine::TextAnchorEnum::MiddleCenter, engine::Color::White());
        binding = odlet::LocalizedText::Bind(label, "ui/accept");
    }
    // The localization object is shared beyond this fixture, so both the table and the chosen
    // language are cleared for later tests.
    void TearDown() override {
        Localization::Main().SetTable(LocalizationTable());
        Localization::Main().ClearCurrentLanguageCode();
        WidgetTest::TearDown();
    }

    engine::TextLabel* label = nullptr;
    odlet::LocalizedText* binding = nullptr;
};

TEST_F(LocalizedTextTest, KeepsItsBuiltTextUntilTheTableArrivesThenFollowsTheLanguage) {
    EXPECT_EQ(label->GetText(), "built text") << "no table yet: the label must not go blank";
    Localization::Main().SetTable(TestTable());
    EXPECT_EQ(label->GetText(), "Accept");
    ASSERT_TRUE(Localization::Main().SetCurrentLanguageCode("fr"));
    EXPECT_EQ(label->GetText(), "Accepter");
}

TEST_F(LocalizedTextTest, AHiddenLabelCatchesUpWhenShownAgain) {
    Localization::Main().SetTable(TestTable());
    label->GetGameObject()->SetActive(false);
    ASSERT_TRUE(Localization::Main().SetCurrentLanguageCode("fr"));
    EXPECT_EQ(label->GetText(), "Accept") << "hidden labels are not listening";
    // The language changed while the label was hidden, so the text has to be looked up again on
    // activation; waiting for the next change would leave it in English.
    label->GetGameObject()->SetActive(true);
    EXPECT_EQ(label->GetText(), "Accepter");
}

} // namespace
