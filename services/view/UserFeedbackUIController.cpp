/*
 * Shows a feedback form and sends what was typed through the CrashReporter on the same object.
 * AddTo builds the fields and buttons and wires them to the component. Show opens a blank form,
 * and either button closes it. Sending is answered later: the reporter calls OnSent, which logs
 * the outcome and, where ShowToast is set, tells the player. The form is already closed at that
 * point, so the toast is the only thing the player sees of the result.
 */
#include "services/view/UserFeedbackUIController.h"

#include "core/util/DebugHelper.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "services/CrashReporter.h"

namespace odlet {

namespace {

// Builds a field from two widgets: a rounded image as the box, which also carries the InputField
// component, and a label inside it that displays the typed text. Multi-line text starts at the top
// left, a single line is centred vertically.
engine::InputField* CreateInputField(const std::string& name, engine::Transform* parent, const UIPlacement& placement,
                                     bool multiLine) {
    engine::Image* box = UIBuilder::CreateImage(name, parent, placement, UIColors::LightText, "round_panel");
    auto* field = box->GetGameObject()->AddComponent<engine::InputField>();
    field->TargetGraphic = box;
    field->MultiLine = multiLine;
    UIPlacement inner = UIPlacement::FullScreen();
    // Measured against the full size of the box, a negative size is an inset: in the 860 by 110
    // e-mail box the text gets 812 by 74.
    inner.Size = {-48, -36};
    field->TextComponent = UIBuilder::CreateLabel(
        "Text", box->GetTransform(), inner, "", 42,
        multiLine ? engine::TextAnchorEnum::UpperLeft : engine::TextAnchorEnum::MiddleLeft, UIColors::DarkText);
    return field;
}

} // namespace

UserFeedbackUIController* UserFeedbackUIController::AddTo(engine::GameObject& owner, bool isLoggingToFile) {
    engine::Canvas* canvas =
        UIBuilder::CreateCanvas("UserFeedbackCanvas", owner.GetTransform(), UISortOrder::MessageBox - 5);
    engine::Transform* c = canvas->GetTransform();
    UIBuilder::CreateImage("Backdrop", c, UIPlacement::FullScreen(), UIColors::Backdrop);
    engine::Transform* panel =
        UIBuilder::CreateImage("Panel", c, UIPlacement::Centered({0, 80}, {980, 1500}), UIColors::Panel, "round_panel")
            ->GetTransform();
    // Creates one left-aligned line of the form and binds it to its localization term; the text
    // passed in is the label's initial text.
    auto label = [&](const char* name, float y, const char* text, const char* term, float size) {
        LocalizedText::Bind(UIBuilder::CreateLabel(name, panel, UIPlacement::Centered({0, y}, {860, 90}), text, size,
                                                   engine::TextAnchorEnum::MiddleLeft, UIColors::DarkText),
                            term);
    };
    label("Title", 640, "Your feedback", "ui/feedback_title", 64);
    label("DescriptionLabel", 520, "What happened?", "ui/description", 44);
    Views views;
    views.Canvas = canvas->GetGameObject();
    // The parts are placed by hand and close together: this field spans 470 to -130, and the
    // e-mail label below begins at -155. A taller field means moving everything under it.
    views.DescriptionInputField =
        CreateInputField("DescriptionInputField", panel, UIPlacement::Centered({0, 170}, {860, 600}), true);
    label("EmailLabel", -200, "Your e-mail (optional)", "ui/email", 44);
    views.EmailInputField =
        CreateInputField("EmailInputField", panel, UIPlacement::Centered({0, -310}, {860, 110}), false);
    // These two limits are the only bounds the form puts on the input, as the send handler passes
    // the texts on as typed.
    views.EmailInputField->CharacterLimit = 254;
    views.DescriptionInputField->CharacterLimit = 4000;
    views.SendButton =
        UIBuilder::CreateButton("SendButton", panel, UIPlacement::Centered({-220, -580}, {400, 130}), "Send", {});
    LocalizedText::Bind(views.SendButton, "ui/send");
    views.CancelButton =
        UIBuilder::CreateButton("CancelButton", panel, UIPlacement::Centered({220, -580}, {400, 130}), "Cancel", {});
    LocalizedText::Bind(views.CancelButton, "ui/cancel");
    auto* form = owner.AddComponent<UserFeedbackUIController>(views, isLoggingToFile);
    views.SendButton->OnClick.AddListener([form] { form->HandleSendButtonClick(); });
    views.CancelButton->OnClick.AddListener([form] { form->HandleCancelButtonClick(); });
    return form;
}

void UserFeedbackUIController::Awake() { _views.Canvas->SetActive(false); }

void UserFeedbackUIController::Show() {
    // Clearing happens on opening, not on closing, so text from a cancelled or failed attempt is
    // gone when the form is shown again.
    _views.DescriptionInputField->SetText("");
    _views.EmailInputField->SetText("");
    _views.Canvas->SetActive(true);
    // Focus comes after the canvas is activated, so that the field is active when it receives the
    // focus.
    _views.DescriptionInputField->Focus();
}

bool UserFeedbackUIController::IsDisplayed() const { return _views.Canvas->ActiveSelf(); }

void UserFeedbackUIController::HandleSendButtonClick() {
    // Looked up at each click, so the reporter may be added to the object after the form. Without
    // one the form still closes, and the error goes to the log with no toast.
    auto* reporter = GetComponent<CrashReporter>();
    if (reporter == nullptr) {
        DebugHelper::LogError("(UserFeedbackUIController) No crash reporter beside the form: nothing is sent");
    } else {
        DebugHelper::Log("(UserFeedbackUIController) Creating User Report....");
        // The callback holds this component's pointer, so the form has to exist until the reporter
        // has answered.
        reporter->SendFeedbackReport(_views.DescriptionInputField->Text(), _views.EmailInputField->Text(),
                                     _isLoggingToFile, [this](bool sent) { OnSent(sent); });
    }
    _views.Canvas->SetActive(false);
}

void UserFeedbackUIController::HandleCancelButtonClick() { _views.Canvas->SetActive(false); }

void UserFeedbackUIController::OnSent(bool sent) {
    if (sent) {
        DebugHelper::Log("(UserFeedbackUIController) Report sent successfully", true);
    } else {
        DebugHelper::LogError("(UserFeedbackUIController) Error sending report");
    }
    // The second argument means failed, the opposite of sent, hence the negation.
    if (ShowToast)
        ShowToast(sent ? "Report sent successfully. Thanks for your feedback !"
                       : "Error sending report, please contact us by email",
                  !sent);
}

} // namespace odlet
