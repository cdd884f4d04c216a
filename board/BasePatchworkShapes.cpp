// The board's shape count, pattern pool and the pairing of shapes with patterns.
#include "board/BasePatchworkController.h"
#include "core/util/DebugHelper.h"

#include <algorithm>

namespace odlet {

// Sizes a board from the deck, fills a pattern pool, then spends that pool on the generator's
// polygons. SetupPoolAndShapeCount must run before BuildShapes, which draws from the pool it
// creates. BuildShapes gives the Odlet a pattern of its own and each pair of twins one pattern
// between them, and ends in AdoptShapes, which puts the new board in place of the old one. The
// pool and the choice of the Odlet's id share one random stream, so changing the order of the
// draws changes the board a seed gives.
int BasePatchworkController::ShapeCount(int nbFilledDeckItem, int nbPatternPerDeckItem, int nbPatternLockedByProgress,
                                        int nbPooledPatterns) {
    // One pattern goes to the Odlet alone and each other one covers two shapes, hence 2 x patterns
    // - 1. With F = 5, P = 3 and L = 2 this wants 25 shapes; a pool of 10 covers 19, and 19 is
    // returned.
    int wanted = 2 * (nbFilledDeckItem * nbPatternPerDeckItem - nbPatternLockedByProgress) - 1;
    int coverable = 2 * nbPooledPatterns - 1;
    int count = std::min(wanted, coverable);
    // An empty pool makes coverable -1, which becomes 0 here.
    return count < 1 ? 0 : count;
}

int BasePatchworkController::SetupPoolAndShapeCount(bool isMultitheme, bool isStarterFriendly) {
    BoardDeck deck = _deckSource ? _deckSource() : BoardDeck::FromUserData();
    _availableMaterialsController = std::make_unique<AvailableMaterialsController>(_random);
    _availableMaterialsController->Setup(deck, isMultitheme, isStarterFriendly);
    int pooled = _availableMaterialsController->AvailableMaterialCount();
    int count = ShapeCount(deck.NbFilledDeckItem(), deck.NbPatternPerDeckItem, deck.NbPatternLockedByProgress, pooled);
    // The same formula with a full pool of F x P patterns, so the two counts differ only when the
    // deck pooled too few.
    int wanted = ShapeCount(deck.NbFilledDeckItem(), deck.NbPatternPerDeckItem, deck.NbPatternLockedByProgress,
                            deck.NbFilledDeckItem() * deck.NbPatternPerDeckItem);
    if (count < wanted) {
        DebugHelper::LogWarning("(BasePatchworkController) The deck pools " + std::to_string(pooled) +
                                " patterns: a board of " + std::to_string(count) + " shapes instead of " +
                                std::to_string(wanted));
    }
    return count;
}

void BasePatchworkController::BuildShapes(BoardGeometry geometry) {
    std::vector<std::unique_ptr<ShapeController>> shapes;
    std::vector<std::unique_ptr<ThemedPattern>> patterns;
    int nbPolygons = static_cast<int>(geometry.Shapes.size());
    if (nbPolygons > 0 && !_availableMaterialsController) {
        DebugHelper::LogError("(BasePatchworkController) No pattern pool: set the board up before building it");
        nbPolygons = 0;
    }
    // Reads geometry by reference, so geometry may be moved away only after the last shape is
    // made.
    auto makeShape = [&](int id, ThemedPattern* pattern, bool isOdlet) {
        auto shape = std::make_unique<ShapeController>();
        const BoardShapeGeometry& polygons = geometry.Shapes[id];
        shape->Setup(id, pattern, isOdlet, polygons.Shape, polygons.Outline);
        return shape;
    };

    if (nbPolygons > 0) {
        int uniqueId = _random.Range(0, nbPolygons);
        std::unique_ptr<ThemedPattern> pattern = _availableMaterialsController->PopNextRandomAvailablePattern();
        if (pattern) {
            shapes.push_back(makeShape(uniqueId, pattern.get(), true));
            patterns.push_back(std::move(pattern));
            pattern = _availableMaterialsController->PopNextRandomAvailablePattern();
            std::unique_ptr<ShapeController> pending; // the first shape of the pair being built
            // A new pattern is popped only once a pair is complete. With 5 polygons and uniqueId 2
            // the pairs are (0, 1) and (3, 4), and the list runs 2, 0, 1, 3, 4.
            for (int id = 0; id < nbPolygons && pattern; ++id) {
                if (id == uniqueId) continue;
                std::unique_ptr<ShapeController> shape = makeShape(id, pattern.get(), false);
                // With an even number of polygons the last shape stays in pending and never
                // reaches the list; it is freed with its pattern at the end of the block.
                if (!pending) {
                    pending = std::move(shape);
                    continue;
                }
                pending->SetupDoublon(shape.get());
                shape->SetupDoublon(pending.get());
                shapes.push_back(std::move(pending));
                shapes.push_back(std::move(shape));
                patterns.push_back(std::move(pattern));
                pattern = _availableMaterialsController->PopNextRandomAvailablePattern();
            }
        }
        int nbLeft = nbPolygons - static_cast<int>(shapes.size());
        if (nbLeft > 0) {
            DebugHelper::LogWarning("(BasePatchworkController) " + std::to_string(nbLeft) +
                                    " shapes of the board have no pattern or no twin and are left out");
        }
    }
    // Reached with empty lists too, so a failed build still replaces the previous board.
    AdoptShapes(std::move(geometry), std::move(shapes), std::move(patterns));
}

void BasePatchworkController::AdoptShapes(BoardGeometry geometry, std::vector<std::unique_ptr<ShapeController>> shapes,
                                          std::vector<std::unique_ptr<ThemedPattern>> patterns) {
    std::vector<ShapeController*> list;
    for (const auto& shape : shapes) list.push_back(shape.get());
    _geometry = std::move(geometry);
    // The view lets go of the old board before its shapes are freed.
    if (_view) _view->BuildBoard(_geometry, list);
    _shapesControllers = std::move(list);
    // Frees the old shapes before the old patterns, which they were set up with as raw pointers.
    _ownedShapes = std::move(shapes);
    _themedPatterns = std::move(patterns);
}

} // namespace odlet
