// The one reset of what the process keeps in static owners. Every owner, in
// the engine and in the game, registers from its own source file how it goes
// back to its state at process start; ProcessState::Reset() runs them all.
// Tests call it between runs instead of listing owners by hand, so an owner
// added later cannot be forgotten: if its code is linked, so is its reset.
//
// An owner registers at namespace scope in the file that holds its state:
//     [[maybe_unused]] const bool kReset = engine::ProcessState::RegisterReset(
//         engine::ResetStageEnum::GameOwners, "odlet::UserDataManager", [] { UserDataManager::Unload(); });
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// When a reset runs. Scenes go first, so that the destroy callbacks of their
// objects still find every other owner as it was; then the game's owners;
// then the engine's services under them.
enum class ResetStageEnum { Scenes = 0, GameOwners = 1, EngineServices = 2 };

class ProcessState {
public:
    // Registers (or replaces) the reset of the named owner. Returns true, so
    // that a namespace-scope constant can hold the registration.
    static bool RegisterReset(ResetStageEnum stage, std::string owner, std::function<void()> reset);

    // Puts every registered owner back as at process start: by stage, and by
    // owner name within a stage. Call it with no app running.
    static void Reset();

    // The registered owners, in the order Reset runs them.
    static std::vector<std::string> Owners();
};

} // namespace engine
