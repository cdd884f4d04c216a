// The mixer groups the game plays in: the generated music and the sound effects.
#pragma once

#include "core/config/ConfigReader.h"

#include <array>
#include <string_view>
#include <utility>

namespace odlet {

enum class AudioGroupId { FX = 3, Music = 4 };

} // namespace odlet

// Authored files may name the group instead of giving its number.
template <>
struct odlet::ConfigEnumNames<odlet::AudioGroupId> {
    static constexpr std::array<std::pair<std::string_view, odlet::AudioGroupId>, 2> Names{
        {{"FX", odlet::AudioGroupId::FX}, {"Music", odlet::AudioGroupId::Music}}};
};
