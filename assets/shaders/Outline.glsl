// Shape outlines: the rim behind a selected or shown shape, and the copies
// that grow and fade in front of it. A flat "_Color", alpha blended.
// @queue 3000
// @blend 5 10
// @default _Color 1 1 1 1
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
uniform mat4 u_MVP;
void main() { gl_Position = u_MVP * vec4(a_Position, 1.0); }
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
out vec4 o_Color;
void main() { o_Color = _Color; }
#endif
