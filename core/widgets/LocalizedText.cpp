// A label bound to a localization term.
#include "core/widgets/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace odlet {

LocalizedText* LocalizedText::Bind(engine::Component* labelOrParent, const std::string& termKey) {
    if (!labelOrParent) return nullptr;
    auto* binding = labelOrParent->GetGameObject()->AddComponent<LocalizedText>(termKey);
    binding->Refresh();
    return binding;
}

void LocalizedText::Refresh() {
    const engine::Localization& localization = engine::Localization::Main();
    if (!localization.Table().HasTerm(_termKey)) return;
    auto* label = GetComponent<engine::TextLabel>();
    // The object's own label wins; otherwise the first label below it is taken, inactive ones
    // included.
    if (!label) label = GetComponentInChildren<engine::TextLabel>(true);
    if (label) label->SetText(localization.Translate(_termKey));
}

void LocalizedText::OnEnable() {
    // The callback holds this component by raw pointer, so the subscription has to end in
    // OnDisable before the component goes.
    _languageSubscription = engine::Localization::Main().OnLanguageChangedEvent.Subscribe(
        [this](const void*, const engine::NoArgs&) { Refresh(); });
    // Catches up with a language change that came while the component was not subscribed.
    Refresh();
}

void LocalizedText::OnDisable() {
    engine::Localization::Main().OnLanguageChangedEvent.Unsubscribe(_languageSubscription);
    _languageSubscription = 0;
}

} // namespace odlet
