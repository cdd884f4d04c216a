// The menu's skipper strip: a press on it offers the refill when skippers are short.
#include "core/widgets/UIBuilder.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuScreenBuilder.h"

namespace odlet {

void MenuScreenBuilder::BuildSkipperStrip(engine::Transform* safe) {
    _parts.SkipperStock = SkipperStockPanelUIController::Create(
        safe, UIPlacement::Centered(menu_layout::SkipperStripCentre, menu_layout::SkipperStripSize),
        Call(&MenuUIController::OnSkipperStockButtonClick));
}

} // namespace odlet
