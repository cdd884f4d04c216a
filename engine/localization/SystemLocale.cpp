// Reading the system's language from the locale variables.
#include "engine/localization/SystemLocale.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string SystemLocale::LanguageCode() {
    return LanguageCode([](const char* name) -> const char* { return std::getenv(name); });
}

std::string SystemLocale::LanguageCode(const std::function<const char*(const char*)>& getEnv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(name);
        // An empty variable counts as unset, as the C library reads it.
        if (value && *value) return LanguageOf(value);
    }
    return {};
}

std::string SystemLocale::LanguageOf(std::string_view localeName) {
    if (localeName == "C" || localeName == "POSIX" || localeName.starts_with("C.")) return {};
    std::string code;
    for (char c : localeName) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

} // namespace engine
