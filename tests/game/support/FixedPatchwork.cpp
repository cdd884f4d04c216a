/*
 * Turns a text of state letters into listed shapes and the board's states back into the same
 * letters, so tests can write and compare whole boards as strings. The shapes are laid out in a
 * row, and their pointers are collected again, sorted by id, each time the board is generated.
 */
#include "tests/game/support/FixedPatchwork.h"

#include <algorithm>
#include <cstring>

namespace odlet {

namespace {

// A letter's position is the numeric value of its UniquenessEnum state, in both directions, so the
// order must follow the enum.
constexpr const char* StateLetters = "OFTDfmstxkpq";

UniquenessEnum StateOfLetter(char letter) {
    const char* at = std::strchr(StateLetters, letter);
    // The check on letter is needed because strchr also finds the closing null character. Unknown
    // letters become doublons.
    return at && letter ? static_cast<UniquenessEnum>(at - StateLetters) : UniquenessEnum::Doublon;
}

} // namespace

void CountingPatchworkView::DisplayHintAt(engine::Vec3, float hintRadiusInUnit) {
    ++NbHints;
    LastHintRadius = hintRadiusInUnit;
}

void CountingPatchworkView::DisplayStarterHintAt(engine::Vec3, float hintRadiusInUnit, bool isLast) {
    ++(isLast ? NbLastStarterHints : NbStarterHints);
    LastStarterHintRadius = hintRadiusInUnit;
}

void CountingPatchworkView::TutorialDotAppearAndMoveTo(engine::Vec3, engine::Vec3 to) {
    TutorialDot.push_back("appear " + std::to_string(static_cast<int>(to.x)));
}

void CountingPatchworkView::TutorialDotMoveAndTouchAt(engine::Vec3 to) {
    TutorialDot.push_back("touch at " + std::to_string(static_cast<int>(to.x)));
}

// The board is two units wide per shape and two high: three shapes give 6 by 2.
FixedPatchwork::FixedPatchwork(std::vector<FixedShape> shapes)
    : ListPatchworkController({static_cast<float>(2 * Width(shapes)), 2}, shapes) {
    SetView(&_shown);
    GenerateNewPatchwork();
}

void FixedPatchwork::GenerateNewPatchwork() {
    ListPatchworkController::GenerateNewPatchwork();
    _shapes = GetShapeControllers();
    // Shape(id) uses the id as an index, so the list has to be in id order.
    std::sort(_shapes.begin(), _shapes.end(),
              [](const ShapeController* a, const ShapeController* b) { return a->Id() < b->Id(); });
}

std::vector<FixedShape> FixedPatchwork::Fresh(int nbPairs) { return FromText("O" + std::string(2 * nbPairs, 'D')); }

std::vector<FixedShape> FixedPatchwork::FromText(const std::string& text) {
    std::vector<FixedShape> shapes;
    for (size_t i = 0; i < text.size(); ++i)
        // Unit squares two units apart, so shape i is centred at x = 2i + 1.
        shapes.push_back({StateOfLetter(text[i]), -1, {2.0f * static_cast<float>(i) + 1, 1}});
    // Shape 0 is the board's first Odlet; the others pair up two by two.
    for (size_t i = 1; i + 1 < shapes.size(); i += 2) {
        // In "ODDFs" shapes 1 and 2 are twins, and so are 3 and 4. A last shape without a partner
        // keeps -1.
        shapes[i].Twin = static_cast<int>(i + 1);
        shapes[i + 1].Twin = static_cast<int>(i);
    }
    return shapes;
}

std::string FixedPatchwork::StatesText() const {
    std::string text;
    for (const ShapeController* shape : _shapes) text += StateLetters[static_cast<int>(shape->Uniqueness())];
    return text;
}

} // namespace odlet
