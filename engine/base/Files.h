// File operations the game needs, with the failure modes it relies on:
// writes are atomic (temporary file, flush, rename), a move never overwrites,
// and nothing here throws: failures come back as false or an empty optional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static bool Exists(const std::string& path);
    static std::optional<uint64_t> Length(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);

    // Write through a temporary file beside the target, fsync it, then rename it
    // over the target and fsync the folder: a crash leaves the old or the new file.
    static bool WriteBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteTextAtomic(const std::string& path, const std::string& text);
    // Open, append and close: what a log file wants.
    static bool AppendText(const std::string& path, const std::string& text);

    static bool Copy(const std::string& from, const std::string& to);
    // A missing file counts as deleted.
    static bool Delete(const std::string& path);
    // Fails, leaving both files alone, when the destination already exists.
    static bool MoveNoOverwrite(const std::string& from, const std::string& to);
    static bool CreateDirectories(const std::string& path);

    static std::string Join(const std::string& folder, const std::string& name);
};

} // namespace engine
