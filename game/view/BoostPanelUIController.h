// The four booster buttons of the bottom bar (time freeze, hint, Odlet bomb,
// flip bunch), each with its permission and the player's stock.
#pragma once

#include "engine/scene/Component.h"
#include "game/GameEnums.h"
#include "progress/ProgressEnums.h"

#include <array>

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
    };
    explicit BoostPanelUIController(std::array<BoosterViews, 4> views) : _views(views) {}

    static constexpr std::array<BoosterTypeEnum, 4> Order{BoosterTypeEnum::TimeFreeze, BoosterTypeEnum::Hint,
                                                          BoosterTypeEnum::OdletBomb, BoosterTypeEnum::FlipBunch};

    // Permissions of a mode's start: none when the boosters are hidden; no
    // time freeze without a timer; the flip bunch waits for the last flip.
    void Setup(bool boostersAreDisplayed, GameModeEnum mode);
    void ChangeBoostPermission(BoosterTypeEnum type, BoosterPermissionEnum permission);
    BoosterPermissionEnum Permission(BoosterTypeEnum type) const { return _permissions[Index(type)]; }
    bool IsBoostAllowed(BoosterTypeEnum type) const { return Permission(type) == BoosterPermissionEnum::Applicable; }
    bool IsBoostNonApplicable(BoosterTypeEnum type) const {
        return Permission(type) == BoosterPermissionEnum::NonApplicable;
    }
    void AlertOnBoostItem(BoosterTypeEnum type);
    // The stocks shown under the buttons.
    void RefreshStocks(const GameCompletion& record);

private:
    static int Index(BoosterTypeEnum type) { return static_cast<int>(type); }
    void RefreshButton(BoosterTypeEnum type);

    std::array<BoosterViews, 4> _views;
    std::array<BoosterPermissionEnum, 4> _permissions{
        BoosterPermissionEnum::NonApplicable, BoosterPermissionEnum::NonApplicable,
        BoosterPermissionEnum::NonApplicable, BoosterPermissionEnum::NonApplicable};
};

} // namespace odlet
