// The static locator through which every part of the game reaches the
// long-lived controllers on "Global Controllers". The loading screen
// registers that object once it exists; until then every getter gives
// nullptr. Getters look the component up on each call, so nothing stale is
// ever kept.
#pragma once

#include "engine/scene/GameObject.h"

namespace odlet {

class AdsManager;
class Main;
class MessageBoxUIController;
class NotificationsManager;
class PleaseWaitUIController;
class RemoteConfigManager;
class SoundManager;
class TransitionUIController;

class PersistenceManager {
public:
    // The object; Main clears it when that object goes away.
    static void SetGlobalControllers(engine::GameObject* globalControllers);
    static engine::GameObject* GlobalControllers() { return _globalControllers; }

    // The controllers other parts use.
    static odlet::TransitionUIController* TransitionUIController();
    static odlet::Main* Main();
    static odlet::SoundManager* SoundManager();
    static odlet::AdsManager* AdsManager();
    static odlet::MessageBoxUIController* MessageBoxUIController();
    static odlet::PleaseWaitUIController* PleaseWaitUIController();
    static odlet::NotificationsManager* NotificationsManager();
    static odlet::RemoteConfigManager* RemoteConfigManager();

    // The component of type T on the registered object, or nullptr.
    template <typename T>
    static T* LazyLoad() {
        return _globalControllers ? _globalControllers->GetComponent<T>() : nullptr;
    }

private:
    static inline engine::GameObject* _globalControllers = nullptr;
};

} // namespace odlet
