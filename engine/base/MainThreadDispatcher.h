// The one bridge from other threads to the main loop: work posted here runs,
// in posting order, when the main loop drains the queue at the start of a frame.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    // Queue an action from any thread.
    static void Post(std::function<void()> action);
    // Run everything queued so far, on the main loop. Work posted while draining
    // waits for the next drain, so one frame can never spin forever.
    static void Drain();
    // Number of actions waiting.
    static size_t Pending();
    // Called, on the posting thread, after each Post: the platform wakes a
    // main loop that is waiting for events. Empty clears it.
    static void SetWakeUp(std::function<void()> wakeUp);

    // The thread that counts as the main loop: the one that loaded this module,
    // unless the app binds another one at start.
    static void BindToCurrentThread();
    static bool IsMainThread();

private:
    static std::mutex& Mutex();
    static std::vector<std::function<void()>>& Queue();
    static std::thread::id& MainId();
    static std::function<void()>& WakeUp();
};

} // namespace engine
