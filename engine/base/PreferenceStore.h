// The key-value preference store: integers and strings under string keys,
// kept in one JSON file in the data folder. Changes stay in memory until Save(),
// which writes the file atomically.
#pragma once

#include <string>

namespace engine {

class PreferenceStore {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Write to disk; false (and an error line) when the file can't be written.
    static bool Save();

    // Forget what is in memory and read the file again from the current data
    // folder (used after tests move the data folder).
    static void Reload();
    static std::string FilePath();
};

} // namespace engine
