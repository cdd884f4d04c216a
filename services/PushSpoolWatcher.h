// Push messages of the local backend: each is a JSON file dropped into a spool
// folder ({"notification": {"title": ..., "body": ...}, "data": {...}}; both
// parts optional). A worker thread looks into the folder a few times a second,
// takes each file in name order, removes it and posts the message to the main
// loop; a file that is not such a message is logged and set aside as
// "<name>.bad". The file's text is only ever data.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace odlet {

struct PushMessage {
    bool HasNotification = false;
    std::string Title;
    std::string Body;
    std::map<std::string, std::string> Data;
};

class PushSpoolWatcher {
public:
    ~PushSpoolWatcher() { Stop(); }

    // onMessage runs on the main loop, through the dispatcher.
    void Start(std::string folder, std::function<void(const PushMessage&)> onMessage);
    void Stop();
    bool IsWatching() const { return _worker.joinable(); }

    // One file's message; nullopt and the reason for anything else.
    static std::optional<PushMessage> Parse(const std::string& text, std::string& error);
    // One pass over the folder (what the worker does each time it looks).
    static void TakeAll(const std::string& folder, const std::function<void(PushMessage)>& deliver);

private:
    std::thread _worker;
    std::atomic<bool> _stopping = false;
    std::shared_ptr<bool> _alive;
};

} // namespace odlet
