// The board's three backdrops in one program: the full-screen game-zone
// background ("_Layer" 0), the backing under the shapes (1) and the holes of
// that backing (2). GameZoneBackground, PatchworkBackground and
// PatchworkBackgroundHoles name this code; each carries its own layer,
// blending and defaults, and says what its uniforms do. One program instead
// of three: each program a driver links holds memory of its own.
// @queue 2000
// @default _Layer 0
#ifdef FRAGMENT
in vec2 v_UV;
uniform float _Layer;
// The game zone.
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
// The backing.
uniform vec4 _Color;
uniform vec4 _LightColor;
// Its holes.
uniform vec4 _Top;
uniform vec4 _Bottom;
uniform float _Shade;
uniform vec4 _ScreenParams;
out vec4 o_Color;

vec4 Zone() {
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
    return vec4(colour, 1.0);
}

float Grain(vec2 p) {
    p = fract(p * vec2(443.89, 397.29));
    p += dot(p, p + 19.19);
    return fract(p.x * p.y);
}

vec4 Backing() {
    float light = clamp(1.0 - length(v_UV - vec2(0.15, 0.95)) * 0.9, 0.0, 1.0);
    vec3 colour = mix(_Color.rgb, _LightColor.rgb, light * light);
    colour += (Grain(floor(gl_FragCoord.xy)) - 0.5) * 0.012;
    return vec4(colour, _Color.a);
}

vec4 Hole() {
    float y = gl_FragCoord.y / max(_ScreenParams.y, 1.0);
    vec3 colour = mix(_Bottom.rgb, _Top.rgb, smoothstep(0.0, 1.0, y)) * _Shade;
    return vec4(colour, 1.0);
}

void main() {
    if (_Layer < 0.5)
        o_Color = Zone();
    else if (_Layer < 1.5)
        o_Color = Backing();
    else
        o_Color = Hole();
}
#endif
