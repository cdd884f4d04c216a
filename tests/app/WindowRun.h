// What the scripted window runs share: where the game is, what is shown, and
// taps at the centre of a control, as a player's finger would land.
#pragma once

#include "board/ShapeController.h"
#include "board/view/PatchworkView.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/TransitionUIController.h"
#include "engine/app/App.h"
#include "engine/base/Vector.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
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

// --- the board ----------------------------------------------------------------------

// The game's rules on the game screen; null elsewhere.
inline odlet::GameController* Game() {
    engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
    return object ? object->GetComponent<odlet::GameController>() : nullptr;
}

inline bool Inside(const odlet::BoardPolygon& polygon, engine::Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        engine::Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// A point a finger on the shape's middle lands on, on the board: its bounding
// box's centre, or, for a bent shape whose centre lies outside it, the middle
// of a corner of it.
inline engine::Vec2 PointOn(const odlet::ShapeController& shape) {
    engine::Vec3 centre = shape.GetCenterCoord();
    const odlet::BoardPolygon& polygon = shape.ShapePolygon();
    if (polygon.size() < 3 || Inside(polygon, {centre.x, centre.y})) return {centre.x, centre.y};
    for (size_t i = 0; i < polygon.size(); ++i) {
        engine::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()], c = polygon[(i + 2) % polygon.size()];
        engine::Vec2 middle{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        if (Inside(polygon, middle)) return middle;
    }
    return {centre.x, centre.y};
}

// Where that point shows in the window.
inline engine::Vec2 ScreenPointOf(const odlet::ShapeController& shape) {
    auto* view = engine::SceneManager::Find("GameZone")->GetComponent<odlet::PatchworkView>();
    engine::Vec2 on = PointOn(shape);
    engine::Vec3 world = view->ShapeContainer()->TransformPoint({on.x, on.y, 0});
    engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// A shape in play the predicate takes, where a finger can reach it: clear of
// the window's sides, of `clearTop` pixels at the top and of the bars at the
// bottom (anywhere, when `anywhere`).
template <typename Predicate>
odlet::ShapeController* ReachableShape(Predicate takes, float clearTop, bool anywhere = false) {
    odlet::GameController* game = Game();
    if (!game || !game->Board()) return nullptr;
    for (odlet::ShapeController* shape : game->Board()->GetShapeControllers()) {
        if (!shape->IsColliderOn() || !takes(*shape)) continue;
        engine::Vec2 at = ScreenPointOf(*shape);
        if (anywhere || (at.x > 20 && at.x < engine::Screen::Width() - 20 && at.y > clearTop &&
                         at.y < engine::Screen::Height() - 160))
            return shape;
    }
    return nullptr;
}

} // namespace window_run
