// The version number the update check compares, from the version text.
#pragma once

#include <string_view>

namespace odlet {

class AppVersion {
public:
    // This build's version text with every "." removed, read as a decimal
    // number: "1.2.3" gives 123, "1.02.03" gives 10203.
    static int AsInt();
    // The same for any version text. Text that is not digits and dots, or
    // too long to fit, gives 0 with an error line.
    static int AsInt(std::string_view versionText);
};

} // namespace odlet
