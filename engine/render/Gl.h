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
    static void SetHasContext(bool has) {
        if (has && !_hasContext) ++_contextGeneration;
        _hasContext = has;
    }
    // Counts the contexts made in this process: a GPU object cached by a
    // static owner is valid only in the context it was made in.
    static int ContextGeneration() { return _contextGeneration; }
    // Logs any pending GL error with where it was noticed; returns true when one was found.
    static bool CheckError(const std::string& where);

private:
    static inline bool _hasContext = false;
    static inline int _contextGeneration = 0;
};

} // namespace engine
