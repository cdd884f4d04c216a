// The desktop's clipboard: text put there can be pasted elsewhere. Without a
// video subsystem (headless runs) the text is only kept here, for tests.
#pragma once

#include <string>

namespace engine {

class Clipboard {
public:
    static bool SetText(const std::string& text);
    // The last text this process put there.
    static const std::string& LastText();
};

} // namespace engine
