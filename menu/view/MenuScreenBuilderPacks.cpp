// The menu's pattern panel with the deck and the owned packs, and the pack browser.
#include "menu/view/MenuScreenBuilder.h"

namespace odlet {

void MenuScreenBuilder::BuildPatternPanel(engine::Transform*) {}
void MenuScreenBuilder::BuildBrowser(engine::Transform*) {}

} // namespace odlet
