// Which key of the settings file fills which field.
#include "core/config/SettingsSO.h"

namespace odlet {

// Copies the settings file into the fields of one asset, a key for each field, in the order the
// header declares them. The registry passes in a freshly built object, so the defaults are in
// place before the first call. The key strings are the contract with authored files: renaming a
// field alone leaves those files valid, while changing its string turns the old key into an
// unknown one that earns a warning. Nothing here compares one value with another, so limits that
// belong together have to agree in the file.
void SettingsSO::Read(ConfigReader& reader) {
    // Application and input.
    reader.Field("TargetFPS", TargetFPS);
    reader.Field("SaveDataVersion", SaveDataVersion);
    reader.Field("LatestTermsOfServiceVersion", LatestTermsOfServiceVersion);
    reader.Field("TermsOfServiceURL", TermsOfServiceURL);
    reader.Field("MinDistanceForPanning", MinDistanceForPanning);
    reader.Field("MinDistanceForZooming", MinDistanceForZooming);
    // This limit and the next form a pair, one in time and one in distance, with defaults of 0.35
    // and 5.0. Tune them together, since loosening one leaves the other as strict as before.
    reader.Field("MaxDurationBetweenClicksForDoubleClick", MaxDurationBetweenClicksForDoubleClick);
    reader.Field("MaxDistanceBetweenClicksForDoubleClick", MaxDistanceBetweenClicksForDoubleClick);

    // Save files and the preference key.
    reader.Field("SavedDeckFileName", SavedDeckFileName);
    // A file name changed once saves exist designates a different file from the one already
    // written; nothing here carries old data over. The same holds for the other save names.
    reader.Field("SavedGameCompletionFileName", SavedGameCompletionFileName);
    reader.Field("SavedSkipperStockDateTimesFileName", SavedSkipperStockDateTimesFileName);
    reader.Field("SavedChestDateTimesFileName", SavedChestDateTimesFileName);
    reader.Field("SavedDailiesFileName", SavedDailiesFileName);
    reader.Field("SavedUserStatDataFileName", SavedUserStatDataFileName);
    // A key in the preference store and not a file name, hence no .bin ending in its default.
    reader.Field("UserPreferencesPreferenceStoreKey", UserPreferencesPreferenceStoreKey);
    // The field is 64 bits wide, unlike the other whole-number settings, which are plain int.
    reader.Field("MaxLogFileLength", MaxLogFileLength);

    // Board camera.
    reader.Field("CameraPanSpeed", CameraPanSpeed);
    reader.Field("CameraZoomSpeedTouch", CameraZoomSpeedTouch);
    reader.Field("CameraZoomSpeedMouse", CameraZoomSpeedMouse);
    // Eases are read as text, and this method does not check that the name is a known ease.
    reader.Field("CameraMovementEasing", CameraMovementEasing);
    reader.Field("CameraZoomEasing", CameraZoomEasing);
    // A two-component vector, so the horizontal and vertical margins can differ. The default of
    // 0.15 on both axes shows that the share is written as a fraction, not as 15.
    reader.Field("CameraBoardMarginPct", CameraBoardMarginPct);
    // Lower end of the zoom range, to be kept below CameraZoomMax; the defaults span 0.5 to 2.0.
    reader.Field("CameraZoomMin", CameraZoomMin);
    reader.Field("CameraZoomMax", CameraZoomMax);
    reader.Field("CameraPanTweenDuration", CameraPanTweenDuration);
    reader.Field("CameraZoomTweenDuration", CameraZoomTweenDuration);
    reader.Field("DoubleClickToResetCamera", DoubleClickToResetCamera);
    reader.Field("CameraOutOfBoundsPanResist", CameraOutOfBoundsPanResist);
    // Written as a fraction in spite of its name: the default is 0.75, not 75.
    reader.Field("SetupGameCameraZoomInitialPercent", SetupGameCameraZoomInitialPercent);
    reader.Field("SetupGameCameraZoomDuration", SetupGameCameraZoomDuration);
    reader.Field("SetupGameCameraPanDuration", SetupGameCameraPanDuration);
    reader.Field("SetupGameCameraEasing", SetupGameCameraEasing);

    // Shape selection and flashes.
    reader.Field("ShapeSelectFlashDuration", ShapeSelectFlashDuration);
    // A factor on the normal size, so the default of 1.2 means 20 percent larger.
    reader.Field("ShapeSelectScale", ShapeSelectScale);
    reader.Field("ShapeSelectScaleDuration", ShapeSelectScaleDuration);
    reader.Field("ShapeSelectFlashLoopMaxAlpha", ShapeSelectFlashLoopMaxAlpha);
    reader.Field("ShapeSelectFlashLoopDuration", ShapeSelectFlashLoopDuration);
    reader.Field("ShapeSelectFlashLoopDelay", ShapeSelectFlashLoopDelay);
    reader.Field("ShapePositiveFlashDuration", ShapePositiveFlashDuration);
    reader.Field("ShapeNegativeFlashDuration", ShapeNegativeFlashDuration);
    reader.Field("UIPatternPreviewTilingMultiplicator", UIPatternPreviewTilingMultiplicator);

    // Hint rings (the zero defaults make them invisible: the shipped file authors them).
    reader.Field("HintMinOffsetInUnit", HintMinOffsetInUnit);
    reader.Field("HintMaxOffsetInUnit", HintMaxOffsetInUnit);
    reader.Field("HintAnimationDuration", HintAnimationDuration);
    reader.Field("HintColor", HintColor);
    // The opacity that counts for the hint ring. It is separate from the alpha inside HintColor,
    // and both start at zero, so a file has to author the two of them.
    reader.Field("HintAlpha", HintAlpha);
    // This key and the next are read only so that files containing them load without an
    // unknown-key warning.
    reader.Field("HintMinAlpha", HintMinAlpha);
    reader.Field("HintMaxAlpha", HintMaxAlpha);
    reader.Field("StarterHintMinOffsetInUnit", StarterHintMinOffsetInUnit);
    reader.Field("StarterHintMaxOffsetInUnit", StarterHintMaxOffsetInUnit);
    // The Last values do not fall back on the plain StarterHint ones: a file that sets only
    // StarterHintMinOffsetInUnit leaves this one at zero.
    reader.Field("StarterHintLastMinOffsetInUnit", StarterHintLastMinOffsetInUnit);
    reader.Field("StarterHintLastMaxOffsetInUnit", StarterHintLastMaxOffsetInUnit);
    reader.Field("StarterHintAnimationDuration", StarterHintAnimationDuration);
    reader.Field("StarterHintColor", StarterHintColor);
    reader.Field("StarterHintAlpha", StarterHintAlpha);
    reader.Field("StarterHintStartWidth", StarterHintStartWidth);
    reader.Field("StarterHintMinWidth", StarterHintMinWidth);
    reader.Field("StarterHintMaxWidth", StarterHintMaxWidth);
    // As with the offsets, the duration, colour and alpha of the Last variant each need their own
    // key.
    reader.Field("StarterHintLastAnimationDuration", StarterHintLastAnimationDuration);
    reader.Field("StarterHintLastColor", StarterHintLastColor);
    reader.Field("StarterHintLastAlpha", StarterHintLastAlpha);

    // Tutorial dot.
    reader.Field("TutorialDotPositionAlpha", TutorialDotPositionAlpha);
    reader.Field("TutorialDotTouchAlpha", TutorialDotTouchAlpha);

    // Odlet and shape-state animations.
    reader.Field("OdletShowMinAlpha", OdletShowMinAlpha);
    reader.Field("OdletShowMaxAlpha", OdletShowMaxAlpha);
    // The flash and the outline have separate colour pairs. By default the flash runs from white
    // to black and the outline from white to red, all opaque.
    reader.Field("OdletShowOutlineFlashStartColor", OdletShowOutlineFlashStartColor);
    reader.Field("OdletShowOutlineFlashEndColor", OdletShowOutlineFlashEndColor);
    reader.Field("OdletShowOutlineStartColor", OdletShowOutlineStartColor);
    reader.Field("OdletShowOutlineEndColor", OdletShowOutlineEndColor);
    reader.Field("OdletShowOutlineColorEasing", OdletShowOutlineColorEasing);
    reader.Field("OdletShowOutlineFlashDuration", OdletShowOutlineFlashDuration);
    // The Min and Max scales have no reader; OdletShowScale below is the one to tune.
    reader.Field("OdletShowMinScale", OdletShowMinScale);
    reader.Field("OdletShowMaxScale", OdletShowMaxScale);
    reader.Field("OdletShowScale", OdletShowScale);
    reader.Field("OdletShowScaleDuration", OdletShowScaleDuration);
    reader.Field("OdletShowFlashLoopMaxAlpha", OdletShowFlashLoopMaxAlpha);
    reader.Field("OdletShowFlashLoopDuration", OdletShowFlashLoopDuration);
    // Kept for old files like the two scales above, so changing it alters nothing on screen.
    reader.Field("OdletShowAnimationDuration", OdletShowAnimationDuration);
    reader.Field("OdletFoundAnimationDuration", OdletFoundAnimationDuration);
    reader.Field("OdletFoundAnimationEndScale", OdletFoundAnimationEndScale);
    reader.Field("FalseOdletAnimationDuration", FalseOdletAnimationDuration);
    reader.Field("FalseOdletAnimationEndScale", FalseOdletAnimationEndScale);
    // Both default ends are black and only the alpha differs, 1 against 0, so the outline fades
    // out without changing hue.
    reader.Field("FalseOdletAnimationOutlineStartColor", FalseOdletAnimationOutlineStartColor);
    reader.Field("FalseOdletAnimationOutlineEndColor", FalseOdletAnimationOutlineEndColor);
    reader.Field("FalseOdletAnimationOutlineColorEasing", FalseOdletAnimationOutlineColorEasing);
    reader.Field("TrueOdletSpoiledAnimationDuration", TrueOdletSpoiledAnimationDuration);
    reader.Field("TrueOdletSpoiledAnimationEndScale", TrueOdletSpoiledAnimationEndScale);
    // This animation has no easing key of its own, unlike the false and temporary ones; adding one
    // to the file alone would only produce an unknown-key warning.
    reader.Field("TrueOdletSpoiledAnimationOutlineStartColor", TrueOdletSpoiledAnimationOutlineStartColor);
    reader.Field("TrueOdletSpoiledAnimationOutlineEndColor", TrueOdletSpoiledAnimationOutlineEndColor);
    reader.Field("TemporaryBackToDoublonAnimationDuration", TemporaryBackToDoublonAnimationDuration);
    // The default start of 1.2 lies above the end of 1.0, so this animation shrinks back to normal
    // size where the others end enlarged.
    reader.Field("TemporaryBackToDoublonAnimationStartScale", TemporaryBackToDoublonAnimationStartScale);
    reader.Field("TemporaryBackToDoublonAnimationEndScale", TemporaryBackToDoublonAnimationEndScale);
    // White at both ends by default, with the alpha going from 0.7 to 0, so the outline is never
    // fully opaque.
    reader.Field("TemporaryBackToDoublonAnimationOutlineStartColor", TemporaryBackToDoublonAnimationOutlineStartColor);
    reader.Field("TemporaryBackToDoublonAnimationOutlineEndColor", TemporaryBackToDoublonAnimationOutlineEndColor);
    reader.Field("TemporaryBackToDoublonAnimationOutlineColorEasing",
                 TemporaryBackToDoublonAnimationOutlineColorEasing);

    // Results panel.
    reader.Field("CoinPopMoveYOffsetEndGame", CoinPopMoveYOffsetEndGame);
    reader.Field("XPAnimationDurationEndGame", XPAnimationDurationEndGame);
    // A curve and not a single number, unlike the XP duration above, so its value in the file has
    // the form ConfigCurve reads.
    reader.Field("CoinAnimationDurationEndGame", CoinAnimationDurationEndGame);
    // The three rank thresholds are fractions and have to descend in this order; the defaults are
    // 0.8, 0.5 and 0.1.
    reader.Field("MinScorePercentForAwesomeRankTitle", MinScorePercentForAwesomeRankTitle);
    reader.Field("MinScorePercentForPrettyGoodRankTitle", MinScorePercentForPrettyGoodRankTitle);
    reader.Field("MinScorePercentForWelldoneRankTitle", MinScorePercentForWelldoneRankTitle);

    // Game screen and scene transitions.
    reader.Field("TimeFreezeColor", TimeFreezeColor);
    reader.Field("BackChevronsNbPerFrame", BackChevronsNbPerFrame);
    reader.Field("BackChevronsMoveDuration", BackChevronsMoveDuration);
    reader.Field("BackChevronsSpacingDuration", BackChevronsSpacingDuration);
    reader.Field("BackChevronsOscillation", BackChevronsOscillation);
    reader.Field("BackChevronsBGFadeInDuration", BackChevronsBGFadeInDuration);
    reader.Field("BackChevronsBGFadeOutDuration", BackChevronsBGFadeOutDuration);
    reader.Field("TransitionBetweenScenesFadeIn", TransitionBetweenScenesFadeIn);
    reader.Field("TransitionBetweenScenesFadeOut", TransitionBetweenScenesFadeOut);
    // Neither this limit nor DisabledColor has a reader; both are here to keep authored files free
    // of warnings.
    reader.Field("VirtualMoneyFlowMaxNb", VirtualMoneyFlowMaxNb);
    reader.Field("DisabledColor", DisabledColor);

    // Board geometry, distances in hundredths of a world unit.
    reader.Field("TriangleOffsetInwardx100", TriangleOffsetInwardx100);
    // The x100 fields are whole numbers, so the default of 6 stands for 0.06 of a world unit and
    // 0.01 is the finest step.
    reader.Field("TriangleOffsetOutwardx100", TriangleOffsetOutwardx100);
    reader.Field("TriangleSelectionOffsetOutwardx100", TriangleSelectionOffsetOutwardx100);
    // Not scaled by a hundred like its neighbours: the default is the fraction 0.42.
    reader.Field("TrianglePatchworkCombinationOdd", TrianglePatchworkCombinationOdd);
    reader.Field("PhyllotaxieOffsetInwardx100", PhyllotaxieOffsetInwardx100);
    reader.Field("PhyllotaxieOffsetOutwardx100", PhyllotaxieOffsetOutwardx100);

    // Interface colours.
    reader.Field("SkipperStockHalfFiled", SkipperStockHalfFiled);
    reader.Field("SkipperStockFullFiled", SkipperStockFullFiled);
    // From here on the colours default to transparent black, so text or a gauge whose key is left
    // out has no visible colour, whereas the two stock colours above have opaque defaults.
    reader.Field("Color_DarkText", Color_DarkText);
    reader.Field("Color_DarkText_Disabled", Color_DarkText_Disabled);
    reader.Field("Color_XPGauge", Color_XPGauge);
    reader.Field("Color_XPGauge_Max", Color_XPGauge_Max);
    reader.Field("Color_BoosterItem_BG", Color_BoosterItem_BG);
    reader.Field("Color_BoosterItem_BG_Disabled", Color_BoosterItem_BG_Disabled);
    reader.Field("Color_BoosterItem_BG_Activated", Color_BoosterItem_BG_Activated);

    // Game rules and pacing.
    reader.Field("NbSlotInDeck", NbSlotInDeck);
    reader.Field("NbSkipperStockIncrease_2", NbSkipperStockIncrease_2);
    // The usual cost, 2 by default, against 1 for NbSkipperConsumedUnlimitedFlip below; the two
    // are set independently.
    reader.Field("NbSkipperConsumedDefault", NbSkipperConsumedDefault);
    reader.Field("NbDoublonLeftToTriggerOdletRush", NbDoublonLeftToTriggerOdletRush);
    reader.Field("NbSkipperConsumedUnlimitedFlip", NbSkipperConsumedUnlimitedFlip);
    // Seconds for a single skipper, so at the default of 60 ten of them take 600 seconds, or ten
    // minutes. The field is a float and accepts parts of a second.
    reader.Field("NbSecondsToRefillOneSkipper", NbSecondsToRefillOneSkipper);
    reader.Field("NbSecondsOfferedWhenAskingFriend", NbSecondsOfferedWhenAskingFriend);
    reader.Field("MaximumNbBoostersAllowed", MaximumNbBoostersAllowed);
    reader.Field("MaxNbSkippersToTriggerSkipperStockNotification", MaxNbSkippersToTriggerSkipperStockNotification);
    // Counted in minutes, unlike the refill time above: the default of 1440 is 24 hours.
    reader.Field("MinNbMinutesToTriggerOpenChestNotification", MinNbMinutesToTriggerOpenChestNotification);
    reader.Field("AskForRatingLevel", AskForRatingLevel);
    // A fraction, with 0.5 meaning half, that goes with the level in the key above.
    reader.Field("AskForRatingXPPct", AskForRatingXPPct);
    reader.Field("MaxNumberOfRewardedVideoAdsWatchPerGame", MaxNumberOfRewardedVideoAdsWatchPerGame);
}

} // namespace odlet
