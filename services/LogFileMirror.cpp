// The log file's entries and its halving.
#include "services/LogFileMirror.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/WallClock.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace odlet {

// Drops the earlier listener first, so a second Start moves the mirror to the new path instead of
// leaving two listeners that each write. The listener holds this, so the object must stay where it
// is until Stop.
void LogFileMirror::Start(std::string path) {
    Stop();
    _path = std::move(path);
    _listener = engine::Log::AddListener([this](const engine::LogEntry& entry) { Write(entry); });
}

void LogFileMirror::Stop() {
    if (_listener != 0) engine::Log::RemoveListener(_listener);
    _listener = 0;
}

std::string LogFileMirror::EntryText(const engine::LogEntry& entry) {
    return std::string(engine::ToString(entry.Kind)) + ": " + entry.Message + "\n" +
           engine::WallClock::ToLocalText(engine::WallClock::Now()) + "\n" + entry.StackTrace + "\n";
}

void LogFileMirror::Write(const engine::LogEntry& entry) {
    if (!engine::Files::AppendText(_path, EntryText(entry))) return; // nowhere to say so but the log itself
    if (!MaxLength || _isStripping) return;
    std::optional<uint64_t> length = engine::Files::Length(_path);
    // The limit itself is allowed: with MaxLength 1000, a file of 1000 bytes stays and one of 1001
    // is halved.
    if (!length || static_cast<int64_t>(*length) <= *MaxLength) return;
    std::optional<size_t> removed = StripFirstHalf(_path);
    if (!removed) return;
    _isStripping = true;
    DebugHelper::Log("Stripped log file (removed " + std::to_string(*removed) + " lines)", true);
    _isStripping = false;
}

std::optional<size_t> LogFileMirror::StripFirstHalf(const std::string& path) {
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Ties go to the even number under the default rounding: 5 lines give 2.5, so 2 go and 3 stay;
    // 7 give 3.5, so 4 go. A single line gives 0.5 and nothing goes, however long it is. Lines are
    // counted, not entries, so what is left can begin in the middle of one.
    auto removed = static_cast<size_t>(std::nearbyint(static_cast<double>(lines.size()) * 0.5));
    std::string rest;
    for (size_t i = removed; i < lines.size(); ++i) rest += lines[i] + "\n";
    if (!engine::Files::WriteTextAtomic(path, rest)) return std::nullopt;
    return removed;
}

} // namespace odlet
