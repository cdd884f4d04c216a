/*
 * Plays a stand-alone advert panel and reports through a callback how it was closed. Play stores
 * the callback, starts the countdown and shows the canvas; Update runs the time down, and Close
 * ends the advert and calls back with the result. The stored callback doubles as the playing
 * state: IsPlaying is true exactly while one is held, so Play needs a callable one for Update and
 * Close to do anything.
 */
#include "services/view/AdvertPlayerUIController.h"

#include "core/widgets/UIBuilder.h"
#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"

#include <cmath>

namespace odlet {

AdvertPlayerUIController* AdvertPlayerUIController::AddTo(engine::GameObject& owner) {
    // Above the screens and the message box: an advert covers everything.
    engine::Canvas* canvas = UIBuilder::CreateCanvas("AdvertCanvas", owner.GetTransform(), UISortOrder::MessageBox + 5);
    engine::Transform* c = canvas->GetTransform();
    UIBuilder::CreateImage("Backdrop", c, UIPlacement::FullScreen(), {0.08f, 0.08f, 0.12f, 1.0f});
    UIBuilder::CreateImage("Picture", c, UIPlacement::Centered({0, 120}, {860, 860}), UIColors::Accent, "test_advert");
    UIBuilder::CreateLabel("Title", c, UIPlacement::Centered({0, 700}, {960, 120}), "Test advert", 72,
                           engine::TextAnchorEnum::MiddleCenter, UIColors::LightText);
    Views views;
    views.Canvas = canvas->GetGameObject();
    views.Network = UIBuilder::CreateLabel("Network", c, UIPlacement::Centered({0, -420}, {960, 80}), "", 44,
                                           engine::TextAnchorEnum::MiddleCenter, UIColors::LightText);
    views.Countdown = UIBuilder::CreateLabel("Countdown", c, UIPlacement::Centered({380, 860}, {140, 140}), "", 72,
                                             engine::TextAnchorEnum::MiddleCenter, UIColors::LightText);
    views.CloseButton =
        UIBuilder::CreateButton("CloseButton", c, UIPlacement::Centered({0, -640}, {520, 140}), "Close", {});
    auto* player = owner.AddComponent<AdvertPlayerUIController>(views);
    views.CloseButton->OnClick.AddListener([player] { player->Close(); });
    return player;
}

void AdvertPlayerUIController::Awake() { _views.Canvas->SetActive(false); }

void AdvertPlayerUIController::Play(const std::string& network, std::function<void(AdShowResultEnum)> onClosed) {
    _onClosed = std::move(onClosed);
    // Seconds is read here only, so a change during an advert counts from the next Play.
    _secondsLeft = Seconds;
    _views.Network->SetText(network);
    ShowCountdown();
    _views.Canvas->SetActive(true);
}

void AdvertPlayerUIController::Update() {
    if (!IsPlaying() || _secondsLeft <= 0) return;
    // Unscaled time keeps the advert's length in real seconds whatever the game's time scale. The
    // clamp makes the end exactly 0, which the early return above and Close both test for.
    _secondsLeft = std::max(0.0f, _secondsLeft - engine::Time::UnscaledDeltaTime());
    ShowCountdown();
}

void AdvertPlayerUIController::ShowCountdown() {
    // Rounding up keeps a number on screen until the time is really over: 5.0 and 4.2 both show
    // "5", 0.3 shows "1", and 0 shows nothing.
    _views.Countdown->SetText(_secondsLeft > 0 ? std::to_string(static_cast<int>(std::ceil(_secondsLeft))) : "");
}

void AdvertPlayerUIController::Close() {
    if (!IsPlaying()) return;
    _views.Canvas->SetActive(false);
    // The member is emptied before the call, so IsPlaying is already false inside the callback and
    // a Play started from there keeps its own callback. The explicit reset is needed because a
    // moved-from std::function has no specified content.
    auto onClosed = std::move(_onClosed);
    _onClosed = {};
    onClosed(_secondsLeft <= 0 ? AdShowResultEnum::Finished : AdShowResultEnum::Skipped);
}

} // namespace odlet
