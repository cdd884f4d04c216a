// libFuzzer target: any bytes given to the save-file reader must come back as
// a record or a read failure, never a crash, a hang or a huge allocation.
#include "RecordFuzzTargets.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A progress record reads the save-data version from the settings.
    static const odlet::SettingsSO settings;
    odlet::ConfigRegistry::Settings = &settings;
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<uint8_t> rest(data + 1, data + size);
    odlet::fuzzing::DecodeAny(data[0], rest);
    return 0;
}
