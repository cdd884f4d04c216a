// The inverted mask: an interface image drawn only where no mask has marked
// the stencil, so it darkens everything but the marked holes.
// @queue 3000
// @blend 5 10
// @stencil 6
// @default _Color 1 1 1 1
