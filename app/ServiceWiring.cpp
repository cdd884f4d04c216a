// The services' links to the settings and the window.
#include "app/ServiceWiring.h"

#include "app/AchievementsSO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/localization/LocalizationTerms.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/UserDataManager.h"
#include "core/savedata/UserPreferences.h"
#include "core/startup/Main.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "progress/GameCompletion.h"
#include "services/AchievementsManager.h"
#include "services/AdsManager.h"
#include "services/CrashReporter.h"
#include "services/NotificationsManager.h"
#include "services/view/AchievementsListUIController.h"
#include "services/view/AdvertPlayerUIController.h"
#include "services/view/SignInPromptUIController.h"
#include "services/view/UserFeedbackUIController.h"

#include <cstdlib>
#include <memory>

namespace odlet {

namespace {

// Called by the reporter when it wants the settings, and answers none as long as the configuration
// is not loaded.
std::optional<CrashReporterSettings> ReporterSettings() {
    const SettingsSO* s = ConfigRegistry::Settings;
    if (s == nullptr) return std::nullopt;
    CrashReporterSettings settings;
    settings.MaxLogFileLength = s->MaxLogFileLength;
    settings.CrashReportFiles = {s->SavedDeckFileName, s->SavedGameCompletionFileName,
                                 s->SavedSkipperStockDateTimesFileName, s->SavedChestDateTimesFileName,
                                 s->SavedDailiesFileName};
    // The copy is taken once the crash list is complete, and the statistics file is added to the
    // copy alone: 5 files go with a crash report, 6 with feedback. A save file added to the list
    // above reaches both.
    settings.FeedbackReportFiles = settings.CrashReportFiles;
    settings.FeedbackReportFiles.push_back(s->SavedUserStatDataFileName);
    settings.ParkedProgressFile = s->SavedGameCompletionFileName + std::string(SaveGameHelper::LOCK_EXTENSION);
    return settings;
}

// The window as it was last drawn, at most the report's bounds.
std::optional<ReportScreenshot> WindowScreenshot() {
    auto [width, height] = CrashReporter::ScreenshotBounds(engine::Screen::Width(), engine::Screen::Height());
    // The whole window is read at full size and then reduced; only the reduced picture outlives
    // this function. An empty capture or a width of zero means no screenshot.
    engine::CapturedImage full =
        engine::FrameCapture::ReadPixels(0, 0, engine::Screen::Width(), engine::Screen::Height());
    if (full.IsEmpty() || width <= 0) return std::nullopt;
    // Shared so that copies of the save function below refer to one picture rather than each
    // copying the pixels. The pixels are fixed now, but the PNG is encoded only when that function
    // is called with a path.
    auto image = std::make_shared<engine::CapturedImage>(engine::FrameCapture::Downscale(full, width, height));
    return ReportScreenshot{width, height,
                            [image](const std::string& path) { return engine::FrameCapture::SavePng(*image, path); }};
}

std::optional<ReminderInputs> CurrentReminderInputs() {
    Main* main = PersistenceManager::Main();
    const SettingsSO* settings = ConfigRegistry::Settings;
    // The player's record is read below, so this waits until start-up has finished loading. The
    // caller gets none rather than reminders worked out from an unloaded record.
    if (main == nullptr || !main->IsLoaded() || settings == nullptr) return std::nullopt;
    GameCompletion& completion = UserDataManager::GameCompletion();
    ReminderInputs inputs;
    inputs.SkipperStock = completion.SkipperStock().CurrentStock();
    inputs.MaxNbSkippersToTriggerSkipperStockNotification = settings->MaxNbSkippersToTriggerSkipperStockNotification;
    inputs.FullyRestockDateTime = completion.SkipperStock().GetDateTimesBeforeSaving().FullyRestockDateTime;
    inputs.MinNbMinutesToTriggerOpenChestNotification = settings->MinNbMinutesToTriggerOpenChestNotification;
    inputs.GoldChestSecondsLeft = completion.ChestCollection().NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Gold);
    inputs.WoodChestSecondsLeft = completion.ChestCollection().NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Wood);
    inputs.SkippersRefilledTitle = LocalizationTerms::notification::skippers_refilled_title();
    inputs.SkippersRefilledMessage = LocalizationTerms::notification::skippers_refilled_message();
    inputs.GoldChestReadyTitle = LocalizationTerms::notification::gold_chest_ready();
    inputs.WoodChestReadyTitle = LocalizationTerms::notification::wood_chest_ready();
    inputs.TimeToOpenChestMessage = LocalizationTerms::notification::time_to_open_chest();
    return inputs;
}

void ShowPushToast(const std::string& text) {
    // Looked up at each message; with no message box the text is dropped.
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0, 2.4f);
}

std::string WaiterProgram() {
    // A variable that is set but empty still wins over the built-in program, and that is how the
    // waiter is switched off. Only an unset variable falls through.
    if (const char* program = std::getenv("ODLET_REMINDER_WAITER")) return program;
    return ODLET_REMINDER_WAITER;
}

std::optional<AchievementProgress> CurrentAchievementProgress() {
    Main* main = PersistenceManager::Main();
    if (main == nullptr || !main->IsLoaded()) return std::nullopt;
    // Filled by position, so the order must follow the struct's fields: rank, owned packs,
    // completed objectives. Swapping two numbers could still compile and would unlock the wrong
    // achievements.
    return AchievementProgress{UserDataManager::GameCompletion().LevelCollection().Rank(),
                               UserDataManager::OwnedPackCount(),
                               UserDataManager::UserStatData().CompletedObjectiveCounter};
}

} // namespace

void ServiceWiring::ConfigureAds(AdsManager& ads, AdvertPlayerUIController& player) {
    // Reads the preference at each call, so a changed choice counts without configuring the ads
    // again.
    ads.DataPrivacySource = [] { return UserDataManager::UserPreferences().IsDataPrivacyEnabled; };
    // Holds the player by reference, so the player must live as long as this callback can be
    // called; the global scene puts both on the same object.
    ads.Player = [&player](const std::string& network, std::function<void(AdShowResultEnum)> onClosed) {
        player.Play(network, std::move(onClosed));
    };
}

void ServiceWiring::ConfigureFeedback(UserFeedbackUIController& form) {
    // A failure gives a blocking toast in the centre, a success a non-blocking one at the bottom.
    form.ShowToast = [](const std::string& text, bool failed) {
        if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
            box->Toast(text, failed ? ToastTypeEnum::Blocking : ToastTypeEnum::NonBlocking,
                       failed ? ToastPositionEnum::Center : ToastPositionEnum::Bottom, 0, 2.4f);
    };
}

void ServiceWiring::ConfigureAchievements(SignInPromptUIController& prompt, AchievementsListUIController& list) {
    // Start-up signs in over the loading screen: the question waits for the menu.
    prompt.CanShow = [] {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->Name() == SceneNames::Menu;
    };
    // AchievementsManager's hooks are static, while prompt and list are captured by reference.
    // They must not be called once those two are gone; building the global scene again replaces
    // them with hooks to the new ones.
    AchievementsManager::SignInPrompt = [&prompt](std::function<void(bool)> answer) { prompt.Ask(std::move(answer)); };
    AchievementsManager::ListDisplay = [&list] {
        std::vector<std::string> ids = AchievementsManager::UnlockedIds();
        // The row number is cast straight to the enum, so row 0 asks for the id of achievement 0.
        // The list must therefore show its rows in the enum's order, or the unlocked marks land on
        // the wrong rows.
        list.Show({ids.begin(), ids.end()},
                  [](size_t row) { return AchievementsManager::GetAchievementID(static_cast<AchievementEnum>(row)); });
    };
    AchievementsManager::IdLookup = [](AchievementEnum achievement, StoreWithAchievementEnum store) {
        const AchievementsSO* catalogue = ConfigRegistry::Achievements;
        // Without a catalogue the answer is the same as for an id that is not listed, but no error
        // line is written, as Get is not reached.
        return catalogue ? catalogue->IdFor(achievement, store) : std::nullopt;
    };
    AchievementsManager::KnownIds = [] {
        const AchievementsSO* catalogue = ConfigRegistry::Achievements;
        // Only ids listed under Local count as known, so an achievement that has ids for other
        // stores alone is not in this set.
        return catalogue ? catalogue->IdsFor(StoreWithAchievementEnum::Local) : std::set<std::string>{};
    };
    AchievementsManager::ProgressSource = CurrentAchievementProgress;
}

void ServiceWiring::ConfigureNotifications(NotificationsManager& notifications) {
    // The inputs are a function called for fresh values each time, while the waiter program below
    // is worked out once, here: changing the environment variable later has no effect.
    notifications.InputsSource = CurrentReminderInputs;
    notifications.ShowToast = ShowPushToast;
    notifications.WaiterProgram = WaiterProgram();
}

void ServiceWiring::ConfigureCrashReporter(CrashReporter& reporter) {
    // Functions rather than values, because the global scene can be built before the configuration
    // is loaded; the reporter asks again when it needs them.
    reporter.SettingsSource = ReporterSettings;
    reporter.Client().ScreenshotSource = WindowScreenshot;
}

} // namespace odlet
