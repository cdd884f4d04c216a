// The analytics facade: the call record, the ready flags and the fan-out of
// each report to the local sinks.
#include "services/AnalyticsManager.h"

#include "core/util/DebugHelper.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/base/ProcessState.h"
#include "services/LocalAnalyticsSinks.h"
#include "services/LocalServiceFiles.h"

namespace odlet {

namespace {

using nlohmann::json;

// Records each report in memory and fans it out to local engine, backend and game sinks, each with
// its own gate. The public methods append to the record first, then call the sink helpers, which
// drop what their flags do not allow; reports can thus be counted even when no sink is open. Init
// opens the gates and applies the privacy choice, SetTrackingEnablement switches the backend sink,
// and Exit closes the gates. All of it shares one state object, whose record grows until it is
// cleared or the process state is reset.
struct State {
    bool IsInitialized = false;
    bool IsBackendReady = false;
    bool IsEngineReady = false;
    bool IsBackendCollecting = true;
    bool EngineOptedOut = false;
    std::vector<AnalyticsCall> Calls;
};

// Constructed at the first call, so it does not depend on the order in which source files are
// initialised.
State& S() {
    static State state;
    return state;
}

void Record(std::string operation, std::string key, std::string value, std::string extra = {}) {
    S().Calls.push_back({std::move(operation), std::move(key), std::move(value), std::move(extra)});
}

// Keeps the value's own type in the JSON: a bool stays true or false and an integer stays a
// number, where BackendText would turn both into strings.
json Typed(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return json(v); }, value);
}

// Depends on the engine flag alone; IsBackendCollecting plays no part here. The null default
// stands for an event without parameters.
void ToEngine(const std::string& event, json params = nullptr) {
    if (S().IsEngineReady) LocalAnalyticsSinks::Write(AnalyticsSinkEnum::Engine, event, std::move(params));
}

// Two conditions: the backend was started by Init, and tracking has not been switched off since.
void ToBackend(const std::string& event, json params = nullptr) {
    if (S().IsBackendReady && S().IsBackendCollecting)
        LocalAnalyticsSinks::Write(AnalyticsSinkEnum::Backend, event, std::move(params));
}

// Needs just IsInitialized, so this sink keeps receiving reports when Init stopped early for lack
// of a backend. The kind is added to the fields, which callers pass as a JSON object, and the
// parameters stay null.
void ToGame(const std::string& kind, const std::string& event, json fields) {
    if (!S().IsInitialized) return;
    fields["kind"] = kind;
    LocalAnalyticsSinks::Write(AnalyticsSinkEnum::Game, event, nullptr, std::move(fields));
}

// The record's Key is the event description, while the parameter name goes into Extra. For
// "settings", "data_privacy" and false, the record and the backend hold "False" and the engine
// sink gets the JSON value false.
void LogValueEvent(const std::string& description, const std::string& key, const AnalyticsValue& value) {
    Record("LogEvent", description, AnalyticsManager::BackendText(value), key);
    ToEngine(description, json{{key, Typed(value)}});
    ToBackend(description, json{{key, AnalyticsManager::BackendText(value)}});
}

// User properties go to the backend alone, as text; the engine and game sinks get none. The record
// is kept even when the backend is closed.
void SetProperty(const std::string& key, const AnalyticsValue& value) {
    std::string text = AnalyticsManager::BackendText(value);
    Record("SetUserProperty", key, text);
    if (S().IsBackendReady && S().IsBackendCollecting) LocalAnalyticsSinks::SetUserProperty(key, text);
}

void LogAdReport(const char* event, AnalyticsManager::AdType type, const std::string& network) {
    // Ad reports go to the engine service whatever its flag; none for banners.
    if (type == AnalyticsManager::AdType::Banner) return;
    LocalAnalyticsSinks::Write(
        AnalyticsSinkEnum::Engine, event,
        json{{"rewarded", type == AnalyticsManager::AdType::RewardedVideo}, {"network", network}});
}

const char* PrivacyPageText = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Odlet and your data</title>"
                              "</head><body><h1>Odlet and your data</h1><p>This build sends nothing anywhere: "
                              "what the game reports stays in files in its data folder on this computer.</p>"
                              "</body></html>\n";

// Not started, nothing recorded: a run stopped without quitting leaves the
// facade started.
[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::AnalyticsManager", [] { S() = State{}; });

} // namespace

void AnalyticsManager::Init(bool isBackendInitialized, bool isDataPrivacyEnabled) {
    if (S().IsInitialized) return;
    // Set before the backend test, so a start without the backend still opens the game sink. It
    // also means that a second Init does nothing until Exit has run.
    S().IsInitialized = true;
    DebugHelper::Log(std::string("(AnalyticsManager) Local sinks: ") + LocalServiceFiles::EngineAnalytics + ", " +
                         LocalServiceFiles::BackendAnalytics + ", " + LocalServiceFiles::GameAnalytics +
                         " in the data folder",
                     true);
    if (!isBackendInitialized) {
        DebugHelper::LogWarning("(AnalyticsManager) Not initialized because the backend manager was not");
        return;
    }
    S().IsBackendReady = true;
    // The opt-out is read at this point, so a later SetEngineOptOut does not change the engine
    // gate until Exit and another Init.
    S().IsEngineReady = !S().EngineOptedOut;
    // Must follow the assignment of IsBackendReady, because SetTrackingEnablement leaves the
    // collecting flag alone while the backend is not ready.
    SetTrackingEnablement(!isDataPrivacyEnabled);
    DebugHelper::Log("(AnalyticsManager) Initialized", true);
}

void AnalyticsManager::Exit() {
    // Closes the three gates and allows a new Init. The opt-out, the collecting flag and the
    // recorded calls are kept.
    S().IsInitialized = S().IsBackendReady = S().IsEngineReady = false;
    DebugHelper::Log("(AnalyticsManager) Exit", true);
}

bool AnalyticsManager::IsInitialized() { return S().IsInitialized; }
bool AnalyticsManager::IsBackendAnalyticsInitialized() { return S().IsBackendReady; }
bool AnalyticsManager::IsEngineAnalyticsInitialized() { return S().IsEngineReady; }
void AnalyticsManager::SetEngineOptOut(bool optedOut) { S().EngineOptedOut = optedOut; }
bool AnalyticsManager::IsEngineOptedOut() { return S().EngineOptedOut; }

void AnalyticsManager::SetTrackingEnablement(bool isEnabled) {
    // Changed before the event below is logged, so the notice that tracking is off is recorded and
    // may reach the engine sink, but is held back from a ready backend.
    if (S().IsBackendReady) S().IsBackendCollecting = isEnabled;
    if (isEnabled) return;
    DebugHelper::Log("(AnalyticsManager) Tracking set to off", true);
    LogEvent("settings", "data_privacy", false);
}

std::string AnalyticsManager::DataPrivacyPageUrl() {
    std::string path = LocalServiceFiles::InDataFolder(LocalServiceFiles::PrivacyPage);
    // The page is written when absent and an existing file is left as it is, so editing
    // PrivacyPageText does not update data folders that already have one. A failed write is logged
    // and the address is returned all the same.
    if (!engine::Files::Exists(path) && !engine::Files::WriteTextAtomic(path, PrivacyPageText))
        DebugHelper::LogWarning("(AnalyticsManager) Cannot write the privacy page " + path);
    return "file://" + path;
}

bool AnalyticsManager::OpenDataPrivacyPage() {
    // Strips the prefix that DataPrivacyPageUrl puts in front, as OpenLocalPage is given a plain
    // path. The two prefixes must stay identical or the path would be cut in the wrong place.
    return engine::Application::OpenLocalPage(DataPrivacyPageUrl().substr(std::string("file://").size()));
}

// Booleans become "True" or "False" with a capital. Doubles go through the JSON writer, which
// gives 0.5 as "0.5" where std::to_string would give "0.500000".
std::string AnalyticsManager::BackendText(const AnalyticsValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const int64_t* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value)) return json(*d).dump();
    return std::get<std::string>(value);
}

void AnalyticsManager::LogEvent(const std::string& description) {
    Record("LogEvent", description, "");
    ToEngine(description);
    ToBackend(description);
}

void AnalyticsManager::LogEvent(const std::string& description, const std::string& key, const std::string& value) {
    LogValueEvent(description, key, value);
}

// Needed for string literals: without this overload a const char pointer would convert to bool in
// preference to std::string, and the text would be logged as true. The pointer must not be null.
void AnalyticsManager::LogEvent(const std::string& description, const std::string& key, const char* value) {
    LogValueEvent(description, key, std::string(value));
}

void AnalyticsManager::LogEvent(const std::string& description, const std::string& key, int value) {
    // Widened to int64_t, the integer type that BackendText looks for in the variant.
    LogValueEvent(description, key, int64_t(value));
}

void AnalyticsManager::LogEvent(const std::string& description, const std::string& key, bool value) {
    LogValueEvent(description, key, value);
}

// The engine sink uses the caller's key as the parameter name, while the backend gets fixed names.
// With "color" and "red", the engine sees color = red and the backend sees content_type = color,
// item_id = red.
void AnalyticsManager::LogComparableEvent(const std::string& key, const std::string& value) {
    Record("LogComparableEvent", key, value);
    ToEngine("comparable_event", json{{key, value}});
    ToBackend("select_content", json{{"content_type", key}, {"item_id", value}});
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) { SetProperty(key, value); }
// As with LogEvent, this overload keeps a string literal from being taken as a bool.
void AnalyticsManager::SetUserProperty(const std::string& key, const char* value) {
    SetProperty(key, std::string(value));
}
void AnalyticsManager::SetUserProperty(const std::string& key, int value) { SetProperty(key, int64_t(value)); }
void AnalyticsManager::SetUserProperty(const std::string& key, bool value) { SetProperty(key, value); }

// The engine and game sinks call the event tutorial_start and the backend tutorial_begin. The game
// sink gets no tutorial name.
void AnalyticsManager::LogTutorialStartEvent(const std::string& tutorialName) {
    DebugHelper::Log("(AnalyticsManager) Tuto Start " + tutorialName);
    Record("LogTutorialStartEvent", tutorialName, "");
    ToEngine("tutorial_start", json{{"tutorial_name", tutorialName}});
    ToBackend("tutorial_begin", json{{"tutorial_name", tutorialName}});
    ToGame("design", "tutorial_start", json::object());
}

void AnalyticsManager::LogTutorialStepCompleteEvent(int stepIndex, const std::string& tutorialName) {
    DebugHelper::Log("(AnalyticsManager) Tuto Step " + std::to_string(stepIndex));
    // The tutorial is the key and the step is the value, so CountCalls for a tutorial counts its
    // steps together.
    Record("LogTutorialStepCompleteEvent", tutorialName, std::to_string(stepIndex));
    ToEngine("tutorial_step", json{{"tutorial_step", stepIndex}, {"tutorial_name", tutorialName}});
    ToBackend("tutorial_step_complete", json{{"tutorial_step", stepIndex}, {"tutorial_name", tutorialName}});
    // The design event's name is the one the game-analytics dashboards know.
    ToGame("design", "tutorial_steop_complete", json{{"value", stepIndex}});
}

void AnalyticsManager::LogTutorialCompleteEvent(const std::string& tutorialName) {
    DebugHelper::Log("(AnalyticsManager) Tuto Complete " + tutorialName);
    Record("LogTutorialCompleteEvent", tutorialName, "");
    ToEngine("tutorial_complete", json{{"tutorial_name", tutorialName}});
    ToBackend("tutorial_complete", json{{"tutorial_name", tutorialName}});
    ToGame("design", "tutorial_complete", json::object());
}

// Passes through LogEvent, so it is recorded under the operation "LogEvent" with the key
// "objective_complete", not under this method's name.
void AnalyticsManager::LogObjectiveCompletedEvent(const std::string& objectiveTypeName) {
    LogEvent("objective_complete", "ObjectiveType", objectiveTypeName);
}

void AnalyticsManager::LogLevelUpEvent(int level) {
    // The key is the fixed word "level", so CountCalls with it counts level-ups of any level; the
    // number itself is in Value.
    Record("LogLevelUpEvent", "level", std::to_string(level));
    ToEngine("level_up", json{{"level", level}});
    ToBackend("level_up", json{{"level", level}});
}

void AnalyticsManager::LogVirtualCurrencySpendEvent(const std::string& itemName, float amount,
                                                    const std::string& virtualCurrency) {
    // The record truncates the amount to a whole number while the sinks receive it unchanged:
    // 12.75 is recorded as "12". The currency is kept in Extra.
    Record("LogVirtualCurrencySpendEvent", itemName, std::to_string(static_cast<int>(amount)), virtualCurrency);
    ToEngine("item_acquired",
             json{{"currency_type", "soft"}, {"currency", virtualCurrency}, {"amount", amount}, {"item", itemName}});
    ToBackend("spend_virtual_currency",
              json{{"item_name", itemName}, {"virtual_currency_name", virtualCurrency}, {"value", amount}});
    // The game sink files this as a resource event whose flow is the same word as the event name.
    ToGame("resource", "sink",
           json{{"flow", "sink"},
                {"currency", virtualCurrency},
                {"amount", amount},
                {"itemType", "VirtualCurrency"},
                {"itemId", itemName}});
}

void AnalyticsManager::LogStoreOpenEvent(const std::string& category) {
    Record("LogStoreOpenEvent", category, "");
    ToEngine("store_opened", json{{"store_type", "soft"}, {"category", category}});
    ToBackend("present_offer", json{{"item_category", category}});
}

void AnalyticsManager::LogSocialShareEvent(const std::string& type, const std::string& network) {
    Record("LogSocialShareEvent", type, network);
    ToEngine("social_share", json{{"share_type", type}, {"social_network", network}});
    // The backend event has no field for the network here, so it travels as item_id.
    ToBackend("share", json{{"content_type", type}, {"item_id", network}});
}

void AnalyticsManager::LogUnlockAchievementEvent(const std::string& achievementId) {
    // Recorded ahead of the backend test, so an unlock made without the backend can still be
    // counted.
    Record("LogUnlockAchievementEvent", achievementId, "");
    // Nothing at all, not even to the engine service, without the backend.
    if (!S().IsBackendReady) return;
    ToEngine("achievement_unlocked", json{{"achievement_id", achievementId}});
    ToBackend("unlock_achievement", json{{"achievement_id", achievementId}});
}

// Banners are recorded as well, although LogAdReport then writes nothing for them.
void AnalyticsManager::LogAdStartEvent(AdType type, const std::string& network) {
    Record("LogAdStartEvent", ToString(type), network);
    LogAdReport("ad_start", type, network);
}

void AnalyticsManager::LogAdCompleteEvent(AdType type, const std::string& network) {
    Record("LogAdCompleteEvent", ToString(type), network);
    LogAdReport("ad_complete", type, network);
}

// Unlike the start and complete reports, this one goes through LogEvent, so the ready and
// collecting flags apply and the backend can receive it too.
void AnalyticsManager::LogAdUnavailable(AdType type) {
    LogEvent("ad_unavailable", "type", std::string(ToString(type)));
}

const char* AnalyticsManager::ToString(AdType type) {
    switch (type) {
    case AdType::InterstitialVideo: return "InterstitialVideo";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::Banner: return "Banner";
    }
    // Reached just for a number that matches no enumerator.
    return "Unknown";
}

// A reference to the live list: later reports extend it and may move its elements, so do not hold
// on to an entry across calls.
const std::vector<AnalyticsCall>& AnalyticsManager::RecordedCalls() { return S().Calls; }

void AnalyticsManager::ClearRecordedCalls() { S().Calls.clear(); }

// Both texts must match exactly; Value and Extra are ignored. Two LogEvent calls for "settings"
// with different parameters count as 2 under "LogEvent" and "settings".
int AnalyticsManager::CountCalls(const std::string& operation, const std::string& key) {
    int count = 0;
    for (const AnalyticsCall& call : S().Calls)
        if (call.Operation == operation && call.Key == key) ++count;
    return count;
}

} // namespace odlet
