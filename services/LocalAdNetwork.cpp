// The local advertising network's requests and loads.
#include "services/LocalAdNetwork.h"

#include "engine/base/Files.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "services/LocalServiceFiles.h"

namespace odlet {

// Request logs a line and starts a countdown; Tick runs it down, settles the state and posts the
// outcome. Requests made while one is loading are dropped, and Tick does nothing outside Loading.
// After either outcome a new request may start.
void LocalAdNetwork::LogLine(nlohmann::json line) {
    line["time"] = engine::WallClock::ToUnixMillis(engine::WallClock::Now());
    // Invalid UTF-8 is replaced, where the default handler would throw; indent -1 keeps the record
    // on one line.
    engine::Files::AppendText(LocalServiceFiles::InDataFolder(LocalServiceFiles::AdRequests),
                              line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void LocalAdNetwork::Request(const std::vector<std::string>& testDevices, const nlohmann::json& extras) {
    if (_state == StateEnum::Loading) return;
    LogLine({{"network", Name},
             {"request", "rewardedVideo"},
             {"unit", UnitId},
             {"testDevices", testDevices},
             {"extras", extras}});
    _state = StateEnum::Loading;
    _remaining = LoadDelaySeconds;
}

void LocalAdNetwork::Tick(float seconds) {
    if (_state != StateEnum::Loading) return;
    _remaining -= seconds;
    if (_remaining > 0) return;
    // A FillRate of 0.25 loads on a draw of 0.2 and fails on 0.25. A forced failure or a rate of 1
    // or more takes no draw from the stream.
    bool loaded = !ForceLoadFailure && (FillRate >= 1.0f || engine::Random::Stream("ads").Value() < FillRate);
    _state = loaded ? StateEnum::Loaded : StateEnum::Failed;
    // The network's notification comes from its own thread on a phone: it
    // reaches the game through the dispatcher here too.
    std::weak_ptr<bool> alive = _alive;
    engine::MainThreadDispatcher::Post([this, alive, loaded] {
        if (!alive.expired() && OnLoadEnded) OnLoadEnded(loaded);
    });
}

} // namespace odlet
