// MappedFile: the bytes of a file mapped read-only, whole after the file is
// replaced or removed, read into memory where mapping is refused, and a pass
// over them (ReadAt) or a release that leaves no page resident.
#include "engine/base/MappedFile.h"

#include "engine/base/Files.h"
#include "tests/support/ResidentMemory.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/mman.h>

namespace {

using engine::Files;
using engine::MappedFile;
using testing_support::ResidentBytesOfMappingAt;
using testing_support::TempFolder;

// Bytes that tell their position: i * 131 repeats every 256 bytes, and i >> 12 adds one for each
// 4096, so neighbouring pages differ. With seed 1, byte 0 is 1 and byte 4096 is 2; a read from the
// wrong page shows.
std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + seed + (i >> 12));
    return bytes;
}

// Copies the whole file through Data(), which touches every page of a mapping.
std::vector<uint8_t> BytesOf(const MappedFile& file) { return {file.Data(), file.Data() + file.Size()}; }

// Fails as mmap does, with MAP_FAILED, which is not a null pointer, and a reason in errno.
void* RefuseMapping(void*, size_t, int, int, int, off_t) {
    errno = ENODEV;
    return MAP_FAILED;
}

TEST(MappedFile, MapsAFileAndReadsAnyPartOfIt) {
    TempFolder dir("mapped-file");
    const std::string path = dir.File("clips.bin");
    // 12305 bytes: three full pages of 4096 and a last one that is only partly filled.
    const std::vector<uint8_t> bytes = Pattern(3 * 4096 + 17, 1);
    ASSERT_TRUE(Files::WriteBytesAtomic(path, bytes));
    MappedFile::Ptr file = MappedFile::Open(path);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->IsMapped());
    EXPECT_EQ(BytesOf(*file), bytes);

    // {4095, 2} crosses a page border, and an empty read right at the end is allowed. In the last
    // two, offset + count wraps round to 0 and 1, so a bounds check that simply adds them would
    // let them through.
    struct Range {
        size_t offset, count;
        bool inside;
    } ranges[] = {{0, bytes.size(), true}, {4095, 2, true},          {bytes.size() - 1, 1, true},
                  {bytes.size(), 0, true}, {bytes.size(), 1, false}, {bytes.size() - 3, 4, false},
                  {1, SIZE_MAX, false},    {SIZE_MAX, 2, false}};
    for (const auto& r : ranges) {
        // A refused range gets an empty buffer, so ReadAt must refuse before it writes a single
        // byte.
        std::vector<uint8_t> out(r.inside ? r.count : 0);
        EXPECT_EQ(file->ReadAt(r.offset, out.data(), r.count), r.inside) << r.offset << "+" << r.count;
        if (r.inside) {
            EXPECT_TRUE(std::equal(out.begin(), out.end(), bytes.begin() + static_cast<long>(r.offset)))
                << r.offset << "+" << r.count;
        }
    }
}

TEST(MappedFile, StaysWholeWhenTheFileIsReplacedOrRemoved) {
    TempFolder dir("mapped-file-gone");
    const std::string path = dir.File("clips.bin");
    const std::vector<uint8_t> first = Pattern(64 * 1024, 2);
    struct Case {
        const char* what;
        std::function<bool()> change;
    } cases[] = {
        {"replaced by a rename", [&] { return Files::WriteBytesAtomic(path, Pattern(100, 9)); }},
        {"replaced by a longer file", [&] { return Files::WriteBytesAtomic(path, Pattern(1 << 20, 7)); }},
        {"removed", [&] { return Files::Delete(path); }},
    };
    for (const auto& c : cases) {
        // Written anew for each case, because the one before replaced the file or removed it.
        ASSERT_TRUE(Files::WriteBytesAtomic(path, first)) << c.what;
        MappedFile::Ptr file = MappedFile::Open(path);
        ASSERT_NE(file, nullptr) << c.what;
        ASSERT_TRUE(file->IsMapped()) << c.what;
        ASSERT_TRUE(c.change()) << c.what;
        // The old file's data lives on while it is mapped, even when its name is gone or points to
        // another file. This relies on writers replacing the file: writing into it in place could
        // change the mapped bytes.
        EXPECT_EQ(BytesOf(*file), first) << c.what << ": the mapping shows the file it was opened on";
        std::vector<uint8_t> tail(16);
        // ReadAt must stay with the opened file too. Going back to the path would find nothing
        // after the removal, and the 100-byte replacement ends long before offset 65520.
        ASSERT_TRUE(file->ReadAt(first.size() - tail.size(), tail.data(), tail.size())) << c.what;
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), first.end() - 16)) << c.what;
    }
}

TEST(MappedFile, IsReadIntoMemoryWhereItCannotBeMapped) {
    TempFolder dir("mapped-file-refused");
    const std::string path = dir.File("clips.bin");
    const std::vector<uint8_t> bytes = Pattern(10000, 3);
    ASSERT_TRUE(Files::WriteBytesAtomic(path, bytes));
    engine::ScopedMappedFileCalls calls;
    // Only the mapping is refused; Open still succeeds, and callers see the same bytes and the
    // same ReadAt results.
    calls->Map = RefuseMapping;
    MappedFile::Ptr file = MappedFile::Open(path);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->IsMapped());
    EXPECT_EQ(BytesOf(*file), bytes);
    std::vector<uint8_t> part(100);
    ASSERT_TRUE(file->ReadAt(5000, part.data(), part.size()));
    EXPECT_TRUE(std::equal(part.begin(), part.end(), bytes.begin() + 5000));
}

TEST(MappedFile, AMissingFileIsNoneWithItsReasonAndAnEmptyOneIsEmpty) {
    TempFolder dir("mapped-file-none");
    std::string problem;
    EXPECT_EQ(MappedFile::Open(dir.File("missing.bin"), &problem), nullptr);
    EXPECT_NE(problem.find("missing.bin"), std::string::npos) << problem;

    ASSERT_TRUE(Files::WriteBytesAtomic(dir.File("empty.bin"), {}));
    // mmap refuses a length of zero, so an empty file needs handling of its own: it must give an
    // object of size 0, not the null that means failure.
    MappedFile::Ptr empty = MappedFile::Open(dir.File("empty.bin"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Size(), 0u);
    uint8_t none = 0;
    EXPECT_TRUE(empty->ReadAt(0, &none, 0));
    EXPECT_FALSE(empty->ReadAt(0, &none, 1));

    MappedFile::Ptr held = MappedFile::FromBytes({1, 2, 3});
    EXPECT_FALSE(held->IsMapped());
    EXPECT_EQ(BytesOf(*held), (std::vector<uint8_t>{1, 2, 3}));
}

// Pages are resident only once touched: reading the file through ReadAt
// leaves the mapping untouched.
TEST(MappedFile, OnlyTouchedPagesAreResident) {
    TempFolder dir("mapped-file-resident");
    const std::string path = dir.File("clips.bin");
    const std::vector<uint8_t> bytes = Pattern(4 << 20, 4);
    ASSERT_TRUE(Files::WriteBytesAtomic(path, bytes));
    MappedFile::Ptr file = MappedFile::Open(path);
    ASSERT_TRUE(file && file->IsMapped());
    const long whole = static_cast<long>(bytes.size());
    // Open itself must not read through the mapping, or pages would already count here.
    EXPECT_EQ(ResidentBytesOfMappingAt(file->Data()), 0);

    std::vector<uint8_t> piece(65536);
    // 4 MiB is exactly 64 pieces of 65536; a size that did not divide evenly would make the last
    // ReadAt run past the end and fail.
    for (size_t at = 0; at < bytes.size(); at += piece.size())
        ASSERT_TRUE(file->ReadAt(at, piece.data(), piece.size()));
    EXPECT_EQ(ResidentBytesOfMappingAt(file->Data()), 0) << "a pass through ReadAt touches no page of the mapping";

    unsigned sum = 0;
    // A step of 1024 touches each 4096-byte page four times. The sum is checked afterwards so that
    // the reads have a use and are really made.
    for (size_t at = 0; at < bytes.size(); at += 1024) sum += file->Data()[at];
    EXPECT_NE(sum, 0u);
    EXPECT_EQ(ResidentBytesOfMappingAt(file->Data()), whole) << "every page touched";
}

} // namespace
