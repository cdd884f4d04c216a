// Shared set-up of the save tests: a fresh data folder per test, a fresh
// preference store and a save system in its start-of-run state.
#pragma once

#include "core/savedata/SaveGameHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "tests/support/TempFolder.h"

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace odlet::testing_support {

// A small record with a text and a list, like the game's own.
struct SampleRecord {
    static constexpr std::string_view SaveRecordName = "SampleRecord";
    int Counter = 0;
    std::string Name;
    std::vector<int> Values;
    template <class Archive>
    void serialize(Archive& ar) {
        ar(Counter, Name, Values);
    }
    bool operator==(const SampleRecord&) const = default;
};

// The same fields under another record's name, for files of the wrong kind.
struct OtherRecord : SampleRecord {
    static constexpr std::string_view SaveRecordName = "OtherRecord";
};

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::Reset();
        _temp.emplace("save");
        _folder = _temp->FsPath();
        _temp->UseAsDataFolder();
        SaveGameHelper::Init();
    }
    void TearDown() override {
        engine::ProcessState::Reset();
        _temp.reset();
    }

    std::string PathOf(const std::string& name) const { return (_folder / name).string(); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(_folder / name); }
    void WriteRaw(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(_folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> ReadRaw(const std::string& name) const {
        std::ifstream in(_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::optional<::testing_support::TempFolder> _temp;
    std::filesystem::path _folder;
    engine::LogCapture _log;
};

} // namespace odlet::testing_support
