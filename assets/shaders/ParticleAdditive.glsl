// Additive particles (glows, sparkles): texture times the particle colour, added.
// @queue 3000
// @blend 5 1
#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color;
}
#endif
