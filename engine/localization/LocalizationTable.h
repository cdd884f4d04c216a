// The shipped table of player-facing texts: for each term key ("group/name"), one
// text per language, and the enabled languages in the order the settings cycle them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Read from a JSON file of the form
//   { "languages": ["en", "fr"],
//     "terms": { "general/wood": { "en": "Wood", "fr": "Bois" }, ... } }
// Owned by Localization; tests and tools load their own.
class LocalizationTable {
public:
    // An empty table whose only language is English, the fallback when the
    // shipped file can't be read.
    LocalizationTable();

    // Parse a table. On any fault (unreadable file, bad JSON, wrong types) an
    // error naming the source and the place is logged and the result is the
    // empty table; `ok`, when given, tells which happened.
    static LocalizationTable FromFile(const std::string& path, bool* ok = nullptr);
    static LocalizationTable FromText(const std::string& text, const std::string& sourceName, bool* ok = nullptr);

    // Enabled language codes, never empty.
    const std::vector<std::string>& Languages() const { return _languages; }
    bool IsLanguageEnabled(const std::string& code) const;

    // Lookups. Find gives nullptr when the term or its text in that language is absent;
    // an empty text is a text, and comes back as such.
    bool HasTerm(const std::string& key) const { return _terms.count(key) > 0; }
    const std::string* Find(const std::string& key, const std::string& language) const;
    std::vector<std::string> Keys() const;
    size_t NbTerm() const { return _terms.size(); }

private:
    using Texts = std::map<std::string, std::string>; // language code -> text

    std::vector<std::string> _languages;
    std::map<std::string, Texts> _terms;
};

} // namespace engine
