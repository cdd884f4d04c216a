// Keeps a text label showing one localization term in the current language:
// the text is set again whenever the label is shown and whenever the language
// or the table changes. Until the table is loaded the label keeps the text it
// was built with, so a screen built before start-up has finished is not blank.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class TextLabel;
} // namespace engine

namespace odlet {

class LocalizedText : public engine::Component {
public:
    explicit LocalizedText(std::string termKey) : _termKey(std::move(termKey)) {}

    // Binds the label (or the first label under it) to the term.
    static LocalizedText* Bind(engine::Component* labelOrParent, const std::string& termKey);

    const std::string& TermKey() const { return _termKey; }
    // Sets the label's text from the table, when the table has the term.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _termKey;
    int _languageSubscription = 0;
};

} // namespace odlet
