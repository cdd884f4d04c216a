/*
 * Reads, replaces, moves and removes files, reporting failure through return values. The
 * descriptor-based operations make their system calls through the current FileSystemCalls table,
 * while simpler ones rely on std::filesystem or a stream. A replacement goes through open, write,
 * fsync, close and rename in that order, and each step runs only if the one before it succeeded.
 * Failures recorded by Fail stay in a per-thread error that LastError exposes.
 */
#include "engine/base/Files.h"

#include "engine/base/FileSystemCalls.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace engine {

namespace fs = std::filesystem;

// --- the system calls -------------------------------------------------------------

namespace {

// open is variadic, so it cannot be stored in the table directly; this gives it the fixed
// signature the table needs.
int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int SystemRenameNoReplace(const char* from, const char* to) {
#ifdef SYS_renameat2
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
    (void)from;
    (void)to;
    // This errno sends MoveNoOverwrite to its copying fallback, just as a kernel without the call
    // would.
    errno = ENOSYS;
    return -1;
#endif
}

const FileSystemCalls kSystemCalls{SystemOpen, ::read,  ::write, ::fsync, ::close, ::rename, SystemRenameNoReplace,
                                   ::link,     ::unlink};

} // namespace

FileSystemCalls& FileSystemCalls::Current() {
    // A copy, so replacing entries leaves the system's own table intact for System().
    static FileSystemCalls current = kSystemCalls;
    return current;
}

const FileSystemCalls& FileSystemCalls::System() { return kSystemCalls; }

namespace {

const FileSystemCalls& Sys() { return FileSystemCalls::Current(); }

// One per thread, so a failure on one thread never overwrites the reason another is about to read.
thread_local Files::Error lastError;

void ClearError() { lastError = {}; }

// Records errno and what was being done; always returns false.
bool Fail(const std::string& action, int number = errno) {
    lastError.Number = number;
    lastError.Action = action;
    return false;
}

// A write may accept less than it was offered: if 4096 of 10000 bytes go out, the next turn offers
// the remaining 5904. On failure errno is left set for the caller to pass to Fail.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = Sys().Write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A zero result sets no errno and would keep the loop turning forever, so it is turned
        // into an I/O error.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A new or renamed entry belongs to its folder, so syncing the file alone does not make the name
// durable. This is best effort: a folder that cannot be opened or synced does not fail the
// operation.
void SyncFolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    int fd = Sys().Open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        Sys().Fsync(fd);
        Sys().Close(fd);
    }
}

// Closes fd and keeps the first error: close can report a write that failed late.
bool CloseKeepingError(int fd, bool ok, const std::string& action) {
    // The close comes first in the condition, so the descriptor is released even when an earlier
    // step failed.
    if (Sys().Close(fd) != 0 && ok) return Fail(action);
    return ok;
}

std::atomic<uint64_t> temporaryCounter{0};

} // namespace

std::string Files::Error::Text() const {
    // An action without a number still counts as a failure and reads "failed (action)".
    if (Number == 0 && Action.empty()) return {};
    std::string text = Number != 0 ? std::strerror(Number) : "failed";
    if (!Action.empty()) text += " (" + Action + ")";
    return text;
}

const Files::Error& Files::LastError() { return lastError; }

std::string Files::TemporaryPathFor(const std::string& path) {
    // The process id keeps processes apart and the atomic counter keeps threads apart.
    return path + "." + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCounter) + ".tmp";
}

bool Files::IsTemporaryName(const std::string& fileName) {
    constexpr std::string_view suffix = ".tmp";
    // The name must be longer than the suffix, so a file called just ".tmp" does not match.
    if (fileName.size() <= suffix.size() || !fileName.ends_with(suffix)) return false;
    std::string stem = fileName.substr(0, fileName.size() - suffix.size());
    // "<name>.<pid>-<counter>": digits, a dash, digits after the last dot.
    size_t dot = stem.rfind('.');
    // For "Deck.bin.77-3.tmp" the tail is "77-3" and both halves are digits, so it matches. A tail
    // of "7-3-1" does not, because the half after the first dash still contains a dash.
    if (dot != std::string::npos && dot > 0) {
        std::string tail = stem.substr(dot + 1);
        size_t dash = tail.find('-');
        auto digits = [](std::string_view text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
        };
        if (dash != std::string::npos && digits(std::string_view(tail).substr(0, dash)) &&
            digits(std::string_view(tail).substr(dash + 1)))
            return true;
    }
    // The one shared name of earlier versions, beside a record or preference file.
    return stem.ends_with(".bin") || stem.ends_with(".json");
}

int Files::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened gives an end iterator, so the loop is skipped and the result
    // is 0.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError) || !IsTemporaryName(entry.path().filename().string())) continue;
        if (Sys().Unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<uint64_t> Files::Length(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) {
        // std::filesystem reports through ec rather than errno, so the number is passed
        // explicitly.
        Fail("reading the size of " + path, ec.value());
        return std::nullopt;
    }
    return size;
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& path) {
    ClearError();
    int fd = Sys().Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        Fail("opening " + path);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[16384];
    // Reads until the system reports the end instead of asking for the size first. An empty file
    // therefore gives an empty vector, not an empty optional.
    while (true) {
        ssize_t got = Sys().Read(fd, buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR) continue;
            // Recorded before the close, which may change errno.
            Fail("reading " + path);
            Sys().Close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    Sys().Close(fd);
    return bytes;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    ClearError();
    // Exclusive: a name left by a killed writer of the same process id is
    // never written into; the next counter is tried instead.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = TemporaryPathFor(path);
        fd = Sys().Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; other errors end the loop at once.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Fail("creating " + temp);
    // Fail returns false, so it can stand on the right of each || to record the error and stop the
    // chain.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) || Fail("writing " + temp);
    // The data must be on disk before the rename, or a crash could leave the final name on a file
    // with missing contents.
    ok = ok && (Sys().Fsync(fd) == 0 || Fail("flushing " + temp));
    ok = CloseKeepingError(fd, ok, "closing " + temp);
    // The rename swaps the whole file in one step, so a reader opening path finds either the old
    // contents or the new.
    if (ok && Sys().Rename(temp.c_str(), path.c_str()) != 0) ok = Fail("replacing " + path);
    if (!ok) {
        int number = lastError.Number;
        Sys().Unlink(temp.c_str());
        lastError.Number = number;
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool Files::WriteTextAtomic(const std::string& path, const std::string& text) {
    return WriteBytesAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Files::AppendText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << text;
    return static_cast<bool>(out);
}

bool Files::Copy(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // remove reports a missing file through its return value and leaves ec clear, which is why
    // that counts as success.
    return !ec;
}

namespace {

// The move without renameat2: the destination is created exclusively (so an
// existing one is never touched), filled, synced, and only then is the source
// removed. A crash part way leaves the source and, at worst, a full copy.
bool CopyThenRemove(const std::string& from, const std::string& to) {
    // The source is opened first, so an unreadable one leaves no empty destination behind.
    int in = Sys().Open(from.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (in < 0) return Fail("opening " + from);
    int out = Sys().Open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Returns here rather than through the cleanup below, which would unlink a destination this
    // move did not create. errno is saved before the close can change it.
    if (out < 0) {
        int number = errno;
        Sys().Close(in);
        return Fail("creating " + to, number);
    }
    bool ok = true;
    uint8_t buffer[16384];
    while (ok) {
        ssize_t got = Sys().Read(in, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ok = Fail("reading " + from);
            break;
        }
        if (got == 0) break;
        if (!WriteAll(out, buffer, static_cast<size_t>(got))) ok = Fail("writing " + to);
    }
    Sys().Close(in);
    ok = ok && (Sys().Fsync(out) == 0 || Fail("flushing " + to));
    ok = CloseKeepingError(out, ok, "closing " + to);
    if (ok) {
        // The copy's folder entry is synced before the source goes, so a crash between the two
        // does not lose both names.
        SyncFolderOf(to);
        // If the source cannot be removed, the move counts as failed and the cleanup below takes
        // the copy away again.
        if (Sys().Unlink(from.c_str()) != 0) ok = Fail("removing " + from);
    }
    if (!ok) {
        // Only the copy this move made goes; the source stays as it was.
        int number = lastError.Number;
        Sys().Unlink(to.c_str());
        lastError.Number = number;
        return false;
    }
    SyncFolderOf(from);
    return true;
}

} // namespace

bool Files::MoveNoOverwrite(const std::string& from, const std::string& to) {
    ClearError();
    if (Sys().RenameNoReplace(from.c_str(), to.c_str()) == 0) {
        SyncFolderOf(to);
        return true;
    }
    int number = errno;
    // EINVAL: the file system cannot do it; ENOSYS: the kernel cannot;
    // EXDEV: another file system, where no rename works.
    bool cannotRename =
        number == EINVAL || number == ENOSYS || number == ENOTSUP || number == EOPNOTSUPP || number == EXDEV;
    // An existing destination ends here with EEXIST; only errors meaning that this kind of rename
    // is unavailable go on to the copy.
    if (!cannotRename) return Fail("moving " + from + " to " + to, number);
    return CopyThenRemove(from, to);
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false when the folder was already there, so success is judged by
    // ec and by what is at the path now.
    return !ec && fs::is_directory(path, ec);
}

std::string Files::Join(const std::string& folder, const std::string& name) {
    // An absolute name replaces the folder: "/data" with "a" gives "/data/a", but with "/b" it
    // gives "/b".
    return (fs::path(folder) / name).string();
}

} // namespace engine
