// A pattern's material, described without a renderer: the pattern shader's
// background colour and its layers. The board view turns one into an engine
// material ("_BackgroundColor", "_NbTextures" = the layer count, and for
// layer k from 1: "_Tint<k>" and the motif properties "_Motif<k>",
// "_Scale<k>", "_Angle<k>", "_Offset<k>", "_Weight<k>", and "_MotifParams<k>"
// holding Stagger and Param).
//
// Layers are drawn procedurally, not from art files: each names a motif from
// PatternMotifs below with a few numbers, so a pattern is wholly described
// by its data. A layer's stable id is the pattern's name followed by
// ".layer" and its number ("dots_1.layer2"), for logs and for a view that
// wants to cache per layer.
#pragma once

#include "engine/base/Vector.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace odlet {

class ConfigReader;

// The motifs the pattern shader draws. Each fills a square cell of side
// Scale, repeated over the plane, rotated by Angle; Weight is the share of a
// cell the motif covers (the dot's diameter, the stripe's width...).
struct PatternMotifs {
    static constexpr std::array<std::string_view, 30> Names{
        "dots",           // one disc per cell
        "stripes",        // parallel bands
        "checks",         // a checkerboard of squares
        "grid",           // crossing lines
        "rings",          // one circle outline per cell
        "waves",          // sine bands
        "zigzag",         // chevron bands
        "triangles",      // one triangle per cell, pointing up
        "diamonds",       // one square turned by 45 degrees per cell
        "hexagons",       // a honeycomb outline
        "crosses",        // one plus sign per cell
        "stars",          // one star per cell (Param points, 5 when 0)
        "concentric",     // circles round the layer's origin
        "grain",          // soft noise blots (Weight is how much they cover)
        "leaves",         // one leaf per cell (Param 1 turns every other one)
        "sunburst",       // rays from each cell's centre (Param rays, 6 at the least)
        "confetti",       // one small bar per cell, placed and turned at random
        "scales",         // fish-scale arcs
        "weave",          // basket weave (Param strands per cell, 2 at the least)
        "bricks",         // mortar lines of offset rows
        "pebbles",        // rounded stones on a jittered grid
        "mosaic",         // the joints between jittered cells
        "crowns",         // a crown band per cell (Param points)
        "aurora",         // bands bent by soft noise (Param bend)
        "filigree",       // quarter-circle curls, turned at random per cell
        "nested-squares", // a square outline per cell (Param its size)
        "gem-outlines",   // a diamond outline per cell (Param its size)
        "tiles",          // one rounded square per cell
        "sparkles",       // one four-pointed star per cell
        "polka",          // discs of random size and place
    };
    // The motif's number in the pattern shader ("_Motif<k>"): its place in
    // Names from 1; 0 for an unknown name (the layer draws nothing).
    static int Number(std::string_view motif);
    static bool IsKnown(std::string_view motif);
};

struct PatternLayer {
    std::string Motif;                            // a name of PatternMotifs
    float Scale = 1.0f;                           // cell side, board units
    float Angle = 0.0f;                           // degrees, counter-clockwise
    engine::Vec2 Offset;                          // shift of the repeat, in cells
    float Weight = 0.5f;                          // share of a cell covered, 0 to 1
    engine::Color _Tint = engine::Color::White(); // the layer's own colour, kept when Invariant
    float Stagger = 0.0f;                         // 1 shifts every other row by half a cell
    float Param = 0.0f;                           // the motif's own number (see PatternMotifs)

    void Read(ConfigReader& reader);
    bool operator==(const PatternLayer&) const = default;
};

struct PatternMaterial {
    static constexpr int MaxNbTextures = 4;

    std::string Shader{"Pattern"};
    engine::Color _BackgroundColor = engine::Color::White();
    std::vector<PatternLayer> Layers; // 1 to MaxNbTextures

    // "_NbTextures".
    int NbTextures() const { return static_cast<int>(Layers.size()); }
    // The colour of layer k ("_Tint<k>"), k from 1; white for a layer it lacks.
    engine::Color Tint(int textureNumber) const;
    void SetTint(int textureNumber, engine::Color color);

    void Read(ConfigReader& reader);
    bool operator==(const PatternMaterial&) const = default;
};

} // namespace odlet
