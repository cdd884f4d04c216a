// The push spool's worker and its files.
#include "services/PushSpoolWatcher.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/MainThreadDispatcher.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace odlet {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Between two looks the worker naps in short slices, so a stop is quick.
constexpr int SlicesBetweenLooks = 10;
constexpr auto Slice = std::chrono::milliseconds(20);

// A string is taken without its quotes and anything else as its JSON text, so 3 becomes "3" and
// true becomes "true".
std::string Text(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

} // namespace

std::optional<PushMessage> PushSpoolWatcher::Parse(const std::string& text, std::string& error) {
    // The false turns parse exceptions off: bad text comes back as a discarded value, checked
    // next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    PushMessage message;
    if (j.contains("notification")) {
        const json& n = j["notification"];
        // A missing body reads as null and so fails the text check. The object check has to come
        // first, since value() throws on anything but an object.
        if (!n.is_object() || !n.value("body", json()).is_string()) {
            error = "a notification without a text body";
            return std::nullopt;
        }
        message.HasNotification = true;
        message.Title = n.value("title", "");
        message.Body = n["body"].get<std::string>();
    }
    if (j.contains("data")) {
        if (!j["data"].is_object()) {
            error = "data that is not an object";
            return std::nullopt;
        }
        for (const auto& [key, value] : j["data"].items()) message.Data[key] = Text(value);
    }
    return message;
}

void PushSpoolWatcher::TakeAll(const std::string& folder, const std::function<void(PushMessage)>& deliver) {
    // With an error code, a folder that cannot be opened gives an empty pass instead of an
    // exception.
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so the names decide. They compare as text: "10.json" comes
    // before "9.json".
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::optional<std::string> text = engine::Files::ReadText(file.string());
        if (!text) continue; // still being written, or gone: the next look takes it
        std::string error;
        std::optional<PushMessage> message = Parse(*text, error);
        if (!message) {
            DebugHelper::LogWarning("(NotificationsManager) Push file " + file.filename().string() +
                                    " set aside: " + error);
            // The new name ends in ".bad", so later looks pass it over. The delete after it
            // matters when the move did not happen, for example because that name is taken: the
            // file would otherwise be logged again at each look.
            engine::Files::MoveNoOverwrite(file.string(), file.string() + ".bad");
            engine::Files::Delete(file.string());
            continue;
        }
        // Removed before it is delivered, so the next look does not find the same message again.
        engine::Files::Delete(file.string());
        deliver(std::move(*message));
    }
}

void PushSpoolWatcher::Start(std::string folder, std::function<void(const PushMessage&)> onMessage) {
    // Assigning to a thread that is still joinable would end the program, so the earlier worker is
    // joined first. Stop also leaves _stopping set, which is why it is cleared below.
    Stop();
    engine::Files::CreateDirectories(folder);
    _stopping = false;
    _alive = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = _alive;
    _worker = std::thread([this, folder, alive, onMessage = std::move(onMessage)] {
        auto deliver = [alive, onMessage](PushMessage message) {
            engine::MainThreadDispatcher::Post([alive, onMessage, message = std::move(message)] {
                // Runs on the main loop, perhaps after Stop. A restart makes a new _alive, so
                // messages queued by the earlier watch still count as expired and are dropped.
                if (!alive.expired()) onMessage(message);
            });
        };
        while (!_stopping) {
            TakeAll(folder, deliver);
            // Ten slices of 20 ms make about 200 ms between looks, while a stop waits for about
            // one slice, or for the pass in progress.
            for (int i = 0; i < SlicesBetweenLooks && !_stopping; ++i) std::this_thread::sleep_for(Slice);
        }
    });
}

// The order matters: once the worker is joined nothing more can be posted, and dropping _alive
// then expires what is already queued.
void PushSpoolWatcher::Stop() {
    _stopping = true;
    if (_worker.joinable()) _worker.join();
    _alive.reset();
}

} // namespace odlet
