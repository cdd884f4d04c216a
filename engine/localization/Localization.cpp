// The localization service: lookups, languages and the starting choice.
#include "engine/localization/Localization.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/localization/SystemLocale.h"

namespace engine {

// Turns term keys into texts of the current language, by way of one replaceable table. StartUp
// installs the table first and then picks a language among those it lists. An empty _currentCode
// stands for the table's first language, so the other methods ask CurrentLanguageCode for the
// language in effect. A chosen language goes through ChangeLanguage, which raises the event, while
// the public setters alone write the stored pick.
Localization& Localization::Main() {
    static Localization main("Language");
    return main;
}

Localization::Localization(std::string preferenceKey) : _preferenceKey(std::move(preferenceKey)) {}

std::string Localization::ShippedTablePath() {
    return Files::Join(Files::Join(Paths::AssetsPath(), "localization"), "terms.json");
}

bool Localization::LoadFile(const std::string& path) {
    bool ok = false;
    SetTable(LocalizationTable::FromFile(path, &ok));
    return ok;
}

void Localization::SetTable(LocalizationTable table) {
    _table = std::move(table);
    // Faults already logged belong to the old table; forgetting them lets the new one report its
    // own.
    _reportedFaults.clear();
    if (!_table.IsLanguageEnabled(_currentCode)) _currentCode.clear();
    // Every shown text may differ now, whether or not the language did.
    OnLanguageChangedEvent.Raise(this, {});
}

bool Localization::StartUp() {
    bool ok = LoadFile(ShippedTablePath());
    ChooseInitialLanguage(SystemLocale::LanguageCode());
    Log::Info("(Localization) " + std::to_string(_table.NbTerm()) + " terms, language " + CurrentLanguageCode());
    return ok;
}

// Uses ChangeLanguage, not SetCurrentLanguageCode, so that a language taken from the system isn't
// stored as the player's pick. With "en" and "fr" enabled, a remembered "de" is passed over and a
// system "fr" wins.
void Localization::ChooseInitialLanguage(const std::string& systemLanguage) {
    std::string remembered = _preferenceKey.empty() ? std::string() : PreferenceStore::GetString(_preferenceKey);
    if (_table.IsLanguageEnabled(remembered))
        ChangeLanguage(remembered);
    else if (_table.IsLanguageEnabled(systemLanguage))
        ChangeLanguage(systemLanguage);
    else
        ChangeLanguage({});
}

std::string Localization::Translate(const std::string& key) const {
    std::string language = CurrentLanguageCode();
    if (const std::string* text = _table.Find(key, language)) return *text;
    if (!_table.HasTerm(key)) {
        ReportOnce(key, "(Localization) No term \"" + key + "\" in the table; its text is empty");
        return {};
    }
    // A text not yet translated: better the first language than a blank label.
    const std::string& fallback = _table.Languages().front();
    if (language == fallback) {
        ReportOnce(key + "|" + language,
                   "(Localization) Term \"" + key + "\" has no \"" + language + "\" text; its text is empty");
        return {};
    }
    // The language is part of the fault's name, so a term lacking both a "fr" and a "de" text is
    // logged once for each.
    ReportOnce(key + "|" + language, "(Localization) Term \"" + key + "\" has no \"" + language +
                                         "\" text; showing its \"" + fallback + "\" text");
    const std::string* text = _table.Find(key, fallback);
    return text ? *text : std::string();
}

std::string Localization::CurrentLanguageCode() const {
    return _currentCode.empty() ? _table.Languages().front() : _currentCode;
}

bool Localization::SetCurrentLanguageCode(const std::string& code) {
    if (!_table.IsLanguageEnabled(code)) {
        Log::Warning("(Localization) Language \"" + code + "\" is not enabled; staying in " + CurrentLanguageCode());
        return false;
    }
    ChangeLanguage(code);
    // Stored even when the shown language stays the same: picking the first language by name keeps
    // it at the next start, whatever the system asks for.
    if (!_preferenceKey.empty()) PreferenceStore::SetString(_preferenceKey, code);
    return true;
}

void Localization::ClearCurrentLanguageCode() {
    ChangeLanguage({});
    if (!_preferenceKey.empty()) PreferenceStore::DeleteKey(_preferenceKey);
}

void Localization::ChangeLanguage(std::string code) {
    std::string before = CurrentLanguageCode();
    _currentCode = std::move(code);
    // Compares the languages in effect, not the codes: with "en" first, going from cleared to "en"
    // changes _currentCode but raises nothing.
    if (CurrentLanguageCode() != before) OnLanguageChangedEvent.Raise(this, {});
}

void Localization::ReportOnce(const std::string& fault, const std::string& message) const {
    if (_reportedFaults.insert(fault).second) Log::Warning(message);
}

namespace {

// The main service as at start: no table, no language chosen this run.
[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::Localization", [] {
        Localization::Main().SetTable(LocalizationTable());
        Localization::Main().ClearCurrentLanguageCode();
    });

} // namespace

} // namespace engine
