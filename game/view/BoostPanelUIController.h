// The four booster buttons of the bottom bar (time freeze, hint, Odlet bomb,
// flip bunch), each with its permission and the player's stock.
#pragma once

#include "engine/scene/Component.h"
#include "game/GameEnums.h"
#include "progress/ProgressEnums.h"

#include <array>
#include <functional>

namespace engine {
class Button;
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class GameCompletion;

class BoostPanelUIController : public engine::Component {
public:
    struct BoosterViews {
        engine::Button* Button = nullptr;
        engine::Image* Face = nullptr;
        engine::TextLabel* Stock = nullptr;
        // The automatic switch and its label (time freeze and hint only).
        engine::Button* AutoButton = nullptr;
        engine::TextLabel* AutoText = nullptr;
    };
    explicit BoostPanelUIController(std::array<BoosterViews, 4> views) : _views(views) {}

    static constexpr std::array<BoosterTypeEnum, 4> Order{BoosterTypeEnum::TimeFreeze, BoosterTypeEnum::Hint,
                                                          BoosterTypeEnum::OdletBomb, BoosterTypeEnum::FlipBunch};

    // Permissions of a mode's start (the rules' StartPermission).
    void Setup(bool boostersAreDisplayed, GameModeEnum mode);
    void ChangeBoostPermission(BoosterTypeEnum type, BoosterPermissionEnum permission);
    // Told each time a permission changes (the game log).
    std::function<void(BoosterTypeEnum, BoosterPermissionEnum)> OnPermissionChanged;
    BoosterPermissionEnum Permission(BoosterTypeEnum type) const { return _permissions[Index(type)]; }
    bool IsBoostAllowed(BoosterTypeEnum type) const { return Permission(type) == BoosterPermissionEnum::Applicable; }
    bool IsBoostNonApplicable(BoosterTypeEnum type) const {
        return Permission(type) == BoosterPermissionEnum::NonApplicable;
    }
    void AlertOnBoostItem(BoosterTypeEnum type);
    // The stocks shown under the buttons.
    void RefreshStocks(const GameCompletion& record);
    // The automatic switch's look: its label white when on, grey when off.
    // The Odlet bomb and the flip bunch have none (an error line).
    void RefreshAutoMode(BoosterTypeEnum type, const GameCompletion& record);
    static bool HasAutoMode(BoosterTypeEnum type) {
        return type == BoosterTypeEnum::TimeFreeze || type == BoosterTypeEnum::Hint;
    }

private:
    static int Index(BoosterTypeEnum type) { return static_cast<int>(type); }
    void RefreshButton(BoosterTypeEnum type);

    std::array<BoosterViews, 4> _views;
    std::array<BoosterPermissionEnum, 4> _permissions{
        BoosterPermissionEnum::NonApplicable, BoosterPermissionEnum::NonApplicable,
        BoosterPermissionEnum::NonApplicable, BoosterPermissionEnum::NonApplicable};
};

} // namespace odlet
