// The game's one logging entry: every developer message of the game code goes
// through here to the engine log, from any thread.
#pragma once

#include <exception>
#include <string>

namespace odlet {

// Static facade over engine::Log. Plain messages are written only in debug
// builds unless forced; warnings, errors and exceptions are always written.
// Calls made off the main loop are queued by the engine log and written there.
class DebugHelper {
public:
    // Information: written when forced or in a debug build.
    static void Log(const std::string& message, bool forceLog = false, const std::string& context = {});
    // Always written, at warning / error level.
    static void LogWarning(const std::string& message, const std::string& context = {});
    static void LogError(const std::string& message, const std::string& context = {});
    // Always written, with the exception's own text. There is no development
    // environment to pause on a player's machine, so nothing more happens.
    static void LogException(const std::exception& exception, const std::string& context = {});

    // Whether this run counts as a debug build: true unless compiled with
    // NDEBUG; tests switch it to check both behaviours.
    static bool IsDebugBuild();
    static void SetDebugBuild(bool isDebugBuild);
};

} // namespace odlet
