// The inverted mask: an interface image drawn only where no mask has marked
// the stencil, so it darkens everything but the marked holes.
// @queue 3000
// @blend 5 10
// @stencil 6
// @default _Color 1 1 1 1
#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color * _Color;
}
#endif
