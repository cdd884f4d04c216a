// The achievements button.
#include "menu/view/AchievementsButtonUIController.h"

#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Images.h"
#include "services/AchievementsManager.h"

namespace odlet {

// Follows the sign-in event and picks the button's picture from it. Awake subscribes and then
// shows the current state, which covers a sign-in that came earlier. A press while signed out only
// starts an attempt; the picture changes later, when the event arrives.
void AchievementsButtonUIController::Awake() {
    _authenticateSubscription =
        AchievementsManager::OnAuthenticateEvent.Subscribe([this](const void*, const BoolEventArgs& args) {
            // A failed attempt leaves the picture as it is.
            if (args.Value) ShowPicture(true);
            AchievementsManager::CheckForAlreadyCompletedAchievements();
        });
    ShowPicture(AchievementsManager::IsActivated());
}

void AchievementsButtonUIController::OnDestroy() {
    // The callback captures this, so it must not outlive the component.
    AchievementsManager::OnAuthenticateEvent.Unsubscribe(_authenticateSubscription);
    _authenticateSubscription = 0;
}

void AchievementsButtonUIController::ShowPicture(bool signedIn) {
    // Recorded before the early returns, so ShowsSignedIn follows the state even without an image
    // or a library.
    _showsSignedIn = signedIn;
    if (!_achievementsButtonImage) return;
    const SpriteLibrarySO* library = ConfigRegistry::SpriteLibrary;
    if (!library) return;
    const std::string& name = signedIn ? library->GooglePlayAchievementsImage : library->GooglePlaySignInImage;
    // A missing file is said once by the loader; the button keeps its look.
    if (auto sprite = engine::SpriteLoader::Get(name, 128)) _achievementsButtonImage->SetSprite(sprite);
}

void AchievementsButtonUIController::HandleInputAchievementsButtonClick() {
    if (AchievementsManager::IsActivated())
        AchievementsManager::DisplayAchievementsList();
    else
        AchievementsManager::TryAuthenticate();
}

} // namespace odlet
