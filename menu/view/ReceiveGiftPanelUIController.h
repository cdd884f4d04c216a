// The gift queue on the menu: reveals the waiting gifts one at a time over a
// darkened backdrop that takes every tap. For each gift it makes a reveal
// panel from the template of the gift's type, lets it play, and only then
// commits the gift to the record and saves the deck; a gift therefore stays
// at the head of the queue, and is shown again, until its reveal is over.
// It relays the panels' requests to animate the menu.
#pragma once

#include "engine/scene/Component.h"
#include "menu/view/IGiftPanelUIController.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace odlet {

class ReceiveGiftPanelUIController : public engine::Component {
public:
    static constexpr float BackdropAlpha = 0.25f;

    // Builds a reveal panel's object from a template name under the container.
    using TemplateMaker = std::function<engine::GameObject*(const std::string& name, engine::Transform* parent)>;

    ReceiveGiftPanelUIController(engine::Image* bgImage, engine::Transform* giftContainer)
        : _bgImage(bgImage), _giftContainer(giftContainer) {}

    engine::Routine DoDisplayPanel();
    engine::Routine DoPopGift();
    engine::Routine DoHidePanel();
    void OnSkipButtonClick();

    IGiftPanelUIController* CurrentGiftPanelUIController() const { return _current; }
    IGiftPanelUIController::AnimateEvent OnRequestAnimateMenuPanelEvent;

    // Tests make their own panels; by default the template library's.
    void SetTemplateMaker(TemplateMaker maker) { _makeTemplate = std::move(maker); }
    int NbGiftsRevealed() const { return _nbRevealed; }

private:
    void CurrentGift_OnRequestAnimateMenuPanelEvent(const AnimateMenuPanelEventArgs& e);
    static void Commit();

    engine::Image* _bgImage;
    engine::Transform* _giftContainer;
    IGiftPanelUIController* _current = nullptr;
    int _currentSubscription = 0;
    TemplateMaker _makeTemplate;
    int _nbRevealed = 0;
};

} // namespace odlet
