// A file's bytes, read-only, mapped into memory where the system allows it
// (mmap, private, read-only) and read into memory where it does not (a file
// system without mapping, or a test that refuses it). A mapped page costs
// resident memory only once it is touched, and an untouched one costs
// nothing, so a large file of which a little is used stays cheap.
//
// The mapping shows the file as it was opened: a file replaced by a rename
// or removed leaves the mapping as it was (the old inode lives on until the
// last mapping of it goes). Truncating a mapped file in place would not: a
// touch past its new end faults, so the files mapped here are only ever
// rewritten through a rename (Files::WriteBytesAtomic).
//
// Share it (MappedFile::Ptr) with whatever reads its bytes: the mapping goes
// with the last owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class MappedFile {
public:
    using Ptr = std::shared_ptr<const MappedFile>;

    // Maps the whole file, or reads it when it cannot be mapped (logged
    // once). Null when the file cannot be opened or read; the reason is in
    // `problem` when given.
    static Ptr Open(const std::string& path, std::string* problem = nullptr);
    // Bytes already in memory, held the same way (for tests and tools).
    static Ptr FromBytes(std::vector<uint8_t> bytes);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* Data() const { return _data; }
    size_t Size() const { return _size; }
    // Whether the bytes are a mapping of the file rather than a copy in memory.
    bool IsMapped() const { return _mapped; }

    // Drops a file just written and synced (Files::WriteBytesAtomic) from the
    // page cache. A large write leaves it there in large pieces, each of which
    // a mapping maps whole at the first touch of any of its bytes; read again
    // after this, it comes back in small pages (see Open). Nothing when the
    // file cannot be opened.
    static void DropCachedPages(const std::string& path);

    // Copies bytes [offset, offset + count) into `out` without touching the
    // mapping: read from the file itself (pread), so a pass over the whole
    // file (a checksum) leaves none of it resident. False when the range is
    // not in the file or the read fails.
    bool ReadAt(size_t offset, void* out, size_t count) const;
    // The mapping calls, replaceable so that a test can make the system
    // refuse a mapping and see the fallback. The game never changes them.
    struct Calls {
        void* (*Map)(void* address, size_t length, int protection, int flags, int fd, off_t offset);
        static Calls& Current();
        static const Calls& System();
    };

private:
    MappedFile() = default;

    const uint8_t* _data = nullptr;
    size_t _size = 0;
    bool _mapped = false;
    int _fd = -1;               // open while mapped, for ReadAt
    std::vector<uint8_t> _copy; // the bytes when not mapped
};

// Replaces the mapping calls for as long as it lives.
class ScopedMappedFileCalls {
public:
    ScopedMappedFileCalls() : _saved(MappedFile::Calls::Current()) {}
    ~ScopedMappedFileCalls() { MappedFile::Calls::Current() = _saved; }
    ScopedMappedFileCalls(const ScopedMappedFileCalls&) = delete;
    ScopedMappedFileCalls& operator=(const ScopedMappedFileCalls&) = delete;
    MappedFile::Calls* operator->() { return &MappedFile::Calls::Current(); }

private:
    MappedFile::Calls _saved;
};

} // namespace engine
