// The board of the game rules' tests: a listed board (ListPatchworkController)
// described by one letter per shape, with a headless view that counts the
// hint rings and the tutorial dot. Shape i has id i; the list order is the
// board's order.
#pragma once

#include "board/IPatchworkView.h"
#include "board/ListPatchworkController.h"
#include "board/ShapeController.h"

#include <memory>
#include <string>
#include <vector>

namespace odlet {

using FixedShape = ListedShape;

// Counts what the board shows besides its shapes.
class CountingPatchworkView : public IPatchworkView {
public:
    int NbHints = 0;
    int NbStarterHints = 0;
    int NbLastStarterHints = 0;
    float LastHintRadius = 0;
    float LastStarterHintRadius = 0;
    std::vector<std::string> TutorialDot;

    void BuildBoard(const BoardGeometry&, const std::vector<ShapeController*>&) override {}
    void DisplayHintAt(engine::Vec3, float hintRadiusInUnit) override;
    void DisplayStarterHintAt(engine::Vec3, float hintRadiusInUnit, bool isLast) override;
    void RemoveHint(float) override {}
    void RemoveStarterHint(float) override {}
    void TutorialDotAppearAndMoveTo(engine::Vec3, engine::Vec3 to) override;
    void TutorialDotMoveAndTouchAt(engine::Vec3 to) override;
    void TutorialDotDisappear() override { TutorialDot.push_back("disappear"); }
    void TutorialDotTouch() override { TutorialDot.push_back("touch"); }
};

class FixedPatchwork : public ListPatchworkController {
public:
    explicit FixedPatchwork(std::vector<FixedShape> shapes);
    // A fresh board: shape 0 the true Odlet, then nbPairs pairs (1-2, 3-4, ...).
    static std::vector<FixedShape> Fresh(int nbPairs);
    // One letter per shape: "O" odlet, "F" false Odlet, "T" temporary false,
    // "D" doublon, "f" flipped, "m" made the Odlet, "s" made a false Odlet,
    // "t" made temporary, "x" found, "k" skipped, "p" spoiled, "q" false
    // spoiled. Shape 0 has no twin (the board's first Odlet) and the others
    // pair up two by two: "ODDFs" is the Odlet, a pair, and a false Odlet
    // with its source.
    static std::vector<FixedShape> FromText(const std::string& text);

    // Builds the listed shapes again, as a new game does.
    void GenerateNewPatchwork() override;

    ShapeController* Shape(int id) const { return _shapes.at(id); }
    // The states as the same letters.
    std::string StatesText() const;
    const CountingPatchworkView& Shown() const { return _shown; }

private:
    static int Width(const std::vector<FixedShape>& shapes) { return static_cast<int>(shapes.size()); }

    CountingPatchworkView _shown;
    std::vector<ShapeController*> _shapes;
};

} // namespace odlet
