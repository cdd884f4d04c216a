// The notifications stand-in.
#include "services/NotificationsManager.h"

#include "core/util/DebugHelper.h"

namespace odlet {

void NotificationsManager::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    DebugHelper::Log("(NotificationsManager) Stand-in: no notification service, nothing is scheduled", true);
}

void NotificationsManager::Exit() { DebugHelper::Log("(NotificationsManager) Exit"); }

} // namespace odlet
