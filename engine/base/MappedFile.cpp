// Mapping a file read-only, with reading it into memory as the fallback.
#include "engine/base/MappedFile.h"

#include "engine/base/FileSystemCalls.h"
#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

const MappedFile::Calls kSystemCalls{::mmap};

const FileSystemCalls& Sys() { return FileSystemCalls::Current(); }

std::string Reason(const std::string& action, int number) {
    return std::string(std::strerror(number)) + " (" + action + ")";
}

// Reads the whole file from where fd stands; false (errno set) on a failed read.
bool ReadAll(int fd, std::vector<uint8_t>& bytes) {
    uint8_t buffer[16384];
    while (true) {
        ssize_t got = Sys().Read(fd, buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

} // namespace

MappedFile::Calls& MappedFile::Calls::Current() {
    static Calls current = kSystemCalls;
    return current;
}

const MappedFile::Calls& MappedFile::Calls::System() { return kSystemCalls; }

MappedFile::Ptr MappedFile::Open(const std::string& path, std::string* problem) {
    auto fail = [&](const std::string& action) {
        if (problem) *problem = Reason(action + " " + path, errno);
        return nullptr;
    };
    int fd = Sys().Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return fail("opening");
    // No reading ahead: what is read (ReadAt, a first touch) comes into the
    // page cache in small pages, which a touch maps a few at a time.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    std::shared_ptr<MappedFile> file(new MappedFile());
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto size = static_cast<size_t>(info.st_size);
        void* at = Calls::Current().Map(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            // Small pages only, and no reading around a first touch: a huge
            // page, or a large piece of the page cache, is mapped whole by
            // the touch of one of its bytes.
            ::madvise(at, size, MADV_NOHUGEPAGE);
            ::madvise(at, size, MADV_RANDOM);
            file->_data = static_cast<const uint8_t*>(at);
            file->_size = size;
            file->_mapped = true;
            file->_fd = fd;
            return file;
        }
        const int number = errno;
        Log::Warning("(MappedFile) " + path +
                     " cannot be mapped, it is read into memory instead: " + std::strerror(number));
    }
    // Not mapped: an empty file, one that is not a plain file, or a refused mapping.
    if (!ReadAll(fd, file->_copy)) {
        int number = errno;
        Sys().Close(fd);
        errno = number;
        return fail("reading");
    }
    Sys().Close(fd);
    file->_data = file->_copy.data();
    file->_size = file->_copy.size();
    return file;
}

MappedFile::Ptr MappedFile::FromBytes(std::vector<uint8_t> bytes) {
    std::shared_ptr<MappedFile> file(new MappedFile());
    file->_copy = std::move(bytes);
    file->_data = file->_copy.data();
    file->_size = file->_copy.size();
    return file;
}

MappedFile::~MappedFile() {
    if (_mapped) ::munmap(const_cast<uint8_t*>(_data), _size);
    if (_fd >= 0) Sys().Close(_fd);
}

void MappedFile::DropCachedPages(const std::string& path) {
    int fd = Sys().Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return;
    // Only clean pages go: the file was synced as it was written.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    Sys().Close(fd);
}

bool MappedFile::ReadAt(size_t offset, void* out, size_t count) const {
    if (offset > _size || count > _size - offset) return false;
    if (!_mapped) {
        if (count > 0) std::memcpy(out, _data + offset, count);
        return true;
    }
    auto* to = static_cast<uint8_t*>(out);
    while (count > 0) {
        ssize_t got = ::pread(_fd, to, count, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        // The file cannot end early: a mapped file is never truncated (see above).
        if (got <= 0) return false;
        to += got;
        offset += static_cast<size_t>(got);
        count -= static_cast<size_t>(got);
    }
    return true;
}

} // namespace engine
