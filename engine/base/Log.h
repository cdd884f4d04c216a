// The platform log: every message of the game and the engine goes through here.
// Messages written off the main loop are queued through the dispatcher and reach
// the sinks on the main loop, so listeners never need a lock.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogKind { Log, Warning, Error, Assert, Exception };

struct LogEntry {
    LogKind Kind = LogKind::Log;
    std::string Message;
    std::string Context;    // name of the scene object the message is about, if any
    std::string StackTrace; // may be empty
};

const char* ToString(LogKind kind);

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    // Write an entry: at once on the main loop, queued otherwise.
    static void Write(LogKind kind, std::string message, std::string context = {});
    static void Info(std::string message) { Write(LogKind::Log, std::move(message)); }
    static void Warning(std::string message) { Write(LogKind::Warning, std::move(message)); }
    static void Error(std::string message) { Write(LogKind::Error, std::move(message)); }

    // Listeners get every entry after the console. Returns an id for removal.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // The console sink (standard error) can be silenced, e.g. by tests that
    // expect errors and check them through a listener.
    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();

private:
    static void Deliver(const LogEntry& entry);
};

// Records every entry while it lives; handy in tests.
class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // True when some entry of that kind contains the text.
    bool Contains(const std::string& text) const;
    bool Contains(LogKind kind, const std::string& text) const;
    size_t Count(LogKind kind) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _id = 0;
    bool _consoleWas = true;
};

} // namespace engine
