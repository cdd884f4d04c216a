/*
 * Joins a service file's name onto the persistent data folder's path.
 */
#include "services/LocalServiceFiles.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"

namespace odlet {

std::string LocalServiceFiles::InDataFolder(const std::string& name) {
    return engine::Files::Join(engine::Paths::PersistentDataPath(), name);
}

} // namespace odlet
