// Starting other programs: always an argument list handed to the program
// itself, never a command line read by a shell, so no text given as an
// argument can become a command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace odlet {

class ProcessLauncher {
public:
    // Starts arguments[0] (a path) with the arguments; its process id.
    static std::optional<int> Start(const std::vector<std::string>& arguments);
    // Starts it and waits for it; its exit status, or -1.
    static int RunAndWait(const std::vector<std::string>& arguments);
    // The program's path on the PATH, if any.
    static std::optional<std::string> FindOnPath(const std::string& program);
};

} // namespace odlet
