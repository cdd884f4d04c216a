// The advisory lock on the data folder: flock on an open file description, so
// it belongs to this process alone (not inherited across exec) and goes when
// the process does.
#include "engine/base/InstanceLock.h"

#include "engine/base/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

int ReadProcessId(int fd) {
    char text[32] = {};
    ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
    if (got <= 0) return 0;
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return pid > 0 && pid < (1L << 30) ? static_cast<int>(pid) : 0;
}

} // namespace

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Result InstanceLock::Acquire(const std::string& folder) {
    Release();
    _holderProcessId = 0;
    _error.clear();
    std::string path = Files::Join(folder, FileName);
    bool canWrite = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder that refuses writing can still be locked through a file
        // already in it; nothing can be saved there anyway.
        canWrite = false;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        _error = std::string(std::strerror(errno)) + " (opening " + path + ")";
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            _holderProcessId = ReadProcessId(fd);
            ::close(fd);
            return Result::HeldElsewhere;
        }
        _error = std::string(std::strerror(errno)) + " (locking " + path + ")";
        ::close(fd);
        return Result::Failed;
    }
    if (canWrite) {
        std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        }
    }
    _fd = fd;
    return Result::Acquired;
}

void InstanceLock::Release() {
    if (_fd < 0) return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

} // namespace engine
