// Analytics facade, as the game calls it. Each report fans out to up to three
// local sinks, each a JSON Lines file in the data folder: the engine's
// analytics, the backend's analytics (with its user properties in a JSON file
// of their own) and the game-analytics service. The engine and backend sinks
// write only once ready; the game-analytics sink once Init has run. The facade
// also keeps every call it was given, in order, for tests to read.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace odlet {

// One recorded call: the operation's name, then its key and value as text.
struct AnalyticsCall {
    std::string Operation;
    std::string Key;
    std::string Value;
    std::string Extra;
    bool operator==(const AnalyticsCall&) const = default;
};

// A reported value: sent as it is to the engine sink, as text to the backend.
using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;

class AnalyticsManager {
public:
    enum class AdType { InterstitialVideo = 0, RewardedVideo = 1, Banner = 2 };

    // Life cycle, driven by start-up once the backend is up. Init starts the
    // game-analytics sink; with the backend it readies the backend sink, the
    // engine sink unless the local opt-out flag is set, and the tracking switch
    // from the player's data-privacy choice.
    static void Init(bool isBackendInitialized, bool isDataPrivacyEnabled);
    static void Exit();
    static bool IsInitialized();
    static bool IsBackendAnalyticsInitialized();
    static bool IsEngineAnalyticsInitialized();
    // The engine service's opt-out status: a local flag, read at Init.
    static void SetEngineOptOut(bool optedOut);
    static bool IsEngineOptedOut();
    // The backend's collection switch; false also reports "settings".
    static void SetTrackingEnablement(bool isEnabled);
    // The privacy page, a local file the settings panel opens in the browser;
    // written on first use.
    static std::string DataPrivacyPageUrl();
    // Opens that page through the engine's browser hand-off.
    static bool OpenDataPrivacyPage();

    // Events and user properties.
    static void LogEvent(const std::string& description);
    static void LogEvent(const std::string& description, const std::string& key, const std::string& value);
    // A text literal is text, not the bool it would otherwise convert to.
    static void LogEvent(const std::string& description, const std::string& key, const char* value);
    static void LogEvent(const std::string& description, const std::string& key, int value);
    static void LogEvent(const std::string& description, const std::string& key, bool value);
    static void LogComparableEvent(const std::string& key, const std::string& value);
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetUserProperty(const std::string& key, const char* value);
    static void SetUserProperty(const std::string& key, int value);
    static void SetUserProperty(const std::string& key, bool value);

    // Tutorial, objectives, spending, the shop, sharing, achievements, ads.
    static void LogTutorialStartEvent(const std::string& tutorialName);
    static void LogTutorialStepCompleteEvent(int stepIndex, const std::string& tutorialName);
    static void LogTutorialCompleteEvent(const std::string& tutorialName);
    // The caller names the objective's type ("DoFlip", "OpenAChest"...): the
    // facade knows no game types.
    static void LogObjectiveCompletedEvent(const std::string& objectiveTypeName);
    // A level completed at the end of a game, by its index.
    static void LogLevelUpEvent(int level);
    static void LogVirtualCurrencySpendEvent(const std::string& itemName, float amount,
                                             const std::string& virtualCurrency);
    static void LogStoreOpenEvent(const std::string& category);
    static void LogSocialShareEvent(const std::string& type, const std::string& network);
    static void LogUnlockAchievementEvent(const std::string& achievementId);
    static void LogAdStartEvent(AdType type, const std::string& network);
    static void LogAdCompleteEvent(AdType type, const std::string& network);
    static void LogAdUnavailable(AdType type);
    static const char* ToString(AdType type);

    // The text form a value takes at the backend: decimal, True/False, as is.
    static std::string BackendText(const AnalyticsValue& value);

    // What the facade was given since the last clear.
    static const std::vector<AnalyticsCall>& RecordedCalls();
    static void ClearRecordedCalls();
    // How many recorded calls have this operation and key.
    static int CountCalls(const std::string& operation, const std::string& key);
};

} // namespace odlet
