/*
 * Tests that work posted to the dispatcher, and messages logged on a worker thread, wait for
 * Drain, while messages logged on the main thread reach a listener at once. Worker threads are
 * joined before the first check, so an empty result shows that the work is held back and not
 * merely late. The queue is reached through static calls and shared by the tests, so work left in
 * it runs in a later test's drain.
 */
#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::Log;
using engine::LogCapture;
using engine::LogKind;
using engine::MainThreadDispatcher;

TEST(MainThreadDispatcher, RunsWorkPostedFromOtherThreadsOnTheMainLoopInOrder) {
    std::vector<int> seen;
    std::vector<std::thread> threads;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) MainThreadDispatcher::Post([&seen, i] { seen.push_back(i); });
    });
    poster.join();
    EXPECT_TRUE(seen.empty()) << "posted work must wait for the drain";
    MainThreadDispatcher::Drain();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST(MainThreadDispatcher, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        MainThreadDispatcher::Post(again);
    };
    MainThreadDispatcher::Post(again);
    MainThreadDispatcher::Drain();
    // Each run posts another, so a Drain that also took work posted during it would never return
    // here.
    EXPECT_EQ(runs, 1);
    MainThreadDispatcher::Drain();
    EXPECT_EQ(runs, 2);
    // Leave the queue empty for the other tests.
    again = [] {};
    MainThreadDispatcher::Drain();
}

TEST(Log, MessagesFromAnotherThreadReachListenersOnlyOnTheMainLoop) {
    LogCapture capture;
    std::thread worker([] { Log::Warning("from a worker"); });
    worker.join();
    EXPECT_FALSE(capture.Contains("from a worker"));
    MainThreadDispatcher::Drain();
    EXPECT_TRUE(capture.Contains(LogKind::Warning, "from a worker"));
}

TEST(Log, MainThreadMessagesAreWrittenAtOnce) {
    LogCapture capture;
    Log::Error("now");
    EXPECT_TRUE(capture.Contains(LogKind::Error, "now"));
}

} // namespace
