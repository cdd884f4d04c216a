/*
 * Lays a grid of triangles for the board and draws random shapes on it. Building stores the size,
 * offsets, vertices and triangle indices that the const methods read, so the grid must be built
 * before shapes are drawn. Drawing keeps one list of free triangle indices: a shape starts on a
 * random free one, grows through free neighbours, and takes what it uses off the list, so no
 * triangle lands in two shapes. Triangles taken become Clipper paths, united, shrunk and outlined
 * per shape, then united across shapes for the background.
 */
#include "board/TriangleGeometry.h"

#include "board/PolygonHelper.h"

#include <algorithm>

namespace odlet {

namespace {

void Remove(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

struct TriangleGeometry::Cluster {
    ClipperLib::Paths Triangles;
    std::vector<int> Frontier; // available neighbours of every triangle taken so far
};

// The divisor is at least 1, so a count of zero does not divide by zero. With a setting of 0.5, a
// 3 x 4 grid (20 usable triangles) and 5 shapes, the result is 0.5 + 4 * 0.1 = 0.9; it is not
// clamped to 1.
float TriangleGeometry::CombinationOdd(float settingOdd, TrianglePatchworkSize size, int nbShapes) {
    return settingOdd + static_cast<float>(size.NbTile()) / static_cast<float>(std::max(nbShapes, 1)) * 0.1f;
}

void TriangleGeometry::BuildPatchworkVerticesAndTriangles(TrianglePatchworkSize size,
                                                          const TriangleParameters& parameters) {
    _size = size;
    _parameters = parameters;
    const int b = size.NbBaseTriangle, l = size.NbLine;
    _boardSize = {static_cast<float>(b * parameters.XShift), static_cast<float>(l * parameters.YShift)};
    _vertices.clear();
    for (int i = 0; i <= l; ++i)
        for (int j = 0; j <= b; ++j)
            _vertices.emplace_back(static_cast<float>(j * parameters.XShift + (i % 2) * (parameters.XShift / 2)),
                                   static_cast<float>(i * parameters.YShift));
    // Vertex indices run row by row, b + 1 to a row: with b = 3, row 1, column 2 is vertex 6.
    auto v = [b](int i, int j) { return i * (b + 1) + j; };
    _triangles.clear();
    // Triangles are stored left to right, 2 * b to a row; the neighbour and availability
    // arithmetic relies on this order. All four index orders wind the same way.
    for (int i = 0; i < l; ++i)
        for (int j = 0; j < b; ++j) {
            // Even rows start with an up triangle, odd rows with a down one.
            if (i % 2 == 0) {
                _triangles.push_back({v(i, j), v(i + 1, j), v(i, j + 1)});
                _triangles.push_back({v(i, j + 1), v(i + 1, j), v(i + 1, j + 1)});
            } else {
                _triangles.push_back({v(i, j), v(i + 1, j), v(i + 1, j + 1)});
                _triangles.push_back({v(i, j), v(i + 1, j + 1), v(i, j + 1)});
            }
        }
}

// With 3 base triangles a row holds 6: triangle 7 is row 1, position 1, points up, and borders 6,
// 8 and, one row down, 1. Needs a built grid, as the row length is a divisor.
std::vector<int> TriangleGeometry::GetIndexOfNeighbours(int triangleIndex) const {
    const int a = 2 * _size.NbBaseTriangle;
    const int p = triangleIndex % a, r = triangleIndex / a;
    std::vector<int> neighbours;
    if (p > 0) neighbours.push_back(triangleIndex - 1);
    if (p < a - 1) neighbours.push_back(triangleIndex + 1);
    // The third neighbour shares the horizontal edge: above a down triangle,
    // below an up one.
    const bool pointsDown = (r % 2 == 1 && p % 2 == 0) || (r % 2 == 0 && p % 2 == 1);
    if (pointsDown && r < _size.NbLine - 1) neighbours.push_back(triangleIndex + a);
    if (!pointsDown && r > 0) neighbours.push_back(triangleIndex - a);
    return neighbours;
}

ClipperLib::Path TriangleGeometry::NewPolygonPathFromTriangleIndex(int triangleIndex) const {
    ClipperLib::Path path;
    for (int vertex : _triangles[static_cast<size_t>(triangleIndex)]) {
        const engine::Vec2& point = _vertices[static_cast<size_t>(vertex)];
        // Grid coordinates are whole numbers, so casting before scaling loses nothing: x = 3
        // becomes 300.
        path.emplace_back(static_cast<ClipperLib::cInt>(point.x) * 100, static_cast<ClipperLib::cInt>(point.y) * 100);
    }
    return path;
}

std::vector<int> TriangleGeometry::AvailableTriangles() const {
    // Every triangle but the last of its row, which reaches past the right edge.
    std::vector<int> available;
    // For a 3 x 2 grid this gives 0 to 4 and 6 to 10, the 10 triangles NbTile() counts.
    const int b = _size.NbBaseTriangle;
    for (int r = 0; r < _size.NbLine; ++r)
        for (int t = 2 * r * b; t <= 2 * r * b + 2 * b - 2; ++t) available.push_back(t);
    return available;
}

void TriangleGeometry::GrowCluster(Cluster& cluster, int current, std::vector<int>& available, int shapesToDraw,
                                   float combinationOdd, engine::Random& random) const {
    // The shape's first triangle is already off the list while shapesToDraw still counts the shape
    // itself: with 3 to draw and 3 free, taking one leaves 2 for the other two. The random draw
    // comes after both count checks, so reordering them changes the boards a given random sequence
    // produces.
    while (true) {
        // Leave one triangle for every other shape still to draw.
        if (static_cast<int>(available.size()) < shapesToDraw) return;
        if (static_cast<int>(cluster.Triangles.size()) >= NB_TRIANGLES_MAX_IN_A_SHAPE) return;
        if (!(random.Value() < combinationOdd)) return;
        for (int neighbour : GetIndexOfNeighbours(current))
            if (Contains(available, neighbour) && !Contains(cluster.Frontier, neighbour))
                cluster.Frontier.push_back(neighbour);
        // Empty when no triangle of the cluster has a free neighbour left.
        if (cluster.Frontier.empty()) return;
        const size_t pick = cluster.Frontier.size() >= 2
                                ? static_cast<size_t>(random.Range(0, static_cast<int>(cluster.Frontier.size())))
                                : 0;
        current = cluster.Frontier[pick];
        cluster.Triangles.push_back(NewPolygonPathFromTriangleIndex(current));
        // Must happen before the next pass looks up neighbours, or the triangle just taken could
        // enter the frontier again.
        Remove(available, current);
        cluster.Frontier.erase(cluster.Frontier.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

BoardGeometry TriangleGeometry::DrawSomeRandomShapes(int nbShapes, float combinationOdd, engine::Random& random) const {
    BoardGeometry geometry;
    geometry.Size = _boardSize;
    std::vector<int> available = AvailableTriangles();
    ClipperLib::Paths allClusters;
    // Ends early, with fewer shapes than asked, only when the grid has fewer usable triangles than
    // nbShapes.
    for (int shapesToDraw = nbShapes; shapesToDraw > 0 && !available.empty(); --shapesToDraw) {
        Cluster cluster;
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(available.size())));
        const int first = available[pick];
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(pick));
        cluster.Triangles.push_back(NewPolygonPathFromTriangleIndex(first));
        GrowCluster(cluster, first, available, shapesToDraw, combinationOdd, random);

        const ClipperLib::Paths united = PolygonHelper::Union(cluster.Triangles);
        // The background collects the outlines before shrinking: neighbouring clusters still share
        // edges there, so their union joins them whatever the offsets are.
        allClusters.insert(allClusters.end(), united.begin(), united.end());
        const ClipperLib::Paths shrunk =
            PolygonHelper::Offset(united, -_parameters.OffsetInwardx100, _parameters.OffsetInwardx100);
        // Grown from the shrunk shape, not the full cluster: with the default offsets, 5 in and 10
        // out, a straight edge ends 5 hundredths outside the grid line.
        const ClipperLib::Paths outline = PolygonHelper::Offset(shrunk, _parameters.SelectionOffsetOutwardx100,
                                                                _parameters.SelectionOffsetOutwardx100);
        geometry.Shapes.push_back({PolygonHelper::Vector2ArrayFromPolygonPath(PolygonHelper::FirstPath(shrunk)),
                                   PolygonHelper::Vector2ArrayFromPolygonPath(PolygonHelper::FirstPath(outline))});
    }

    const ClipperLib::Paths background = PolygonHelper::Offset(
        PolygonHelper::Union(allClusters), _parameters.OffsetOutwardx100, _parameters.OffsetOutwardx100);
    // Clipper gives holes the opposite orientation to outer paths, so a false Orientation marks a
    // hole.
    for (const ClipperLib::Path& path : background)
        geometry.Background.push_back(
            {PolygonHelper::Vector2ArrayFromPolygonPath(path), !ClipperLib::Orientation(path)});
    return geometry;
}

} // namespace odlet
