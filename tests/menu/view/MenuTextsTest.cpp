// The menu's texts: every term a label of the menu's core shows exists in
// English and French, and each text fits its label at the label's font size
// (measured headless, by the null renderer's text layout), as does every
// random tip in the tip's label; the left menu's captions, as laid out, keep
// clear of the screen's edges at the phone sizes we ship for.
#include "core/widgets/LocalizedText.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuWidgets.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <string>
#include <vector>

namespace menu_test {
namespace {

using MenuTextsTest = MenuSceneTest;

// The parts of the menu this test answers for: their labels are the core's.
const char* const kCoreObjects[] = {"Title",
                                    "Tip",
                                    "PlayButton",
                                    "PlayTrianglesButton",
                                    "PlayPhyllotaxisButton",
                                    "ShopButton",
                                    "SettingsButton",
                                    "AchievementsButton"};

::testing::AssertionResult Fits(const std::string& text, const engine::TextLabel& label) {
    engine::Vec2 box = label.GetComponent<engine::RectTransform>()->Size();
    auto font = engine::Font::Get(label.FontName, int(label.FontSize + 0.5f));
    if (!font) return ::testing::AssertionFailure() << "no font " << label.FontName;
    engine::TextSettings settings;
    settings.Wrap = label.Wrap;
    settings.LineSpacing = label.LineSpacing;
    engine::TextLayoutResult laid = engine::TextLayout::Layout(text, *font, box, settings);
    // A word wider than the box stays on its line and overflows sideways.
    if (laid.Size.x > box.x + 0.5f || laid.Size.y > box.y + 0.5f)
        return ::testing::AssertionFailure() << "\"" << text << "\" needs " << laid.Size.x << " x " << laid.Size.y
                                             << " in a box of " << box.x << " x " << box.y << " at " << label.FontSize;
    return ::testing::AssertionSuccess();
}

std::vector<engine::TextLabel*> CoreLabels(odlet::MenuUIController* menu) {
    std::vector<engine::TextLabel*> labels;
    auto add = [&labels](engine::GameObject* object) {
        if (!object) return;
        for (engine::TextLabel* label : object->GetComponentsInChildren<engine::TextLabel>(true))
            labels.push_back(label);
    };
    // The panels are hidden: reached through the menu, not found by name.
    add(menu->Panels().Settings->GetGameObject());
    add(menu->Panels().RateGame->GetGameObject());
    for (const char* name : kCoreObjects) {
        engine::GameObject* object = engine::SceneManager::Find(name);
        EXPECT_NE(object, nullptr) << name;
        add(object);
    }
    return labels;
}

TEST_F(MenuTextsTest, EveryTermTheCoreShowsExistsInBothLanguagesAndFitsItsLabel) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    const engine::LocalizationTable& table = engine::Localization::Main().Table();
    int checked = 0;
    for (engine::TextLabel* label : CoreLabels(Menu())) {
        // A button's binding sits on the button, over its caption.
        auto* bound = label->GetComponent<odlet::LocalizedText>();
        if (!bound && label->GetGameObject()->GetTransform()->Parent()) {
            engine::GameObject* parent = label->GetGameObject()->GetTransform()->Parent()->GetGameObject();
            auto* parentBinding = parent->GetComponent<odlet::LocalizedText>();
            if (parentBinding && parent->GetComponentInChildren<engine::TextLabel>(true) == label)
                bound = parentBinding;
        }
        if (!bound) {
            // A fixed text (the version line, the title) fits as it stands.
            if (!label->GetText().empty()) EXPECT_TRUE(Fits(label->GetText(), *label));
            continue;
        }
        for (const char* language : {"en", "fr"}) {
            const std::string* text = table.Find(bound->TermKey(), language);
            ASSERT_NE(text, nullptr) << bound->TermKey() << " has no " << language << " text";
            EXPECT_FALSE(text->empty()) << bound->TermKey() << " " << language;
            EXPECT_TRUE(Fits(*text, *label))
                << bound->TermKey() << " (" << language << ") in " << label->GetGameObject()->Name();
            ++checked;
        }
    }
    EXPECT_GE(checked, 40) << "the settings, rating and menu labels were all found";
}

TEST_F(MenuTextsTest, EveryRandomTipExistsInBothLanguagesAndFitsTheTipLabel) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::GameObject* tip = engine::SceneManager::Find("Tip");
    ASSERT_NE(tip, nullptr);
    const engine::TextLabel& label = *tip->GetComponent<engine::TextLabel>();
    const engine::LocalizationTable& table = engine::Localization::Main().Table();
    std::vector<std::string> keys = odlet::RandomTipDisplayUIController::AuthoredTipKeys();
    ASSERT_GE(keys.size(), 10u);
    for (const std::string& key : keys) {
        for (const char* language : {"en", "fr"}) {
            const std::string* text = table.Find(key, language);
            ASSERT_NE(text, nullptr) << key << " has no " << language << " text";
            EXPECT_TRUE(Fits(*text, label)) << key << " (" << language << ")";
        }
    }
}

struct ScreenAndLanguage {
    int Width, Height;
    const char* Language;
};

class LeftMenuCaptionsTest : public MenuSceneTest, public ::testing::WithParamInterface<ScreenAndLanguage> {};

TEST_P(LeftMenuCaptionsTest, EveryCaptionStaysInsideTheSafeAreaWithAMargin) {
    const ScreenAndLanguage& c = GetParam();
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::Screen::SetSize(c.Width, c.Height);
    ASSERT_TRUE(engine::Localization::Main().SetCurrentLanguageCode(c.Language));
    RunSeconds(1); // the left menu slides in
    float scale = float(c.Height) / engine::Canvas::ReferenceHeight;
    engine::PixelRect safe = engine::Screen::SafeArea();
    const float margin = 16 * scale;
    for (const char* button : {"ShopButton", "SettingsButton", "AchievementsButton"}) {
        engine::GameObject* object = engine::SceneManager::Find(button);
        ASSERT_NE(object, nullptr) << button;
        engine::TextLabel* caption = nullptr;
        for (engine::TextLabel* label : object->GetComponentsInChildren<engine::TextLabel>())
            if (!label->GetText().empty()) caption = label;
        ASSERT_NE(caption, nullptr) << button;
        engine::Vec3 corners[4];
        caption->Rect()->GetWorldCorners(corners);
        // A centred text spreads from its rectangle's middle.
        float middle = (corners[0].x + corners[2].x) / 2;
        float half = caption->PreferredSize().x * scale / 2;
        EXPECT_GE(middle - half, safe.x + margin) << button << " \"" << caption->GetText() << "\"";
        EXPECT_LE(middle + half, safe.x + safe.width - margin) << button << " \"" << caption->GetText() << "\"";
        // Its own button holds it too.
        engine::Vec3 own[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(own);
        EXPECT_GE(middle - half, own[0].x - 0.5f) << button << " \"" << caption->GetText() << "\"";
        EXPECT_LE(middle + half, own[2].x + 0.5f) << button << " \"" << caption->GetText() << "\"";
    }
    engine::Localization::Main().SetCurrentLanguageCode("en");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, LeftMenuCaptionsTest,
                         ::testing::Values(ScreenAndLanguage{540, 960, "en"}, ScreenAndLanguage{540, 960, "fr"},
                                           ScreenAndLanguage{1080, 1920, "en"}, ScreenAndLanguage{1080, 1920, "fr"}),
                         [](const ::testing::TestParamInfo<ScreenAndLanguage>& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height) + "_" +
                                    info.param.Language;
                         });

} // namespace
} // namespace menu_test
