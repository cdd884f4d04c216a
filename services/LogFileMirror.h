// The log file: every log message, of any kind, appended to a file as three
// lines (kind and message, local date and time, stack trace), and the file
// halved by lines whenever it passes its length limit.
#pragma once

#include "engine/base/Log.h"

#include <cstdint>
#include <optional>
#include <string>

namespace odlet {

class LogFileMirror {
public:
    // Starts mirroring into the file; the limit applies once it is known.
    void Start(std::string path);
    void Stop();
    ~LogFileMirror() { Stop(); }
    bool IsMirroring() const { return _listener != 0; }
    const std::string& Path() const { return _path; }
    // The length limit in bytes (none until the settings are loaded).
    std::optional<int64_t> MaxLength;

    // One entry as it is written.
    static std::string EntryText(const engine::LogEntry& entry);
    // Removes the first half of the lines (halves to even); returns how many.
    static std::optional<size_t> StripFirstHalf(const std::string& path);

private:
    void Write(const engine::LogEntry& entry);

    std::string _path;
    int _listener = 0;
    // Set while the strip's own line is written, so a limit smaller than a
    // few lines cannot strip again and again.
    bool _isStripping = false;
};

} // namespace odlet
