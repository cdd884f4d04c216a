// Reading the pack catalogue and looking packs up.
#include "progress/PatternPackSO.h"

#include "core/util/DebugHelper.h"
#include "progress/ProgressConfigEnumNames.h"

namespace odlet {

// Fills packs and their catalogue from named configuration fields and answers lookups by id.
// Searches scan the list in order, so the first of two packs sharing an id wins. Get adds an error
// line to Find, and NbPatterns goes through Get, so asking for the size of an unknown pack is
// logged too.
std::string PatternPackSO::ToString() const { return "PatternPackSO " + _title + " (" + _id + ")"; }

// The strings are the keys used in the configuration file; renaming a member is harmless, renaming
// a key is not.
void PatternPackSO::Read(ConfigReader& reader) {
    reader.Field("_id", _id);
    reader.Field("_title", _title);
    reader.Field("_packType", _packType);
    reader.Field("_preferredTheme", _preferredTheme);
    reader.Field("_specialPrice", _specialPrice);
    reader.Field("_obsolete", _obsolete);
    reader.Field("_canBeStarterPack", _canBeStarterPack);
    reader.Field("_unlockableWithShards", _unlockableWithShards);
    reader.Field("_previewSprite", _previewSprite);
    reader.Field("_patterns", _patterns);
}

// The pointer refers into the catalogue's vector, so a later Add may invalidate it.
const PatternPackSO* PatternPackLibrarySO::Find(const std::string& id) const {
    for (const PatternPackSO& pack : _patternsPacks)
        if (pack.ID() == id) return &pack;
    return nullptr;
}

const PatternPackSO* PatternPackLibrarySO::Get(const std::string& id) const {
    const PatternPackSO* pack = Find(id);
    if (!pack) DebugHelper::LogError("PatternPack " + id + " does not exist");
    return pack;
}

int PatternPackLibrarySO::NbPatterns(const std::string& id) const {
    const PatternPackSO* pack = Get(id);
    return pack ? static_cast<int>(pack->Patterns().size()) : 0;
}

void PatternPackLibrarySO::Read(ConfigReader& reader) { reader.Field("_patternsPacks", _patternsPacks); }

PatternPackSO PatternPackLibrarySO::MakePack(std::string id, PackTypeEnum type, int nbPatterns, bool starter,
                                             bool unlockableWithShards, bool obsolete, int specialPrice) {
    PatternPackSO pack;
    pack._title = id;
    pack._packType = type;
    pack._canBeStarterPack = starter;
    pack._unlockableWithShards = unlockableWithShards;
    pack._obsolete = obsolete;
    pack._specialPrice = specialPrice;
    for (int i = 0; i < nbPatterns; ++i) pack._patterns.push_back(id + "_" + std::to_string(i));
    // The id is moved last because the title and the pattern names are built from it: "forest"
    // with 2 patterns gives "forest_0" and "forest_1".
    pack._id = std::move(id);
    return pack;
}

} // namespace odlet
