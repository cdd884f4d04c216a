// The tutorial's finger dot and its tap ring: the sprite times "_Color",
// faded by "_Alpha" (0 hides it, so both start invisible).
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
// @default _Alpha 0
#ifdef FRAGMENT
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * _Color;
    o_Color.a *= clamp(_Alpha, 0.0, 1.0);
}
#endif
