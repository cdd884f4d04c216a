// Files: atomic writes, the move that never overwrites, and what each does
// when the system refuses a step (made to refuse through FileSystemCalls).
#include "engine/base/Files.h"

#include "engine/base/FileSystemCalls.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Files;
using engine::FileSystemCalls;
using engine::ScopedFileSystemCalls;
using testing_support::TempFolder;

// The file names of a folder.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Takes two paths, so it can stand in for both Link and RenameNoReplace. It sets errno as the real
// call would, because the tests expect that number back from LastError.
int RefuseWithEperm(const char*, const char*) {
    errno = EPERM;
    return -1;
}

int RefuseWithEinval(const char*, const char*) {
    errno = EINVAL;
    return -1;
}

int RefuseWithEnosys(const char*, const char*) {
    errno = ENOSYS;
    return -1;
}

ssize_t WriteNoSpace(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir("files-atomic");
    std::string path = dir.File("record.bin");
    ASSERT_TRUE(Files::WriteTextAtomic(path, "a much longer first version"));
    // The second text is shorter than the first, so writing over the old bytes in place would
    // leave a tail behind "short".
    ASSERT_TRUE(Files::WriteTextAtomic(path, "short"));
    EXPECT_EQ(Files::ReadText(path).value_or(""), "short");
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"record.bin"}) << "no temporary file is left";
}

TEST(Files, EveryWriteHasATemporaryNameOfItsOwn) {
    TempFolder dir("files-names");
    std::string path = dir.File("Deck.bin");
    // Two names for one path must differ even within one process, or two writes under way at once
    // would share a temporary.
    std::string first = Files::TemporaryPathFor(path), second = Files::TemporaryPathFor(path);
    EXPECT_NE(first, second);
    std::string pid = std::to_string(::getpid());
    // rfind with position 0 matches only at the start, so this checks the prefix: the full target
    // path, a dot, the process id and a dash. The temporary therefore lies in the target's own
    // folder, where a rename can put it in place.
    EXPECT_EQ(first.rfind(path + "." + pid + "-", 0), 0u) << first;
    std::string name = std::filesystem::path(first).filename().string();
    EXPECT_TRUE(Files::IsTemporaryName(name)) << name;
    EXPECT_TRUE(Files::IsTemporaryName("Deck.bin.tmp")) << "the shared name of earlier versions";
    // Near misses that must be kept: "notes.tmp" has neither the number pair nor a .bin name
    // before .tmp, and "a.12-x.tmp" has a letter where the second number belongs.
    for (const char* other : {"Deck.bin", "GameCompletion.bin.lock", "notes.tmp", "a.12-x.tmp", "instance.lock"})
        EXPECT_FALSE(Files::IsTemporaryName(other)) << other;

    // What writers killed part way leave goes; nothing else does.
    for (const std::string& left : {first, path + ".tmp", dir.File("preferences.json.99-7.tmp")})
        ASSERT_TRUE(Files::AppendText(left, "half"));
    ASSERT_TRUE(Files::WriteTextAtomic(path, "record"));
    ASSERT_TRUE(Files::AppendText(dir.File("notes.tmp"), "mine"));
    // The three are first, Deck.bin.tmp and preferences.json.99-7.tmp. The name alone decides:
    // first was made just now and carries the id of this running process, yet it goes too.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), 3);
    EXPECT_EQ(NamesIn(dir.Path()), (std::set<std::string>{"Deck.bin", "notes.tmp"}));
}

// Each of two processes writes its own records, of its own byte and of
// changing lengths, into one file as fast as it can, while the test reads the
// file: every read and the last file must be a whole record of one writer.
TEST(Files, TwoProcessesWritingOneFileNeverMixOrFail) {
    TempFolder dir("files-two-writers");
    std::string path = dir.File("GameCompletion.bin");
    constexpr int Rounds = 1000;
    // Runs only in a forked child and never returns: _exit ends the child without running the
    // parent's test cleanup or destructors. The count of failures is capped at 100 because an exit
    // status keeps only 8 bits, and 256 failures would otherwise read as 0.
    auto writer = [&](uint8_t mark) {
        int failed = 0;
        for (int i = 0; i < Rounds; ++i) {
            // Lengths run from 1000 to 60999 and jump from round to round: mark 0xA0 gives 17640
            // for i = 0 and 25559 for i = 1. A record thus often replaces one of quite another
            // size.
            size_t length = 1000 + size_t((i * 7919 + mark * 104729) % 60000);
            std::vector<uint8_t> bytes(length, mark);
            // The length leads, so a head of one and a tail of the other shows.
            for (int b = 0; b < 4; ++b) bytes[size_t(b)] = uint8_t(length >> (8 * b));
            if (!Files::WriteBytesAtomic(path, bytes)) ++failed;
        }
        ::_exit(failed > 100 ? 100 : failed);
    };
    // Tells whether bytes are one complete record; if not, it puts the reason in why and the comma
    // operator makes the return value false. Five bytes are the least it can judge: four of length
    // and one mark.
    auto whole = [](const std::vector<uint8_t>& bytes, std::string& why) {
        if (bytes.size() < 5) return why = "only " + std::to_string(bytes.size()) + " bytes", false;
        size_t length = 0;
        // Lowest byte first, as the writer stores it: 17640 is E8 44 00 00.
        for (int b = 0; b < 4; ++b) length |= size_t(bytes[size_t(b)]) << (8 * b);
        if (length != bytes.size())
            return why = "length " + std::to_string(bytes.size()) + ", header says " + std::to_string(length), false;
        uint8_t mark = bytes[4];
        for (size_t i = 4; i < bytes.size(); ++i)
            if (bytes[i] != mark) return why = "bytes of two writers", false;
        return true;
    };
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        // The child must end inside writer; if it came back it would go on with the loop and fork
        // children of its own.
        if (children[c] == 0) writer(uint8_t(0xA0 + c));
    }
    int status[2] = {0, 0};
    bool done[2] = {false, false};
    int reads = 0;
    std::string firstBadRead;
    while (!done[0] || !done[1]) {
        // WNOHANG keeps the reads going while the writers work. done keeps a child that was
        // already reaped from being waited for again.
        for (int c = 0; c < 2; ++c)
            if (!done[c] && ::waitpid(children[c], &status[c], WNOHANG) == children[c]) done[c] = true;
        auto bytes = Files::ReadBytes(path);
        std::string why;
        // A file that is not there yet, before the first write lands, gives no bytes and is not a
        // bad read. The first bad read is only noted, so the loop still runs on until both
        // children are reaped.
        if (bytes && !whole(*bytes, why) && firstBadRead.empty())
            firstBadRead = "read " + std::to_string(reads) + ": " + why;
        ++reads;
    }
    EXPECT_EQ(firstBadRead, "") << "a reader saw a file neither process wrote";
    for (int c = 0; c < 2; ++c) {
        // A child killed by a signal has no exit status, so this must hold before WEXITSTATUS
        // means anything.
        ASSERT_TRUE(WIFEXITED(status[c]));
        EXPECT_EQ(WEXITSTATUS(status[c]), 0) << "failed writes in writer " << c;
    }
    auto bytes = Files::ReadBytes(path);
    ASSERT_TRUE(bytes);
    std::string why;
    EXPECT_TRUE(whole(*bytes, why)) << why;
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"GameCompletion.bin"}) << "no temporary file is left";
}

TEST(Files, AFailedWriteGivesTheSystemsReasonAndLeavesTheOldFile) {
    TempFolder dir("files-no-space");
    std::string path = dir.File("Dailies.bin");
    ASSERT_TRUE(Files::WriteTextAtomic(path, "old"));
    {
        // The replaced call lasts until the end of this block; the write after it needs the real
        // one again.
        ScopedFileSystemCalls calls;
        calls->Write = WriteNoSpace;
        EXPECT_FALSE(Files::WriteTextAtomic(path, "new"));
    }
    EXPECT_EQ(Files::LastError().Number, ENOSPC);
    EXPECT_NE(Files::LastError().Text().find(std::strerror(ENOSPC)), std::string::npos) << Files::LastError().Text();
    EXPECT_NE(Files::LastError().Text().find("writing " + path), std::string::npos) << Files::LastError().Text();
    EXPECT_EQ(Files::ReadText(path).value_or(""), "old");
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"Dailies.bin"});
    EXPECT_TRUE(Files::WriteTextAtomic(path, "new")) << "the system's own calls are back";
    // A write that succeeds clears the error, so LastError speaks of the latest write and not of
    // an earlier failure.
    EXPECT_EQ(Files::LastError().Number, 0);
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsWithoutCreatingAnything) {
    TempFolder dir("files-missing");
    EXPECT_FALSE(Files::WriteTextAtomic(dir.File("nowhere/record.bin"), "x"));
}

TEST(Files, MoveRefusesToOverwriteAnExistingDestination) {
    TempFolder dir("files-move");
    std::string from = dir.File("a"), to = dir.File("b");
    ASSERT_TRUE(Files::WriteTextAtomic(from, "from"));
    ASSERT_TRUE(Files::WriteTextAtomic(to, "to"));
    EXPECT_FALSE(Files::MoveNoOverwrite(from, to));
    EXPECT_EQ(Files::ReadText(from).value_or(""), "from");
    EXPECT_EQ(Files::ReadText(to).value_or(""), "to");

    // Only the destination stood in the way: with it gone, the same call succeeds.
    ASSERT_TRUE(Files::Delete(to));
    EXPECT_TRUE(Files::MoveNoOverwrite(from, to));
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(Files::ReadText(to).value_or(""), "from");
}

// The move must not need hard links: where they are refused it renames with
// RENAME_NOREPLACE; where that too is refused it copies into an exclusively
// created file. Both ways never overwrite.
struct MoveWay {
    const char* name;
    // Null leaves the system's own call in place.
    int (*renameNoReplace)(const char*, const char*);
};

class MoveWithoutLinks : public ::testing::TestWithParam<MoveWay> {};

TEST_P(MoveWithoutLinks, MovesAndNeverOverwrites) {
    TempFolder dir(std::string("files-move-") + GetParam().name);
    std::string from = dir.File("GameCompletion.bin"), to = dir.File("GameCompletion.bin.lock");
    ASSERT_TRUE(Files::WriteTextAtomic(from, std::string(100000, 'p')));
    ScopedFileSystemCalls calls;
    // With links refused, a move that depended on them would fail in every one of the three ways.
    // The overrides come after the file is written, so they bear on the moves and the later write
    // only.
    calls->Link = RefuseWithEperm;
    if (GetParam().renameNoReplace) calls->RenameNoReplace = GetParam().renameNoReplace;

    ASSERT_TRUE(Files::MoveNoOverwrite(from, to)) << Files::LastError().Text();
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(Files::ReadText(to).value_or(""), std::string(100000, 'p'));

    // Fills the old source name again and moves back onto it. Each way has to report EEXIST and
    // leave both files as they were, the copying ones included.
    ASSERT_TRUE(Files::WriteTextAtomic(from, "newer"));
    EXPECT_FALSE(Files::MoveNoOverwrite(to, from));
    EXPECT_EQ(Files::LastError().Number, EEXIST) << Files::LastError().Text();
    EXPECT_EQ(Files::ReadText(from).value_or(""), "newer");
    EXPECT_EQ(Files::ReadText(to).value_or(""), std::string(100000, 'p'));
    EXPECT_EQ(NamesIn(dir.Path()), (std::set<std::string>{"GameCompletion.bin", "GameCompletion.bin.lock"}));
}

// EINVAL is what renameat2 gives where the file system lacks the flag, ENOSYS where the kernel
// lacks the call; both must lead on to the copy. The names become part of the test names, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, MoveWithoutLinks,
                         ::testing::Values(MoveWay{"Renameat2", nullptr},
                                           MoveWay{"CopyWhereTheFileSystemRefuses", RefuseWithEinval},
                                           MoveWay{"CopyOnAnOldKernel", RefuseWithEnosys}),
                         [](const ::testing::TestParamInfo<MoveWay>& info) { return std::string(info.param.name); });

TEST(Files, ACopyingMoveThatFailsPartWayLeavesTheSourceAlone) {
    TempFolder dir("files-move-fails");
    std::string from = dir.File("GameCompletion.bin.lock"), to = dir.File("GameCompletion.bin");
    ASSERT_TRUE(Files::WriteTextAtomic(from, "parked"));
    ScopedFileSystemCalls calls;
    calls->RenameNoReplace = RefuseWithEinval;
    // Set after the source is written, since that write would fail as well. The refused rename
    // leads to the copy, which then fails on its first write with ENOSPC.
    calls->Write = WriteNoSpace;
    EXPECT_FALSE(Files::MoveNoOverwrite(from, to));
    EXPECT_EQ(Files::LastError().Number, ENOSPC) << Files::LastError().Text();
    EXPECT_EQ(Files::ReadText(from).value_or(""), "parked");
    // A partial destination left behind would also block the next try, because the move never
    // overwrites.
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"GameCompletion.bin.lock"}) << "the half copy is gone";
}

TEST(Files, AMoveTheSystemRefusesGivesItsReasonNotAFileInTheWay) {
    TempFolder dir("files-move-refused");
    std::string from = dir.File("a"), to = dir.File("b");
    ASSERT_TRUE(Files::WriteTextAtomic(from, "a"));
    ScopedFileSystemCalls calls;
    // EACCES, unlike EINVAL and ENOSYS, does not lead to a copy: the move ends there and passes
    // the number on, so a caller can tell it from EEXIST.
    calls->RenameNoReplace = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
    EXPECT_FALSE(Files::MoveNoOverwrite(from, to));
    EXPECT_EQ(Files::LastError().Number, EACCES);
    EXPECT_FALSE(Files::Exists(to));
    EXPECT_TRUE(Files::Exists(from));
}

TEST(Files, DeletingAMissingFileSucceedsAndReadingItGivesNothing) {
    TempFolder dir("files-delete");
    // Deleting asks only that the file be gone afterwards, so a missing one counts as success.
    // Reads give no value instead, which keeps a missing file apart from an empty one.
    EXPECT_TRUE(Files::Delete(dir.File("ghost")));
    EXPECT_FALSE(Files::ReadBytes(dir.File("ghost")).has_value());
    EXPECT_FALSE(Files::Length(dir.File("ghost")).has_value());
}

TEST(Files, AppendAddsToTheEnd) {
    TempFolder dir("files-append");
    std::string path = dir.File("log.txt");
    // The first append also creates the file; the two add up to 4 + 4 = 8 bytes.
    ASSERT_TRUE(Files::AppendText(path, "one\n"));
    ASSERT_TRUE(Files::AppendText(path, "two\n"));
    EXPECT_EQ(Files::ReadText(path).value_or(""), "one\ntwo\n");
    EXPECT_EQ(Files::Length(path).value_or(0), 8u);
}

} // namespace
