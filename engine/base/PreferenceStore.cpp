/*
 * Keeps the preferences in one JSON object that is read from disk at the first access and served
 * from memory afterwards. The getters, the setters and Save all reach it through Values(), which
 * does the loading, so no explicit start is needed. A static initialiser at the end registers
 * Reload as the store's process reset.
 */
#include "engine/base/PreferenceStore.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/ProcessState.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct Store {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

nlohmann::json& Values() {
    Store& store = TheStore();
    if (!store.loaded) {
        // Set before reading, so a missing or unreadable file leaves an empty store and is not
        // tried again until Reload.
        store.loaded = true;
        store.values = nlohmann::json::object();
        std::string path = PreferenceStore::FilePath();
        if (auto text = Files::ReadText(path)) {
            // With exceptions turned off, broken text parses to a discarded value; is_object
            // rejects that along with valid JSON of another kind, such as an array.
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object()) {
                store.values = std::move(parsed);
            } else {
                Log::Error("(PreferenceStore) Unreadable preference file " + path + "; starting empty");
            }
        }
    }
    return store.values;
}

} // namespace

std::string PreferenceStore::FilePath() { return Files::Join(Paths::PersistentDataPath(), "preferences.json"); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    auto& values = Values();
    auto it = values.find(key);
    // A value of another type counts as missing: after SetString("volume", "7"), GetInt("volume",
    // 3) gives 3.
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void PreferenceStore::SetInt(const std::string& key, int value) { Values()[key] = value; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    auto& values = Values();
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }

bool PreferenceStore::HasKey(const std::string& key) { return Values().contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) { Values().erase(key); }

void PreferenceStore::DeleteAll() { Values() = nlohmann::json::object(); }

bool PreferenceStore::Save() {
    std::string path = FilePath();
    if (!Files::WriteTextAtomic(path, Values().dump(2))) {
        Log::Error("(PreferenceStore) Could not write " + path);
        return false;
    }
    return true;
}

// Only the flag is cleared here; the next access drops unsaved changes and reads the file.
void PreferenceStore::Reload() { TheStore().loaded = false; }

namespace {

[[maybe_unused]] const bool kProcessReset = ProcessState::RegisterReset(
    ResetStageEnum::EngineServices, "engine::PreferenceStore", [] { PreferenceStore::Reload(); });

} // namespace

} // namespace engine
