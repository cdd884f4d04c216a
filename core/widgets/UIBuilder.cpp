// Building interface objects in code.
#include "core/widgets/UIBuilder.h"

#include "core/widgets/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace odlet {

namespace {

// The rounded panel sprite is 96 pixels square with 32-pixel corners; nine
// slicing keeps the corners round at any size.
constexpr const char* PanelSprite = "round_panel";
constexpr float PanelBorder = 32;

// Returns null for an empty name without asking the loader, and passes on a null result, so
// callers must test it. Borders of 32 on both sides of the 96-pixel panel leave a 32-pixel middle
// to stretch. Other sprites keep whatever border they came with.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto sprite = engine::SpriteLoader::Get(name);
    if (sprite && name == PanelSprite) sprite->SetBorder({PanelBorder, PanelBorder, PanelBorder, PanelBorder});
    return sprite;
}

} // namespace

// Anchors and pivot keep their defaults of 0.5, so the position is an offset from the parent's
// centre to the rectangle's centre.
UIPlacement UIPlacement::Centered(engine::Vec2 position, engine::Vec2 size) {
    UIPlacement placement;
    placement.Position = position;
    placement.Size = size;
    return placement;
}

UIPlacement UIPlacement::FullScreen() {
    UIPlacement placement;
    placement.AnchorMin = {0, 0};
    placement.AnchorMax = {1, 1};
    // With the anchors on opposite corners, the size is what is added to the parent's own, so zero
    // means an exact fit. The default of 100 would overhang the parent.
    placement.Size = {0, 0};
    return placement;
}

UIPlacement UIPlacement::At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    UIPlacement placement;
    // Sharing one point between anchors and pivot makes the offset run from edge to matching edge:
    // with an anchor of {1, 0.5} and a position of {-20, 0}, the right edge sits 20 units inside
    // the parent's right edge.
    placement.AnchorMin = placement.AnchorMax = placement.Pivot = anchor;
    placement.Position = position;
    placement.Size = size;
    return placement;
}

engine::Canvas* UIBuilder::CreateCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SortingOrder = sortingOrder;
    return canvas;
}

// The image, label, button and bar helpers all place their objects through this method, so a
// change here moves everything they build. Only the canvas is made without it.
engine::RectTransform* UIBuilder::CreateRect(const std::string& name, engine::Transform* parent,
                                             const UIPlacement& placement) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->AnchorMin = placement.AnchorMin;
    rect->AnchorMax = placement.AnchorMax;
    rect->Pivot = placement.Pivot;
    rect->AnchoredPosition = placement.Position;
    rect->SizeDelta = placement.Size;
    return rect;
}

engine::Image* UIBuilder::CreateImage(const std::string& name, engine::Transform* parent, const UIPlacement& placement,
                                      engine::Color color, const std::string& spriteName) {
    engine::RectTransform* rect = CreateRect(name, parent, placement);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    // When no sprite is found the image stays a plain rectangle in its colour, so a missing
    // picture does not stop the build.
    if (auto sprite = LoadSprite(spriteName)) {
        image->SetSprite(sprite);
        // LoadSprite has already set the panel's border by now, which is what turns slicing on for
        // it.
        if (sprite->HasBorder()) image->Type = engine::ImageTypeEnum::Sliced;
    }
    return image;
}

engine::TextLabel* UIBuilder::CreateLabel(const std::string& name, engine::Transform* parent,
                                          const UIPlacement& placement, const std::string& text, float fontSize,
                                          engine::TextAnchorEnum alignment, engine::Color color) {
    engine::RectTransform* rect = CreateRect(name, parent, placement);
    auto* label = rect->GetGameObject()->AddComponent<engine::TextLabel>();
    label->SetText(text);
    label->FontSize = fontSize;
    label->Alignment = alignment;
    label->SetColor(color);
    return label;
}

// Image and button share one object, and the caption is a child stretched over it, so it follows
// the button's size. CreateTextButton relies on this layout to find both again.
engine::Button* UIBuilder::CreateButton(const std::string& name, engine::Transform* parent,
                                        const UIPlacement& placement, const std::string& caption,
                                        std::function<void()> onClick) {
    engine::Image* image = CreateImage(name, parent, placement, UIColors::Accent, PanelSprite);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    button->TargetGraphic = image;
    // An empty function is not added, since calling an empty std::function throws. The button then
    // simply has no listener from here.
    if (onClick) button->OnClick.AddListener(std::move(onClick));
    CreateLabel("Caption", image->GetTransform(), UIPlacement::FullScreen(), caption, 56,
                engine::TextAnchorEnum::MiddleCenter, UIColors::LightText);
    return button;
}

engine::TextLabel* UIBuilder::CreateText(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                         engine::Vec2 size, const std::string& key, const std::string& text,
                                         float fontSize, engine::Color colour, engine::TextAnchorEnum anchor) {
    engine::TextLabel* label =
        CreateLabel(name, parent, UIPlacement::Centered(position, size), text, fontSize, anchor, colour);
    label->RaycastTarget = false;
    // With an empty key the label is left unbound and keeps the text it was given.
    if (!key.empty()) LocalizedText::Bind(label, key);
    return label;
}

engine::Image* UIBuilder::CreatePicture(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                        engine::Vec2 size, engine::Color colour, const std::string& sprite,
                                        bool keepAspect) {
    engine::Image* image = CreateImage(name, parent, UIPlacement::Centered(position, size), colour, sprite);
    image->RaycastTarget = false;
    image->PreserveAspect = keepAspect;
    return image;
}

engine::Image* UIBuilder::CreateIcon(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                     float side, const std::string& sprite, engine::Color colour) {
    return CreatePicture(parent, name, position, {side, side}, colour, sprite);
}

engine::Button* UIBuilder::CreateTextButton(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                            engine::Vec2 size, const std::string& key, const std::string& caption,
                                            std::function<void()> onClick, engine::Color colour, float fontSize) {
    engine::Button* button =
        CreateButton(name, parent, UIPlacement::Centered(position, size), caption, std::move(onClick));
    // CreateButton paints every button in the accent colour; this replaces it. The image is on the
    // button's own object, so the lookup finds it.
    button->GetComponent<engine::Image>()->SetColor(colour);
    // Without a positive size the caption stays at the 56 set by CreateButton.
    if (engine::TextLabel* label = button->GetComponentInChildren<engine::TextLabel>(true); label && fontSize > 0)
        label->FontSize = fontSize;
    if (!key.empty()) LocalizedText::Bind(button, key);
    return button;
}

engine::Slider* UIBuilder::CreateProgressBar(const std::string& name, engine::Transform* parent,
                                             const UIPlacement& placement) {
    engine::Image* track = CreateImage(name, parent, placement, {1, 1, 1, 0.35f}, PanelSprite);
    // The bar only shows progress: it must not catch taps.
    track->RaycastTarget = false;
    // Both x anchors at 0 with no extra size give a fill of full height and no width. The pivot on
    // the left edge keeps that side in place while the slider widens it.
    UIPlacement fillPlacement;
    fillPlacement.AnchorMin = {0, 0};
    fillPlacement.AnchorMax = {0, 1};
    fillPlacement.Pivot = {0, 0.5f};
    fillPlacement.Size = {0, 0};
    engine::Image* fill = CreateImage("Fill", track->GetTransform(), fillPlacement, UIColors::Accent, PanelSprite);
    fill->RaycastTarget = false;
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    slider->FillRect = fill->Rect();
    // The slider sits on the track's object and is driven by code alone, through its value.
    slider->Interactable = false;
    slider->SetValueWithoutNotify(0);
    return slider;
}

// --- a label kept to its width ------------------------------------------------------------------

void ShrinkTextToWidth::Awake() {
    if (auto* label = GetComponent<engine::TextLabel>()) {
        // Read before the first Fit can shrink the label. Each Fit starts again from this size, so
        // a font size set on the label after Awake is lost at the next one.
        _authoredFontSize = label->FontSize;
        // Wrapping would let a long text break into lines, and its preferred width would no longer
        // tell whether it fits on one.
        label->Wrap = false;
    }
    Fit();
}

void ShrinkTextToWidth::Update() {
    auto* label = GetComponent<engine::TextLabel>();
    // The text is compared every frame because it can be replaced, by a translation for instance,
    // without this component being told. The flag covers a Fit that returned early, and a first
    // text that is empty and so equals the initial _fittedText.
    if (label && (!_fitted || label->GetText() != _fittedText)) Fit();
}

void ShrinkTextToWidth::Fit() {
    auto* label = GetComponent<engine::TextLabel>();
    auto* rect = GetComponent<engine::RectTransform>();
    // Returning before _fitted is set makes Update try again on the next frame.
    if (!label || !rect) return;
    float width = rect->Size().x;
    // Starting from the authored size lets a shorter text grow back. From 40 with a minimum of 20,
    // the loop tries 39, 38 and so on, measuring at each step, and stops at the first size that
    // fits or at 20, where the text may still be too wide. A zero width therefore ends at the
    // minimum.
    label->FontSize = _authoredFontSize;
    // Whole sizes, as the fonts are made at whole sizes.
    while (label->FontSize - 1 >= _minFontSize && label->PreferredSize().x > width) label->FontSize -= 1;
    _fittedText = label->GetText();
    _fitted = true;
}

} // namespace odlet
