// Writes the fuzzer's starting corpus: one valid file of each record, whole
// and as a bare payload. Usage: record_fuzz_seeds <folder>
#include "RecordFuzzTargets.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/base/Files.h"
#include "progress/PatternPackSO.h"

#include <cstdio>

namespace {

using namespace odlet;

// Puts the selector byte in front, where the fuzz target looks for it. A failed write is reported
// and the run goes on with the next seed.
void Write(const std::string& folder, const std::string& name, uint8_t selector, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> seed{selector};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    if (!engine::Files::WriteBytesAtomic(folder + "/" + name, seed))
        std::fprintf(stderr, "could not write %s\n", name.c_str());
}

template <typename T>
void WriteBoth(const std::string& folder, const std::string& name, uint8_t kind, const T& record) {
    auto file = SaveGameHelper::EncodeBinary(record);
    Write(folder, name, kind, file);
    // Strips the header and the checksum, which the fuzz target adds again when it sees the bare
    // flag. Kind 1 is written with selector 1 for the whole file and 9 for the payload.
    std::vector<uint8_t> payload(file.begin() + SaveFileFormat::kHeaderSize,
                                 file.end() - SaveFileFormat::kChecksumSize);
    Write(folder, name + "-payload", uint8_t(kind | fuzzing::kBarePayload), payload);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    engine::Files::CreateDirectories(folder);
    // Set before any record is made, since a progress record reads its version from the settings.
    // Static, because the registry keeps only a pointer.
    static const SettingsSO settings;
    ConfigRegistry::Settings = &settings;
    static PatternPackLibrarySO library;
    library.Add(PatternPackLibrarySO::MakePack("pack.wood_1", PackTypeEnum::Wood, 5, true));
    ConfigRegistry::PatternPackLibrary = &library;

    // The kind numbers below must match the cases of DecodeAny; otherwise a seed would be fed to
    // another record's parser.
    SavedDeck deck;
    deck.DeckItems[0].SetAsPacked("pack.wood_1");
    deck.DeckItems[1].SetAsRandom();
    WriteBoth(folder, "deck", 0, deck);
    Dailies dailies;
    dailies.SetHasAskedAFriend(true);
    WriteBoth(folder, "dailies", 1, dailies);
    WriteBoth(folder, "stats", 2, UserStatData{3, 7});
    GameCompletion progress;
    progress.AddNewOwnedPack("pack.wood_1");
    WriteBoth(folder, "progress", 3, progress);
    WriteBoth(folder, "skipper-dates", 4, progress.SkipperStock().GetDateTimesBeforeSaving());
    WriteBoth(folder, "chest-dates", 5, progress.ChestCollection().GetDateTimesBeforeSaving());
    std::string preferences = R"({"IsSoundOn":true,"IsMusicOn":false,"IsDataPrivacyEnabled":false})";
    // Preferences are JSON text with no envelope to strip, so there is a single seed and no
    // payload twin.
    Write(folder, "preferences", 6, std::vector<uint8_t>(preferences.begin(), preferences.end()));
    return 0;
}
