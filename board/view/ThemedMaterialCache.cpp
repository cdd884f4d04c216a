// One engine material per themed pattern.
#include "board/view/ThemedMaterialCache.h"

#include "board/PatternSO.h"
#include "board/ThemedPattern.h"
#include "board/view/PatternMaterialFactory.h"

namespace odlet {

// Hands out a cached material until the themed pattern's version number moves on, then replaces
// it. Holders of the replaced material keep it alive through their own pointer and must call again
// to get the new one.
std::shared_ptr<engine::Material> ThemedMaterialCache::Get(ThemedPattern* themedPattern) {
    if (!themedPattern) return nullptr;
    const PatternMaterial& tinted = themedPattern->GetMaterial();
    Entry& entry = _entries[themedPattern];
    // A fresh entry has no material, so the first request falls through and creates one.
    if (entry.Material && entry.Version == themedPattern->MaterialVersion()) return entry.Material;
    entry.Version = themedPattern->MaterialVersion();
    entry.Material = PatternMaterialFactory::Create(tinted);
    if (themedPattern->Pattern.Pattern()) entry.Material->Name = themedPattern->Pattern.Pattern()->Name();
    return entry.Material;
}

} // namespace odlet
