// The full-screen background behind the board (uv 0..1 over its quad).
// "_Percent" moves it from the calm look of play (0) through the rush (0.5)
// to the end of the game (1); "_TimeFreeze" lays frost over it; "_CrushAlpha"
// and "_SkipAlpha" are short red and white flashes. Soft diagonal bands give
// the gradient some life; they stand still, so a still board is not redrawn.
// @code Backdrop
// @queue 2000
// @default _Percent 0
// @default _TimeFreeze 0
// @default _CrushAlpha 0
// @default _SkipAlpha 0
// @default _CalmTop 0.16 0.2 0.36 1
// @default _CalmBottom 0.07 0.08 0.16 1
// @default _RushTop 0.5 0.12 0.32 1
// @default _RushBottom 0.16 0.04 0.16 1
// @default _EndTop 0.1 0.3 0.34 1
// @default _EndBottom 0.04 0.1 0.14 1
// @default _Layer 0
