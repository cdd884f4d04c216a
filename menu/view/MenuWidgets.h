// The menu's small components: the board-kind list beside the play button,
// the label that shows one random tip, and the background that shows one of
// the player's patterns in a random colour theme (the settings and rating
// panels fade it).
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "progress/ProgressEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Image;
class Material;
class ScrollRect;
class TextLabel;
} // namespace engine

namespace odlet {

class GameListUIController : public engine::Component {
public:
    explicit GameListUIController(engine::ScrollRect* scrollRect) : _scrollRect(scrollRect) {}
    // The main play button always starts regular triangles.
    static PatchworkTypeEnum GetSelectedPatchworkType() { return PatchworkTypeEnum::RegularTriangles; }
    engine::ScrollRect* ScrollView() const { return _scrollRect; }

protected:
    // Scrolled to its end when the last game was on a phyllotaxis board.
    void Start() override;

private:
    engine::ScrollRect* _scrollRect = nullptr;
};

class RandomTipDisplayUIController : public engine::Component {
public:
    RandomTipDisplayUIController(engine::TextLabel* textfield, std::vector<std::string> tipsKeys)
        : _textfield(textfield), _tipsKeys(std::move(tipsKeys)) {}
    // The tips the menu shows, "tip/random_01" to "tip/random_10".
    static std::vector<std::string> AuthoredTipKeys();
    const std::string& ShownKey() const { return _shownKey; }

protected:
    void Start() override;

private:
    engine::TextLabel* _textfield = nullptr;
    std::vector<std::string> _tipsKeys;
    std::string _shownKey;
};

class RandomPatternBackgroundUIController : public engine::Component {
public:
    RandomPatternBackgroundUIController(engine::Canvas* referenceCanvas, bool allowTransparency,
                                        float tilingMultiplicator = 1)
        : _referenceCanvas(referenceCanvas), _allowTransparency(allowTransparency),
          _tilingMultiplicator(tilingMultiplicator) {}

    // "_Alpha" at once; the image's own opacity when no pattern is shown.
    void SetAlpha(float alpha);
    // "_Alpha" from where it is to `percent` over `duration` seconds.
    void Fade(float percent, float duration);
    float Alpha() const;

    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
    const std::string& ShownPattern() const { return _shownPattern; }
    bool AllowsTransparency() const { return _allowTransparency; }

    // Board units to canvas pixels for the pattern's cells at this screen height.
    static float PixelsPerPatternUnit(float screenHeight, float tilingMultiplicator);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanFade(const char* operation) const;

    engine::Canvas* _referenceCanvas = nullptr;
    bool _allowTransparency = false;
    float _tilingMultiplicator = 1;
    std::shared_ptr<engine::Material> _material;
    std::string _shownPattern;
};

} // namespace odlet
