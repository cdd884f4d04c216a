// Pattern packs and their catalogue. A pack lists its patterns, and pattern i
// is also shard i of the pack. Authored in assets/config/PatternPackLibrarySO.json
// and read-only once loaded (ConfigRegistry::PatternPackLibrary). Patterns,
// themes and pictures are named here and resolved by the board and the views.
#pragma once

#include "progress/ProgressEnums.h"

#include <string>
#include <vector>

namespace odlet {

class ConfigReader;

class PatternPackSO {
public:
    const std::string& ID() const { return _id; }
    const std::string& Title() const { return _title; }
    PackTypeEnum PackType() const { return _packType; }
    const std::string& PreferredTheme() const { return _preferredTheme; }
    int SpecialPrice() const { return _specialPrice; }
    bool IsObsolete() const { return _obsolete; }
    bool CanBeStarterPack() const { return _canBeStarterPack; }
    bool UnlockableWithShard() const { return _unlockableWithShards; }
    const std::string& PreviewSprite() const { return _previewSprite; }
    // Pattern names; shard i is pattern i.
    const std::vector<std::string>& Patterns() const { return _patterns; }
    // "PatternPackSO Forest (wood_forest)", for logs.
    std::string ToString() const;

    void Read(ConfigReader& reader);

private:
    friend class PatternPackLibrarySO;
    std::string _id;
    std::string _title = "[TODO]";
    PackTypeEnum _packType = PackTypeEnum::Wood;
    std::string _preferredTheme;
    int _specialPrice = 0;
    bool _obsolete = false;
    bool _canBeStarterPack = false;
    bool _unlockableWithShards = false;
    std::string _previewSprite;
    std::vector<std::string> _patterns;
};

class PatternPackLibrarySO {
public:
    // Every pack, in catalogue order.
    const std::vector<PatternPackSO>& Packs() const { return _patternsPacks; }
    // The pack with that id; none (and an error line) when the catalogue lacks it.
    const PatternPackSO* Get(const std::string& id) const;
    // The same without the error line, for callers that expect misses.
    const PatternPackSO* Find(const std::string& id) const;
    // Patterns of a pack; none for a pack the catalogue lacks.
    int NbPatterns(const std::string& id) const;

    void Read(ConfigReader& reader);
    // Tests and tools build catalogues in code.
    void Add(PatternPackSO pack) { _patternsPacks.push_back(std::move(pack)); }
    static PatternPackSO MakePack(std::string id, PackTypeEnum type, int nbPatterns, bool starter = false,
                                  bool unlockableWithShards = true, bool obsolete = false, int specialPrice = 0);

private:
    std::vector<PatternPackSO> _patternsPacks;
};

} // namespace odlet
