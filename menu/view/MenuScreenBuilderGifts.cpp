// The menu's objective card, its reload panel and the gift reveal panels.
#include "menu/view/MenuScreenBuilder.h"

namespace odlet {

void MenuScreenBuilder::BuildObjectives(engine::Transform*) {}
void MenuScreenBuilder::BuildObjectivePopups(engine::Transform*) {}
void MenuScreenBuilder::BuildGiftPanels(engine::Transform*) {}

} // namespace odlet
