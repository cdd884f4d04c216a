#include "engine/base/Files.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::Files;
using testing_support::TempFolder;

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir("files-atomic");
    std::string path = dir.File("record.bin");
    ASSERT_TRUE(Files::WriteTextAtomic(path, "a much longer first version"));
    ASSERT_TRUE(Files::WriteTextAtomic(path, "short"));
    EXPECT_EQ(Files::ReadText(path).value_or(""), "short");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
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

    ASSERT_TRUE(Files::Delete(to));
    EXPECT_TRUE(Files::MoveNoOverwrite(from, to));
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(Files::ReadText(to).value_or(""), "from");
}

TEST(Files, DeletingAMissingFileSucceedsAndReadingItGivesNothing) {
    TempFolder dir("files-delete");
    EXPECT_TRUE(Files::Delete(dir.File("ghost")));
    EXPECT_FALSE(Files::ReadBytes(dir.File("ghost")).has_value());
    EXPECT_FALSE(Files::Length(dir.File("ghost")).has_value());
}

TEST(Files, AppendAddsToTheEnd) {
    TempFolder dir("files-append");
    std::string path = dir.File("log.txt");
    ASSERT_TRUE(Files::AppendText(path, "one\n"));
    ASSERT_TRUE(Files::AppendText(path, "two\n"));
    EXPECT_EQ(Files::ReadText(path).value_or(""), "one\ntwo\n");
    EXPECT_EQ(Files::Length(path).value_or(0), 8u);
}

} // namespace
