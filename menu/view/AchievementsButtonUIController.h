// The menu's achievements button: its picture shows whether the player is
// signed in to the games service; a press opens the service's achievements
// screen when signed in, else tries to sign in. After each sign-in attempt it
// catches up on achievements earned before.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
} // namespace engine

namespace odlet {

class AchievementsButtonUIController : public engine::Component {
public:
    explicit AchievementsButtonUIController(engine::Image* achievementsButtonImage)
        : _achievementsButtonImage(achievementsButtonImage) {}

    void HandleInputAchievementsButtonClick();
    // The picture shown: the achievements one while signed in.
    bool ShowsSignedIn() const { return _showsSignedIn; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPicture(bool signedIn);

    engine::Image* _achievementsButtonImage = nullptr;
    int _authenticateSubscription = 0;
    bool _showsSignedIn = false;
};

} // namespace odlet
