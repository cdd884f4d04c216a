#include "board/VoronoiRegions.h"

#include <boost/polygon/voronoi.hpp>

#include <cmath>
#include <map>

namespace odlet {

namespace {

// Seeds go to the diagram builder as integers in ten-thousandths of a board
// unit: far finer than the hundredths the regions end up in, and far inside
// the builder's 32-bit range for any board size.
constexpr double SeedScale = 10000.0;

struct Point {
    double x, y;
};

using Polygon = std::vector<Point>;
using SeedPoint = boost::polygon::point_data<int>;

std::vector<SeedPoint> ScaledSeeds(const std::vector<engine::Vec2>& seeds) {
    std::vector<SeedPoint> scaled;
    scaled.reserve(seeds.size());
    for (const engine::Vec2& seed : seeds)
        scaled.emplace_back(static_cast<int>(std::lround(seed.x * SeedScale)),
                            static_cast<int>(std::lround(seed.y * SeedScale)));
    return scaled;
}

using PlaceIndex = std::map<std::pair<int, int>, size_t>;

// The first seed at each place: the builder merges repeated seeds into one
// cell, whichever of them it keeps.
PlaceIndex FirstOfEachPlace(const std::vector<SeedPoint>& seeds) {
    PlaceIndex first;
    for (size_t i = 0; i < seeds.size(); ++i) first.emplace(std::make_pair(seeds[i].x(), seeds[i].y()), i);
    return first;
}

size_t FirstAt(const PlaceIndex& first, const SeedPoint& seed) { return first.at({seed.x(), seed.y()}); }

// The seeds each seed's region borders, from the diagram's edges, filed
// under the first seed of each place.
std::vector<std::vector<size_t>> Neighbours(const std::vector<SeedPoint>& seeds, const PlaceIndex& first) {
    boost::polygon::voronoi_diagram<double> diagram;
    boost::polygon::construct_voronoi(seeds.begin(), seeds.end(), &diagram);
    std::vector<std::vector<size_t>> neighbours(seeds.size());
    for (const auto& edge : diagram.edges()) {
        size_t a = edge.cell()->source_index(), b = edge.twin()->cell()->source_index();
        neighbours[FirstAt(first, seeds[a])].push_back(b);
    }
    return neighbours;
}

// The part of the polygon on the side of the bisector nearer to `own`, by
// Sutherland-Hodgman: keep points with normal . p <= limit.
Polygon ClipToNearerSide(const Polygon& polygon, Point own, Point other) {
    const double nx = other.x - own.x, ny = other.y - own.y;
    const double limit = (other.x * other.x + other.y * other.y - own.x * own.x - own.y * own.y) / 2;
    auto side = [&](Point p) { return nx * p.x + ny * p.y - limit; };
    Polygon clipped;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        double sa = side(a), sb = side(b);
        if (sa <= 0) clipped.push_back(a);
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
            double t = sa / (sa - sb);
            clipped.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return clipped;
}

} // namespace

std::vector<std::vector<engine::Vec2>> VoronoiRegions::Build(const std::vector<engine::Vec2>& seeds, float width,
                                                             float height) {
    const std::vector<SeedPoint> scaled = ScaledSeeds(seeds);
    const PlaceIndex first = FirstOfEachPlace(scaled);
    const std::vector<std::vector<size_t>> neighbours = Neighbours(scaled, first);

    std::vector<std::vector<engine::Vec2>> regions(seeds.size());
    const Polygon board{{0, 0}, {width, 0}, {width, height}, {0, height}};
    for (size_t i = 0; i < seeds.size(); ++i) {
        // A region is the board cut by the bisectors with the seeds it borders:
        // this also closes the diagram's unbounded cells along the board edge.
        // The builder only says who borders whom; the cuts use the seeds
        // themselves, so that the regions are not moved by its rounding.
        size_t cell = FirstAt(first, scaled[i]);
        Polygon region = board;
        for (size_t j : neighbours[cell]) {
            if (region.empty()) break;
            region = ClipToNearerSide(region, {seeds[cell].x, seeds[cell].y}, {seeds[j].x, seeds[j].y});
        }
        for (const Point& p : region) regions[i].emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    return regions;
}

} // namespace odlet
