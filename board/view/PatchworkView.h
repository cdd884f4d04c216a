// The drawing of one board: it builds, under the board's shape container,
// the objects of every shape (pivot, shape mesh with its tap collider and
// ShapeView, outline) and the backing meshes, keeps the tinted pattern
// materials of the board, and places and plays the two hint rings and the
// tutorial's finger dot.
//
// Board geometry is in board units with the board's lower-left corner at
// the container's origin; shapes lie at depth 0, outlines 0.1 behind their
// shape and the backing 0.1 behind the shapes.
#pragma once

#include "board/IPatchworkView.h"
#include "board/view/ThemedMaterialCache.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace odlet {

class HintController;
class ShapeView;
class StarterHintController;
class TutorialDotController;

class ShapeController;

// What the board knows of one shape when it builds it.
struct ShapeBuildInfo {
    int Id = 0;
    bool IsUnique = false;             // the Odlet made at generation
    std::vector<engine::Vec2> Polygon; // the shape, board units
    std::vector<engine::Vec2> Outline; // the shape offset outwards
    ThemedPattern* Pattern = nullptr;
};

class PatchworkView : public engine::Component, public IPatchworkView {
public:
    // Depths in the container, smaller nearer.
    static constexpr float OutlineDepth = 0.1f;
    static constexpr float BackgroundDepth = 0.1f;
    // Rings draw over the shapes whatever their depth.
    static constexpr int RingSortingOrder = 1;

    // The parent of every board mesh and of the hint rings.
    void SetShapeContainer(engine::Transform* container);
    engine::Transform* ShapeContainer() const { return _shapeContainer; }

    // IPatchworkView.
    void BuildBoard(const BoardGeometry& geometry, const std::vector<ShapeController*>& shapes) override;
    void DisplayHintAt(engine::Vec3 center, float hintRadiusInUnit) override;
    void DisplayStarterHintAt(engine::Vec3 center, float hintRadiusInUnit, bool isLast) override;
    void RemoveHint(float duration) override;
    void RemoveStarterHint(float duration) override;
    // The tutorial's finger dot, made under the container on first use.
    void TutorialDotAppearAndMoveTo(engine::Vec3 from, engine::Vec3 to) override;
    void TutorialDotMoveAndTouchAt(engine::Vec3 to) override;
    void TutorialDotDisappear() override;
    void TutorialDotTouch() override;

    // "Outline_<id>_" and "Shape_<id>_" (prefixed "Odlet" for the unique
    // shape) under a pivot "<shape name>pivot" at the mesh's centre; the
    // outline starts hidden. Returns the shape's view.
    ShapeView* BuildShape(const ShapeBuildInfo& shape);
    // "MergedShape" (" (hole)" for a hole): a backing mesh with UVs over its box.
    engine::GameObject* BuildBackgroundShape(const std::vector<engine::Vec2>& vertices, bool isHole);
    // Destroys every shape and backing mesh (the rings stay).
    void ClearBoard();
    const std::vector<ShapeView*>& Shapes() const { return _shapes; }

    // The tinted pattern materials of this board.
    ThemedMaterialCache& Materials() { return _materials; }

    // The rings, made under the container on first use.
    HintController* Hint();
    StarterHintController* StarterHint();
    TutorialDotController* TutorialDot();

private:
    engine::Transform* Container();

    engine::Transform* _shapeContainer = nullptr;
    HintController* _hintController = nullptr;
    StarterHintController* _starterHintController = nullptr;
    TutorialDotController* _tutorialDotController = nullptr;
    std::vector<ShapeView*> _shapes;
    std::vector<engine::GameObject*> _boardObjects;
    ThemedMaterialCache _materials;
};

} // namespace odlet
