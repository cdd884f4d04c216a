#include "tests/game/support/FixedPatchwork.h"

#include <algorithm>

namespace odlet {

namespace {

constexpr const char* StateLetters = "OFTDfmstxkpq";

UniquenessEnum StateOfLetter(char letter) {
    const char* at = std::char_traits<char>::find(StateLetters, 12, letter);
    return at ? static_cast<UniquenessEnum>(at - StateLetters) : UniquenessEnum::Doublon;
}

// A unit square per shape, side by side.
BoardPolygon Square(int id) {
    float x = static_cast<float>(id);
    return {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}};
}

} // namespace

FixedPatchwork::FixedPatchwork(std::vector<FixedShape> shapes, uint64_t seed) : _layout(std::move(shapes)), _random(seed) {
    GenerateNewPatchwork();
}

std::vector<FixedShape> FixedPatchwork::Fresh(int nbPairs) {
    return FromText("O" + std::string(2 * nbPairs, 'D'));
}

std::vector<FixedShape> FixedPatchwork::FromText(const std::string& text) {
    std::vector<FixedShape> shapes;
    for (char letter : text) shapes.push_back({StateOfLetter(letter), -1});
    // Shape 0 is the board's first Odlet; the others pair up two by two.
    for (size_t i = 1; i + 1 < shapes.size(); i += 2) {
        shapes[i].Twin = static_cast<int>(i + 1);
        shapes[i + 1].Twin = static_cast<int>(i);
    }
    return shapes;
}

std::string FixedPatchwork::StatesText() const {
    std::string text;
    for (const auto& shape : _shapes) text += StateLetters[static_cast<int>(shape->Uniqueness())];
    return text;
}

engine::Vec2 FixedPatchwork::Setup(bool, bool) {
    ++NbSetups;
    return {static_cast<float>(_layout.size()), 1};
}

void FixedPatchwork::GenerateNewPatchwork() {
    _shapes.clear();
    _list.clear();
    for (size_t i = 0; i < _layout.size(); ++i) {
        auto shape = std::make_unique<ShapeController>();
        int id = static_cast<int>(i);
        shape->Setup(id, nullptr, false, Square(id), Square(id));
        shape->RestoreState(_layout[i].State);
        _list.push_back(shape.get());
        _shapes.push_back(std::move(shape));
    }
    for (size_t i = 0; i < _layout.size(); ++i)
        if (_layout[i].Twin >= 0) _shapes[i]->SetupDoublon(_shapes[_layout[i].Twin].get());
}

int FixedPatchwork::Count(UniquenessEnum state) const {
    return static_cast<int>(std::count_if(_list.begin(), _list.end(),
                                          [state](const ShapeController* s) { return s->Uniqueness() == state; }));
}

std::vector<ShapeController*> FixedPatchwork::InState(UniquenessEnum state) const {
    std::vector<ShapeController*> found;
    for (ShapeController* shape : _list)
        if (shape->Uniqueness() == state) found.push_back(shape);
    return found;
}

void FixedPatchwork::ClearAnyTemporaryFalseOdlet() {
    for (ShapeController* shape : InState(UniquenessEnum::TemporaryFalseOdlet)) {
        shape->SetBackAsDoublon();
        shape->Doublon->FlipTemporaryFalseGeneratorBackToDoublon();
    }
}

ShapeController* FixedPatchwork::GetAnyFlippedToGenerateTemporaryFalseOdlet() {
    std::vector<ShapeController*> temporary = InState(UniquenessEnum::TemporaryFalseOdlet);
    return temporary.empty() ? nullptr : temporary.front()->Doublon;
}

ShapeController* FixedPatchwork::GetNextAvailableDoublonShape() {
    std::vector<ShapeController*> doublons = InState(UniquenessEnum::Doublon);
    return doublons.empty() ? nullptr : doublons.front();
}

ShapeController* FixedPatchwork::GetRandomNextAvailableDoublonShape() {
    std::vector<ShapeController*> doublons = InState(UniquenessEnum::Doublon);
    if (doublons.empty()) return nullptr;
    return doublons[_random.Range(0, static_cast<int>(doublons.size()))];
}

ShapeController* FixedPatchwork::GetOdletShape() {
    std::vector<ShapeController*> odlets = InState(UniquenessEnum::TrueOdlet);
    return odlets.empty() ? nullptr : odlets.front();
}

std::vector<ShapeController*> FixedPatchwork::GetFlippedDoublonShapes() {
    std::vector<ShapeController*> taken;
    for (ShapeController* shape : _list) {
        if (shape->Uniqueness() != UniquenessEnum::Flipped || !shape->Doublon) continue;
        if (shape->Doublon->Uniqueness() != UniquenessEnum::Flipped) continue;
        if (std::find(taken.begin(), taken.end(), shape->Doublon) != taken.end()) continue;
        taken.push_back(shape);
    }
    return taken;
}

int FixedPatchwork::GetNumberOfDoublonOrTemporaryFalseLeft() {
    return Count(UniquenessEnum::Doublon) / 2 + Count(UniquenessEnum::TemporaryFalseOdlet);
}

int FixedPatchwork::GetNumberOfIncorrectFlippedDoublon() {
    int spoiled = 0;
    for (ShapeController* shape : InState(UniquenessEnum::FlippedFalseOdletSpoiled))
        spoiled += shape->Doublon && shape->Doublon->Uniqueness() == UniquenessEnum::FlippedFalseOdletSpoiled ? 1 : 2;
    return Count(UniquenessEnum::FlippedToGenerateFalseOdlet) + spoiled / 2;
}

bool FixedPatchwork::HasNoMoreShapeLeft() {
    return GetNumberOfDoublonOrTemporaryFalseLeft() == 0 && Count(UniquenessEnum::TrueOdlet) == 0 &&
           Count(UniquenessEnum::FalseOdlet) == 0;
}

std::vector<ShapeController*> FixedPatchwork::GetXRandomDoublonShapes(int nbX) {
    std::vector<ShapeController*> doublons = InState(UniquenessEnum::Doublon);
    std::vector<ShapeController*> picked;
    for (int i = 0; i < nbX && !doublons.empty(); ++i) {
        int index = _random.Range(0, static_cast<int>(doublons.size()));
        ShapeController* shape = doublons[index];
        picked.push_back(shape);
        doublons.erase(doublons.begin() + index);
        auto twin = std::find(doublons.begin(), doublons.end(), shape->Doublon);
        if (twin != doublons.end()) doublons.erase(twin);
    }
    return picked;
}

void FixedPatchwork::DisplayHint(float hintRadiusInUnit) {
    ++NbHints;
    LastHintRadius = hintRadiusInUnit;
}

void FixedPatchwork::DisplayStarterHint(float hintRadiusInUnit, bool isLast) {
    ++(isLast ? NbLastStarterHints : NbStarterHints);
    LastStarterHintRadius = hintRadiusInUnit;
}

void FixedPatchwork::TutorialDotAppearAndMoveTo(ShapeController* shape) {
    TutorialDot.push_back("appear " + std::to_string(shape->Id()));
}

void FixedPatchwork::TutorialDotMoveAndTouchAt(ShapeController* shape) {
    TutorialDot.push_back("touch at " + std::to_string(shape->Id()));
}

} // namespace odlet
