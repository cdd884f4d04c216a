// The advertising facade: rewarded videos as one way to continue a game. A
// component of "Global Controllers", started by Main whatever the backend's
// outcome.
//
// Two local networks stand in for the phone's: the primary network, asked
// first, and the video network with its named placement (LocalAdNetwork:
// loads after a delay, a fill rate, forced failures, every request logged with
// its test devices and consent). A video is played by the advert player the
// composition root hands over (the in-window advert); without one a show
// fails. Reward and close come back as events on the main loop, Finished
// before Closed.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "services/AnalyticsManager.h"
#include "services/LocalAdNetwork.h"

#include <functional>
#include <string>
#include <vector>

namespace odlet {

enum class AdShowResultEnum { Finished, Skipped, Failed };

class AdsManager : public engine::Component {
public:
    // Account values of the local networks (content.md's "local-..." ids).
    bool _usePrimaryAdNetwork = true;
    std::string _primaryAdNetworkAppIdAndroid = "local-primary-app-android";
    std::string _primaryAdNetworkAppIdIOS = "local-primary-app-ios";
    bool _primaryAdNetworkHasRewardBasedVideo = true;
    std::string _primaryAdNetworkRewardBasedUnitAndroid = "local-primary-rewarded-android";
    std::string _primaryAdNetworkRewardBasedUnitIOS = "local-primary-rewarded-ios";
    float _primaryAdNetworkDelayBeforeRetryingIfError = 60;
    std::vector<std::string> _primaryAdNetworkTestDevices{"local-test-device-1", "local-test-device-2",
                                                          "local-test-device-3", "local-test-device-4"};
    bool _primaryAdNetworkServePersonalizedAds = true;
    bool _useVideoAdNetwork = true;
    std::string _videoAdNetworkGameIdAndroid = "local-video-game-android";
    std::string _videoAdNetworkGameIdIOS = "local-video-game-ios";
    std::string _videoAdNetworkRewardedVideoPlacementId = "rewardedVideo";

    // Settings of the local networks.
    float LoadDelaySeconds = 1.5f;
    float PrimaryFillRate = 1.0f;
    float VideoFillRate = 1.0f;
    bool ForcePrimaryLoadFailure = false;
    bool ForceVideoLoadFailure = false;

    // Wired by the composition root: the player's data-privacy choice at Init,
    // and the advert player (which network, then the outcome once closed).
    std::function<bool()> DataPrivacySource;
    std::function<void(const std::string& network, std::function<void(AdShowResultEnum)> onClosed)> Player;

    static constexpr const char* PrimaryNetworkName = "LocalPrimaryNetwork";
    static constexpr const char* VideoNetworkName = "LocalVideoNetwork";

    void Init();
    void Exit();
    bool IsInitialized() const { return _isLoaded; }
    bool IsRewardedVideoAdAvailable() const;
    bool IsRewardedVideoAvailable() const { return IsRewardedVideoAdAvailable(); }
    void ShowRewardedVideoAd();
    void SetTrackingEnablement(bool isEnabled);
    // No interstitials or banners.
    bool ShouldDisplayAd(int gameMode, AnalyticsManager::AdType type) const;
    void HideBannerAd() {}
    int AdBannerHeightInPixels() const { return 0; }

    engine::Event<engine::NoArgs> RewardedAdFinishedEvent;
    engine::Event<engine::NoArgs> RewardedAdClosedEvent;
    engine::Event<engine::NoArgs> RewardedAdSkippedEvent;
    engine::Event<engine::NoArgs> RewardedAdErrorEvent;

protected:
    void Update() override;

private:
    const std::string& PlatformId(const std::string& android, const std::string& ios) const;
    void RequestPrimaryVideo();
    void ApplyVideoSettings();
    void OnPrimaryLoadEnded(bool loaded);
    void GiveVideoNetworkConsent(bool isDataPrivacyEnabled);
    void OnPrimaryClosed(AdShowResultEnum result);
    void OnVideoClosed(AdShowResultEnum result);
    void Raise(engine::Event<engine::NoArgs>& event);

    bool _isLoaded = false;
    bool _isDataPrivacyEnabled = false;
    LocalAdNetwork _primary;
    LocalAdNetwork _video;
    float _retryIn = -1;
};

} // namespace odlet
