// The local share sheet: a chooser over the game with three ways out: open
// the picture with the desktop's file opener, copy the subject and the text to
// the clipboard, or cancel. Which one the player takes is not reported back.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace odlet {

class ShareChooserUIController : public engine::Component {
public:
    struct Views {
        engine::GameObject* Canvas = nullptr;
        engine::Button* OpenButton = nullptr;
        engine::Button* CopyButton = nullptr;
        engine::Button* CancelButton = nullptr;
    };
    explicit ShareChooserUIController(const Views& views) : _views(views) {}
    static ShareChooserUIController* AddTo(engine::GameObject& owner);

    // How the picture is opened: by default "xdg-open <file>" as an argument
    // list, when the desktop has it.
    std::function<bool(const std::string& file)> OpenFile;

    void Share(const std::string& file, const std::string& subject, const std::string& text);
    bool IsDisplayed() const;
    const Views& GetViews() const { return _views; }

    static bool OpenWithDesktop(const std::string& file);

protected:
    void Awake() override;

private:
    void Open();
    void Copy();
    void Hide();

    Views _views;
    std::string _file;
    std::string _subject;
    std::string _text;
};

} // namespace odlet
