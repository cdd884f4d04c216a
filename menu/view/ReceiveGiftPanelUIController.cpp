// The gift queue.
#include "menu/view/ReceiveGiftPanelUIController.h"

#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "menu/GiftQueueRules.h"
#include "menu/view/GiftTemplates.h"
#include "progress/GameCompletion.h"

namespace odlet {

namespace {

// Fades from whatever alpha the image has now. The earlier tween on the image is killed first, so
// that an opening and a closing fade never pull it both ways; SetTarget is what lets the next call
// find this one. A null image gives a null tween.
engine::TweenPtr FadeBackdrop(engine::Image* image, float alpha, float duration) {
    if (!image) return nullptr;
    engine::TweenManager::KillTarget(image);
    return engine::TweenManager::To([image] { return image->GetColor().a; },
                                    [image](float a) { image->SetColor(image->GetColor().WithAlpha(a)); }, alpha,
                                    duration)
        ->SetEase(engine::EaseEnum::OutExpo)
        ->SetTarget(image);
}

} // namespace

// Shows the panel, reveals gifts until the queue is empty or stuck, then starts the hide.
engine::Routine ReceiveGiftPanelUIController::DoDisplayPanel() {
    GetGameObject()->SetActive(true);
    co_await engine::WaitEndOfFrame{};
    // Not awaited, so the first gift opens while the backdrop is still darkening.
    FadeBackdrop(_bgImage, BackdropAlpha, 0.3f);
    const GiftCollection& queue = UserDataManager::GameCompletion().GiftCollection();
    while (UserDataManager::PlayerHasAwaitingGift()) {
        // Holding the shared pointer keeps the old head alive during the reveal, so the comparison
        // below cannot mistake a new gift at a reused address for it.
        std::shared_ptr<IGift> head = queue.GetAwaitingGift();
        co_await DoPopGift();
        // A head that did not leave would loop for ever.
        if (queue.GetAwaitingGift() == head) {
            DebugHelper::LogError("(ReceiveGift) The head gift could not be committed; the reveal stops");
            break;
        }
    }
    // Started, not awaited: this routine ends while the backdrop is still fading out and the
    // object is still active.
    StartRoutine(DoHidePanel());
}

// The object is switched off only after the fade, since doing it first would hide the backdrop at
// once.
engine::Routine ReceiveGiftPanelUIController::DoHidePanel() {
    co_await engine::WaitTween{FadeBackdrop(_bgImage, 0, 0.2f)};
    GetGameObject()->SetActive(false);
}

// The deck is written after the transaction, so the save holds the deck as the gift left it.
void ReceiveGiftPanelUIController::Commit() {
    UserDataManager::GameCompletion().TransacPopGift();
    UserDataManager::SaveDeck();
}

// Handles the head gift in one of three ways: dropped, committed without a reveal, or revealed and
// then committed. An empty queue returns at once.
engine::Routine ReceiveGiftPanelUIController::DoPopGift() {
    GameCompletion& record = UserDataManager::GameCompletion();
    std::shared_ptr<IGift> gift = record.GiftCollection().GetAwaitingGift();
    if (!gift) co_return;
    // Ends the relay from the previous panel before another takes its place, so its late requests
    // no longer reach the menu.
    if (_current) {
        _current->UnsubscribeOnRequestAnimateMenuPanelEvent(_currentSubscription);
        _currentSubscription = 0;
    }

    gift_rules::RevealDecision decision = gift_rules::DecideReveal(*gift, ConfigRegistry::PatternPackLibrary);
    if (decision.Reveal == gift_rules::RevealEnum::DiscardUnknownPack) {
        DebugHelper::LogWarning(decision.Reason);
        // Removed with a plain pop, not through Commit, so the record is saved here explicitly and
        // the deck is not written.
        record.GiftCollection().PopGift();
        UserDataManager::SaveGameCompletion();
        co_return;
    }
    if (decision.Reveal == gift_rules::RevealEnum::CommitUnshown) {
        DebugHelper::LogWarning(decision.Reason);
        Commit();
        co_return;
    }

    std::string name = gift_rules::TemplateName(gift->GiftType());
    engine::GameObject* object =
        _makeTemplate ? _makeTemplate(name, _giftContainer) : GiftTemplates::Instantiate(name, _giftContainer);
    IGiftPanelUIController* panel = nullptr;
    // The reveal panel is an interface that some component of the template implements, hence the
    // cast on each one; the first match wins, and the pointer ends null when none matches.
    if (object)
        for (engine::Component* component : object->GetComponents<engine::Component>())
            if ((panel = dynamic_cast<IGiftPanelUIController*>(component))) break;
    if (!panel) {
        DebugHelper::LogError("(ReceiveGift) No reveal panel for \"" + name + "\"; the gift is committed unshown");
        // A template without a usable panel is destroyed, or it would stay in the container over
        // the menu.
        if (object) engine::GameObject::Destroy(object);
        Commit();
        co_return;
    }
    _current = panel;
    // Subscribed before the gift opens, so requests raised during the opening are relayed too.
    _currentSubscription = panel->SubscribeOnRequestAnimateMenuPanelEvent(
        [this](const void*, const AnimateMenuPanelEventArgs& e) { CurrentGift_OnRequestAnimateMenuPanelEvent(e); });

    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayGiftSound();
    co_await panel->DoOpenGift(gift);
    Commit();
    // Counts only gifts that were really shown; those committed unshown or discarded return
    // earlier.
    ++_nbRevealed;
    // A short pause after each reveal, the last one included, before the next gift or the closing
    // fade.
    co_await engine::WaitSeconds{0.1f};
}

// Skipping goes to the current panel, which decides what to do with it; before the first reveal
// there is none and the tap does nothing.
void ReceiveGiftPanelUIController::OnSkipButtonClick() {
    if (_current) _current->AttemptSkipInput();
}

void ReceiveGiftPanelUIController::CurrentGift_OnRequestAnimateMenuPanelEvent(const AnimateMenuPanelEventArgs& e) {
    OnRequestAnimateMenuPanelEvent.Raise(this, e);
}

} // namespace odlet
