// The rays of the found-Odlet effect: a long soft beam on a unit quad (uv
// 0..1, the beam along v), added to what is below, times "_Tint".
// @queue 3000
// @blend 1 1
// @default _Tint 1 1 1 0.25
#ifdef FRAGMENT
in vec2 v_UV;
uniform vec4 _Tint;
out vec4 o_Color;
void main() {
    float across = 1.0 - abs(v_UV.x - 0.5) * 2.0;
    float along = 1.0 - abs(v_UV.y - 0.5) * 2.0;
    float beam = across * across * smoothstep(0.0, 0.6, along);
    o_Color = vec4(_Tint.rgb * beam * _Tint.a, 0.0);
}
#endif
