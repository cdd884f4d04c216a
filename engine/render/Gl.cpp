// GL error reporting.
#include "engine/render/Gl.h"

#include "engine/base/Log.h"

namespace engine {

// Drains the pending GL errors, logging each with the caller's label, so the next check starts
// fresh; without a context it makes no GL call.
bool Gl::CheckError(const std::string& where) {
    if (!_hasContext) return false;
    bool found = false;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        Log::Error("GL error 0x" + std::to_string(e) + " at " + where);
        found = true;
    }
    return found;
}

} // namespace engine
