// Boards built from a list.
#include "board/ListPatchworkController.h"

#include "core/util/DebugHelper.h"

#include <algorithm>

namespace odlet {

namespace {

// Builds a board straight from a list of shapes, with no pattern pool and no random draw of its
// own. GenerateNewPatchwork first makes squares, patterns and shapes in list order, then links the
// twins, and hands everything to AdoptShapes. Row supplies a ready-made list: one Odlet followed
// by pairs on a single line.
BoardPolygon SquareAround(engine::Vec2 center, float side) {
    float h = side / 2;
    return {{center.x - h, center.y - h},
            {center.x + h, center.y - h},
            {center.x + h, center.y + h},
            {center.x - h, center.y + h}};
}

} // namespace

ListPatchworkController::ListPatchworkController(engine::Vec2 patchworkSize, std::vector<ListedShape> shapes,
                                                 engine::Random& random)
    : BasePatchworkController(random), _listedShapes(std::move(shapes)) {
    SetPatchworkSize(patchworkSize);
}

// The flags have no effect; the size was fixed by the constructor.
engine::Vec2 ListPatchworkController::Setup(bool, bool) { return PatchworkSize(); }

void ListPatchworkController::GenerateNewPatchwork() {
    BoardGeometry geometry;
    geometry.Size = PatchworkSize();
    geometry.Background.push_back({SquareAround(geometry.Size / 2, std::max(geometry.Size.x, geometry.Size.y)), false});
    std::vector<std::unique_ptr<ShapeController>> shapes;
    std::vector<std::unique_ptr<ThemedPattern>> patterns;
    std::vector<ThemedPattern*> patternOf(_listedShapes.size(), nullptr);
    int count = static_cast<int>(_listedShapes.size());
    for (int i = 0; i < count; ++i) {
        const ListedShape& listed = _listedShapes[i];
        geometry.Shapes.push_back({SquareAround(listed.Center, 1.0f), SquareAround(listed.Center, 1.2f)});
        if (listed.Twin >= count)
            DebugHelper::LogError("(ListPatchworkController) Twin " + std::to_string(listed.Twin) +
                                  " is not in the list");
        // A twin outside the list counts as none, so the shape gets a pattern of its own.
        int twin = listed.Twin < count ? listed.Twin : -1;
        // Only an earlier twin already has a pattern: the first of a pair creates it and the
        // second shares it.
        if (twin >= 0 && twin < i && patternOf[twin]) {
            patternOf[i] = patternOf[twin];
        } else {
            patterns.push_back(std::make_unique<ThemedPattern>(AvailablePatternController(nullptr), nullptr));
            patternOf[i] = patterns.back().get();
        }
        auto shape = std::make_unique<ShapeController>();
        // Set up as a non-Odlet even when listed as TrueOdlet; the listed state is applied by
        // RestoreState.
        shape->Setup(i, patternOf[i], false, geometry.Shapes[i].Shape, geometry.Shapes[i].Outline);
        shape->RestoreState(listed.State);
        shapes.push_back(std::move(shape));
    }
    // Needs a second pass because a twin may stand later in the list. Both directions are set, so
    // it is enough for one of the two entries to name the other.
    for (int i = 0; i < count; ++i) {
        int twin = _listedShapes[i].Twin;
        if (twin < 0 || twin >= count) continue;
        shapes[i]->SetupDoublon(shapes[twin].get());
        shapes[twin]->SetupDoublon(shapes[i].get());
    }
    AdoptShapes(std::move(geometry), std::move(shapes), std::move(patterns));
}

// Each shape gets a cell 2 units wide: 3 pairs make 7 shapes and a 14 x 2 board.
engine::Vec2 ListPatchworkController::RowSize(int nbPairs) { return {2.0f * (2 * nbPairs + 1), 2.0f}; }

std::vector<ListedShape> ListPatchworkController::RowShapes(int nbPairs) {
    std::vector<ListedShape> shapes{{UniquenessEnum::TrueOdlet, -1, {1, 1}}};
    for (int pair = 0; pair < nbPairs; ++pair) {
        // Index 0 is the Odlet, so pair 1 takes indices 3 and 4, centred at x = 7 and x = 9.
        int first = 1 + 2 * pair;
        shapes.push_back({UniquenessEnum::Doublon, first + 1, {1.0f + 2 * first, 1}});
        shapes.push_back({UniquenessEnum::Doublon, first, {1.0f + 2 * (first + 1), 1}});
    }
    return shapes;
}

// The base class cannot be copied, so the object is returned directly from the constructor call
// and not through a named local.
ListPatchworkController ListPatchworkController::Row(int nbPairs, engine::Random& random) {
    return ListPatchworkController(RowSize(nbPairs), RowShapes(nbPairs), random);
}

} // namespace odlet
