// Rewarded videos over the two local networks.
#include "services/AdsManager.h"

#include "core/util/DebugHelper.h"
#include "engine/app/Time.h"

namespace odlet {

// Keeps a rewarded video ready on each of two local networks and shows one on request, the primary
// network first. Init configures the networks and sends the first requests, and Update then drives
// their loading and the primary's retry timer. Showing consumes the loaded video and hands it to
// Player, whose outcome comes back through a close handler that raises the events and requests the
// next video. The privacy choice read in Init, or changed later by SetTrackingEnablement, shapes
// the primary's requests and the consent logged for the video network.
const std::string& AdsManager::PlatformId(const std::string& android, const std::string& /*ios*/) const {
    // This build is neither; it uses the first platform's ids.
    return android;
}

void AdsManager::Init() {
    if (_isLoaded) return;
    // Without a source the choice counts as privacy off, so personalised ads and consent are on.
    _isDataPrivacyEnabled = DataPrivacySource ? DataPrivacySource() : false;
    DebugHelper::Log("(AdsManager) Local networks: requests logged in the data folder's ads-requests.jsonl", true);
    if (_usePrimaryAdNetwork) {
        _primaryAdNetworkServePersonalizedAds = !_isDataPrivacyEnabled;
        if (_primaryAdNetworkHasRewardBasedVideo) {
            _primary.Name = PrimaryNetworkName;
            _primary.UnitId = PlatformId(_primaryAdNetworkRewardBasedUnitAndroid, _primaryAdNetworkRewardBasedUnitIOS);
            // In place before the request, because the result of the load is reported through it.
            _primary.OnLoadEnded = [this](bool loaded) { OnPrimaryLoadEnded(loaded); };
            RequestPrimaryVideo();
        }
    }
    if (_useVideoAdNetwork) {
        _video.Name = VideoNetworkName;
        _video.UnitId = _videoAdNetworkRewardedVideoPlacementId;
        LocalAdNetwork::LogLine({{"network", VideoNetworkName},
                                 {"initialize", PlatformId(_videoAdNetworkGameIdAndroid, _videoAdNetworkGameIdIOS)},
                                 {"testMode", DebugHelper::IsDebugBuild()}});
        // Consent is logged and the settings are copied before the first request goes out.
        GiveVideoNetworkConsent(_isDataPrivacyEnabled);
        ApplyVideoSettings();
        _video.OnLoadEnded = [this](bool loaded) {
            // A failed load is requested again straight away and raises no event, unlike the
            // primary network, which reports an error and waits.
            if (!loaded) _video.Request({}, nlohmann::json::object()); // the network keeps its placement ready
        };
        _video.Request({}, nlohmann::json::object());
    }
    _isLoaded = true;
    DebugHelper::Log("(AdsManager) Initialized");
}

void AdsManager::Exit() {
    // Both callbacks capture this object, so clearing them stops a later load result from calling
    // into it.
    _primary.OnLoadEnded = {};
    _video.OnLoadEnded = {};
    DebugHelper::Log("(AdsManager) Exit");
}

// Copies the settings at each request, so a change to them reaches the primary network with its
// next request; the video network gets them on each Update.
void AdsManager::RequestPrimaryVideo() {
    _primary.LoadDelaySeconds = LoadDelaySeconds;
    _primary.FillRate = PrimaryFillRate;
    _primary.ForceLoadFailure = ForcePrimaryLoadFailure;
    nlohmann::json extras = nlohmann::json::object();
    // The key is present just when personalised ads are off; otherwise the extras stay an empty
    // object.
    if (!_primaryAdNetworkServePersonalizedAds) extras["npa"] = "1";
    _primary.Request(_primaryAdNetworkTestDevices, extras);
}

void AdsManager::OnPrimaryLoadEnded(bool loaded) {
    if (loaded) return;
    Raise(RewardedAdErrorEvent);
    // Starts the countdown that Update runs down, 60 seconds by default. RewardedAdErrorEvent can
    // therefore come from a background load, with no video being shown.
    _retryIn = _primaryAdNetworkDelayBeforeRetryingIfError;
}

// The flag and the logged consent are opposites: privacy enabled is written as consent "false", as
// text and not as a JSON boolean.
void AdsManager::GiveVideoNetworkConsent(bool isDataPrivacyEnabled) {
    LocalAdNetwork::LogLine({{"network", VideoNetworkName},
                             {"metadata", {{"gdpr", {{"consent", isDataPrivacyEnabled ? "false" : "true"}}}}}});
}

void AdsManager::ApplyVideoSettings() {
    _video.LoadDelaySeconds = LoadDelaySeconds;
    _video.FillRate = VideoFillRate;
    _video.ForceLoadFailure = ForceVideoLoadFailure;
}

void AdsManager::Update() {
    // Unscaled time, so slowing or pausing the game's time scale does not hold back loading or the
    // retry.
    float seconds = engine::Time::UnscaledDeltaTime();
    ApplyVideoSettings();
    _primary.Tick(seconds);
    _video.Tick(seconds);
    // A negative value means that no retry is pending; 0 still counts as pending and fires in this
    // update. At 0.5 seconds a frame, a wait of 60 takes 120 updates.
    if (_retryIn < 0) return;
    _retryIn -= seconds;
    if (_retryIn <= 0) {
        // Cleared before the request, so a new wait started from within it would not be
        // overwritten.
        _retryIn = -1;
        RequestPrimaryVideo();
    }
}

// Uses the same conditions as ShowRewardedVideoAd; keep the two in step, or a show could find
// nothing after a positive answer.
bool AdsManager::IsRewardedVideoAdAvailable() const {
    if (_usePrimaryAdNetwork && _primaryAdNetworkHasRewardBasedVideo && _primary.IsLoaded()) return true;
    return _useVideoAdNetwork && _video.IsLoaded();
}

void AdsManager::ShowRewardedVideoAd() {
    if (_usePrimaryAdNetwork && _primaryAdNetworkHasRewardBasedVideo && _primary.IsLoaded()) {
        // Consumed before Player runs, since a player that answers at once reaches the next
        // request inside OnPrimaryClosed, and consuming after that would touch the new request.
        _primary.Consume();
        AnalyticsManager::LogAdStartEvent(AnalyticsManager::AdType::RewardedVideo, PrimaryNetworkName);
        if (Player) {
            Player(PrimaryNetworkName, [this](AdShowResultEnum result) { OnPrimaryClosed(result); });
        } else {
            // Without a player the normal close path still runs, so listeners get the error and
            // then the close, and a new video is requested.
            OnPrimaryClosed(AdShowResultEnum::Failed);
        }
        return;
    }
    if (_useVideoAdNetwork && _video.IsLoaded()) {
        _video.Consume();
        AnalyticsManager::LogAdStartEvent(AnalyticsManager::AdType::RewardedVideo, VideoNetworkName);
        if (Player) {
            Player(VideoNetworkName, [this](AdShowResultEnum result) { OnVideoClosed(result); });
        } else {
            OnVideoClosed(AdShowResultEnum::Failed);
        }
        return;
    }
    // No event is raised on this path, so a caller waiting for RewardedAdClosedEvent must check
    // availability first.
    DebugHelper::LogWarning("(AdsManager) No rewarded video ad available");
    AnalyticsManager::LogAdUnavailable(AnalyticsManager::AdType::RewardedVideo);
}

// The outcome's event comes before Closed, so a listener knows about the reward when the close
// arrives. Skipped raises Closed alone here, and the completion report is logged whatever the
// outcome.
void AdsManager::OnPrimaryClosed(AdShowResultEnum result) {
    if (result == AdShowResultEnum::Finished) Raise(RewardedAdFinishedEvent);
    if (result == AdShowResultEnum::Failed) Raise(RewardedAdErrorEvent);
    Raise(RewardedAdClosedEvent);
    AnalyticsManager::LogAdCompleteEvent(AnalyticsManager::AdType::RewardedVideo, PrimaryNetworkName);
    RequestPrimaryVideo();
}

// Here completion is reported to analytics for Finished alone, and Skipped has its own event. The
// next request waits until the listeners have run.
void AdsManager::OnVideoClosed(AdShowResultEnum result) {
    switch (result) {
    case AdShowResultEnum::Failed: Raise(RewardedAdErrorEvent); break;
    case AdShowResultEnum::Skipped: Raise(RewardedAdSkippedEvent); break;
    case AdShowResultEnum::Finished:
        AnalyticsManager::LogAdCompleteEvent(AnalyticsManager::AdType::RewardedVideo, VideoNetworkName);
        Raise(RewardedAdFinishedEvent);
        break;
    }
    Raise(RewardedAdClosedEvent);
    _video.Request({}, nlohmann::json::object());
}

void AdsManager::Raise(engine::Event<engine::NoArgs>& event) { event.Raise(this, {}); }

void AdsManager::SetTrackingEnablement(bool isEnabled) {
    // Before Init the call is ignored, as Init sets these values from DataPrivacySource.
    if (!_isLoaded) return;
    // Takes effect with the next primary request; a video already loaded or loading keeps the
    // extras it was requested with.
    _primaryAdNetworkServePersonalizedAds = isEnabled;
    GiveVideoNetworkConsent(!isEnabled);
    if (!isEnabled) DebugHelper::Log("(AdsManager) Tracking set to off", true);
}

bool AdsManager::ShouldDisplayAd(int, AnalyticsManager::AdType) const { return false; }

} // namespace odlet
