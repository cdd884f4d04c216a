// File operations the game needs, with the failure modes it relies on:
// writes are atomic (temporary file, flush, rename), a move never overwrites,
// and nothing here throws: failures come back as false or an empty optional,
// with the system's reason in LastError(). The system calls go through
// FileSystemCalls, so tests can make the system refuse one.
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
    // Every write has a temporary file of its own (TemporaryPathFor), created
    // exclusively, so two writers, in one process or two, never share one.
    static bool WriteBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteTextAtomic(const std::string& path, const std::string& text);
    // Open, append and close: what a log file wants.
    static bool AppendText(const std::string& path, const std::string& text);

    static bool Copy(const std::string& from, const std::string& to);
    // A missing file counts as deleted.
    static bool Delete(const std::string& path);
    // Fails, leaving both files alone, when the destination already exists
    // (LastError().Number is then EEXIST). Needs no hard link: renameat2 with
    // RENAME_NOREPLACE where the kernel and the file system have it, otherwise
    // an exclusive create of the destination, a copy, a sync, and the source
    // removed. A failure part way removes only what the move itself created.
    static bool MoveNoOverwrite(const std::string& from, const std::string& to);
    static bool CreateDirectories(const std::string& path);

    static std::string Join(const std::string& folder, const std::string& name);

    // A new temporary name beside path: "<path>.<process id>-<counter>.tmp".
    static std::string TemporaryPathFor(const std::string& path);
    // Whether a file name is one TemporaryPathFor makes (or the single
    // "<name>.tmp" of earlier versions).
    static bool IsTemporaryName(const std::string& fileName);
    // Deletes the temporary files left in a folder by writers that were killed
    // part way; only safe while no other process writes there (the instance
    // lock). Returns how many went.
    static int RemoveStaleTemporaries(const std::string& folder);

    // Why the last call of this thread failed: the system's error number and
    // what was being done ("writing /data/Deck.bin.77-3.tmp").
    struct Error {
        int Number = 0;
        std::string Action;
        // "No space left on device (writing ...)"; empty when nothing failed.
        std::string Text() const;
    };
    static const Error& LastError();
};

} // namespace engine
