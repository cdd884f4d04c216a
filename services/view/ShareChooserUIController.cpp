/*
 * Shows a small chooser for a picture and its message, and carries out the option the player
 * clicks. Share keeps copies of the path, subject and text and turns the canvas on; the click
 * comes later and works from those copies. Open and Copy hide the chooser first and then act,
 * while Cancel only hides it. Opening goes through the replaceable OpenFile function, which Awake
 * fills in when nobody has set it.
 */
#include "services/view/ShareChooserUIController.h"

#include "core/util/DebugHelper.h"
#include "core/widgets/UIBuilder.h"
#include "engine/input/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "services/ProcessLauncher.h"

namespace odlet {

ShareChooserUIController* ShareChooserUIController::AddTo(engine::GameObject& owner) {
    // The order below the message box lets a message still appear over the chooser.
    engine::Canvas* canvas =
        UIBuilder::CreateCanvas("ShareChooserCanvas", owner.GetTransform(), UISortOrder::MessageBox - 5);
    engine::Transform* c = canvas->GetTransform();
    UIBuilder::CreateImage("Backdrop", c, UIPlacement::FullScreen(), UIColors::Backdrop);
    engine::Transform* panel =
        UIBuilder::CreateImage("Panel", c, UIPlacement::Centered({0, -420}, {940, 760}), UIColors::Panel, "round_panel")
            ->GetTransform();
    UIBuilder::CreateLabel("Title", panel, UIPlacement::Centered({0, 270}, {840, 110}), "Share with", 64,
                           engine::TextAnchorEnum::MiddleCenter, UIColors::DarkText);
    Views views;
    views.Canvas = canvas->GetGameObject();
    views.OpenButton = UIBuilder::CreateButton("OpenButton", panel, UIPlacement::Centered({0, 110}, {760, 130}),
                                               "Open the picture", {});
    views.CopyButton = UIBuilder::CreateButton("CopyButton", panel, UIPlacement::Centered({0, -50}, {760, 130}),
                                               "Copy the message", {});
    views.CancelButton =
        UIBuilder::CreateButton("CancelButton", panel, UIPlacement::Centered({0, -230}, {760, 130}), "Cancel", {});
    auto* chooser = owner.AddComponent<ShareChooserUIController>(views);
    views.OpenButton->OnClick.AddListener([chooser] { chooser->Open(); });
    views.CopyButton->OnClick.AddListener([chooser] { chooser->Copy(); });
    views.CancelButton->OnClick.AddListener([chooser] { chooser->Hide(); });
    return chooser;
}

void ShareChooserUIController::Awake() {
    _views.Canvas->SetActive(false);
    // A function set before Awake is kept; only an empty one gets the desktop opener.
    if (!OpenFile) OpenFile = OpenWithDesktop;
}

bool ShareChooserUIController::OpenWithDesktop(const std::string& file) {
    std::optional<std::string> opener = ProcessLauncher::FindOnPath("xdg-open");
    if (!opener) {
        DebugHelper::LogWarning("(ShareChooserUIController) No desktop file opener: the picture stays in " + file);
        return false;
    }
    // True means that the opener was started, not that the picture was displayed. The path is an
    // argument of its own, so a space in it doesn't split it.
    return ProcessLauncher::Start({*opener, file}).has_value();
}

void ShareChooserUIController::Share(const std::string& file, const std::string& subject, const std::string& text) {
    // A second Share before a click replaces all three values, and the buttons then act on the
    // newer ones.
    _file = file;
    _subject = subject;
    _text = text;
    _views.Canvas->SetActive(true);
}

bool ShareChooserUIController::IsDisplayed() const { return _views.Canvas->ActiveSelf(); }

void ShareChooserUIController::Open() {
    Hide();
    // OpenFile is a public field and can be emptied after Awake, hence the test. Its result isn't
    // used: the chooser is closed by now, whether the opener starts or not.
    if (OpenFile) OpenFile(_file);
}

void ShareChooserUIController::Copy() {
    Hide();
    // The subject becomes the first line: "My board" and "Look at this" are copied as two lines.
    // With an empty subject the copied text begins with a line break.
    engine::Clipboard::SetText(_subject + "\n" + _text);
}

void ShareChooserUIController::Hide() { _views.Canvas->SetActive(false); }

} // namespace odlet
