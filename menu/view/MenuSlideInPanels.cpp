// The menu's settings and rating panels.
#include "menu/view/MenuSlideInPanels.h"

#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/LinksSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "core/widgets/SlideInPanel.h"
#include "engine/app/Application.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/MenuStartRules.h"
#include "menu/view/MenuWidgets.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigManager.h"

namespace odlet {

namespace {

// Runs the slide-in panels of the menu: a shared base that slides a card and fades its backdrop,
// and the settings and rating panels on top of it. Awake parks the card off screen and records
// that place, DisplayPanel brings it in, and HidePanel sends it back and switches the object off
// once the slide ends. The settings switches pass a press on to the sound manager or the privacy
// page and draw their state from what those services report. Link buttons take their addresses
// from the shared links configuration and log a warning when one is absent. Most managers are
// fetched at the moment of use and tested for null, so the panels also work without them.
SoundManager* TheSound() { return PersistenceManager::SoundManager(); }

void PlayButtonSound() {
    if (SoundManager* sound = TheSound()) sound->PlayButtonSound();
}

// May be null, so callers test it before reading an address.
const LinksSO* Links() { return ConfigRegistry::Links; }

// The switches' looks when their sprite is missing: a light and a dark tint.
constexpr engine::Color SwitchOnTint{0.56f, 0.83f, 0.67f, 1};
constexpr engine::Color SwitchOffTint{0.62f, 0.62f, 0.65f, 1};

} // namespace

// --- the shared slide ----------------------------------------------------------------------------

void MenuSlideInPanel::Awake() {
    // Without a content rectangle of its own, the panel slides the object it sits on.
    if (!_contentTransform) _contentTransform = GetComponent<engine::RectTransform>();
    if (!_contentTransform) return;
    _offsetYOutOfScreen = slide_in::OffsetOutOfScreen(_contentTransform->SizeDelta.y);
    // The card is laid out at its resting place and moved away here. The new height is recorded
    // only after the move, so _initialPosY is the hidden position: a card laid out at 0 with an
    // offset of 2000 is parked at 2000, and HidePanel returns it there.
    _contentTransform->AnchoredPosition.y += _offsetYOutOfScreen;
    _initialPosY = _contentTransform->AnchoredPosition.y;
}

// Switches the object on first, then starts the fade and the slide together over the same
// duration.
void MenuSlideInPanel::DisplayPanel() {
    GetGameObject()->SetActive(true);
    // Cleared here so that IsShown reports true from the start of the slide in, not from its end.
    _isHiding = false;
    if (_background) {
        // Starts the fade from fully clear on every showing, whatever alpha the last one left
        // behind.
        _background->SetAlpha(0);
        _background->Fade(1, Duration);
    }
    if (_contentTransform) slide_in::SlideY(_contentTransform, ShownY(), Duration, engine::EaseEnum::OutExpo);
}

// The object stays active until the slide is over, because switching it off at once would make the
// card vanish instead of leaving.
void MenuSlideInPanel::HidePanel() {
    if (_background) _background->Fade(0, Duration);
    _isHiding = true;
    engine::GameObject* object = GetGameObject();
    // With nothing to slide there is no completion to wait for, so the panel is switched off
    // immediately.
    if (!_contentTransform) {
        _isHiding = false;
        object->SetActive(false);
        return;
    }
    // The flag is reset and the object switched off only on completion. The callback uses this
    // panel and its object, so both have to exist until then.
    slide_in::SlideY(_contentTransform, _initialPosY, Duration, engine::EaseEnum::InExpo)->OnComplete([this, object] {
        _isHiding = false;
        object->SetActive(false);
    });
}

// False as soon as hiding begins, although the object is still active and sliding out. An inactive
// parent also counts as not shown.
bool MenuSlideInPanel::IsShown() const { return GetGameObject()->ActiveInHierarchy() && IsEnabled() && !_isHiding; }

// --- settings ----------------------------------------------------------------------------------

std::function<void()> SettingsPanelUIController::FeedbackFormOpener;

// The base class receives the two pieces that move and fade; _views serves the controls on the
// card.
SettingsPanelUIController::SettingsPanelUIController(const Views& views)
    : MenuSlideInPanel(views.ContentTransform, views.Background), _views(views) {}

// Used by the builder for the first text and by Awake to set it again, so both show the same
// wording.
std::string SettingsPanelUIController::VersionLine() {
    return std::string("Version ") + engine::Application::Version();
}

void SettingsPanelUIController::Awake() {
    MenuSlideInPanel::Awake();
    if (_views.VersionText) _views.VersionText->SetText(VersionLine());
    // Read once per visit: a later change of the remote value waits for the
    // next visit to the menu.
    RemoteConfigManager* remote = PersistenceManager::RemoteConfigManager();
    // Without a remote configuration manager the feedback button is hidden, just as when the form
    // is disabled.
    if (_views.UserFeedbackButton) _views.UserFeedbackButton->SetActive(remote && remote->IsUserFeedbackFormEnabled);
    if (_views.TheOdletButton) _views.TheOdletButton->SetActive(true);
    // Has to follow the two SetActive calls, since the layout counts the buttons that are switched
    // on.
    LayOutLinkButtons();
}

// Fills two columns row by row, and an unpaired last button goes to the middle. For 5 buttons,
// indices 0 to 3 make two full rows and index 4 sits at x = 0 in the third; for 6, indices 4 and 5
// share that row. Zero gives an empty list.
std::vector<engine::Vec2> SettingsPanelUIController::LinkButtonPositions(int nbShown) {
    std::vector<engine::Vec2> positions;
    for (int i = 0; i < nbShown; ++i) {
        bool alone = i % 2 == 0 && i == nbShown - 1;
        float x = alone ? 0 : (i % 2 == 0 ? -LinkGridColumnX : LinkGridColumnX);
        // The integer division i / 2 is the row: 0 and 1 give row 0, 2 and 3 give row 1. Lower
        // rows have smaller y.
        positions.push_back({x, LinkGridTopY - float(i / 2) * LinkGridRowStep});
    }
    return positions;
}

void SettingsPanelUIController::LayOutLinkButtons() {
    std::vector<engine::RectTransform*> shown;
    // Tests the button's own switch and not its parents', so the result is the same when the panel
    // itself is inactive.
    for (engine::RectTransform* button : _views.LinkButtons)
        if (button && button->GetGameObject()->ActiveSelf()) shown.push_back(button);
    std::vector<engine::Vec2> positions = LinkButtonPositions(int(shown.size()));
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->AnchoredPosition = positions[i];
}

// Refreshes the switches whenever the panel is enabled, since their state may have changed while
// it was hidden.
void SettingsPanelUIController::OnEnable() {
    UpdateMusicButton();
    UpdateSoundButton();
    UpdateDataPrivacyButton();
}

// Draws one switch from a sprite, or by tint alone when the sprite cannot be loaded.
void SettingsPanelUIController::ShowSwitch(engine::Image* image, bool on, const char* onSprite, const char* offSprite) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = engine::SpriteLoader::Get(on ? onSprite : offSprite, 128);
    if (sprite) {
        image->SetSprite(sprite);
        // White shows the sprite in its own colours and clears a tint left by an earlier fallback.
        image->SetColor(engine::Color::White());
    } else {
        image->SetColor(on ? SwitchOnTint : SwitchOffTint);
    }
}

void SettingsPanelUIController::UpdateMusicButton() {
    SoundManager* sound = TheSound();
    // With no sound manager the switch is drawn as on.
    _musicShownOn = !sound || sound->IsMusicOn();
    ShowSwitch(_views.MusicButtonImage, _musicShownOn, MusicOnSprite, MusicOffSprite);
}

void SettingsPanelUIController::UpdateSoundButton() {
    SoundManager* sound = TheSound();
    _soundShownOn = !sound || sound->IsSoundOn();
    ShowSwitch(_views.SoundButtonImage, _soundShownOn, SoundOnSprite, SoundOffSprite);
}

void SettingsPanelUIController::UpdateDataPrivacyButton() {
    bool optedOut = AnalyticsManager::IsEngineOptedOut();
    if (optedOut != UserDataManager::UserPreferences().IsDataPrivacyEnabled) OnDataPrivacyOptOutChanged(optedOut);
}

// Brings the picture, ads, analytics and stored preference into line with one answer. The switch
// being on means opted out, so the tracking calls receive the opposite: hasOptOut true disables
// tracking.
void SettingsPanelUIController::OnDataPrivacyOptOutChanged(bool hasOptOut) {
    _dataPrivacyShownOn = hasOptOut;
    ShowSwitch(_views.DataPrivacyButtonImage, hasOptOut, DataPrivacyOnSprite, DataPrivacyOffSprite);
    if (AdsManager* ads = PersistenceManager::AdsManager()) ads->SetTrackingEnablement(!hasOptOut);
    AnalyticsManager::SetTrackingEnablement(!hasOptOut);
    // Saved with the preferences when the panel closes.
    UserDataManager::UserPreferences().IsDataPrivacyEnabled = hasOptOut;
}

// The click sound is requested before the toggle, so it goes out under the setting the player is
// just leaving. The picture is then read back from the manager rather than flipped here.
void SettingsPanelUIController::OnMusicButtonClick() {
    PlayButtonSound();
    if (SoundManager* sound = TheSound()) sound->ToggleMusicOnOff();
    UpdateMusicButton();
}

void SettingsPanelUIController::OnSoundButtonClick() {
    PlayButtonSound();
    if (SoundManager* sound = TheSound()) sound->ToggleSoundOnOff();
    UpdateSoundButton();
}

void SettingsPanelUIController::OnDataPrivacyButtonClick() {
    PlayButtonSound();
    // The player opts out or in on the page; the switch follows the next
    // time the panel shows.
    if (!AnalyticsManager::OpenDataPrivacyPage()) OnDataPrivacyFailure("the page could not be opened");
}

// The message box may be absent, so the warning is logged in either case.
void SettingsPanelUIController::OnDataPrivacyFailure(const std::string& reason) {
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Show("Failed to get data privacy page", "Reason: " + reason);
    DebugHelper::LogWarning("Failed to get data privacy page. Reason" + reason);
}

void SettingsPanelUIController::OnLanguageButtonClick() {
    PlayButtonSound();
    engine::Localization& localization = engine::Localization::Main();
    // An empty result is a valid answer: it clears the chosen language instead of setting one.
    std::string next =
        menu_rules::NextLanguageCode(localization.CurrentLanguageCode(), localization.EnabledLanguageCodes());
    if (next.empty())
        localization.ClearCurrentLanguageCode();
    else
        localization.SetCurrentLanguageCode(next);
}

// Logs the address before leaving for it. It plays no sound and does not check for an empty
// address; OpenConfigured does both first.
void SettingsPanelUIController::OpenURL(const std::string& url) {
    AnalyticsManager::LogEvent("open_website", "url", url);
    engine::Application::OpenURL(url);
}

// Common path for the website, social and how-to-play buttons. The name is used only in the
// warning, so an empty address tells the maintainer which link to configure.
void SettingsPanelUIController::OpenConfigured(const std::string& url, const char* name) {
    PlayButtonSound();
    if (url.empty()) {
        DebugHelper::LogWarning(std::string("(SettingsPanel) No address is configured for ") + name);
        return;
    }
    OpenURL(url);
}

// A missing configuration becomes an empty address here, so OpenConfigured handles both cases with
// one warning. The social buttons do the same.
void SettingsPanelUIController::OnWebsiteButtonClick() {
    OpenConfigured(Links() ? Links()->WebsiteURL : "", "the website");
}
void SettingsPanelUIController::OnSocialPage1ButtonClick() {
    OpenConfigured(Links() ? Links()->SocialPage1URL : "", "social page 1");
}
void SettingsPanelUIController::OnSocialPage2ButtonClick() {
    OpenConfigured(Links() ? Links()->SocialPage2URL : "", "social page 2");
}
void SettingsPanelUIController::OnSocialPage3ButtonClick() {
    OpenConfigured(Links() ? Links()->SocialPage3URL : "", "social page 3");
}
void SettingsPanelUIController::OnSocialPage4ButtonClick() {
    OpenConfigured(Links() ? Links()->SocialPage4URL : "", "social page 4");
}

// The page depends on the current language. The base address is tested first, because without it
// url has to stay empty for OpenConfigured to catch.
void SettingsPanelUIController::OnInstructionsButtonClick() {
    std::string url;
    if (Links() && !Links()->HowToPlayBaseURL.empty())
        url = Links()->HowToPlayURL(engine::Localization::Main().CurrentLanguageCode());
    OpenConfigured(url, "the how-to-play page");
}

// Logs an event of its own in place of open_website, which is why it does not go through
// OpenConfigured and has to play the sound and check the address itself.
void SettingsPanelUIController::OpenStorePage() {
    PlayButtonSound();
    if (!Links() || Links()->StorePageURL.empty()) {
        DebugHelper::LogWarning("(SettingsPanel) No address is configured for the store page");
        return;
    }
    AnalyticsManager::LogEvent("open_store_page_the_odlet");
    engine::Application::OpenURL(Links()->StorePageURL);
}

// Opens the same address as OpenStorePage but logs no analytics event.
void SettingsPanelUIController::OnRateButtonClick() {
    PlayButtonSound();
    if (Links() && !Links()->StorePageURL.empty())
        engine::Application::OpenURL(Links()->StorePageURL);
    else
        DebugHelper::LogWarning("(SettingsPanel) No address is configured for the store page");
}

void SettingsPanelUIController::OnPrivacyPolicyButtonClick() {
    PlayButtonSound();
    if (Links() && !Links()->PrivacyPolicyURL.empty())
        engine::Application::OpenURL(Links()->PrivacyPolicyURL);
    else
        DebugHelper::LogWarning("(SettingsPanel) No address is configured for the privacy policy");
}

void SettingsPanelUIController::OnSendFeedbackButtonClick() {
    PlayButtonSound();
    // The opener is a static function object that may be unset, and calling an empty std::function
    // throws.
    if (FeedbackFormOpener)
        FeedbackFormOpener();
    else
        DebugHelper::LogWarning("(SettingsPanel) No feedback form to open");
}

// --- rating ------------------------------------------------------------------------------------

void RateGamePanelUIController::OnRateButtonClick() {
    if (SoundManager* sound = TheSound()) sound->PlayButtonSound();
    if (ConfigRegistry::Links && !ConfigRegistry::Links->StorePageURL.empty())
        engine::Application::OpenURL(ConfigRegistry::Links->StorePageURL);
    else
        DebugHelper::LogWarning("(RateGamePanel) No address is configured for the store page");
    // Closes the panel whether or not a store address was found, so the player is never left on it
    // after a press.
    HidePanel();
}

void RateGamePanelUIController::OnCancelButtonClick() {
    if (SoundManager* sound = TheSound()) sound->PlayButtonSound();
    HidePanel();
}

} // namespace odlet
