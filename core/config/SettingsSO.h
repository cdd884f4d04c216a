// The application settings: every tunable value of the core, the board, the
// game screen and the pacing rules, with the defaults a fresh asset gets.
#pragma once

#include "core/config/ConfigCurve.h"
#include "core/config/ConfigReader.h"
#include "engine/base/Vector.h"

#include <cstdint>
#include <string>

namespace odlet {

// One read-only asset, loaded from assets/config/SettingsSO.json at start-up
// and reached through ConfigRegistry::Settings. Fields are read directly; a
// field the file leaves out keeps the default given here. Fields marked
// "no reader" are kept so that authored files stay loadable without warnings.
// Colours without a default are transparent black; eases are tween ease names.
struct SettingsSO {
    // Field by field, in the order the file is expected to list them.
    void Read(ConfigReader& reader);

    // Application and input.
    int TargetFPS{30};
    int SaveDataVersion{1};
    int LatestTermsOfServiceVersion{0};
    // A web address, or a page of the assets folder (the shipped terms until
    // the services bring the hosted ones).
    std::string TermsOfServiceURL{"terms/terms.html"};
    float MinDistanceForPanning{1.0f};
    float MinDistanceForZooming{1.0f};
    float MaxDurationBetweenClicksForDoubleClick{0.35f};
    float MaxDistanceBetweenClicksForDoubleClick{5.0f};

    // Save files and the preference key.
    std::string SavedDeckFileName{"Deck.bin"};
    std::string SavedGameCompletionFileName{"GameCompletion.bin"};
    std::string SavedSkipperStockDateTimesFileName{"SkipperStockDateTimes.bin"};
    std::string SavedChestDateTimesFileName{"ChestDateTimes.bin"};
    std::string SavedDailiesFileName{"Dailies.bin"};
    std::string SavedUserStatDataFileName{"StatData.bin"};
    std::string UserPreferencesPreferenceStoreKey{"UserPreferences"};
    int64_t MaxLogFileLength{500000};

    // Board camera.
    float CameraPanSpeed{14.0f};
    float CameraZoomSpeedTouch{0.05f};
    float CameraZoomSpeedMouse{8.0f};
    std::string CameraMovementEasing{"out-cubic"};
    std::string CameraZoomEasing{"out-cubic"};
    engine::Vec2 CameraBoardMarginPct{0.15f, 0.15f};
    float CameraZoomMin{0.5f};
    float CameraZoomMax{2.0f};
    float CameraPanTweenDuration{0.15f};
    float CameraZoomTweenDuration{0.15f};
    bool DoubleClickToResetCamera{true};
    float CameraOutOfBoundsPanResist{1.0f};
    float SetupGameCameraZoomInitialPercent{0.75f};
    float SetupGameCameraZoomDuration{1.0f};
    float SetupGameCameraPanDuration{0.8f};
    std::string SetupGameCameraEasing{"in-out-expo"};

    // Shape selection and flashes.
    float ShapeSelectFlashDuration{0.25f};
    float ShapeSelectScale{1.2f};
    float ShapeSelectScaleDuration{0.15f};
    float ShapeSelectFlashLoopMaxAlpha{0.4f};
    float ShapeSelectFlashLoopDuration{0.5f};
    float ShapeSelectFlashLoopDelay{0.6f};
    float ShapePositiveFlashDuration{0.3f};
    float ShapeNegativeFlashDuration{0.3f};
    float UIPatternPreviewTilingMultiplicator{0.0f};

    // Hint rings (the zero defaults make them invisible: the shipped file authors them).
    float HintMinOffsetInUnit{0.0f};
    float HintMaxOffsetInUnit{0.0f};
    float HintAnimationDuration{0.0f};
    engine::Color HintColor{};
    float HintAlpha{0.0f};
    float HintMinAlpha{0.0f}; // no reader
    float HintMaxAlpha{0.0f}; // no reader
    float StarterHintMinOffsetInUnit{0.0f};
    float StarterHintMaxOffsetInUnit{0.0f};
    float StarterHintLastMinOffsetInUnit{0.0f};
    float StarterHintLastMaxOffsetInUnit{0.0f};
    float StarterHintAnimationDuration{0.0f};
    engine::Color StarterHintColor{};
    float StarterHintAlpha{0.0f};
    float StarterHintStartWidth{0.0f};
    float StarterHintMinWidth{0.0f};
    float StarterHintMaxWidth{0.0f};
    float StarterHintLastAnimationDuration{0.0f};
    engine::Color StarterHintLastColor{};
    float StarterHintLastAlpha{0.0f};

    // Tutorial dot.
    float TutorialDotPositionAlpha{0.7f};
    float TutorialDotTouchAlpha{1.0f};

    // Odlet and shape-state animations.
    float OdletShowMinAlpha{0.2f}; // no reader
    float OdletShowMaxAlpha{0.5f}; // no reader
    engine::Color OdletShowOutlineFlashStartColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OdletShowOutlineFlashEndColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color OdletShowOutlineStartColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OdletShowOutlineEndColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::string OdletShowOutlineColorEasing{"out-circ"};
    float OdletShowOutlineFlashDuration{0.3f};
    float OdletShowMinScale{1.0f}; // no reader
    float OdletShowMaxScale{2.0f}; // no reader
    float OdletShowScale{1.4f};
    float OdletShowScaleDuration{0.2f};
    float OdletShowFlashLoopMaxAlpha{0.4f};
    float OdletShowFlashLoopDuration{0.3f};
    float OdletShowAnimationDuration{2.0f}; // no reader
    float OdletFoundAnimationDuration{2.5f};
    float OdletFoundAnimationEndScale{4.0f};
    float FalseOdletAnimationDuration{2.0f};
    float FalseOdletAnimationEndScale{2.0f};
    engine::Color FalseOdletAnimationOutlineStartColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color FalseOdletAnimationOutlineEndColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string FalseOdletAnimationOutlineColorEasing{"out-circ"};
    float TrueOdletSpoiledAnimationDuration{2.0f};
    float TrueOdletSpoiledAnimationEndScale{2.0f};
    engine::Color TrueOdletSpoiledAnimationOutlineStartColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color TrueOdletSpoiledAnimationOutlineEndColor{0.0f, 0.0f, 0.0f, 0.0f};
    float TemporaryBackToDoublonAnimationDuration{1.0f};
    float TemporaryBackToDoublonAnimationStartScale{1.2f};
    float TemporaryBackToDoublonAnimationEndScale{1.0f};
    engine::Color TemporaryBackToDoublonAnimationOutlineStartColor{1.0f, 1.0f, 1.0f, 0.7f};
    engine::Color TemporaryBackToDoublonAnimationOutlineEndColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::string TemporaryBackToDoublonAnimationOutlineColorEasing{"out-quad"};

    // Results panel.
    float CoinPopMoveYOffsetEndGame{340.0f};
    float XPAnimationDurationEndGame{2.2f};
    ConfigCurve CoinAnimationDurationEndGame;
    float MinScorePercentForAwesomeRankTitle{0.8f};
    float MinScorePercentForPrettyGoodRankTitle{0.5f};
    float MinScorePercentForWelldoneRankTitle{0.1f};

    // Game screen and scene transitions.
    engine::Color TimeFreezeColor{0.0f, 0.0f, 1.0f, 1.0f};
    int BackChevronsNbPerFrame{3};
    float BackChevronsMoveDuration{1.5f};
    float BackChevronsSpacingDuration{1.0f};
    float BackChevronsOscillation{1.5f};
    float BackChevronsBGFadeInDuration{0.8f};
    float BackChevronsBGFadeOutDuration{0.3f};
    float TransitionBetweenScenesFadeIn{0.3f};
    float TransitionBetweenScenesFadeOut{0.3f};
    int VirtualMoneyFlowMaxNb{30}; // no reader
    engine::Color DisabledColor{}; // no reader

    // Board geometry, distances in hundredths of a world unit.
    int TriangleOffsetInwardx100{5};
    int TriangleOffsetOutwardx100{6};
    int TriangleSelectionOffsetOutwardx100{10};
    float TrianglePatchworkCombinationOdd{0.42f};
    int PhyllotaxieOffsetInwardx100{8};
    int PhyllotaxieOffsetOutwardx100{10};

    // Interface colours.
    engine::Color SkipperStockHalfFiled{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color SkipperStockFullFiled{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color Color_DarkText{};
    engine::Color Color_DarkText_Disabled{};
    engine::Color Color_XPGauge{};
    engine::Color Color_XPGauge_Max{};
    engine::Color Color_BoosterItem_BG{};
    engine::Color Color_BoosterItem_BG_Disabled{};
    engine::Color Color_BoosterItem_BG_Activated{};

    // Game rules and pacing.
    int NbSlotInDeck{12};
    int NbSkipperStockIncrease_2{18};
    int NbSkipperConsumedDefault{2};
    int NbDoublonLeftToTriggerOdletRush{4};
    int NbSkipperConsumedUnlimitedFlip{1};
    float NbSecondsToRefillOneSkipper{60.0f};
    float NbSecondsOfferedWhenAskingFriend{5.0f};
    int MaximumNbBoostersAllowed{99};
    int MaxNbSkippersToTriggerSkipperStockNotification{2};
    int MinNbMinutesToTriggerOpenChestNotification{1440};
    int AskForRatingLevel{2};
    float AskForRatingXPPct{0.5f};
    int MaxNumberOfRewardedVideoAdsWatchPerGame{3};
};

} // namespace odlet
