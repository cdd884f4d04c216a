// The one place that includes the GL ES 3 headers, plus the flag telling the
// rest of the renderer whether a context exists (none in headless runs, where
// every GPU call is skipped and only the CPU-side data is kept).
#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine {

class Gl {
public:
    static bool HasContext() { return _hasContext; }
    static void SetHasContext(bool has) { _hasContext = has; }
    // Logs any pending GL error with where it was noticed; returns true when one was found.
    static bool CheckError(const std::string& where);

private:
    static inline bool _hasContext = false;
};

} // namespace engine
