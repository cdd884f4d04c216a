// Version number of the running build.
#include "core/util/ApplicationHelper.h"

#include "core/util/DebugHelper.h"

#include <limits>
#include <string>

#ifndef ODLET_VERSION
#define ODLET_VERSION "0.0.0"
#endif

namespace odlet {

int ApplicationHelper::GetAppVersionAsInt() { return GetAppVersionAsInt(ODLET_VERSION); }

int ApplicationHelper::GetAppVersionAsInt(std::string_view versionText) {
    long long value = 0;
    bool anyDigit = false;
    for (char c : versionText) {
        if (c == '.') continue;
        if (c < '0' || c > '9') {
            DebugHelper::LogError("(ApplicationHelper) Unreadable version text \"" + std::string(versionText) + "\"");
            return 0;
        }
        anyDigit = true;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) {
            DebugHelper::LogError("(ApplicationHelper) Version text too long \"" + std::string(versionText) + "\"");
            return 0;
        }
    }
    if (!anyDigit) {
        DebugHelper::LogError("(ApplicationHelper) Empty version text");
        return 0;
    }
    return static_cast<int>(value);
}

} // namespace odlet
