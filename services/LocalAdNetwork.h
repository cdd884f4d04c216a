// One local advertising network: a rewarded video is requested, and after a
// delay it is loaded (with the fill rate's chance) or fails to load (always,
// when forced). Each request, with its test devices and its consent extras, is
// a JSON line in the data folder's ads-requests.jsonl. The outcome of a load
// comes to the main loop through the dispatcher.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace odlet {

class LocalAdNetwork {
public:
    enum class StateEnum { Idle, Loading, Loaded, Failed };

    std::string Name;
    std::string UnitId;
    float LoadDelaySeconds = 1.5f;
    float FillRate = 1.0f;
    bool ForceLoadFailure = false;
    // Called on the main loop when a load ends.
    std::function<void(bool loaded)> OnLoadEnded;

    // Starts a request (one at a time): logged, then answered after the delay.
    void Request(const std::vector<std::string>& testDevices, const nlohmann::json& extras);
    // Advances the pending load by the frame's real seconds.
    void Tick(float seconds);
    // A shown video is used up.
    void Consume() { _state = StateEnum::Idle; }
    bool IsLoaded() const { return _state == StateEnum::Loaded; }
    StateEnum State() const { return _state; }

    // One line of the request log.
    static void LogLine(nlohmann::json line);

private:
    StateEnum _state = StateEnum::Idle;
    float _remaining = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
