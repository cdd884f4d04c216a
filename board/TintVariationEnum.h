// How one layer of a pattern takes its colour from the board's theme.
#pragma once

#include "core/config/ConfigReader.h"

#include <array>
#include <string_view>
#include <utility>

namespace odlet {

// A value v from 1 to 4 selects the theme colour at index v - 1 (ultra light,
// light, base, dark); Invariant keeps the pattern's own colour.
enum class TintVariationEnum {
    Invariant = 0,
    ThemeColorUltraLight = 1,
    ThemeColorLight = 2,
    ThemeColor = 3,
    ThemeColorDark = 4,
};

template <>
struct ConfigEnumNames<TintVariationEnum> {
    static constexpr std::array<std::pair<std::string_view, TintVariationEnum>, 5> Names{{
        {"Invariant", TintVariationEnum::Invariant},
        {"ThemeColorUltraLight", TintVariationEnum::ThemeColorUltraLight},
        {"ThemeColorLight", TintVariationEnum::ThemeColorLight},
        {"ThemeColor", TintVariationEnum::ThemeColor},
        {"ThemeColorDark", TintVariationEnum::ThemeColorDark},
    }};
};

} // namespace odlet
