// The full-screen background behind the board (uv 0..1 over its quad).
// "_Percent" moves it from the calm look of play (0) through the rush (0.5)
// to the end of the game (1); "_TimeFreeze" lays frost over it; "_CrushAlpha"
// and "_SkipAlpha" are short red and white flashes. Soft diagonal bands give
// the gradient some life; they stand still, so a still board is not redrawn.
// @queue 2000
// @default _Percent 0
// @default _TimeFreeze 0
// @default _CrushAlpha 0
// @default _SkipAlpha 0
// @default _CalmTop 0.16 0.2 0.36 1
// @default _CalmBottom 0.07 0.08 0.16 1
// @default _RushTop 0.5 0.12 0.32 1
// @default _RushBottom 0.16 0.04 0.16 1
// @default _EndTop 0.1 0.3 0.34 1
// @default _EndBottom 0.04 0.1 0.14 1
#ifdef FRAGMENT
in vec2 v_UV;
uniform float _Percent;
uniform float _TimeFreeze;
uniform float _CrushAlpha;
uniform float _SkipAlpha;
uniform vec4 _CalmTop;
uniform vec4 _CalmBottom;
uniform vec4 _RushTop;
uniform vec4 _RushBottom;
uniform vec4 _EndTop;
uniform vec4 _EndBottom;
out vec4 o_Color;
void main() {
    float p = clamp(_Percent, 0.0, 1.0);
    vec3 top = p < 0.5 ? mix(_CalmTop.rgb, _RushTop.rgb, p * 2.0) : mix(_RushTop.rgb, _EndTop.rgb, p * 2.0 - 1.0);
    vec3 bottom = p < 0.5 ? mix(_CalmBottom.rgb, _RushBottom.rgb, p * 2.0)
                          : mix(_RushBottom.rgb, _EndBottom.rgb, p * 2.0 - 1.0);
    vec3 colour = mix(bottom, top, smoothstep(0.0, 1.0, v_UV.y));

    // Slow diagonal bands, a touch lighter than the gradient.
    float bands = sin((v_UV.x * 2.0 + v_UV.y * 3.0) * 6.2831853 * 1.5);
    colour += vec3(0.018) * bands;

    // Frost: a pale blue veil, thicker towards the edges.
    float edge = length(v_UV - 0.5) * 1.4;
    vec3 frost = mix(vec3(0.55, 0.75, 0.95), vec3(0.85, 0.95, 1.0), edge);
    colour = mix(colour, frost, clamp(_TimeFreeze, 0.0, 1.0) * (0.35 + 0.35 * edge));

    colour = mix(colour, vec3(0.9, 0.1, 0.15), clamp(_CrushAlpha, 0.0, 1.0) * 0.6);
    colour = mix(colour, vec3(1.0), clamp(_SkipAlpha, 0.0, 1.0) * 0.5);
    o_Color = vec4(colour, 1.0);
}
#endif
