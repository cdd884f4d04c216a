// What the scripted window runs share: where the game is, what is shown, and
// taps at the centre of a control, as a player's finger would land.
#pragma once

#include "core/startup/PersistenceManager.h"
#include "core/startup/TransitionUIController.h"
#include "engine/app/App.h"
#include "engine/base/Vector.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/MenuUIController.h"

#include <gtest/gtest.h>

#include <string>

namespace window_run {

inline std::string ActiveScene() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->Name() : "";
}

// Runs until the named scene is active and no transition runs.
inline bool ReachScene(engine::App& app, const char* name, int frames) {
    return app.RunUntil(
        [name] {
            auto* transition = odlet::PersistenceManager::TransitionUIController();
            return ActiveScene() == name && transition && !transition->IsDoingATransition();
        },
        frames);
}

// Runs until the menu is active, settled and its gate open to the player.
inline bool ReachMenuGate(engine::App& app, int frames) {
    if (!ReachScene(app, "MenuScene", frames)) return false;
    return app.RunUntil(
        [] {
            engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
            auto* menu = object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
            return menu && menu->ListenToUserInput();
        },
        frames);
}

inline bool IsShown(const char* name) {
    engine::GameObject* object = engine::SceneManager::Find(name);
    return object && object->ActiveInHierarchy();
}

// The centre of a control in window pixels (overlay canvases draw in pixels).
inline engine::Vec2 CentreOf(engine::GameObject* object) {
    if (!object) return {};
    engine::Vec3 corners[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

inline engine::Vec2 CentreOf(const char* objectName) {
    engine::GameObject* object = engine::SceneManager::Find(objectName);
    EXPECT_NE(object, nullptr) << objectName;
    return CentreOf(object);
}

// A press and a release on the next frame.
inline void TapAt(engine::App& app, engine::Vec2 at) {
    engine::Input::InjectMouseButton(0, true, at);
    app.Step();
    engine::Input::InjectMouseButton(0, false, at);
    app.Step();
}

} // namespace window_run
