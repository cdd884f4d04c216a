// A mask writer that marks only where its sprite is drawn: pixels under half
// alpha are dropped, so a disc sprite cuts a round hole in the stencil for
// the inverted mask around it.
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color * _Color;
    if (o_Color.a < 0.5) discard;
}
#endif
