// Small helpers that build interface objects in code, since our scenes are
// written in C++ rather than authored in an editor: a canvas, a placed
// rectangle, an image, a label, a button. Every call returns the component it
// made; the object belongs to the parent's scene as usual.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Slider;
class TextLabel;
class Transform;
} // namespace engine

namespace odlet {

// Where a rectangle sits in its parent, in reference units (1080x1920).
struct UIPlacement {
    engine::Vec2 AnchorMin{0.5f, 0.5f};
    engine::Vec2 AnchorMax{0.5f, 0.5f};
    engine::Vec2 Pivot{0.5f, 0.5f};
    engine::Vec2 Position;
    engine::Vec2 Size{100, 100};

    // Centred on its anchor point.
    static UIPlacement Centered(engine::Vec2 position, engine::Vec2 size);
    // Stretched over the whole parent.
    static UIPlacement FullScreen();
    // Pinned to a point of its parent (0..1 each way, the pivot the same point).
    static UIPlacement At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
};

class UIBuilder {
public:
    // Canvases draw above one another by sort order (see UISortOrder).
    static engine::Canvas* CreateCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
    static engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                             const UIPlacement& placement);
    // A plain coloured rectangle (or the named sprite, when it loads).
    static engine::Image* CreateImage(const std::string& name, engine::Transform* parent, const UIPlacement& placement,
                                      engine::Color color, const std::string& spriteName = {});
    static engine::TextLabel* CreateLabel(const std::string& name, engine::Transform* parent,
                                          const UIPlacement& placement, const std::string& text, float fontSize,
                                          engine::TextAnchorEnum alignment, engine::Color color);
    // A rounded button with a centred caption calling onClick.
    static engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                        const UIPlacement& placement, const std::string& caption,
                                        std::function<void()> onClick);
    // The builders' short forms, centred at a position of their parent. A
    // text or a picture takes no taps; a key binds the text (or the button's
    // caption) to its term, the given text showing until the term is read.
    static engine::TextLabel* CreateText(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                         engine::Vec2 size, const std::string& key, const std::string& text,
                                         float fontSize, engine::Color colour,
                                         engine::TextAnchorEnum anchor = engine::TextAnchorEnum::MiddleCenter);
    static engine::Image* CreatePicture(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                        engine::Vec2 size, engine::Color colour, const std::string& sprite = {},
                                        bool keepAspect = true);
    // A square picture with its aspect kept.
    static engine::Image* CreateIcon(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                     float side, const std::string& sprite, engine::Color colour = {1, 1, 1, 1});
    // A rounded button of that colour; a font size of 0 keeps the caption's own.
    static engine::Button* CreateTextButton(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                                            engine::Vec2 size, const std::string& key, const std::string& caption,
                                            std::function<void()> onClick, engine::Color colour, float fontSize = 0);
    // A horizontal bar whose fill grows with its value (0..1); not draggable.
    static engine::Slider* CreateProgressBar(const std::string& name, engine::Transform* parent,
                                             const UIPlacement& placement);
};

// Keeps a one-line label inside its rectangle's width in every language: the
// font shrinks from its authored size, never below the smallest given, when
// the text shown is wider, and comes back for a text that fits.
class ShrinkTextToWidth : public engine::Component {
public:
    explicit ShrinkTextToWidth(float minFontSize) : _minFontSize(minFontSize) {}

    float AuthoredFontSize() const { return _authoredFontSize; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Fit();

    float _minFontSize;
    float _authoredFontSize = 0;
    std::string _fittedText;
    bool _fitted = false;
};

// Sort orders of the canvases that must stay above the screens: the
// transition cover hides a scene change, the message box stays readable over
// it (a box that quits must survive the change), and the please-wait overlay
// blocks everything while it shows.
struct UISortOrder {
    static constexpr int Screen = 0;
    static constexpr int TransitionCover = 100;
    static constexpr int MessageBox = 110;
    static constexpr int PleaseWait = 120;
};

// The few colours the shared widgets use.
struct UIColors {
    static constexpr engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr engine::Color Panel{0.98f, 0.96f, 0.92f, 1.0f};
    static constexpr engine::Color DarkText{0.20f, 0.18f, 0.25f, 1.0f};
    static constexpr engine::Color LightText{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color Accent{0.93f, 0.45f, 0.32f, 1.0f};
    static constexpr engine::Color Background{0.27f, 0.42f, 0.55f, 1.0f};
};

} // namespace odlet
