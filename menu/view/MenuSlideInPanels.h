// The menu's two slide-in panels. Each parks itself below the screen when
// made; showing fades its pattern background in and slides the content up
// with an exponential ease-out, hiding fades the background out and slides
// the content back down with an exponential ease-in, then deactivates it.
//
// The settings panel holds the music, sound and data-privacy switches, the
// language button, the version line, the feedback form's button and the
// outside links (ConfigRegistry::Links); the rating panel asks, once, for a
// rating on the store page.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextLabel;
} // namespace engine

namespace odlet {

class RandomPatternBackgroundUIController;

// What both panels share: the park, the display and the hide.
class MenuSlideInPanel : public engine::Component {
public:
    static constexpr float Duration = 0.3f;

    MenuSlideInPanel(engine::RectTransform* contentTransform, RandomPatternBackgroundUIController* background)
        : _contentTransform(contentTransform), _background(background) {}

    void DisplayPanel();
    void HidePanel();
    // Active and not sliding out.
    bool IsShown() const;
    float OffsetOutOfScreen() const { return _offsetYOutOfScreen; }
    float ParkedY() const { return _initialPosY; }
    float ShownY() const { return _initialPosY - _offsetYOutOfScreen; }
    engine::RectTransform* Content() const { return _contentTransform; }
    RandomPatternBackgroundUIController* Background() const { return _background; }

protected:
    void Awake() override;

private:
    engine::RectTransform* _contentTransform = nullptr;
    RandomPatternBackgroundUIController* _background = nullptr;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    bool _isHiding = false;
};

class SettingsPanelUIController : public MenuSlideInPanel {
public:
    struct Views {
        engine::Image* MusicButtonImage = nullptr;
        engine::Image* SoundButtonImage = nullptr;
        engine::Image* DataPrivacyButtonImage = nullptr;
        engine::TextLabel* VersionText = nullptr;
        engine::RectTransform* ContentTransform = nullptr;
        RandomPatternBackgroundUIController* Background = nullptr;
        engine::GameObject* UserFeedbackButton = nullptr;
        engine::GameObject* TheOdletButton = nullptr;
        // The buttons of the links and the feedback form, in reading order:
        // the ones shown fill a grid of two columns with no gap.
        std::vector<engine::RectTransform*> LinkButtons;
    };
    // The grid of the link buttons on the card: the first row's height, the
    // rows' step and the columns' distance from the centre.
    static constexpr float LinkGridTopY = 75;
    static constexpr float LinkGridRowStep = 135;
    static constexpr float LinkGridColumnX = 195;
    // Where the shown link buttons sit, in reading order; a last one alone
    // on its row is centred.
    static std::vector<engine::Vec2> LinkButtonPositions(int nbShown);
    // The sprite names of the switches' two looks.
    static constexpr const char* MusicOnSprite = "menu_music_on";
    static constexpr const char* MusicOffSprite = "menu_music_off";
    static constexpr const char* SoundOnSprite = "menu_sound_on";
    static constexpr const char* SoundOffSprite = "menu_sound_off";
    static constexpr const char* DataPrivacyOnSprite = "menu_privacy_on";
    static constexpr const char* DataPrivacyOffSprite = "menu_privacy_off";

    explicit SettingsPanelUIController(const Views& views);

    // The feedback form lives with the global controllers; the composition
    // root says how to open it. None: the button logs and does nothing.
    static std::function<void()> FeedbackFormOpener;

    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void OnDataPrivacyButtonClick();
    void OnLanguageButtonClick();
    void OnInstructionsButtonClick();
    void OnRateButtonClick();
    void OnPrivacyPolicyButtonClick();
    void OnSendFeedbackButtonClick();
    void OnWebsiteButtonClick();
    void OnSocialPage1ButtonClick();
    void OnSocialPage2ButtonClick();
    void OnSocialPage3ButtonClick();
    void OnSocialPage4ButtonClick();
    void OpenStorePage();
    // Logs "open_website" with the address, then opens it in the browser.
    void OpenURL(const std::string& url);

    void UpdateMusicButton();
    void UpdateSoundButton();
    void UpdateDataPrivacyButton();
    void OnDataPrivacyOptOutChanged(bool hasOptOut);
    void OnDataPrivacyFailure(const std::string& reason);

    // What the switches show (true: the "on" look).
    bool MusicShownOn() const { return _musicShownOn; }
    bool SoundShownOn() const { return _soundShownOn; }
    bool DataPrivacyShownOn() const { return _dataPrivacyShownOn; }
    const Views& GetViews() const { return _views; }
    static std::string VersionLine();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Opens a configured address; an empty one (no links loaded) logs and
    // opens nothing.
    void OpenConfigured(const std::string& url, const char* name);
    static void ShowSwitch(engine::Image* image, bool on, const char* onSprite, const char* offSprite);
    void LayOutLinkButtons();

    Views _views;
    bool _musicShownOn = true;
    bool _soundShownOn = true;
    bool _dataPrivacyShownOn = false;
};

class RateGamePanelUIController : public MenuSlideInPanel {
public:
    using MenuSlideInPanel::MenuSlideInPanel;
    void OnRateButtonClick();
    void OnCancelButtonClick();
};

} // namespace odlet
