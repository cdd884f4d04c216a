// The board generator of type Phyllotaxie: one seed per shape on a sunflower
// spiral (copied up and down on tall screens), the board cut into the seeds'
// Voronoi cells, each shrunk so that gaps show, over a background a little
// larger than the board. The geometry is PhyllotaxisGeometry's; this class
// draws the random choices, keeps them between set-up and generation, and
// hands the polygons to the base board for pairing and to its view.
#pragma once

#include "board/BasePatchworkController.h"
#include "board/PhyllotaxisGeometry.h"

#include <vector>

namespace odlet {

class PhylloPatchworkController : public BasePatchworkController {
public:
    explicit PhylloPatchworkController(engine::Random& random = engine::Random::Stream("board"));

    // New pool, shape count n, divergence angle and bias, seeds and board size.
    engine::Vec2 Setup(bool isMultitheme, bool isStarterFriendly) override;
    // The cells of the seeds placed by Setup, in a random order, as shapes.
    void GenerateNewPatchwork() override;

    // The screen's width / height in pixels, which the board's proportions
    // follow; the game window's 540 x 960 until told otherwise.
    void SetScreenRatio(float screenRatio) { _screenRatio = screenRatio; }
    int DesiredShapeNumber() const { return _desiredShapeNumber; }
    const std::vector<engine::Vec2>& PhylloPoints() const { return _phylloPoints; }

    // Scene values.
    float Scale = 1.0f;                 // spiral distance unit for boards of 60 shapes or more
    float PercentYSpacingOnCopy = 0.2f; // extra distance between a spiral and its copies, share of its height
    float BoardHeightSpacing = 0.0f;    // top and bottom margin copies keep clear of, share of half the height
    float BoardWidthSpacing = 0.0f;     // margin around the spiral, share of its half width
    // Set by Setup: whether the spiral is copied, and the share of n its first pass held.
    bool CopyToFill = false;
    float PercentNbShapeReductionOnCopy = 0.6f;

private:
    PhyllotaxisParameters Parameters() const;

    float _screenRatio = 540.0f / 960.0f;
    int _desiredShapeNumber = 0;
    std::vector<engine::Vec2> _phylloPoints;
};

} // namespace odlet
