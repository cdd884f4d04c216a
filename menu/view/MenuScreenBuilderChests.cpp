// The menu's header counters, the chests, the open-now popup and the flying money.
#include "menu/view/MenuScreenBuilder.h"

namespace odlet {

void MenuScreenBuilder::BuildMoney(engine::Transform*) {}
void MenuScreenBuilder::BuildChests(engine::Transform*) {}
void MenuScreenBuilder::BuildChestPopups(engine::Transform*) {}
void MenuScreenBuilder::BuildEffects(engine::Transform*) {}

} // namespace odlet
