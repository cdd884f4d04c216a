// A board built from a list instead of a generator: each entry gives a
// shape's state, its twin and its centre. For tools and for tests of the
// game's rules that need a small fixed board; it answers every query and
// hint of the board interface like a generated board.
#pragma once

#include "board/BasePatchworkController.h"

#include <vector>

namespace odlet {

struct ListedShape {
    UniquenessEnum State = UniquenessEnum::Doublon;
    int Twin = -1;       // index of the twin in the list; -1 for none. Set both ways.
    engine::Vec2 Center; // the shape is a unit square around it
};

class ListPatchworkController : public BasePatchworkController {
public:
    ListPatchworkController(engine::Vec2 patchworkSize, std::vector<ListedShape> shapes,
                            engine::Random& random = engine::Random::Stream("board"));

    // Returns the board size; no pool is made.
    engine::Vec2 Setup(bool isMultitheme, bool isStarterFriendly) override;
    // Builds the listed shapes in list order, ids being their indices; the
    // two shapes of a pair share one themed pattern (with no pattern).
    void GenerateNewPatchwork() override;

    // An Odlet followed by nbPairs pairs of neighbouring Doublons, in a row of
    // unit squares two units apart; the board is just wide enough.
    static ListPatchworkController Row(int nbPairs, engine::Random& random = engine::Random::Stream("board"));
    static engine::Vec2 RowSize(int nbPairs);
    static std::vector<ListedShape> RowShapes(int nbPairs);

private:
    std::vector<ListedShape> _listedShapes;
};

} // namespace odlet
