// Holes of the board's backing: triangles no shape took, enclosed by shapes.
// They let the game-zone background show through, darkened by "_Color"
// (its alpha is how much), so a hole reads as a window, not as a missing tile.
// @queue 3000
// @blend 5 10
// @default _Color 0.02 0.02 0.06 0.35
#ifdef FRAGMENT
in vec2 v_UV;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    // A soft inner shadow from the top edge of the hole's box.
    float shade = mix(1.0, 1.4, smoothstep(0.6, 1.0, v_UV.y));
    o_Color = vec4(_Color.rgb, clamp(_Color.a * shade, 0.0, 1.0));
}
#endif
