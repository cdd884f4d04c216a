// Additive particles (glows, sparkles): texture times the particle colour,
// added (the standard stages, "_Color" left white).
// @queue 3000
// @blend 5 1
// @default _Color 1 1 1 1
