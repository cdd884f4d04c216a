// Completion of a scene operation.
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::Finish(bool failed) {
    _progress = 1.0f;
    _isDone = true;
    _hasFailed = failed;
}

} // namespace engine
