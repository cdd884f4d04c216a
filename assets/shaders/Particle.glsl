// Particles blended by alpha: texture times the particle colour.
// @queue 3000
// @blend 5 10
#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color;
}
#endif
