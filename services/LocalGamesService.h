// The local games service: a signed-in player and the achievements unlocked,
// in achievements.json in the data folder ({"signedIn": true, "unlocked":
// [{"id": "ach.rank2", "time": <Unix ms>}]}). The first sign-in asks the player
// through a prompt; a player who said yes is signed in at once afterwards. An
// id already unlocked unlocks again with success; an id the catalogue does not
// know fails. A damaged file is logged, set aside and started again.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace odlet {

class LocalGamesService {
public:
    static constexpr const char* FileName = "achievements.json";

    std::string Path;
    // The ids the catalogue knows.
    std::set<std::string> KnownIds;
    // Setting: every sign-in fails.
    bool ForceSignInFailure = false;
    // Asks the player the first time; answers through its call-back. None: no
    // way to ask, so the sign-in fails.
    std::function<void(std::function<void(bool)>)> Prompt;

    // Answers through onDone (at once when no prompt is needed).
    void SignIn(std::function<void(bool)> onDone);
    bool IsSignedIn() const { return _isSignedIn; }
    bool Unlock(const std::string& id);
    std::vector<std::string> UnlockedIds() const;

private:
    struct Contents {
        bool SignedIn = false;
        std::vector<std::pair<std::string, long long>> Unlocked;
    };
    Contents Load() const;
    bool Save(const Contents& contents) const;

    bool _isSignedIn = false;
};

} // namespace odlet
