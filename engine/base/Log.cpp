/*
 * Sends log entries to stderr and to registered listeners, with delivery on the main thread. Write
 * delivers at once when called there and otherwise posts the entry to MainThreadDispatcher. The
 * listeners and the console switch live in one shared Sinks object. LogCapture is itself a
 * listener that collects entries for as long as it lives and can silence the console meanwhile.
 */
#include "engine/base/Log.h"

#include "engine/base/MainThreadDispatcher.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Nothing here is locked, so listeners and the console switch are to be changed on the main
// thread, where delivery runs.
struct Sinks {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool console = true;
};

Sinks& TheSinks() {
    // Built on first use, so code running during static initialization can already log.
    static Sinks sinks;
    return sinks;
}

} // namespace

const char* ToString(LogKind kind) {
    switch (kind) {
    case LogKind::Log: return "Log";
    case LogKind::Warning: return "Warning";
    case LogKind::Error: return "Error";
    case LogKind::Assert: return "Assert";
    case LogKind::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogKind kind, std::string message, std::string context) {
    LogEntry entry{kind, std::move(message), std::move(context), {}};
    if (MainThreadDispatcher::IsMainThread()) {
        Deliver(entry);
    } else {
        // The closure owns the entry, because the local one is gone by the time the dispatcher
        // runs it.
        MainThreadDispatcher::Post([entry = std::move(entry)] { Deliver(entry); });
    }
}

void Log::Deliver(const LogEntry& entry) {
    Sinks& sinks = TheSinks();
    if (sinks.console) {
        // Plain entries print bare, others as "Error: message". The context is not printed; it
        // reaches listeners only.
        const char* prefix = entry.Kind == LogKind::Log ? "" : ToString(entry.Kind);
        std::fprintf(stderr, "%s%s%s\n", prefix, *prefix ? ": " : "", entry.Message.c_str());
    }
    // A listener may add or remove listeners while it runs: iterate over a copy.
    auto snapshot = sinks.listeners;
    for (auto& [id, listener] : snapshot) listener(entry);
}

int Log::AddListener(Listener listener) {
    Sinks& sinks = TheSinks();
    // Ids only count up, so removing an old id twice cannot take out a newer listener.
    int id = sinks.nextId++;
    sinks.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = TheSinks().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { TheSinks().console = enabled; }
bool Log::IsConsoleEnabled() { return TheSinks().console; }

LogCapture::LogCapture(bool silenceConsole) : _consoleWas(Log::IsConsoleEnabled()) {
    if (silenceConsole) Log::SetConsoleEnabled(false);
    // The listener keeps this pointer, so the capture must stay at one address until its
    // destructor unregisters it.
    _id = Log::AddListener([this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(_id);
    // Puts back the setting found at construction, so nested captures must end in reverse order.
    Log::SetConsoleEnabled(_consoleWas);
}

// A case-sensitive substring search over the messages; contexts are not searched.
bool LogCapture::Contains(const std::string& text) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.Message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogKind kind, const std::string& text) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.Kind == kind && e.Message.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogKind kind) const {
    return std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.Kind == kind; });
}

} // namespace engine
