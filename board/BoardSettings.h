// The settings the board reads: the loaded ones, or the defaults when none
// are loaded (tools and tests that build a board on its own).
#pragma once

namespace odlet {

struct SettingsSO;

const SettingsSO& BoardSettings();

} // namespace odlet
