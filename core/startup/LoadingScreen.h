// The first scene's controller: shows the loading bar, brings up "GlobalScene"
// and Main's loading, asks for the terms of service when they have not been
// accepted in their latest version, and hands over to the menu.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class GameObject;
class Slider;
} // namespace engine

namespace odlet {

class LoadingScreen : public engine::Component {
public:
    // The preference key of the terms version the player accepted.
    static constexpr const char* LatestTermsOfServiceVersionAcceptedKey = "LatestTermsOfServiceVersionAccepted";

    struct Views {
        engine::Slider* ProgressBar = nullptr;
        engine::GameObject* AcceptTOSPanel = nullptr;
    };
    explicit LoadingScreen(const Views& views);

    // The consent panel's buttons.
    void OnTOSLinkButtonClick();
    void OnAcceptTOSButtonClick();

    // State, for the app's screenshots and tests.
    bool IsDisplayingConsentDialog() const { return _isDisplayingConsentDialog; }
    float ProgressBarValue() const;
    bool IsProgressBarShown() const;
    // Every value the routine has sent the bar to, in order.
    const std::vector<float>& ProgressTargets() const { return _progressTargets; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DoLoad();
    engine::TweenPtr TweenBarTo(float value, float seconds);

    engine::Slider* _progressBar;
    engine::GameObject* _acceptTOSPanel;
    int _latestTermsOfServiceVersion = 0;
    bool _isDisplayingConsentDialog = false;
    std::vector<float> _progressTargets;
};

} // namespace odlet
