// Interface images and raw images: the sprite times the image colour (carried
// in the vertex colour, canvas-group alpha included) times "_Color". Masks set
// the stencil state around it.
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
