// Holes of the board's backing: triangles no shape took, enclosed by shapes.
// The backing is one mesh under its outer boundary, so a hole paints what
// the game-zone background shows there: its calm gradient over the screen's
// height ("_Top" to "_Bottom", the background's own colours), a touch
// darker by "_Shade" so the hole reads as a window onto it.
// @queue 3000
// @blend 5 10
// @default _Top 0.16 0.2 0.36 1
// @default _Bottom 0.07 0.08 0.16 1
// @default _Shade 0.85
#ifdef FRAGMENT
in vec2 v_UV;
uniform vec4 _Top;
uniform vec4 _Bottom;
uniform float _Shade;
uniform vec4 _ScreenParams;
out vec4 o_Color;
void main() {
    float y = gl_FragCoord.y / max(_ScreenParams.y, 1.0);
    vec3 colour = mix(_Bottom.rgb, _Top.rgb, smoothstep(0.0, 1.0, y)) * _Shade;
    o_Color = vec4(colour, 1.0);
}
#endif
