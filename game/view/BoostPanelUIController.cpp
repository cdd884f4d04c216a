// The booster buttons.
#include "game/view/BoostPanelUIController.h"

#include "core/util/DebugHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScreenRules.h"
#include "game/view/GameScreenStyle.h"
#include "progress/GameCompletion.h"

#include <string>

namespace odlet {

namespace {

// Keeps a permission for each booster and shows it as the colour of the button's face. Permission
// changes go through ChangeBoostPermission, which stores the value, recolours the face and then
// tells the listener. Views and permissions are both indexed by the booster's enum value, and a
// view that is null is skipped, so a partly built panel still works.
engine::Color LookOf(BoosterPermissionEnum permission) {
    switch (permission) {
    case BoosterPermissionEnum::Applicable: return game_style::White;
    case BoosterPermissionEnum::Activated: return game_style::Sun;
    case BoosterPermissionEnum::Pending: return {1, 1, 1, 0.45f};
    case BoosterPermissionEnum::NonApplicable: return {1, 1, 1, 0.18f};
    }
    return game_style::White;
}

} // namespace

// The permissions are set first because the automatic switches read them below: a switch shows
// only for a booster that has an automatic mode and is not NonApplicable in this mode.
void BoostPanelUIController::Setup(bool boostersAreDisplayed, GameModeEnum mode) {
    for (BoosterTypeEnum type : Order)
        ChangeBoostPermission(type, game_rules::StartPermission(type, boostersAreDisplayed, mode));
    for (const BoosterViews& views : _views)
        if (views.Button) views.Button->GetGameObject()->SetActive(boostersAreDisplayed);
    for (BoosterTypeEnum type : Order) {
        engine::Button* autoButton = _views[Index(type)].AutoButton;
        if (autoButton) autoButton->GetGameObject()->SetActive(HasAutoMode(type) && !IsBoostNonApplicable(type));
    }
}

void BoostPanelUIController::RefreshAutoMode(BoosterTypeEnum type, const GameCompletion& record) {
    // This check has to come first: the choice below takes whatever is not the time freeze for the
    // hint.
    if (!HasAutoMode(type)) {
        DebugHelper::LogError(type == BoosterTypeEnum::OdletBomb ? "ERROR: Cannot set Odlet Bomb Booster to AUTO!!"
                                                                 : "ERROR: Cannot set Flip Bunch Booster to AUTO!!");
        return;
    }
    bool on = type == BoosterTypeEnum::TimeFreeze ? record.AutoBoostTimeFreeze() : record.AutoBoostHint();
    if (engine::TextLabel* label = _views[Index(type)].AutoText)
        label->SetColor(on ? game_style::White : game_style::Greyed);
}

void BoostPanelUIController::ChangeBoostPermission(BoosterTypeEnum type, BoosterPermissionEnum permission) {
    // Compared before the new value overwrites the old one. Setting the same permission again
    // recolours the face but does not call the listener, and a listener that reads Permission()
    // already gets the new value.
    bool changed = _permissions[Index(type)] != permission;
    _permissions[Index(type)] = permission;
    RefreshButton(type);
    if (changed && OnPermissionChanged) OnPermissionChanged(type, permission);
}

void BoostPanelUIController::AlertOnBoostItem(BoosterTypeEnum type) {
    engine::Button* button = _views[Index(type)].Button;
    if (!button) return;
    engine::Transform* t = button->GetTransform();
    // An alert may come while the last punch still runs; ending that one first keeps two tweens
    // from writing the same scale.
    engine::TweenManager::KillTarget(t, true);
    engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                {0.3f, 0.3f, 0}, 0.5f)
        ->SetTarget(t);
}

void BoostPanelUIController::RefreshStocks(const GameCompletion& record) {
    for (BoosterTypeEnum type : Order)
        if (engine::TextLabel* stock = _views[Index(type)].Stock)
            stock->SetText(std::to_string(record.BoosterStock(type)));
}

void BoostPanelUIController::RefreshButton(BoosterTypeEnum type) {
    const BoosterViews& views = _views[Index(type)];
    if (views.Face) views.Face->SetColor(LookOf(_permissions[Index(type)]));
}

} // namespace odlet
