// Flat meshes: vertex colour times "_Color" times "_MainTex". Opaque.
// @queue 2000
// @default _Color 1 1 1 1
