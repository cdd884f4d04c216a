// Interface images faded by the material float "_Alpha" (tweened by fades
// that must not touch the image colour), otherwise as UIDefault.
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
// @default _Alpha 1
#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color * _Color;
    o_Color.a *= _Alpha;
}
#endif
