// One copy of the game per data folder. The game takes an advisory lock on a
// file of its data folder at start and holds it for the whole run; the system
// drops it when the process ends, however it ends (a kill included), so a
// crashed run never locks the next one out. A second copy started on the same
// folder finds the lock held and must stop before it reads or writes anything.
#pragma once

#include <string>

namespace engine {

class InstanceLock {
public:
    // The file locked, in the data folder. It holds the holder's process id
    // as text, for the message of a second copy; its content means nothing else.
    static constexpr const char* FileName = "instance.lock";

    enum class Result {
        Acquired,      // this process holds the folder now
        HeldElsewhere, // another process holds it
        Failed,        // the lock file could not be opened or locked (Error says why)
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries once, without waiting.
    Result Acquire(const std::string& folder);
    void Release();
    bool IsHeld() const { return _fd >= 0; }

    // After HeldElsewhere: the holder's process id when it could be read, else 0.
    int HolderProcessId() const { return _holderProcessId; }
    // After Failed: the system's reason.
    const std::string& Error() const { return _error; }

private:
    int _fd = -1;
    int _holderProcessId = 0;
    std::string _error;
};

} // namespace engine
