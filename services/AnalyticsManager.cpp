// The recording stand-in of the analytics facade.
#include "services/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace odlet {

namespace {

std::vector<AnalyticsCall>& Calls() {
    static std::vector<AnalyticsCall> calls;
    return calls;
}

void Record(std::string operation, std::string key, std::string value, std::string extra = {}) {
    Calls().push_back({std::move(operation), std::move(key), std::move(value), std::move(extra)});
}

bool gIsInitialized = false;

// Not started, nothing recorded: a run stopped without quitting leaves the
// facade started.
[[maybe_unused]] const bool kProcessReset =
    engine::ProcessState::RegisterReset(engine::ResetStageEnum::GameOwners, "odlet::AnalyticsManager", [] {
        gIsInitialized = false;
        Calls().clear();
    });

} // namespace

void AnalyticsManager::Init() {
    if (gIsInitialized) return;
    gIsInitialized = true;
    engine::Log::Info("(AnalyticsManager) Stand-in: no analytics service, events are only recorded here");
}

void AnalyticsManager::Exit() {
    gIsInitialized = false;
    engine::Log::Info("(AnalyticsManager) Exit");
}

bool AnalyticsManager::IsInitialized() { return gIsInitialized; }

void AnalyticsManager::LogEvent(const std::string& description, const std::string& key, const std::string& value) {
    Record("LogEvent", description, value, key);
}

void AnalyticsManager::LogEvent(const std::string& description, const std::string& key, int value) {
    LogEvent(description, key, std::to_string(value));
}

void AnalyticsManager::LogComparableEvent(const std::string& key, const std::string& value) {
    Record("LogComparableEvent", key, value);
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    Record("SetUserProperty", key, value);
}

void AnalyticsManager::SetUserProperty(const std::string& key, int value) { SetUserProperty(key, std::to_string(value)); }

void AnalyticsManager::SetUserProperty(const std::string& key, bool value) {
    SetUserProperty(key, std::string(value ? "True" : "False"));
}

void AnalyticsManager::LogTutorialStepCompleteEvent(int stepIndex, const std::string& tutorialName) {
    engine::Log::Info("(AnalyticsManager) Tuto Step " + std::to_string(stepIndex));
    Record("LogTutorialStepCompleteEvent", tutorialName, std::to_string(stepIndex));
}

void AnalyticsManager::LogTutorialCompleteEvent(const std::string& tutorialName) {
    engine::Log::Info("(AnalyticsManager) Tuto Complete " + tutorialName);
    Record("LogTutorialCompleteEvent", tutorialName, "");
}

void AnalyticsManager::LogObjectiveCompletedEvent(const std::string& objectiveTypeName) {
    LogEvent("objective_complete", "ObjectiveType", objectiveTypeName);
}

void AnalyticsManager::LogLevelUpEvent(int level) {
    Record("LogLevelUpEvent", "level", std::to_string(level));
}

void AnalyticsManager::LogVirtualCurrencySpendEvent(const std::string& itemName, float amount,
                                                    const std::string& virtualCurrency) {
    Record("LogVirtualCurrencySpendEvent", itemName, std::to_string(static_cast<int>(amount)), virtualCurrency);
}

const std::vector<AnalyticsCall>& AnalyticsManager::RecordedCalls() { return Calls(); }

void AnalyticsManager::ClearRecordedCalls() { Calls().clear(); }

int AnalyticsManager::CountCalls(const std::string& operation, const std::string& key) {
    int count = 0;
    for (const AnalyticsCall& call : Calls())
        if (call.Operation == operation && call.Key == key) ++count;
    return count;
}

} // namespace odlet
