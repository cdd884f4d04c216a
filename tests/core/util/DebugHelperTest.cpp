// The logging entry: what reaches the engine log, in debug and release runs,
// and from other threads.
#include "core/util/DebugHelper.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

using engine::LogKind;
using odlet::DebugHelper;

// The debug flag is shared by the whole process, so each test saves it on construction and
// TearDown puts it back for the tests that follow. The log capture is a member, so every test
// starts with its own.
class DebugHelperTest : public testing::Test {
protected:
    void TearDown() override { DebugHelper::SetDebugBuild(_wasDebug); }
    bool _wasDebug = DebugHelper::IsDebugBuild();
    engine::LogCapture _log;
};

TEST_F(DebugHelperTest, PlainMessagesNeedADebugBuildOrForce) {
    DebugHelper::SetDebugBuild(false);
    DebugHelper::Log("x");
    // This has to be checked before the forced message, because entries add up in the capture.
    EXPECT_TRUE(_log.Entries().empty()) << "a release build drops unforced messages";
    DebugHelper::Log("forced", true);
    EXPECT_TRUE(_log.Contains(LogKind::Log, "forced"));

    DebugHelper::SetDebugBuild(true);
    DebugHelper::Log("debug");
    EXPECT_TRUE(_log.Contains(LogKind::Log, "debug"));
}

TEST_F(DebugHelperTest, WarningsErrorsAndExceptionsAlwaysReachTheLogAtTheirLevel) {
    DebugHelper::SetDebugBuild(false);
    DebugHelper::LogWarning("(AdsManager) careful", "Global Controllers");
    DebugHelper::LogError("ERROR: broken");
    DebugHelper::LogException(std::runtime_error("thrown"));
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(_log.Entries().size(), 3u);
    EXPECT_EQ(_log.Entries()[0].Kind, LogKind::Warning);
    EXPECT_EQ(_log.Entries()[0].Context, "Global Controllers");
    EXPECT_EQ(_log.Entries()[1].Kind, LogKind::Error);
    EXPECT_EQ(_log.Entries()[2].Kind, LogKind::Exception);
    EXPECT_EQ(_log.Entries()[2].Message, "thrown");
}

TEST_F(DebugHelperTest, MessagesFromOtherThreadsArriveOnTheMainLoop) {
    std::thread worker([] {
        for (int i = 0; i < 20; ++i) DebugHelper::LogWarning("from worker " + std::to_string(i));
    });
    // Joining first means that all twenty messages have been handed over, so an empty log is not a
    // matter of timing. Drain then writes them, and index 19 holding the last one shows that their
    // order is kept.
    worker.join();
    EXPECT_TRUE(_log.Entries().empty()) << "nothing is written off the main loop";
    engine::MainThreadDispatcher::Drain();
    ASSERT_EQ(_log.Entries().size(), 20u);
    EXPECT_EQ(_log.Entries()[19].Message, "from worker 19");
}

} // namespace
