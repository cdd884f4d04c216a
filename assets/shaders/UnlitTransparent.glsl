// Blended flat meshes: vertex colour times "_Color" times "_MainTex".
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
