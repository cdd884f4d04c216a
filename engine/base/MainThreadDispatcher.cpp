/*
 * Keeps posted actions in one vector behind a mutex: Post appends to it, and Drain takes the whole
 * vector at once. The state lives in function-local statics built on first use, so code in other
 * files can post during static initialisation.
 */
#include "engine/base/MainThreadDispatcher.h"

namespace engine {

std::mutex& MainThreadDispatcher::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& MainThreadDispatcher::Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

std::thread::id& MainThreadDispatcher::MainId() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}

// Touch the id during static initialisation so the loading thread is the main one.
static const bool kMainIdBound = (MainThreadDispatcher::IsMainThread(), true);

std::function<void()>& MainThreadDispatcher::WakeUp() {
    static std::function<void()> wakeUp;
    return wakeUp;
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) return;
    // Copied under the lock but called after its release, so a wake-up that asks Pending or calls
    // SetWakeUp does not block on the mutex its own thread holds.
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(Mutex());
        Queue().push_back(std::move(action));
        wakeUp = WakeUp();
    }
    if (wakeUp) wakeUp();
}

void MainThreadDispatcher::SetWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(Mutex());
    WakeUp() = std::move(wakeUp);
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        // The swap empties the queue under the lock; the actions then run unlocked, so they may
        // call Post.
        batch.swap(Queue());
    }
    for (auto& action : batch) action();
}

size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(Mutex());
    return Queue().size();
}

void MainThreadDispatcher::BindToCurrentThread() { MainId() = std::this_thread::get_id(); }

bool MainThreadDispatcher::IsMainThread() { return MainId() == std::this_thread::get_id(); }

} // namespace engine
