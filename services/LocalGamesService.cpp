// The local games service's file, sign-in and unlocks.
#include "services/LocalGamesService.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/WallClock.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace odlet {

namespace {

using nlohmann::json;

// The time in milliseconds goes into the new name, as in achievements.json.damaged-1700000000000,
// so that files damaged at different times stay apart.
void SetAside(const std::string& path, const std::string& why) {
    std::string aside = path + ".damaged-" + std::to_string(engine::WallClock::ToUnixMillis(engine::WallClock::Now()));
    bool moved = engine::Files::MoveNoOverwrite(path, aside);
    DebugHelper::LogWarning("(AchievementsManager) The unlock file " + path + " is damaged (" + why + "): " +
                            (moved ? "set aside as " + aside : "it could not be moved") + ", started again empty");
}

} // namespace

LocalGamesService::Contents LocalGamesService::Load() const {
    Contents contents;
    std::optional<std::string> text = engine::Files::ReadText(Path);
    if (!text) return contents;
    // Bad syntax, a missing field and a wrong type all throw a json::exception, so a single bad
    // entry makes the whole file count as damaged.
    try {
        json j = json::parse(*text);
        contents.SignedIn = j.at("signedIn").get<bool>();
        for (const json& u : j.at("unlocked"))
            contents.Unlocked.emplace_back(u.at("id").get<std::string>(), u.at("time").get<long long>());
    } catch (const json::exception& e) {
        SetAside(Path, e.what());
        // A fresh Contents, because the one above may already hold entries read before the error.
        return Contents{};
    }
    return contents;
}

bool LocalGamesService::Save(const Contents& contents) const {
    json unlocked = json::array();
    for (const auto& [id, time] : contents.Unlocked) unlocked.push_back({{"id", id}, {"time", time}});
    json j = {{"signedIn", contents.SignedIn}, {"unlocked", unlocked}};
    return engine::Files::WriteTextAtomic(Path, j.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

void LocalGamesService::SignIn(std::function<void(bool)> onDone) {
    // The common end of every path through SignIn. It holds this, so the service must still exist
    // when the prompt answers.
    auto finish = [this, onDone](bool accepted) {
        // The setting is tested again because it may change while the prompt waits.
        _isSignedIn = accepted && !ForceSignInFailure;
        // The file is loaded again so that saving the sign-in state keeps the unlocks stored in
        // it.
        Contents contents = Load();
        // A failure is stored too: it clears an earlier yes, and the next sign-in needs the prompt
        // again.
        contents.SignedIn = _isSignedIn;
        Save(contents);
        if (onDone) onDone(_isSignedIn);
    };
    if (ForceSignInFailure) return finish(false);
    if (Load().SignedIn) return finish(true);
    if (!Prompt) return finish(false);
    Prompt(finish);
}

bool LocalGamesService::Unlock(const std::string& id) {
    if (!_isSignedIn || !KnownIds.contains(id)) return false;
    Contents contents = Load();
    bool already = std::any_of(contents.Unlocked.begin(), contents.Unlocked.end(),
                               [&](const auto& unlocked) { return unlocked.first == id; });
    // Success without a write, so the time of the first unlock stays.
    if (already) return true;
    contents.Unlocked.emplace_back(id, engine::WallClock::ToUnixMillis(engine::WallClock::Now()));
    return Save(contents);
}

// Ids come in file order, which is the order Unlock appended them, and are given whether or not
// the player is signed in.
std::vector<std::string> LocalGamesService::UnlockedIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, time] : Load().Unlocked) ids.push_back(id);
    return ids;
}

} // namespace odlet
