// Runs the game's executable as a real process, with an environment and a
// working folder of the test's choosing, and collects its exit status and
// what it printed.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The null-terminated array of "NAME=value" strings that is this process's own environment.
extern char** environ;

namespace app_test {

// An empty WorkingFolder keeps the test's folder, and an empty output or error file sends that
// stream to /dev/null.
struct Launch {
    std::vector<std::string> Arguments;
    // Set (a value) or unset (nullopt) on top of the test's own environment.
    std::map<std::string, std::optional<std::string>> Environment;
    std::string WorkingFolder;
    // Where standard output and error go; read back by Wait.
    std::string OutputFile, ErrorFile;
};

struct Outcome {
    int ExitCode = -1; // -1: killed or not exited in time
    bool TimedOut = false;
    std::string Output, Errors;
};

inline std::string Executable() { return std::string(ODLET_BUILD_DIR) + "/app/odlet"; }

// A file that can't be opened gives an empty string, as an empty file does.
inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class OdletProcess {
public:
    explicit OdletProcess(Launch launch) : _launch(std::move(launch)) {
        if (_launch.OutputFile.empty()) _launch.OutputFile = "/dev/null";
        if (_launch.ErrorFile.empty()) _launch.ErrorFile = "/dev/null";
        // A map, so that a name set by the launch replaces the inherited one and never appears
        // twice.
        std::map<std::string, std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            std::string text = *entry;
            // Cut at the first '=' only: "A=b=c" gives the name "A" and the value "b=c".
            size_t equals = text.find('=');
            if (equals != std::string::npos) environment[text.substr(0, equals)] = text.substr(equals + 1);
        }
        for (const auto& [name, value] : _launch.Environment) {
            if (value)
                environment[name] = *value;
            else
                environment.erase(name);
        }
        std::vector<std::string> envText;
        for (const auto& [name, value] : environment) envText.push_back(name + "=" + value);
        std::vector<std::string> args{Executable()};
        args.insert(args.end(), _launch.Arguments.begin(), _launch.Arguments.end());

        _pid = ::fork();
        if (_pid == 0) {
            // In the child, a failed setup ends with 126 and a failed execve with 127. _exit
            // leaves without running the exit handlers or flushing the stream buffers copied from
            // the test.
            if (!_launch.WorkingFolder.empty() && ::chdir(_launch.WorkingFolder.c_str()) != 0) ::_exit(126);
            // Opened after the chdir, so a relative path counts from WorkingFolder.
            int out = ::open(_launch.OutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = ::open(_launch.ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int in = ::open("/dev/null", O_RDONLY);
            if (out < 0 || err < 0 || in < 0) ::_exit(126);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            // execve wants arrays ended by a null pointer. These point into args and envText,
            // which must stay unchanged until the call.
            std::vector<char*> argv, envp;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            for (auto& e : envText) envp.push_back(e.data());
            envp.push_back(nullptr);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    // A child not yet reaped is killed and then waited for, so that neither a running process nor
    // a zombie outlives the object.
    ~OdletProcess() {
        if (_pid > 0 && !_reaped) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    // A copy would kill and reap the same pid a second time.
    OdletProcess(const OdletProcess&) = delete;
    OdletProcess& operator=(const OdletProcess&) = delete;

    pid_t Pid() const { return _pid; }
    // WNOHANG makes waitpid return 0 while the child runs. Once it has ended, this call reaps it,
    // and the status can be collected only once, so it is kept for Wait.
    bool IsRunning() {
        if (_reaped) return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _reaped = true;
            _status = status;
            return false;
        }
        return true;
    }
    void Signal(int signal) {
        // After reaping, the system may give the pid to another process.
        if (!_reaped) ::kill(_pid, signal);
    }
    // Waits for the exit (killing the process after the time given).
    Outcome Wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        Outcome outcome;
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (IsRunning()) {
            if (std::chrono::steady_clock::now() > deadline) {
                outcome.TimedOut = true;
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, &_status, 0);
                _reaped = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // An exit with 3 gives 3; a child ended by a signal keeps -1, with TimedOut false unless
        // the limit had passed.
        if (!outcome.TimedOut && WIFEXITED(_status)) outcome.ExitCode = WEXITSTATUS(_status);
        outcome.Output = ReadWhole(_launch.OutputFile);
        outcome.Errors = ReadWhole(_launch.ErrorFile);
        return outcome;
    }

private:
    Launch _launch;
    pid_t _pid = -1;
    bool _reaped = false;
    // Holds the child's wait status only once _reaped is true.
    int _status = 0;
};

// Runs to the end.
inline Outcome RunOdlet(Launch launch, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    OdletProcess process(std::move(launch));
    return process.Wait(limit);
}

} // namespace app_test
