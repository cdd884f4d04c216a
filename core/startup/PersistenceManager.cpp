// Registration of the long-lived controllers' object.
#include "core/startup/PersistenceManager.h"

#include "audio/SoundManager.h"
#include "core/startup/Main.h"
#include "core/startup/TransitionUIController.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "core/widgets/PleaseWaitUIController.h"
#include "engine/base/ProcessState.h"
#include "services/AdsManager.h"
#include "services/NotificationsManager.h"
#include "services/RemoteConfigManager.h"

namespace odlet {

// Keeps one pointer to the registered object and finds the controllers through it. Each getter
// passes its type to LazyLoad, which asks that object for the component, so registration has to
// come before a getter can give anything but nullptr. The pointer is borrowed: nothing here
// deletes the object.
void PersistenceManager::SetGlobalControllers(engine::GameObject* globalControllers) {
    // Clearing with nullptr or registering the same object again stays silent; a different object
    // is reported but still takes over.
    if (_globalControllers && globalControllers && _globalControllers != globalControllers)
        DebugHelper::LogWarning("(PersistenceManager) A second \"Global Controllers\" replaces the first");
    _globalControllers = globalControllers;
}

// Inside the class the method's name hides the type of the same name, hence the odlet:: qualifier
// here and in the getters below.
odlet::TransitionUIController* PersistenceManager::TransitionUIController() {
    return LazyLoad<odlet::TransitionUIController>();
}

odlet::Main* PersistenceManager::Main() { return LazyLoad<odlet::Main>(); }

odlet::SoundManager* PersistenceManager::SoundManager() { return LazyLoad<odlet::SoundManager>(); }

odlet::AdsManager* PersistenceManager::AdsManager() { return LazyLoad<odlet::AdsManager>(); }

odlet::MessageBoxUIController* PersistenceManager::MessageBoxUIController() {
    return LazyLoad<odlet::MessageBoxUIController>();
}

odlet::PleaseWaitUIController* PersistenceManager::PleaseWaitUIController() {
    return LazyLoad<odlet::PleaseWaitUIController>();
}

odlet::NotificationsManager* PersistenceManager::NotificationsManager() {
    return LazyLoad<odlet::NotificationsManager>();
}

odlet::RemoteConfigManager* PersistenceManager::RemoteConfigManager() { return LazyLoad<odlet::RemoteConfigManager>(); }

namespace {

// Exists for its initialiser, which registers the reset during static initialisation; the value
// itself is not read.
[[maybe_unused]] const bool kProcessReset =
    engine::ProcessState::RegisterReset(engine::ResetStageEnum::GameOwners, "odlet::PersistenceManager",
                                        [] { PersistenceManager::SetGlobalControllers(nullptr); });

} // namespace

} // namespace odlet
