// The settings asset's defaults, the shipped settings file, the template
// catalogue and the registry's start-up load.
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/config/TemplateLibrarySO.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/tween/Ease.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using namespace odlet;

// Checks the settings at three levels: the defaults in the code, the values in the shipped
// configuration folder, and the registry that loads a whole folder and publishes the assets
// through static entries. The shipped file is read in place and never written. Registry tests that
// need a damaged or additional file work on a temporary copy, and the entries are cleared after
// each of them so that nothing carries over to the next.
const std::string kShippedConfig = std::string(ODLET_ASSETS_DIR) + "/config";

TEST(SettingsSO, AFreshAssetHoldsTheDefaults) {
    SettingsSO s;
    EXPECT_EQ(s.TargetFPS, 30);
    EXPECT_EQ(s.SavedGameCompletionFileName, "GameCompletion.bin");
    EXPECT_EQ(s.SavedDeckFileName, "Deck.bin");
    EXPECT_EQ(s.SavedSkipperStockDateTimesFileName, "SkipperStockDateTimes.bin");
    EXPECT_EQ(s.SavedChestDateTimesFileName, "ChestDateTimes.bin");
    EXPECT_EQ(s.SavedDailiesFileName, "Dailies.bin");
    EXPECT_EQ(s.SavedUserStatDataFileName, "StatData.bin");
    EXPECT_EQ(s.UserPreferencesPreferenceStoreKey, "UserPreferences");
    EXPECT_EQ(s.NbSlotInDeck, 12);
    EXPECT_EQ(s.NbSkipperStockIncrease_2, 18);
    EXPECT_FLOAT_EQ(s.NbSecondsToRefillOneSkipper, 60);
    EXPECT_EQ(s.NbDoublonLeftToTriggerOdletRush, 4);
    EXPECT_EQ(s.NbSkipperConsumedDefault, 2);
    EXPECT_EQ(s.NbSkipperConsumedUnlimitedFlip, 1);
    EXPECT_EQ(s.LatestTermsOfServiceVersion, 0);
    EXPECT_FLOAT_EQ(s.TransitionBetweenScenesFadeIn, 0.3f);
    EXPECT_FLOAT_EQ(s.TransitionBetweenScenesFadeOut, 0.3f);
    // A sample across the groups and types.
    EXPECT_EQ(s.MaxLogFileLength, 500000);
    EXPECT_EQ(s.CameraBoardMarginPct, engine::Vec2(0.15f, 0.15f));
    EXPECT_EQ(s.SetupGameCameraEasing, "in-out-expo");
    EXPECT_TRUE(s.DoubleClickToResetCamera);
    EXPECT_EQ(s.TemporaryBackToDoublonAnimationOutlineStartColor, engine::Color(1, 1, 1, 0.7f));
    // Fully transparent, so hints drawn with the bare defaults would not show. The shipped file
    // has to give a visible colour, which is checked further down, and the same goes for the empty
    // coin curve, which evaluates to 0.
    EXPECT_EQ(s.HintColor, engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(s.CoinAnimationDurationEndGame.Keys.empty());
    EXPECT_EQ(s.MinNbMinutesToTriggerOpenChestNotification, 1440);
    EXPECT_EQ(s.MaxNumberOfRewardedVideoAdsWatchPerGame, 3);
}

// Loads the shipped settings afresh for each test. A failed assertion in SetUp keeps the test body
// from running, so the tests can rely on loaded values.
class ShippedSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        ConfigLoadResult result = ConfigReader::LoadFile(kShippedConfig + "/SettingsSO.json", _settings);
        ASSERT_TRUE(result) << result.Error;
        // The first warning is fetched only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    }
    SettingsSO _settings;
};

TEST_F(ShippedSettingsTest, ListsEveryFieldAndKeepsTheFixedNumbers) {
    auto text = engine::Files::ReadText(kShippedConfig + "/SettingsSO.json");
    ASSERT_TRUE(text);
    // Counts the top-level keys of the file. With no warnings in SetUp every one of them is known
    // to the asset, and the fixed total catches a key that was dropped. Adding a setting to the
    // file therefore means raising this number as well.
    auto keys = ConfigJson::parse(*text).size();
    EXPECT_EQ(keys, 140u) << "the file mirrors the asset field by field";
    EXPECT_EQ(_settings.NbSlotInDeck, 12);
    EXPECT_EQ(_settings.NbSkipperStockIncrease_2, 18);
    EXPECT_EQ(_settings.NbDoublonLeftToTriggerOdletRush, 4);
    // The shipped value replaces the default of 1440 minutes, which is a full day.
    EXPECT_EQ(_settings.MinNbMinutesToTriggerOpenChestNotification, 30) << "chest waits stay under a day";
}

TEST_F(ShippedSettingsTest, AuthoredRingsPreviewsAndColoursAreUsable) {
    const SettingsSO& s = _settings;
    EXPECT_GT(s.UIPatternPreviewTilingMultiplicator, 0) << "0 gives previews no tiling";
    for (float positive : {s.HintAnimationDuration, s.HintAlpha, s.StarterHintAnimationDuration, s.StarterHintAlpha,
                           s.StarterHintLastAnimationDuration, s.StarterHintLastAlpha}) {
        EXPECT_GT(positive, 0);
    }
    for (float width : {s.StarterHintStartWidth, s.StarterHintMinWidth, s.StarterHintMaxWidth}) {
        EXPECT_GT(width, 0);
        EXPECT_LE(width, 0.5f) << "widths are fractions of the ring's radius";
    }
    // The smallest hint radius is one board unit; a ring starts at 2r - 2 x min offset.
    for (float minOffset : {s.HintMinOffsetInUnit, s.StarterHintMinOffsetInUnit, s.StarterHintLastMinOffsetInUnit}) {
        EXPECT_GE(minOffset, 0);
        // At the smallest radius of 1, an offset of 0.6 starts the ring at 2 - 1.2 = 0.8 units,
        // while an offset of 1 would start it at nothing.
        EXPECT_LT(minOffset, 1);
    }
    for (engine::Color c : {s.HintColor, s.StarterHintColor, s.StarterHintLastColor}) EXPECT_GT(c.a, 0);
    EXPECT_NE(s.Color_DarkText, s.Color_DarkText_Disabled);
    EXPECT_NE(s.Color_XPGauge, s.Color_XPGauge_Max);
    EXPECT_NE(s.Color_BoosterItem_BG, s.Color_BoosterItem_BG_Disabled);
    EXPECT_NE(s.Color_BoosterItem_BG, s.Color_BoosterItem_BG_Activated);
    // Multiplying by three samples the curve at 1, 3, 9, 27, 81 and 243 coins, which covers small
    // and large rewards in few steps.
    for (int coins = 1; coins <= 500; coins *= 3) EXPECT_GT(s.CoinAnimationDurationEndGame.Evaluate(float(coins)), 0);
}

// An ease name the tween layer does not know falls back to linear at run time,
// so a typo would only show as a slightly wrong animation: catch it here.
TEST_F(ShippedSettingsTest, EveryEaseNamesAnEaseOfTheTweenLayer) {
    // Both the defaults and the shipped values are tried, because a key missing from a file falls
    // back to its default, and that name must be known as well.
    for (const SettingsSO& s : {SettingsSO{}, _settings}) {
        for (const std::string* ease :
             {&s.CameraMovementEasing, &s.CameraZoomEasing, &s.SetupGameCameraEasing, &s.OdletShowOutlineColorEasing,
              &s.FalseOdletAnimationOutlineColorEasing, &s.TemporaryBackToDoublonAnimationOutlineColorEasing}) {
            EXPECT_TRUE(engine::ParseEase(*ease).has_value()) << "\"" << *ease << "\"";
        }
    }
    // Parsing alone would not notice a name tied to the wrong ease, so two names are matched with
    // their exact values.
    EXPECT_EQ(engine::ParseEase(_settings.SetupGameCameraEasing), engine::EaseEnum::InOutExpo);
    EXPECT_EQ(engine::ParseEase(_settings.TemporaryBackToDoublonAnimationOutlineColorEasing),
              engine::EaseEnum::OutQuad);
}

TEST(TemplateLibrarySO, BuildsOnlyRegisteredTemplatesAndRefusesUnknownNames) {
    engine::LogCapture log;
    TemplateLibrarySO library;
    // The name is a valid one, but no builder has been registered for it yet. That yields null and
    // one logged error.
    EXPECT_EQ(library.Instantiate("GiftPackTemplate", nullptr), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);

    int built = 0;
    // A recognisable address to hand back from the builder. It is only compared and never
    // followed, so no scene or real object is needed.
    auto* marker = reinterpret_cast<engine::GameObject*>(&built);
    EXPECT_TRUE(library.Register("GiftPackTemplate", [&](engine::Transform*) {
        ++built;
        return marker;
    }));
    EXPECT_EQ(library.Instantiate("GiftPackTemplate", nullptr), marker);
    EXPECT_EQ(built, 1);
    // The misspelling is intended: a name outside the catalogue is refused on registration, before
    // anything can ask for it.
    EXPECT_FALSE(library.Register("GiftPackTempalte", [](engine::Transform*) { return nullptr; }));
    EXPECT_FALSE(library.Register("ShapeAnimator", [](engine::Transform*) { return nullptr; }))
        << "the animator controller is a name, not a template";
    // There are 19 template names, and the one added stands for the animator controller, which is
    // in the catalogue but has no builder.
    EXPECT_EQ(TemplateLibrarySO::TemplateNames.size() + 1, 20u);
}

// Gives each test its own folder holding copies of the two shipped files, so files can be
// overwritten or removed freely. The folder is kept in an optional so that TearDown can delete it
// and a later SetUp can make a new one within the same test.
class ConfigRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        _temp.emplace("registry");
        _folder = _temp->FsPath();
        for (const char* name : {"SettingsSO.json", "TemplateLibrarySO.json"})
            std::filesystem::copy_file(kShippedConfig + "/" + name, _folder / name);
    }
    void TearDown() override {
        // The registry's entries are static and would otherwise stay set for the next test.
        ConfigRegistry::Clear();
        _temp.reset();
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before a load reads it.
    void Write(const char* name, const std::string& text) { std::ofstream(_folder / name) << text; }

    std::optional<::testing_support::TempFolder> _temp;
    std::filesystem::path _folder;
    engine::LogCapture _log;
};

// A stand-in for an asset another subsystem defines.
struct OtherAsset {
    int Value = 0;
    void Read(ConfigReader& reader) { reader.Field("Value", Value); }
};
// The entry that the loader fills, playing the part of the registry's own static pointers. It
// outlives a test, so the test that fills it sets it back to null, and the failure test counts on
// finding it null.
const OtherAsset* gOtherEntry = nullptr;

TEST_F(ConfigRegistryTest, ShippedAssetsFillTheEntries) {
    ConfigLoadResult result = ConfigRegistry::LoadAll(kShippedConfig);
    ASSERT_TRUE(result) << result.Error;
    ASSERT_NE(ConfigRegistry::Settings, nullptr);
    ASSERT_NE(ConfigRegistry::TemplateLibrary, nullptr);
    EXPECT_EQ(ConfigRegistry::Settings->TargetFPS, 30);
    EXPECT_FALSE(ConfigRegistry::TemplateLibrary->ShapeAnimator.empty());
}

TEST_F(ConfigRegistryTest, OtherSubsystemsAssetsLoadInTheGivenOrder) {
    // Only this file is new. The two shipped assets are still loaded from the copied folder along
    // with it.
    Write("OtherSO.json", R"({"Value": 42})");
    ConfigLoadResult result =
        ConfigRegistry::LoadAll(_folder.string(), {ConfigRegistry::Loader("OtherSO.json", gOtherEntry)});
    ASSERT_TRUE(result) << result.Error;
    ASSERT_NE(gOtherEntry, nullptr);
    EXPECT_EQ(gOtherEntry->Value, 42);
    gOtherEntry = nullptr;
}

TEST_F(ConfigRegistryTest, AMalformedOrMissingAssetStopsTheLoadWithItsMessage) {
    struct Case {
        const char* file;
        const char* text; // nullptr: the file is removed
        const char* message;
    } cases[] = {
        {"SettingsSO.json", "{\n  \"TargetFPS\": 30,\n  oops\n}", "SettingsSO.json:3:"},
        {"SettingsSO.json", R"({"NbSlotInDeck": "twelve"})", "SettingsSO.json: NbSlotInDeck:"},
        {"TemplateLibrarySO.json", nullptr, "TemplateLibrarySO.json"},
        {"OtherSO.json", R"({"Value": [1]})", "OtherSO.json: Value:"},
    };
    for (const Case& c : cases) {
        // The framework calls this pair once around the whole test. Calling TearDown first and
        // SetUp second keeps them balanced, with one folder alive at a time and one left for the
        // final TearDown.
        TearDown(); // a fresh folder for each case
        SetUp();
        // A valid extra asset is written first, so that the file named by the case is the only one
        // at fault. The last case then overwrites it.
        Write("OtherSO.json", R"({"Value": 1})");
        if (c.text) {
            Write(c.file, c.text);
        } else {
            std::filesystem::remove(_folder / c.file);
        }
        ConfigLoadResult result =
            ConfigRegistry::LoadAll(_folder.string(), {ConfigRegistry::Loader("OtherSO.json", gOtherEntry)});
        EXPECT_FALSE(result) << c.file;
        EXPECT_NE(result.Error.find(c.message), std::string::npos) << result.Error;
    }
    // Checked once after all four cases: none of the failed loads may have filled the entry,
    // including those where the extra file itself was valid.
    EXPECT_EQ(gOtherEntry, nullptr);
}

TEST_F(ConfigRegistryTest, UnknownKeysOfAnyAssetAreGathered) {
    // The file has only two keys, one of them misspelled. The missing ones do not fail the load,
    // and the unknown one gives the single warning expected below.
    Write("TemplateLibrarySO.json", R"({"ShapeAnimator": "Flip", "HintTemplat": "x"})");
    ConfigLoadResult result = ConfigRegistry::LoadAll(_folder.string());
    ASSERT_TRUE(result) << result.Error;
    ASSERT_EQ(result.Warnings.size(), 1u);
    EXPECT_NE(result.Warnings[0].find("TemplateLibrarySO.json: HintTemplat"), std::string::npos);
    EXPECT_EQ(ConfigRegistry::TemplateLibrary->ShapeAnimator, "Flip");
}

} // namespace
