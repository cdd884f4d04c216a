// The records the save-file fuzzer feeds, shared by the fuzz target and the
// seed generator so that both agree on the selector byte.
#pragma once

#include "core/savedata/Dailies.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/SavedDeck.h"
#include "core/savedata/UserPreferences.h"
#include "core/savedata/UserStatData.h"
#include "progress/ChestCollection.h"
#include "progress/GameCompletion.h"
#include "progress/SkipperStock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace odlet::fuzzing {

// Input layout: one selector byte, then the data. The low three bits pick the
// record; bit 3 set means the data is a bare payload that the fuzzer wraps in
// a valid envelope, so that mutations reach the record parsers past the checksum.
constexpr int kNbRecordKinds = 7;
constexpr uint8_t kBarePayload = 0x08;

template <typename T>
void DecodeOne(const std::vector<uint8_t>& data, bool barePayload) {
    std::unique_ptr<T> record;
    std::string error;
    if constexpr (BinarySaveRecord<T>) {
        if (barePayload) {
            auto file = SaveFileFormat::Wrap(SaveFileFormat::RecordTypeId(SaveRecordTraits<T>::Name), data);
            SaveGameHelper::Decode(SaveGameFormat::Binary, file, record, error);
            return;
        }
        SaveGameHelper::Decode(SaveGameFormat::Binary, data, record, error);
    } else {
        SaveGameHelper::Decode(SaveGameFormat::JSON, data, record, error);
    }
}

inline void DecodeAny(uint8_t selector, const std::vector<uint8_t>& data) {
    bool bare = (selector & kBarePayload) != 0;
    switch ((selector & 7) % kNbRecordKinds) {
    case 0: DecodeOne<SavedDeck>(data, bare); break;
    case 1: DecodeOne<Dailies>(data, bare); break;
    case 2: DecodeOne<UserStatData>(data, bare); break;
    case 3: DecodeOne<GameCompletion>(data, bare); break;
    case 4: DecodeOne<SkipperStockDateTimes>(data, bare); break;
    case 5: DecodeOne<ChestDateTimes>(data, bare); break;
    case 6: DecodeOne<UserPreferences>(data, bare); break;
    }
}

} // namespace odlet::fuzzing
