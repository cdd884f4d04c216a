// Glyphs from a text atlas: white glyph coverage times the label colour.
// Atlases are coverage textures, sampled as white with the coverage as
// alpha, so the standard stages draw them and the program is the one of
// the interface images.
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
