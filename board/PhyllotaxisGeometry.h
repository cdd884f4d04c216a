// The pure geometry of the phyllotaxis board: seeds on a sunflower spiral
// (copied up and down on tall screens), the board size around them, and the
// Voronoi cells of the seeds shrunk apart into shapes.
#pragma once

#include "board/BoardGeometry.h"
#include "engine/base/Random.h"
#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

// The scene values and settings the geometry reads.
struct PhyllotaxisParameters {
    float Scale = 1.0f;                 // spiral distance unit for boards of 60 shapes or more
    float PercentYSpacingOnCopy = 0.2f; // extra distance between a spiral and its copies, share of its height
    float BoardHeightSpacing = 0.0f;    // top and bottom margin copies keep clear of, share of half the height
    float BoardWidthSpacing = 0.0f;     // margin around the spiral, share of its half size
    int OffsetInwardx100 = 8;           // how far each cell shrinks
    int OffsetOutwardx100 = 10;         // how far the background reaches past the board
};

// Where the seeds are: what the board's set-up decides.
struct PhyllotaxisLayout {
    engine::Vec2 Size;                          // W x H
    std::vector<engine::Vec2> Points;           // the seeds in board coordinates
    bool CopyToFill = false;                    // more seeds than shapes may exist; the rest become holes
    float PercentNbShapeReductionOnCopy = 1.0f; // share of n the first spiral held when copying
};

class PhyllotaxisGeometry {
public:
    // The divergence angle in whole degrees: a random candidate away from
    // the angles that line the seeds up into visible arms.
    static float ChooseDivergenceAngle(int nbShapes, engine::Random& random);
    // The spiral's distance unit: small boards spread wider.
    static float SpiralScale(int nbShapes, float sceneScale);
    // count points at Scale x sqrt(i) from the origin, turned by bias
    // (radians) + i x angle (degrees); point 0 is the origin.
    static std::vector<engine::Vec2> CreatePhylloPoints(float scale, float chosenAngle, float biasStartAngle,
                                                        int polygonNumber);
    // The seeds and the board size for n shapes on a screen of the given
    // ratio (width / height). Every seed lies on the board.
    static PhyllotaxisLayout PlaceSeeds(int nbShapes, float screenRatio, float chosenAngle, float biasStartAngle,
                                        const PhyllotaxisParameters& parameters);
    // The shapes (ids in the random order the cells are taken) and the
    // background of a layout: n shapes, further cells becoming holes.
    static BoardGeometry Generate(const PhyllotaxisLayout& layout, int nbShapes,
                                  const PhyllotaxisParameters& parameters, engine::Random& random);
};

} // namespace odlet
