// Building a board's objects, and its hint rings.
#include "board/view/PatchworkView.h"

#include "board/ShapeController.h"
#include "board/view/BoardMaterials.h"
#include "board/view/BoardTemplates.h"
#include "board/view/HintController.h"
#include "board/view/PolygonMesh.h"
#include "board/view/ShapeView.h"
#include "board/view/StarterHintController.h"
#include "board/view/TutorialDotController.h"
#include "engine/animator/Animator.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"

namespace odlet {

namespace {

// Builds a board as objects under one container and steers the hint rings and the finger dot that
// go with it. BuildBoard clears the old board, adds the backing, then makes a pivot with an
// outline and a mesh for each controller it accepts and gives that controller its view. Pivots and
// backing meshes are recorded in _boardObjects so that ClearBoard can destroy them, while the
// rings and the dot are made on first use, cached outside that list and so kept from board to
// board.
std::string ShapeName(const char* kind, const ShapeBuildInfo& shape) {
    return std::string(shape.IsUnique ? "Odlet" : "") + kind + std::to_string(shape.Id) + "_";
}

engine::MeshRenderer* AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SharedMesh = std::move(mesh);
    renderer->SharedMaterial = std::move(material);
    return renderer;
}

} // namespace

void PatchworkView::SetShapeContainer(engine::Transform* container) { _shapeContainer = container; }

// Without a container the board hangs under this view's own transform. Set the container before
// the first build, since objects already made are not moved to a new one.
engine::Transform* PatchworkView::Container() { return _shapeContainer ? _shapeContainer : GetTransform(); }

ShapeView* PatchworkView::BuildShape(const ShapeBuildInfo& shape) {
    auto shapeMesh = PolygonMesh::Build(shape.Polygon);
    engine::Vec3 centre = shapeMesh->LocalBounds().Center();
    centre.z = 0;
    std::string shapeName = ShapeName("Shape_", shape);

    // The pivot sits at the centre of the shape so that scales and flips turn
    // about it; the meshes under it keep their board coordinates.
    engine::GameObject* pivot = engine::GameObject::Create(shapeName + "pivot", Container());
    // Leaves before anything is recorded, so a failed build adds nothing to the lists; BuildBoard
    // then passes the null view on to the controller.
    if (!pivot) return nullptr;
    pivot->GetTransform()->SetLocalPosition(centre);
    BoardTemplates::AddShapeAnimatorStates(*pivot->AddComponent<engine::Animator>());

    engine::GameObject* outline = engine::GameObject::Create(ShapeName("Outline_", shape), pivot->GetTransform());
    // Undoes the pivot's shift: with a centre of (3, 2) the outline sits at (-3, -2) under it, so
    // a vertex given as (3.5, 2) still lands on (3.5, 2) in the container.
    outline->GetTransform()->SetLocalPosition({-centre.x, -centre.y, OutlineDepth});
    // The outline is drawn as the rim between the shape and its offset: the
    // same picture behind the shape, and a growing ring when it is copied in
    // front of it.
    AddMesh(outline, PolygonMesh::BuildRing(shape.Outline, shape.Polygon), BoardMaterials::Outline());
    outline->SetActive(false);

    engine::GameObject* mesh = engine::GameObject::Create(shapeName, pivot->GetTransform());
    mesh->GetTransform()->SetLocalPosition({-centre.x, -centre.y, 0});
    AddMesh(mesh, shapeMesh, nullptr);
    mesh->AddComponent<engine::MeshCollider>()->SharedMesh = shapeMesh;
    auto* view = mesh->AddComponent<ShapeView>();
    // The function looks the material up each time it is called instead of keeping one. It holds
    // plain pointers to the pattern and to a member of this object, so both must outlive its use.
    ThemedMaterialCache* materials = &_materials;
    ThemedPattern* pattern = shape.Pattern;
    view->Setup([materials, pattern] { return materials->Get(pattern); }, outline);

    _shapes.push_back(view);
    // Only the pivot is listed, as the outline and the mesh are its children.
    _boardObjects.push_back(pivot);
    return view;
}

engine::GameObject* PatchworkView::BuildBackgroundShape(const std::vector<engine::Vec2>& vertices, bool isHole) {
    engine::GameObject* object = engine::GameObject::Create(isHole ? "MergedShape (hole)" : "MergedShape", Container());
    if (!object) return nullptr;
    object->GetTransform()->SetLocalPosition({0, 0, BackgroundDepth});
    AddMesh(object, PolygonMesh::Build(vertices, true),
            isHole ? BoardMaterials::PatchworkBackgroundHoles() : BoardMaterials::PatchworkBackground());
    _boardObjects.push_back(object);
    return object;
}

// The lists are emptied along with the objects, since their pointers would otherwise refer to
// destroyed ones. Views taken from Shapes() earlier must not be used after this.
void PatchworkView::ClearBoard() {
    for (engine::GameObject* object : _boardObjects) engine::GameObject::Destroy(object);
    _boardObjects.clear();
    _shapes.clear();
    _materials.Clear();
}

// A failed instantiation leaves the member null, so callers test the result and the next call
// tries again.
HintController* PatchworkView::Hint() {
    if (!_hintController) {
        engine::GameObject* ring = BoardTemplates::Instantiate("HintTemplate", Container());
        _hintController = ring ? ring->GetComponent<HintController>() : nullptr;
        if (auto* r = ring ? ring->GetComponent<engine::MeshRenderer>() : nullptr) r->SortingOrder = RingSortingOrder;
    }
    return _hintController;
}

StarterHintController* PatchworkView::StarterHint() {
    if (!_starterHintController) {
        engine::GameObject* ring = BoardTemplates::Instantiate("StarterHintTemplate", Container());
        _starterHintController = ring ? ring->GetComponent<StarterHintController>() : nullptr;
        if (auto* r = ring ? ring->GetComponent<engine::MeshRenderer>() : nullptr) r->SortingOrder = RingSortingOrder;
    }
    return _starterHintController;
}

void PatchworkView::BuildBoard(const BoardGeometry& geometry, const std::vector<ShapeController*>& shapes) {
    ClearBoard();
    for (const BoardBackgroundGeometry& background : geometry.Background)
        BuildBackgroundShape(background.Polygon, background.IsHole);
    for (ShapeController* controller : shapes) {
        // The id doubles as the index into geometry.Shapes: with five shapes, ids 0 to 4 are
        // built, and a controller with -1 or 5 is passed over without being given a view.
        if (!controller || controller->Id() < 0 || controller->Id() >= int(geometry.Shapes.size())) continue;
        const BoardShapeGeometry& polygons = geometry.Shapes[size_t(controller->Id())];
        ShapeBuildInfo info;
        info.Id = controller->Id();
        // A controller with no Doublon is the unique one, and its objects get the Odlet prefix, as
        // in OdletShape_4_pivot for id 4.
        info.IsUnique = controller->Doublon == nullptr;
        info.Polygon = polygons.Shape;
        info.Outline = polygons.Outline;
        info.Pattern = controller->ThemedPattern;
        ShapeView* view = BuildShape(info);
        controller->SetView(view);
        // The collider state held by the controller is carried over to the view it has just
        // received.
        if (view) view->SetColliderOn(controller->IsColliderOn());
    }
}

void PatchworkView::DisplayHintAt(engine::Vec3 center, float hintRadiusInUnit) {
    HintController* hint = Hint();
    if (!hint) return;
    hint->GetTransform()->SetLocalPosition({center.x, center.y, 0});
    hint->Display(hintRadiusInUnit);
}

void PatchworkView::DisplayStarterHintAt(engine::Vec3 center, float hintRadiusInUnit, bool isLast) {
    StarterHintController* hint = StarterHint();
    if (!hint) return;
    hint->GetTransform()->SetLocalPosition({center.x, center.y, 0});
    hint->Display(hintRadiusInUnit, isLast);
}

void PatchworkView::RemoveHint(float duration) {
    if (HintController* hint = Hint()) hint->Hide(duration);
}

void PatchworkView::RemoveStarterHint(float duration) {
    if (StarterHintController* hint = StarterHint()) hint->Hide(duration);
}

TutorialDotController* PatchworkView::TutorialDot() {
    if (!_tutorialDotController) {
        engine::GameObject* dot = BoardTemplates::Instantiate("TutorialDotTemplate", Container());
        _tutorialDotController = dot ? dot->GetComponent<TutorialDotController>() : nullptr;
    }
    return _tutorialDotController;
}

void PatchworkView::TutorialDotAppearAndMoveTo(engine::Vec3 from, engine::Vec3 to) {
    TutorialDotController* dot = TutorialDot();
    if (!dot) return;
    // Activated before it moves, because TutorialDotDisappear takes the active flag to mean that
    // the dot is shown.
    dot->GetGameObject()->SetActive(true);
    dot->AppearAtAndMoveTo(from, to);
}

void PatchworkView::TutorialDotMoveAndTouchAt(engine::Vec3 to) {
    if (TutorialDotController* dot = TutorialDot()) dot->MoveAndTouchAt(to);
}

// Reads the member and not TutorialDot(), so a request to hide a dot that was never made does not
// build one.
void PatchworkView::TutorialDotDisappear() {
    // Only a dot that is shown fades out.
    if (_tutorialDotController && _tutorialDotController->GetGameObject()->ActiveSelf())
        _tutorialDotController->Disappear();
}

void PatchworkView::TutorialDotTouch() {
    if (TutorialDotController* dot = TutorialDot()) dot->Touch();
}

} // namespace odlet
