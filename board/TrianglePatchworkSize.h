// One grid size of the triangle board: B pairs of triangles per row, L rows.
#pragma once

namespace odlet {

struct TrianglePatchworkSize {
    TrianglePatchworkSize() = default;
    TrianglePatchworkSize(int nbBaseTriangle, int nbLines) : NbBaseTriangle(nbBaseTriangle), NbLine(nbLines) {}

    int NbBaseTriangle = 0;
    int NbLine = 0;
    // The triangles usable for shapes: every row but its last triangle, which
    // reaches past the board's right edge.
    int NbTile() const { return NbLine * (2 * NbBaseTriangle - 1); }
    float Ratio() const { return static_cast<float>(NbBaseTriangle) / static_cast<float>(NbLine); }

    bool operator==(const TrianglePatchworkSize&) const = default;
};

} // namespace odlet
