/*
 * Keeps the text of an input field as UTF-8 bytes and edits it only at its end, in whole
 * characters. A single process-wide pointer says which field has the keyboard, and that field
 * alone takes the frame's backspaces and typed text in Update. Each change of text or focus ends
 * in Refresh, which rewrites the label with its caret and shows or hides the placeholder.
 */
#include "engine/ui/InputField.h"

#include "engine/base/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace engine {

namespace {

InputField*& FocusedField() {
    static InputField* field = nullptr;
    return field;
}

[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::InputField", [] { FocusedField() = nullptr; });

// In UTF-8, bytes of the form 10xxxxxx continue a character; all others start one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

InputField* InputField::Focused() { return FocusedField(); }

void InputField::Focus() {
    InputField* previous = FocusedField();
    // The pointer moves before either Refresh, because Refresh asks IsFocused whether to draw the
    // caret.
    FocusedField() = this;
    // The field that had the caret gives it up.
    if (previous && previous != this) previous->Refresh();
    Refresh();
}

void InputField::Blur() {
    // Disabling or destroying a field that lacks the focus must not take it from the one that has
    // it.
    if (FocusedField() != this) return;
    FocusedField() = nullptr;
    Refresh();
}

void InputField::SetText(const std::string& text) {
    _text.clear();
    Append(text);
}

void InputField::PopCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    // Removes the lead byte after its continuation bytes are gone: for the bytes C3 A9 the loop
    // drops A9 and this drops C3. Empty text stays empty.
    if (!text.empty()) text.pop_back();
}

size_t InputField::CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += !IsContinuation(c);
    return count;
}

void InputField::Append(const std::string& typed) {
    for (size_t i = 0; i < typed.size();) {
        size_t length = 1;
        while (i + length < typed.size() && IsContinuation(typed[i + length])) ++length;
        std::string character = typed.substr(i, length);
        i += length;
        if ((character == "\n" || character == "\r") && !MultiLine) continue;
        // The limit is checked per character, so a long paste is cut at a character boundary and
        // the part that fits is kept.
        if (CharacterLimit > 0 && CharacterCount(_text) >= CharacterLimit) break;
        _text += character == "\r" ? "\n" : character;
    }
    Refresh();
}

void InputField::Update() {
    if (!IsFocused() || !IsInteractable()) return;
    // Backspaces are applied before the frame's typed text, so they take characters off the old
    // text and not the new. Append refreshes by itself, hence the separate Refresh when there were
    // only backspaces.
    for (int i = 0; i < Input::NbBackspaces(); ++i) PopCharacter(_text);
    if (!Input::TypedText().empty())
        Append(Input::TypedText());
    else if (Input::NbBackspaces() > 0)
        Refresh();
}

void InputField::Refresh() {
    if (TextComponent) TextComponent->SetText(_text + (IsFocused() ? "|" : ""));
    if (Placeholder) Placeholder->GetGameObject()->SetActive(_text.empty() && !IsFocused());
}

} // namespace engine
