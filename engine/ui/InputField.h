// A text field: tapped, it takes the keyboard; typed text (Input::TypedText)
// goes in at the end, backspaces take whole characters off, and a line break
// is kept only in a multi-line field. One field has the keyboard at a time.
#pragma once

#include "engine/ui/Controls.h"

#include <cstddef>
#include <string>

namespace engine {

class TextLabel;

class InputField : public Selectable {
public:
    TextLabel* TextComponent = nullptr;
    TextLabel* Placeholder = nullptr;
    bool MultiLine = false;
    size_t CharacterLimit = 0; // in characters; 0: none

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    void Focus();
    void Blur();
    bool IsFocused() const { return Focused() == this; }
    static InputField* Focused();

    void OnPointerClick(const PointerEvent&) override { Focus(); }

    // The text with one character less (UTF-8 aware).
    static void PopCharacter(std::string& text);
    static size_t CharacterCount(const std::string& text);

protected:
    void Update() override;
    void OnDisable() override { Blur(); }
    void OnDestroy() override { Blur(); }

private:
    void Append(const std::string& typed);
    void Refresh();

    std::string _text;
};

} // namespace engine
