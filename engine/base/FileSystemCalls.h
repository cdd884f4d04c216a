// The system calls engine::Files makes, gathered in one table so that a test
// can make the system refuse one of them (a full disk, a folder that does not
// allow writing, a file system without hard links or without renameat2) and
// see what the game does then. The game itself never changes the table.
#pragma once

#include <sys/types.h>

namespace engine {

struct FileSystemCalls {
    int (*Open)(const char* path, int flags, mode_t mode);
    ssize_t (*Read)(int fd, void* data, size_t size);
    ssize_t (*Write)(int fd, const void* data, size_t size);
    int (*Fsync)(int fd);
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
    // renameat2 with RENAME_NOREPLACE; fails with EINVAL (or ENOSYS on an old
    // kernel) where the file system or the kernel cannot do it.
    int (*RenameNoReplace)(const char* from, const char* to);
    int (*Link)(const char* from, const char* to);
    int (*Unlink)(const char* path);

    // The table Files uses now, and the real system's one.
    static FileSystemCalls& Current();
    static const FileSystemCalls& System();
};

// Replaces some calls for as long as it lives, then puts the previous table
// back. A test sets the fields it wants to fail, e.g.
//     ScopedFileSystemCalls calls;
//     calls->Link = [](const char*, const char*) { errno = EPERM; return -1; };
class ScopedFileSystemCalls {
public:
    ScopedFileSystemCalls() : _saved(FileSystemCalls::Current()) {}
    ~ScopedFileSystemCalls() { FileSystemCalls::Current() = _saved; }
    ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
    ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;
    FileSystemCalls* operator->() { return &FileSystemCalls::Current(); }

private:
    FileSystemCalls _saved;
};

} // namespace engine
