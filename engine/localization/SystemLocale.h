// The language the player's system asks for, read from the POSIX locale
// variables; the localization service starts in it when the game speaks it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SystemLocale {
public:
    // The language code of the first set variable among LC_ALL, LC_MESSAGES and
    // LANG (the order the C library gives them for messages): "fr_CA.UTF-8"
    // gives "fr". Empty when none is set or the locale is "C" / "POSIX".
    static std::string LanguageCode();

    // The same, reading variables through `getEnv` (tests pass their own).
    static std::string LanguageCode(const std::function<const char*(const char*)>& getEnv);

    // The language part of one locale name, lower case: "pt-BR" gives "pt".
    static std::string LanguageOf(std::string_view localeName);
};

} // namespace engine
