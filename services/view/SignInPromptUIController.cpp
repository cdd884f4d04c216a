/*
 * Asks the player a yes-or-no question and passes the answer to a callback. Ask stores the
 * callback, and a stored callback is what marks a question as pending. Update shows the canvas
 * once CanShow permits it, and the two buttons lead to Answer, which hides the canvas, clears the
 * pending question and calls back.
 */
#include "services/view/SignInPromptUIController.h"

#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"

namespace odlet {

SignInPromptUIController* SignInPromptUIController::AddTo(engine::GameObject& owner) {
    engine::Canvas* canvas =
        UIBuilder::CreateCanvas("SignInPromptCanvas", owner.GetTransform(), UISortOrder::MessageBox - 5);
    engine::Transform* c = canvas->GetTransform();
    UIBuilder::CreateImage("Backdrop", c, UIPlacement::FullScreen(), UIColors::Backdrop);
    engine::Transform* panel =
        UIBuilder::CreateImage("Panel", c, UIPlacement::Centered({0, 0}, {940, 820}), UIColors::Panel, "round_panel")
            ->GetTransform();
    UIBuilder::CreateImage("Picture", panel, UIPlacement::Centered({0, 250}, {200, 200}), UIColors::LightText,
                           "games_service_sign_in");
    UIBuilder::CreateLabel("Question", panel, UIPlacement::Centered({0, 30}, {840, 200}),
                           "Sign in to the games service to collect achievements?", 50,
                           engine::TextAnchorEnum::MiddleCenter, UIColors::DarkText);
    Views views;
    views.Canvas = canvas->GetGameObject();
    views.YesButton =
        UIBuilder::CreateButton("YesButton", panel, UIPlacement::Centered({-210, -270}, {380, 130}), "Sign in", {});
    views.NoButton =
        UIBuilder::CreateButton("NoButton", panel, UIPlacement::Centered({210, -270}, {380, 130}), "Not now", {});
    auto* prompt = owner.AddComponent<SignInPromptUIController>(views);
    views.YesButton->OnClick.AddListener([prompt] { prompt->Answer(true); });
    views.NoButton->OnClick.AddListener([prompt] { prompt->Answer(false); });
    return prompt;
}

void SignInPromptUIController::Awake() { _views.Canvas->SetActive(false); }

void SignInPromptUIController::Ask(std::function<void(bool)> answer) {
    // Only one question can be pending: a second Ask before the answer replaces the first
    // callback, which is then not called.
    _answer = std::move(answer);
    // Running the check here shows the question at once when it is allowed, without waiting for
    // the next frame's Update.
    Update();
}

void SignInPromptUIController::Update() {
    // CanShow only decides when the question appears. Once the canvas is active it stays up until
    // an answer, even if CanShow turns false.
    if (_answer && !_views.Canvas->ActiveSelf() && (!CanShow || CanShow())) _views.Canvas->SetActive(true);
}

bool SignInPromptUIController::IsDisplayed() const { return _views.Canvas->ActiveSelf(); }

void SignInPromptUIController::Answer(bool yes) {
    _views.Canvas->SetActive(false);
    // Cleared before the call for two reasons: Update would show the question again while a
    // callback is held, and a callback that asks a new question would have it wiped by a later
    // reset.
    auto answer = std::move(_answer);
    _answer = {};
    if (answer) answer(yes);
}

} // namespace odlet
