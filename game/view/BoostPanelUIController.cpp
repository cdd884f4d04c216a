// The booster buttons.
#include "game/view/BoostPanelUIController.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "progress/GameCompletion.h"

#include <string>

namespace odlet {

namespace {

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

void BoostPanelUIController::Setup(bool boostersAreDisplayed, GameModeEnum mode) {
    for (BoosterTypeEnum type : Order) {
        BoosterPermissionEnum permission = BoosterPermissionEnum::Applicable;
        if (!boostersAreDisplayed)
            permission = BoosterPermissionEnum::NonApplicable;
        else if (type == BoosterTypeEnum::TimeFreeze && mode == GameModeEnum::UnlimitedTime)
            permission = BoosterPermissionEnum::NonApplicable;
        else if (type == BoosterTypeEnum::FlipBunch)
            permission = mode == GameModeEnum::UnlimitedFlip ? BoosterPermissionEnum::NonApplicable
                                                             : BoosterPermissionEnum::Pending;
        ChangeBoostPermission(type, permission);
    }
    for (const BoosterViews& views : _views)
        if (views.Button) views.Button->GetGameObject()->SetActive(boostersAreDisplayed);
}

void BoostPanelUIController::ChangeBoostPermission(BoosterTypeEnum type, BoosterPermissionEnum permission) {
    _permissions[Index(type)] = permission;
    RefreshButton(type);
}

void BoostPanelUIController::AlertOnBoostItem(BoosterTypeEnum type) {
    engine::Button* button = _views[Index(type)].Button;
    if (!button) return;
    engine::Transform* t = button->GetTransform();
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
