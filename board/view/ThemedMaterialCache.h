// The engine materials of one board's themed patterns: one per themed
// pattern, made from its tinted material on first request and shared by both
// shapes of the pair that hold it. When the themed pattern rebuilds its
// material (a change of theme) the next request makes a new one.
#pragma once

#include "engine/render/Material.h"

#include <map>
#include <memory>

namespace odlet {

class ThemedPattern;

class ThemedMaterialCache {
public:
    // Null for a null themed pattern.
    std::shared_ptr<engine::Material> Get(ThemedPattern* themedPattern);
    void Clear() { _entries.clear(); }
    int Count() const { return int(_entries.size()); }

private:
    struct Entry {
        int Version = -1;
        std::shared_ptr<engine::Material> Material;
    };
    std::map<const ThemedPattern*, Entry> _entries;
};

} // namespace odlet
