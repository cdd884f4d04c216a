// Analytics facade, as the game calls it. Until the backends are wired this is
// a stand-in that records every call, so tests can check what the game reports.
#pragma once

#include <string>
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

class AnalyticsManager {
public:
    // Life cycle, driven by start-up once the backend is up. The stand-in
    // sends nothing anywhere and says so in the log.
    static void Init();
    static void Exit();
    static bool IsInitialized();

    // Events and user properties.
    static void LogEvent(const std::string& description, const std::string& key, const std::string& value);
    static void LogEvent(const std::string& description, const std::string& key, int value);
    static void LogComparableEvent(const std::string& key, const std::string& value);
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetUserProperty(const std::string& key, int value);
    static void SetUserProperty(const std::string& key, bool value);

    // Tutorial, objectives and spending.
    static void LogTutorialStepCompleteEvent(int stepIndex, const std::string& tutorialName);
    static void LogTutorialCompleteEvent(const std::string& tutorialName);
    // The caller names the objective's type ("DoFlip", "OpenAChest"...): the
    // facade knows no game types.
    static void LogObjectiveCompletedEvent(const std::string& objectiveTypeName);
    // A level completed at the end of a game, by its index.
    static void LogLevelUpEvent(int level);
    static void LogVirtualCurrencySpendEvent(const std::string& itemName, float amount,
                                             const std::string& virtualCurrency);

    // What the stand-in has recorded since the last clear.
    static const std::vector<AnalyticsCall>& RecordedCalls();
    static void ClearRecordedCalls();
    // How many recorded calls have this operation and key.
    static int CountCalls(const std::string& operation, const std::string& key);
};

} // namespace odlet
