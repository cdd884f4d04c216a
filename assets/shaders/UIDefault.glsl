// Interface images and raw images: the sprite times the image colour (carried
// in the vertex colour, canvas-group alpha included) times "_Color". Masks set
// the stencil state around it.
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
}
#endif
