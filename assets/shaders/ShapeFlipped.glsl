// The faces of shapes turned over: a flat colour "_Color" with a quiet motif
// in "_MotifColor" laid in the board's plane, so turned shapes read as the
// back of the tiles and step out of the way of the patterns still in play.
// "_Look" picks the motif: 0 fine diagonal hatching (a found pair), 1 a small
// dot (the twin of the next Odlet), 2 a star and its glow (the Odlet found),
// 3 chevrons (the Odlet skipped), 4 a cross hatch (the Odlet spoiled),
// 5 crosses (a decoy taken out). A "_MotifColor" of alpha 0 (the default)
// draws the motif a shade off the face: darker on a light face, lighter on a
// dark one. "_FlashAlpha" whitens the face as the shape
// lands; the overlay of the pattern faces does not apply here.
// @queue 3000
// @blend 5 10
// @default _Color 0.3 0.32 0.38 1
// @default _MotifColor 0 0 0 0
// @default _Look 0
// @default _FlashAlpha 0
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
uniform mat4 u_MVP;
out vec2 v_Pos;
void main() {
    v_Pos = a_Position.xy;
    gl_Position = u_MVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Pos;
uniform vec4 _Color;
uniform vec4 _MotifColor;
uniform float _Look;
uniform float _FlashAlpha;
out vec4 o_Color;

float Cover(float d) {
    float aa = max(fwidth(d), 1e-4);
    return 1.0 - smoothstep(-aa, aa, d);
}

float Star(vec2 p, float r) {
    float a = atan(p.x, p.y);
    float seg = 6.2831853 / 5.0;
    a = mod(a + seg * 0.5, seg) - seg * 0.5;
    vec2 q = length(p) * vec2(cos(a), abs(sin(a)));
    vec2 tip = vec2(r, 0.0);
    vec2 corner = r * 0.45 * vec2(cos(seg * 0.5), sin(seg * 0.5));
    vec2 e = corner - tip, w = q - tip;
    float h = clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    float d = length(w - e * h);
    return (e.x * w.y - e.y * w.x) > 0.0 ? d : -d;
}

float MotifDistance(int look, vec2 p) {
    if (look == 0) return abs(fract((p.x + p.y) * 3.0) - 0.5) / 3.0 - 0.03;
    if (look == 1) {
        vec2 c = fract(p * 2.5) - 0.5;
        return (length(c) - 0.12) / 2.5;
    }
    if (look == 2) {
        vec2 c = fract(p * 1.6 + vec2(mod(floor(p.y * 1.6), 2.0) * 0.5, 0.0)) - 0.5;
        return Star(c, 0.3) / 1.6;
    }
    if (look == 3) {
        float y = p.y * 3.0 + abs(fract(p.x * 3.0) - 0.5) * 1.6;
        return abs(fract(y) - 0.5) / 3.0 - 0.05;
    }
    if (look == 4) {
        float a = abs(fract((p.x + p.y) * 2.5) - 0.5);
        float b = abs(fract((p.x - p.y) * 2.5) - 0.5);
        return min(a, b) / 2.5 - 0.025;
    }
    vec2 c = fract(p * 2.2) - 0.5;
    vec2 r = vec2(c.x + c.y, c.x - c.y) * 0.7071;
    vec2 k = abs(r);
    float arm = min(max(k.x - 0.28, k.y - 0.06), max(k.y - 0.28, k.x - 0.06));
    return arm / 2.2;
}

void main() {
    int look = int(_Look + 0.5);
    vec3 motif = _MotifColor.rgb;
    float strength = _MotifColor.a;
    if (strength <= 0.0) {
        float luminance = dot(_Color.rgb, vec3(0.3, 0.59, 0.11));
        motif = luminance > 0.5 ? _Color.rgb * 0.86 : mix(_Color.rgb, vec3(1.0), 0.14);
        strength = 1.0;
    }
    vec3 colour = mix(_Color.rgb, motif, Cover(MotifDistance(look, v_Pos)) * strength);
    colour = mix(colour, vec3(1.0), clamp(_FlashAlpha, 0.0, 1.0) * 0.85);
    o_Color = vec4(colour, _Color.a);
}
#endif
