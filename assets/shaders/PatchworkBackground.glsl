// The board's backing under the shapes: the gaps between shapes show it. A
// deep colour "_Color" lit softly from the top left over the board's
// bounding box (uv 0..1), with a fine grain so it does not read as a hole.
// @queue 3000
// @blend 5 10
// @default _Color 0.12 0.13 0.2 1
// @default _LightColor 0.22 0.24 0.34 1
#ifdef FRAGMENT
in vec2 v_UV;
uniform vec4 _Color;
uniform vec4 _LightColor;
out vec4 o_Color;
float Hash(vec2 p) {
    p = fract(p * vec2(443.89, 397.29));
    p += dot(p, p + 19.19);
    return fract(p.x * p.y);
}
void main() {
    float light = clamp(1.0 - length(v_UV - vec2(0.15, 0.95)) * 0.9, 0.0, 1.0);
    vec3 colour = mix(_Color.rgb, _LightColor.rgb, light * light);
    colour += (Hash(floor(gl_FragCoord.xy)) - 0.5) * 0.012;
    o_Color = vec4(colour, _Color.a);
}
#endif
