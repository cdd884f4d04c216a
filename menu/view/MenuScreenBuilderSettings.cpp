// The menu's settings and rating panels.
#include "menu/view/MenuScreenBuilder.h"

namespace odlet {

void MenuScreenBuilder::BuildSettingsAndRating(engine::Transform*) {}

} // namespace odlet
