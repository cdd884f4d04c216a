// The menu's skipper strip.
#include "menu/view/MenuScreenBuilder.h"

namespace odlet {

void MenuScreenBuilder::BuildSkipperStrip(engine::Transform*) {}

} // namespace odlet
