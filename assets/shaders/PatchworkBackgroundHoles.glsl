// Holes of the board's backing: triangles no shape took, enclosed by shapes.
// The backing is one mesh under its outer boundary, so a hole paints what
// the game-zone background shows there: its calm gradient over the screen's
// height ("_Top" to "_Bottom", the background's own colours), a touch
// darker by "_Shade" so the hole reads as a window onto it.
// @code Backdrop
// @queue 3000
// @blend 5 10
// @default _Top 0.16 0.2 0.36 1
// @default _Bottom 0.07 0.08 0.16 1
// @default _Shade 0.85
// @default _Layer 2
