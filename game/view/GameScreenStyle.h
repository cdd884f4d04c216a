// The game screen's colours and type sizes, in one place so the panels agree.
#pragma once

#include "engine/base/Vector.h"

namespace odlet::game_style {

// Each colour gives red, green, blue and alpha from 0 to 1. Bar, Track and Shadow are the
// translucent ones: at alpha 0.88 Bar lets 12% of what lies behind it show, and Track is white at
// only 18%.
constexpr engine::Color Ink{0.16f, 0.14f, 0.24f, 1};
constexpr engine::Color Paper{0.99f, 0.97f, 0.93f, 1};
constexpr engine::Color PaperShade{0.93f, 0.89f, 0.83f, 1};
constexpr engine::Color Coral{0.95f, 0.42f, 0.36f, 1};
constexpr engine::Color Mint{0.27f, 0.78f, 0.62f, 1};
constexpr engine::Color Sun{1.0f, 0.76f, 0.23f, 1};
constexpr engine::Color Sky{0.33f, 0.62f, 0.95f, 1};
constexpr engine::Color Ice{0.62f, 0.88f, 1.0f, 1};
constexpr engine::Color Plum{0.48f, 0.33f, 0.75f, 1};
constexpr engine::Color Bar{0.12f, 0.11f, 0.19f, 0.88f};
constexpr engine::Color Track{1, 1, 1, 0.18f};
constexpr engine::Color Greyed{0.55f, 0.55f, 0.6f, 1};
constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Shadow{0, 0, 0, 0.35f};

// The steps must stay in descending order, 88, 64, 46, 36, for their names to hold.
constexpr float TitleSize = 88;
constexpr float HeadingSize = 64;
constexpr float BodySize = 46;
constexpr float SmallSize = 36;

} // namespace odlet::game_style
