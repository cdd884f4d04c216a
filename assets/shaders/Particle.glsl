// Particles blended by alpha: texture times the particle colour (the
// standard stages, "_Color" left white).
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
