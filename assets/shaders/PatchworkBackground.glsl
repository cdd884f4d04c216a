// The board's backing under the shapes: the gaps between shapes show it. A
// deep colour "_Color" lit softly from the top left over the board's
// bounding box (uv 0..1), with a fine grain so it does not read as a hole.
// @code Backdrop
// @queue 3000
// @blend 5 10
// @default _Color 0.12 0.13 0.2 1
// @default _LightColor 0.22 0.24 0.34 1
// @default _Layer 1
