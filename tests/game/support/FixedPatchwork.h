// A board built from a list of shapes given as states and twins, for the
// game rules' tests: no geometry, no patterns, and its random picks come
// from its own seeded stream. Shape i has id i; the list order is the
// board's order. Hints, the starter ring and the tutorial dot are counted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "engine/base/Random.h"

namespace odlet {

struct FixedShape {
    UniquenessEnum State = UniquenessEnum::Doublon;
    int Twin = -1; // index of the twin, -1 for none
};

class FixedPatchwork : public IPatchworkController {
public:
    // The shapes as listed; GenerateNewPatchwork builds them again.
    explicit FixedPatchwork(std::vector<FixedShape> shapes, uint64_t seed = 7);
    // A fresh board: shape 0 the true Odlet, then nbPairs pairs (1-2, 3-4, ...).
    static std::vector<FixedShape> Fresh(int nbPairs);
    // The same from compact text, one letter per shape ("O" odlet, "F" false
    // Odlet, "T" temporary false, "D" doublon, "f" flipped, "m" made the Odlet,
    // "s" made a false Odlet, "t" made temporary, "x" found, "k" skipped,
    // "p" spoiled, "q" false spoiled). Shape 0 has no twin (the board's first
    // Odlet) and the others pair up two by two: "ODDFs" is the Odlet, a pair,
    // and a false Odlet with its source.
    static std::vector<FixedShape> FromText(const std::string& text);

    ShapeController* Shape(int id) const { return _shapes[id].get(); }
    // The states as the same letters.
    std::string StatesText() const;

    int NbSetups = 0;
    int NbHints = 0;
    int NbStarterHints = 0;
    int NbLastStarterHints = 0;
    int NbHintRemovals = 0;
    int NbStarterHintRemovals = 0;
    float LastHintRadius = 0;
    float LastStarterHintRadius = 0;
    std::vector<std::string> TutorialDot;

    engine::Vec2 Setup(bool isMultitheme, bool isStarterFriendly) override;
    void GenerateNewPatchwork() override;
    void UnifyTheme() override {}
    void ClearAnyTemporaryFalseOdlet() override;
    ShapeController* GetAnyFlippedToGenerateTemporaryFalseOdlet() override;
    ShapeController* GetNextAvailableDoublonShape() override;
    ShapeController* GetRandomNextAvailableDoublonShape() override;
    ShapeController* GetOdletShape() override;
    const std::vector<ShapeController*>& GetShapeControllers() override { return _list; }
    std::vector<ShapeController*> GetFlippedDoublonShapes() override;
    int GetNumberOfDoublonOrTemporaryFalseLeft() override;
    int GetNumberOfIncorrectFlippedDoublon() override;
    bool HasNoMoreShapeLeft() override;
    std::vector<ShapeController*> GetXRandomDoublonShapes(int nbX) override;
    void DisplayHint(float hintRadiusInUnit) override;
    void DisplayStarterHint(float hintRadiusInUnit, bool isLast) override;
    void RemoveHint() override { ++NbHintRemovals; }
    void RemoveStarterHint() override { ++NbStarterHintRemovals; }
    void TutorialDotAppearAndMoveTo(ShapeController* shape) override;
    void TutorialDotMoveAndTouchAt(ShapeController* shape) override;
    void TutorialDotDisappear() override { TutorialDot.push_back("disappear"); }
    void TutorialDotTouch() override { TutorialDot.push_back("touch"); }

private:
    int Count(UniquenessEnum state) const;
    std::vector<ShapeController*> InState(UniquenessEnum state) const;

    std::vector<FixedShape> _layout;
    std::vector<std::unique_ptr<ShapeController>> _shapes;
    std::vector<ShapeController*> _list;
    engine::Random _random;
};

} // namespace odlet
