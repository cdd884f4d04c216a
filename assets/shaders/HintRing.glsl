// Hint rings: a soft ring on a unit quad (uv 0..1, diameter 1 at scale 1).
// "_Width" is the ring's thickness as a share of its radius (0.5 fills half
// way to the centre), "_Alpha" its strength and "_Color" its colour; the
// ring is brightest on its outer edge and fades inwards, so it reads as a
// pulse of light on any pattern.
// @queue 3000
// @blend 5 10
// @default _Width 0.5
// @default _Alpha 0
// @default _Color 1 1 1 1
#ifdef FRAGMENT
in vec2 v_UV;
uniform float _Width;
uniform float _Alpha;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    float r = length(v_UV - 0.5) * 2.0; // 1 on the ring's outer edge
    float aa = max(fwidth(r), 1e-4) * 1.5;
    float outer = 1.0 - smoothstep(1.0 - aa, 1.0, r);
    float w = clamp(_Width, 0.001, 1.0);
    float inner = smoothstep(1.0 - w * 2.0 - aa, 1.0 - w * 2.0 + aa, r);
    // Brighter towards the outer edge, falling off inside the band.
    float band = clamp((r - (1.0 - w * 2.0)) / max(w * 2.0, 1e-3), 0.0, 1.0);
    float glow = mix(0.35, 1.0, band * band);
    float a = outer * inner * glow * clamp(_Alpha, 0.0, 1.0) * _Color.a;
    o_Color = vec4(_Color.rgb, a);
}
#endif
