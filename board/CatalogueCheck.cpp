// Shared pieces of the catalogue checks.
#include "board/CatalogueCheck.h"

#include "core/util/DebugHelper.h"

#include <sstream>

namespace odlet {

// Words the problem of a colour channel out of range and turns a problem into a failed, logged
// load result.
CatalogueProblem CheckColor(const engine::Color& color, const std::string& path) {
    const float channels[] = {color.r, color.g, color.b, color.a};
    for (float channel : channels) {
        // Tests for being in range, so a NaN channel, which fails both comparisons, is reported
        // too.
        if (channel >= 0.0f && channel <= 1.0f) continue;
        std::ostringstream problem;
        problem << path << ": colour component " << channel << " out of 0..1";
        return problem.str();
    }
    return std::nullopt;
}

ConfigLoadResult CatalogueFailure(ConfigLoadResult loaded, const std::string& fileName, const std::string& problem) {
    loaded.Ok = false;
    loaded.Error = fileName + ": " + problem;
    DebugHelper::LogError("(CatalogueCheck) " + loaded.Error);
    return loaded;
}

} // namespace odlet
