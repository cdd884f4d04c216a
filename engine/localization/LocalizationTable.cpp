// Reading and checking the localization table file.
#include "engine/localization/LocalizationTable.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>

namespace engine {

namespace {

using Json = nlohmann::json;

// A fault in the file, with the place it was found.
struct TableError {
    // Where the fault lies, either a line and column or a path such as languages[1], put after
    // "at" in the logged error.
    std::string place;
    std::string message;
};

std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes (binary 10xxxxxx) don't count, so an accented letter of two
            // bytes moves the column by one.
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Parses the JSON, warning about keys written twice in one object: the parser
// would silently keep the last one, which hides a copy-paste slip in the texts.
std::optional<Json> Parse(const std::string& text, const std::string& sourceName, TableError& error) {
    // One set of keys for each object still open, innermost last, so the same key in two different
    // objects, such as "en" under two terms, is no duplicate.
    std::vector<std::set<std::string>> seen;
    auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            seen.emplace_back();
        else if (event == Json::parse_event_t::object_end && !seen.empty())
            seen.pop_back();
        else if (event == Json::parse_event_t::key && !seen.empty() && parsed.is_string()) {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (!seen.back().insert(key).second)
                Log::Warning("(Localization) " + sourceName + ": key \"" + key +
                             "\" is written twice; the last one is used");
        }
        // True keeps the parsed value; false would drop it from the result.
        return true;
    };
    try {
        return Json::parse(text, callback);
    } catch (const Json::parse_error& e) {
        error = {LineAndColumn(text, e.byte), e.what()};
    } catch (const std::exception& e) {
        error = {"the whole file", e.what()};
    }
    return std::nullopt;
}

// Keeps the file's order, which matters: the first code is the fallback language. Stops at the
// first bad entry, so ["en", "fr", "en"] fails at languages[2].
std::optional<std::vector<std::string>> ReadLanguages(const Json& root, TableError& error) {
    auto it = root.find("languages");
    if (it == root.end() || !it->is_array() || it->empty()) {
        error = {"languages", "expected a non-empty list of language codes"};
        return std::nullopt;
    }
    std::vector<std::string> languages;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& code = (*it)[i];
        std::string place = "languages[" + std::to_string(i) + "]";
        // The type is tested first because get_ref throws on a value that isn't a string.
        if (!code.is_string() || code.get_ref<const std::string&>().empty()) {
            error = {place, "expected a language code"};
            return std::nullopt;
        }
        const std::string& text = code.get_ref<const std::string&>();
        if (std::find(languages.begin(), languages.end(), text) != languages.end()) {
            error = {place, "language \"" + text + "\" is listed twice"};
            return std::nullopt;
        }
        languages.push_back(text);
    }
    return languages;
}

} // namespace

LocalizationTable::LocalizationTable() : _languages{"en"} {}

bool LocalizationTable::IsLanguageEnabled(const std::string& code) const {
    return std::find(_languages.begin(), _languages.end(), code) != _languages.end();
}

// The pointer leads into the table itself, so it must not be kept past a change or replacement of
// the table.
const std::string* LocalizationTable::Find(const std::string& key, const std::string& language) const {
    auto term = _terms.find(key);
    if (term == _terms.end()) return nullptr;
    auto text = term->second.find(language);
    return text == term->second.end() ? nullptr : &text->second;
}

// Sorted, since the map is walked in key order.
std::vector<std::string> LocalizationTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_terms.size());
    for (const auto& [key, texts] : _terms) keys.push_back(key);
    return keys;
}

LocalizationTable LocalizationTable::FromFile(const std::string& path, bool* ok) {
    std::optional<std::string> text = Files::ReadText(path);
    if (!text) {
        Log::Error("(Localization) Can't read the localization table " + path + "; every text will be empty");
        if (ok) *ok = false;
        return {};
    }
    // From here FromText sets `ok`, and the path names the source in its messages.
    return FromText(*text, path, ok);
}

LocalizationTable LocalizationTable::FromText(const std::string& text, const std::string& sourceName, bool* ok) {
    // False from the outset, so each early return reports failure; only the last step sets it
    // true.
    if (ok) *ok = false;
    TableError error;
    LocalizationTable table;
    // Reads `error` when called, so that must be filled first. Returns a fresh table, which drops
    // the terms already read into `table`.
    auto fail = [&] {
        Log::Error("(Localization) Malformed localization table " + sourceName + " at " + error.place + ": " +
                   error.message + "; every text will be empty");
        return LocalizationTable{};
    };

    std::optional<Json> root = Parse(text, sourceName, error);
    if (!root) return fail();
    if (!root->is_object()) {
        error = {"the top level", "expected an object with \"languages\" and \"terms\""};
        return fail();
    }
    std::optional<std::vector<std::string>> languages = ReadLanguages(*root, error);
    if (!languages) return fail();
    // Set before the terms are read, because IsLanguageEnabled below checks each text's language
    // against this list.
    table._languages = *languages;

    auto terms = root->find("terms");
    if (terms == root->end() || !terms->is_object()) {
        error = {"terms", "expected an object of term keys"};
        return fail();
    }
    for (const auto& [key, texts] : terms->items()) {
        std::string place = "terms.\"" + key + "\"";
        if (!texts.is_object()) {
            error = {place, "expected an object of texts by language code"};
            return fail();
        }
        // Creates the term even if it has no usable text, so HasTerm finds it and Translate
        // reports a missing text rather than an unknown term.
        Texts& entry = table._terms[key];
        for (const auto& [language, value] : texts.items()) {
            if (!value.is_string()) {
                error = {place + "." + language, "expected a text"};
                return fail();
            }
            if (!table.IsLanguageEnabled(language)) {
                Log::Warning("(Localization) " + sourceName + ": " + place + " has a text for \"" + language +
                             "\", which is not an enabled language; it is ignored");
                continue;
            }
            entry[language] = value.get<std::string>();
        }
    }
    for (const auto& [key, value] : root->items())
        if (key != "languages" && key != "terms")
            Log::Warning("(Localization) " + sourceName + ": unknown top-level key \"" + key + "\" is ignored");
    if (ok) *ok = true;
    return table;
}

} // namespace engine
