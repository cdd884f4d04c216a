// Version text to the number the update check compares.
#include "core/util/AppVersion.h"

#include "core/util/DebugHelper.h"

#include <limits>
#include <string>

#ifndef ODLET_VERSION
// Used when the build defines no version; it reads as 0 without an error line.
#define ODLET_VERSION "0.0.0"
#endif

namespace odlet {

// Reads version text in one pass, skipping dots and appending each digit to a running decimal
// value. Failures log an error and give 0.
int AppVersion::AsInt() { return AsInt(ODLET_VERSION); }

int AppVersion::AsInt(std::string_view versionText) {
    long long value = 0;
    bool anyDigit = false;
    for (char c : versionText) {
        if (c == '.') continue;
        if (c < '0' || c > '9') {
            DebugHelper::LogError("(AppVersion) Unreadable version text \"" + std::string(versionText) + "\"");
            return 0;
        }
        anyDigit = true;
        value = value * 10 + (c - '0');
        // Tested after every digit, so the next multiplication cannot overflow long long.
        if (value > std::numeric_limits<int>::max()) {
            DebugHelper::LogError("(AppVersion) Version text too long \"" + std::string(versionText) + "\"");
            return 0;
        }
    }
    if (!anyDigit) {
        DebugHelper::LogError("(AppVersion) Empty version text");
        return 0;
    }
    return static_cast<int>(value);
}

} // namespace odlet
