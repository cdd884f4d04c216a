/*
 * Starts programs with posix_spawn, which hands over an argument array and the current environment
 * and does not search the PATH. A bare program name therefore goes through FindOnPath first, and
 * the path it gives becomes the first argument. Start returns at once and leaves the child for the
 * caller to wait for; RunAndWait builds on it and blocks until the child ends.
 */
#include "services/ProcessLauncher.h"

#include "engine/base/Files.h"

#include <spawn.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace odlet {

std::optional<int> ProcessLauncher::Start(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    std::vector<char*> argv;
    // The array borrows the strings' own characters, so arguments must outlive the spawn call; the
    // null pointer added after the loop marks its end.
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    return static_cast<int>(pid);
}

int ProcessLauncher::RunAndWait(const std::vector<std::string>& arguments) {
    std::optional<int> pid = Start(arguments);
    if (!pid) return -1;
    int status = 0;
    if (::waitpid(*pid, &status, 0) < 0) return -1;
    // A program ended by a signal has no exit status and gives -1, like one that could not be
    // started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> ProcessLauncher::FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::istringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string candidate = engine::Files::Join(folder, program);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

} // namespace odlet
