// Board shapes: a background colour and up to four motif layers, each drawn
// procedurally from its parameters and tinted by the theme, under the shape's
// flash and its animated overlay.
//
// Layer k (1.."_NbTextures") is coloured "_Tint<k>" (its alpha is the
// layer's opacity) and shaped by "_Motif<k>" (the motif's number in
// PatternMotifs::Names, board/PatternMaterial.h, from 1), "_Scale<k>" (cell
// side in board units), "_Angle<k>" (degrees), "_Offset<k>" (shift of the
// repeat in cells), "_Weight<k>" (share of the cell covered) and
// "_MotifParams<k>" (x: 1 staggers every other row by half a cell, y: the
// motif's own number). Shapes carry no UVs: the pattern is laid in the
// mesh's own plane, which is the board's, so the two twins of a pair show the
// same pattern at different places of it.
//
// "_FlashAlpha" whitens the shape ("_IsPositiveFlash" 1) or reddens it (0).
// "_OverlayTex" fades in over half a second from "_OverlayStartTimer" (scene
// seconds), sliding into place as it comes; 0 means no overlay. The shape's
// view feeds "_OverlayTime" (the scene seconds now) only while the overlay
// comes in, so a still board is not drawn again every frame.
// @queue 3000
// @blend 5 10
// @default _BackgroundColor 0.9 0.9 0.9 1
// @default _NbTextures 0
// @default _Tint1 1 1 1 1
// @default _Tint2 1 1 1 1
// @default _Tint3 1 1 1 1
// @default _Tint4 1 1 1 1
// @default _Motif1 0
// @default _Scale1 1
// @default _Angle1 0
// @default _Weight1 0.5
// @default _Motif2 0
// @default _Scale2 1
// @default _Angle2 0
// @default _Weight2 0.5
// @default _Motif3 0
// @default _Scale3 1
// @default _Angle3 0
// @default _Weight3 0.5
// @default _Motif4 0
// @default _Scale4 1
// @default _Angle4 0
// @default _Weight4 0.5
// @default _FlashAlpha 0
// @default _IsPositiveFlash 1
// @default _OverlayStartTimer 0
// @default _OverlayTime 0
// @default _Alpha 1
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
uniform vec4 _BackgroundColor;
uniform int _NbTextures;
uniform vec4 _Tint1;
uniform vec4 _Tint2;
uniform vec4 _Tint3;
uniform vec4 _Tint4;
uniform float _Motif1;
uniform float _Scale1;
uniform float _Angle1;
uniform vec4 _Offset1;
uniform float _Weight1;
uniform vec4 _MotifParams1;
uniform float _Motif2;
uniform float _Scale2;
uniform float _Angle2;
uniform vec4 _Offset2;
uniform float _Weight2;
uniform vec4 _MotifParams2;
uniform float _Motif3;
uniform float _Scale3;
uniform float _Angle3;
uniform vec4 _Offset3;
uniform float _Weight3;
uniform vec4 _MotifParams3;
uniform float _Motif4;
uniform float _Scale4;
uniform float _Angle4;
uniform vec4 _Offset4;
uniform float _Weight4;
uniform vec4 _MotifParams4;
uniform float _FlashAlpha;
uniform float _IsPositiveFlash;
uniform sampler2D _OverlayTex;
uniform float _OverlayStartTimer;
uniform float _OverlayTime;
// Below 1 only on the menu's faded pattern backgrounds.
uniform float _Alpha;
out vec4 o_Color;

const float PI = 3.14159265;

float Hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

vec2 Hash2(vec2 p) { return vec2(Hash(p), Hash(p + 17.17)); }

float ValueNoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = Hash(i), b = Hash(i + vec2(1, 0)), c = Hash(i + vec2(0, 1)), d = Hash(i + vec2(1, 1));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

float Fbm(vec2 p) {
    float v = 0.0, a = 0.5;
    for (int i = 0; i < 4; ++i) {
        v += a * ValueNoise(p);
        p = p * 2.03 + 7.1;
        a *= 0.5;
    }
    return v;
}

// Distances to the nearest and second nearest jittered cell point.
vec2 Cells(vec2 p, float jitter) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    float d1 = 8.0, d2 = 8.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            vec2 g = vec2(float(x), float(y));
            vec2 o = g + 0.5 + (Hash2(i + g) - 0.5) * jitter - f;
            float d = length(o);
            if (d < d1) { d2 = d1; d1 = d; }
            else if (d < d2) d2 = d;
        }
    return vec2(d1, d2);
}

vec2 Rotate(vec2 p, float degrees) {
    float a = radians(degrees);
    float c = cos(a), s = sin(a);
    return vec2(c * p.x - s * p.y, s * p.x + c * p.y);
}

float Box(vec2 p, vec2 extent) {
    vec2 d = abs(p) - extent;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

float Star(vec2 p, float r, float n, float inner) {
    float a = atan(p.x, p.y);
    float seg = 2.0 * PI / n;
    a = mod(a + seg * 0.5, seg) - seg * 0.5;
    vec2 q = length(p) * vec2(cos(a), abs(sin(a)));
    // The edge from the tip (r, 0) to the inner corner.
    vec2 tip = vec2(r, 0.0);
    vec2 corner = r * inner * vec2(cos(seg * 0.5), sin(seg * 0.5));
    vec2 e = corner - tip;
    vec2 w = q - tip;
    float h = clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    float d = length(w - e * h);
    float side = e.x * w.y - e.y * w.x;
    return side > 0.0 ? d : -d;
}

float Triangle(vec2 p, float r) {
    const float k = 1.7320508;
    p.x = abs(p.x) - r;
    p.y = p.y + r / k;
    if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
    p.x -= clamp(p.x, -2.0 * r, 0.0);
    return -length(p) * sign(p.y);
}

float Vesica(vec2 p, float r, float d) {
    p = abs(p);
    float b = sqrt(r * r - d * d);
    return ((p.y - b) * d > p.x * b) ? length(p - vec2(0.0, b)) : length(p - vec2(-d, 0.0)) - r;
}

// Signed distance (negative inside, in cell units) of one motif at q, the
// point in cell units; size is the layer's weight, a its stagger and b its
// motif parameter. The numbers follow PatternMotifs::Names.
float Motif(int kind, vec2 q, float size, float a, float b) {
    vec2 row = vec2(mod(floor(q.y), 2.0) * a * 0.5, 0.0);
    vec2 c = fract(q + row) - 0.5; // the point in its cell, centred
    vec2 cellId = floor(q + row);
    if (kind == 1) return length(c) - size * 0.5;                              // dots
    if (kind == 2) return abs(fract(q.x) - 0.5) - size * 0.5;                  // stripes
    if (kind == 3) {                                                           // checks
        vec2 g = fract(q) - 0.5;
        return (g.x * g.y > 0.0 ? -1.0 : 1.0) * min(abs(g.x), abs(g.y));
    }
    if (kind == 4) {                                                           // grid
        vec2 g = fract(q) - 0.5;
        return min(0.5 - abs(g.x), 0.5 - abs(g.y)) - size * 0.5;
    }
    if (kind == 5) {                                                           // rings
        float rings = max(b, 1.0);
        float r = length(c) * 2.0 * rings;
        return max(abs(fract(r) - 0.5) / rings - size * 0.5 / rings, length(c) - 0.5);
    }
    if (kind == 6) {                                                           // waves
        float y = q.y + sin(q.x * 2.0 * PI) * (b > 0.0 ? b : 0.25);
        return abs(fract(y) - 0.5) - size * 0.5;
    }
    if (kind == 7) {                                                           // zigzag
        float y = q.y + abs(fract(q.x) - 0.5) * 2.0 * (b > 0.0 ? b : 0.5);
        return abs(fract(y) - 0.5) - size * 0.5;
    }
    if (kind == 8) {                                                           // triangles
        float flip = b > 0.5 && mod(cellId.x + cellId.y, 2.0) > 0.5 ? -1.0 : 1.0;
        return Triangle(vec2(c.x, c.y * flip), size * 0.5);
    }
    if (kind == 9) return abs(c.x) + abs(c.y) - size * 0.5;                    // diamonds
    if (kind == 10) {                                                          // hexagons
        vec2 s = vec2(1.0, 1.7320508);
        vec2 h1 = mod(q, s) - s * 0.5;
        vec2 h2 = mod(q - s * 0.5, s) - s * 0.5;
        vec2 h = dot(h1, h1) < dot(h2, h2) ? h1 : h2;
        vec2 k = abs(h);
        float edge = max(dot(k, normalize(s)), k.x);
        return 0.5 - edge - size * 0.5;
    }
    if (kind == 11) {                                                          // crosses
        float arm = size * 0.5, thick = size * 0.16;
        return min(Box(c, vec2(arm, thick)), Box(c, vec2(thick, arm)));
    }
    if (kind == 12) return Star(c, size * 0.5, b >= 3.0 ? b : 5.0, 0.45);       // stars
    if (kind == 13) return abs(fract(length(q)) - 0.5) - size * 0.5;          // concentric
    if (kind == 14) return Fbm(q) - (0.29 + 0.36 * size);                       // grain: about size of the cell covered
    if (kind == 15) {                                                          // leaves
        float turn = b > 0.5 && mod(cellId.x + cellId.y, 2.0) > 0.5 ? 90.0 : 0.0;
        return Vesica(Rotate(c, 35.0 + turn), size * 0.5, size * 0.32);
    }
    if (kind == 16) {                                                          // sunburst
        float n = max(b, 6.0);
        float t = atan(c.y, c.x) / (2.0 * PI) * n;
        float ray = (abs(fract(t) - 0.5) - size * 0.25) * length(c) * 2.0 * PI / n;
        return max(ray, length(c) - 0.5);
    }
    if (kind == 17) {                                                          // confetti
        // Placed and turned at random, never reaching out of its cell.
        vec2 r = Hash2(cellId);
        vec2 p = Rotate(c - (r - 0.5) * 0.2, r.x * 360.0);
        return Box(p, vec2(size * 0.36, size * 0.13));
    }
    if (kind == 18) {                                                          // scales
        vec2 g = vec2(fract(q.x + mod(floor(q.y), 2.0) * 0.5) - 0.5, fract(q.y));
        return abs(length(g - vec2(0.0, 1.0)) - 0.5) - size * 0.5;
    }
    if (kind == 19) {                                                          // weave
        vec2 g = fract(q);
        bool across = mod(floor(q.x) + floor(q.y), 2.0) < 0.5;
        float along = across ? g.y : g.x;
        float strands = max(b, 2.0);
        float gap = min(min(g.x, 1.0 - g.x), min(g.y, 1.0 - g.y)) - 0.04;
        return max(abs(fract(along * strands) - 0.5) / strands - size * 0.5 / strands, -gap);
    }
    if (kind == 20) {                                                          // bricks
        vec2 g = vec2(fract(q.x + mod(floor(q.y), 2.0) * 0.5), fract(q.y));
        return -(min(min(g.x, 1.0 - g.x) * 2.0, min(g.y, 1.0 - g.y)) - size * 0.5);
    }
    if (kind == 21 || kind == 22) {                                            // pebbles, mosaic
        vec2 d = Cells(q, 0.9);
        return (kind == 21 ? d.x : d.y - d.x) - size * 0.5;
    }
    if (kind == 23) {                                                          // crowns
        float top = 0.2 - abs(fract(q.x * max(b, 1.0)) - 0.5) * 0.8;
        float band = max(c.y - top, -c.y - 0.25);
        return max(band, abs(c.x) - size * 0.5);
    }
    if (kind == 24) {                                                          // aurora
        float y = q.y + (Fbm(q * 0.35 + 3.0) - 0.5) * (b > 0.0 ? b : 1.0) * 2.0;
        return abs(fract(y) - 0.5) - size * 0.5;
    }
    if (kind == 25) {                                                          // filigree
        vec2 g = fract(q) - 0.5;
        if (Hash(floor(q)) > 0.5) g.x = -g.x;
        float d = min(length(g - vec2(0.5)), length(g + vec2(0.5)));
        return abs(d - 0.5) - size * 0.5;
    }
    if (kind == 26) {                                                          // nested-squares
        float m = max(abs(c.x), abs(c.y));
        return abs(m - (b > 0.0 ? b : 0.6) * 0.5) - size * 0.5;
    }
    if (kind == 27) return abs(abs(c.x) + abs(c.y) - (b > 0.0 ? b : 0.6) * 0.5) - size * 0.5; // gem-outlines
    if (kind == 28) return Box(c, vec2(max(size * 0.5 - 0.08, 0.01))) - 0.08;  // tiles
    if (kind == 29) return Star(c, size * 0.5, 4.0, 0.25);                     // sparkles
    if (kind == 30) {                                                          // polka
        // Of random size and place, never reaching out of its cell.
        vec2 r = Hash2(cellId);
        return length(c - (r - 0.5) * 0.24) - size * (0.16 + 0.16 * r.y);
    }
    return 1.0;
}

// Coverage of one layer at the fragment, anti-aliased over one pixel.
float Layer(float motif, float scale, float angle, vec4 offset, float weight, vec4 params) {
    int kind = int(motif + 0.5);
    if (kind <= 0) return 0.0;
    vec2 q = Rotate(v_Pos, angle) / max(scale, 0.01) - offset.xy;
    float d = Motif(kind, q, weight, params.x, params.y);
    float aa = max(fwidth(d), 1e-4);
    return 1.0 - smoothstep(-aa, aa, d);
}

vec3 Blend(vec3 below, vec4 tint, float coverage) { return mix(below, tint.rgb, coverage * tint.a); }

void main() {
    vec3 colour = _BackgroundColor.rgb;
    // One layer a turn: the motif code is built once for all four layers
    // rather than once per layer, which keeps the program a third of the size.
    vec4 tints[4] = vec4[4](_Tint1, _Tint2, _Tint3, _Tint4);
    float motifs[4] = float[4](_Motif1, _Motif2, _Motif3, _Motif4);
    float scales[4] = float[4](_Scale1, _Scale2, _Scale3, _Scale4);
    float angles[4] = float[4](_Angle1, _Angle2, _Angle3, _Angle4);
    vec4 offsets[4] = vec4[4](_Offset1, _Offset2, _Offset3, _Offset4);
    float weights[4] = float[4](_Weight1, _Weight2, _Weight3, _Weight4);
    vec4 params[4] = vec4[4](_MotifParams1, _MotifParams2, _MotifParams3, _MotifParams4);
    for (int k = 0; k < _NbTextures && k < 4; ++k)
        colour = Blend(colour, tints[k], Layer(motifs[k], scales[k], angles[k], offsets[k], weights[k], params[k]));

    if (_OverlayStartTimer > 0.0) {
        float shown = clamp((_OverlayTime - _OverlayStartTimer) * 2.0, 0.0, 1.0);
        vec4 overlay = texture(_OverlayTex, v_Pos * 0.5 + vec2((1.0 - shown) * 0.25, 0.0));
        colour = mix(colour, overlay.rgb, overlay.a * shown);
    }

    vec3 flash = _IsPositiveFlash > 0.5 ? vec3(1.0, 0.98, 0.9) : vec3(0.92, 0.12, 0.18);
    colour = mix(colour, flash, clamp(_FlashAlpha, 0.0, 1.0) * (_IsPositiveFlash > 0.5 ? 0.85 : 0.7));
    o_Color = vec4(colour, _Alpha);
}
#endif
