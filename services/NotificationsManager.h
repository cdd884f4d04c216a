// Local reminders and push messages. A component of "Global Controllers",
// started by Main (or later by the menu, once the player has been asked).
//
// Stand-in: no notification service is wired on this platform; Init and Exit
// only say so in the log.
#pragma once

#include "engine/scene/Component.h"

namespace odlet {

class NotificationsManager : public engine::Component {
public:
    void Init();
    void Exit();
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace odlet
