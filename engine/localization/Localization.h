// The localization service: translates a term key into the current language's
// text, and holds the list of enabled languages and the current one.
#pragma once

#include "engine/base/Event.h"
#include "engine/localization/LocalizationTable.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// The game has one, Main(), loaded at start-up from the shipped table; tests make
// their own. Main thread only.
//
// The starting language, chosen by StartUp / ChooseInitialLanguage, is the first
// enabled one of: the language the player last picked (remembered in the
// preference store), the system's language (SystemLocale), the first enabled
// language of the table (English).
class Localization {
public:
    static Localization& Main();

    // With a preference key, the player's pick is remembered under it in the
    // preference store (written with the store's next save); without, nothing is.
    explicit Localization(std::string preferenceKey = {});

    // Tables. A table that fails to load leaves the service with the empty table,
    // so every text is empty and the failure is in the log. The current language
    // is kept when the new table still has it.
    static std::string ShippedTablePath();
    bool LoadFile(const std::string& path);
    void SetTable(LocalizationTable table);
    const LocalizationTable& Table() const { return _table; }

    // Start-up: the shipped table, then the starting language. False when the
    // table could not be read.
    bool StartUp();
    void ChooseInitialLanguage(const std::string& systemLanguage);

    // The current language's text of a term, placeholders left as written. An
    // empty text comes back empty. A missing term gives an empty text; a term
    // without a text in the current language gives the first language's text.
    // Each such fault is logged once.
    std::string Translate(const std::string& key) const;

    // Languages. The current code is always an enabled one: setting a code that
    // is not enabled is refused (false, a warning); clearing falls back to the
    // first enabled language.
    const std::vector<std::string>& EnabledLanguageCodes() const { return _table.Languages(); }
    std::string CurrentLanguageCode() const;
    bool SetCurrentLanguageCode(const std::string& code);
    void ClearCurrentLanguageCode();

    // Raised after the current language or the table changes, so shown texts
    // can be set again.
    Event<NoArgs> OnLanguageChangedEvent;

private:
    void ChangeLanguage(std::string code);
    void ReportOnce(const std::string& fault, const std::string& message) const;

    LocalizationTable _table;
    std::string _currentCode; // empty when cleared
    std::string _preferenceKey;
    mutable std::set<std::string> _reportedFaults;
};

} // namespace engine
