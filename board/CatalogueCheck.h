// Start-up's checks of the board's catalogues: what the file format alone
// cannot say (a layer count, a known motif, a colour in range, a name another
// file relies on). A check returns its first problem as "path: problem", or
// nothing; the loader adds the file name, so --check-data names both.
#pragma once

#include "core/config/ConfigRegistry.h"
#include "engine/base/Vector.h"

#include <functional>
#include <optional>
#include <string>

namespace odlet {

using CatalogueProblem = std::optional<std::string>;

// "Colors[2]: component 1.4 out of 0..1" when a channel lies outside 0 to 1.
CatalogueProblem CheckColor(const engine::Color& color, const std::string& path);

// Loads the file into the registry entry, then runs the check on the loaded
// asset; a problem fails the load (named "file: path: problem", logged) and
// leaves the entry empty.
template <typename T>
ConfigRegistry::AssetLoader CheckedLoader(std::string fileName, const T*& entry,
                                          std::function<CatalogueProblem(const T&)> check);

// Builds the failed result of a check, logging it.
ConfigLoadResult CatalogueFailure(ConfigLoadResult loaded, const std::string& fileName, const std::string& problem);

// --- templates ---------------------------------------------------------------

template <typename T>
ConfigRegistry::AssetLoader CheckedLoader(std::string fileName, const T*& entry,
                                          std::function<CatalogueProblem(const T&)> check) {
    std::string name = fileName;
    return {std::move(fileName), [name, &entry, check](const std::string& folder) {
                ConfigLoadResult result = ConfigRegistry::LoadAsset(folder, name, entry);
                if (!result) return result;
                if (CatalogueProblem problem = check(*entry)) {
                    entry = nullptr;
                    return CatalogueFailure(std::move(result), name, *problem);
                }
                return result;
            }};
}

} // namespace odlet
