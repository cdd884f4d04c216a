// A save interrupted by the process being killed at any moment must leave a
// file that still loads: the old record or the new one, never a broken one.
#include "SaveTestSupport.h"
#include "engine/base/Random.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace odlet;
using odlet::testing_support::SampleRecord;
using odlet::testing_support::SaveFolderTest;

// Forks a child that saves records of changing size without pause, kills it after a random delay
// and loads what it left, fifty times over. The file is kept between rounds, so a kill may
// interrupt the replacing of an older record as well as the very first save.
class SaveKillTest : public SaveFolderTest {};

[[noreturn]] void SaveForever() {
    SampleRecord record;
    // Both lengths follow from the counter, so the reader can check a record against itself:
    // counter 1203 must come with 203 values.
    for (int i = 0;; ++i) {
        record.Counter = i;
        record.Name.assign(static_cast<size_t>(i % 300), char('a' + i % 26));
        record.Values.assign(static_cast<size_t>(i % 500), i);
        SaveGameHelper::Save(record, SaveGameFormat::Binary, SaveGameContainer::File, "GameCompletion.bin");
    }
}

TEST_F(SaveKillTest, EveryKillLeavesALoadableRecord) {
    engine::Random random(20261229);
    int loaded = 0;
    int lastCounter = -1;
    for (int round = 0; round < 50; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child inherits the initialized save system and the folder, and must not return from
        // here, or it would run the rest of the test and remove the folder.
        if (child == 0) SaveForever();
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(300, 15000)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting first ensures that the child no longer writes while its file is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!Exists("GameCompletion.bin")) continue; // killed before its first save finished
        auto record = SaveGameHelper::Load<SampleRecord>(SaveGameFormat::Binary, SaveGameContainer::File,
                                                         "GameCompletion.bin", true, true);
        ASSERT_TRUE(record) << "round " << round;
        EXPECT_EQ(record->Values.size(), static_cast<size_t>(record->Counter % 500));
        lastCounter = record->Counter;
        ++loaded;
    }
    EXPECT_GT(loaded, 25) << "the child should usually have saved before being killed";
    EXPECT_GE(lastCounter, 0);
    EXPECT_EQ(_log.Count(engine::LogKind::Error), 0u);
    EXPECT_FALSE(Exists("GameCompletion.bin.lock"));
}

} // namespace
