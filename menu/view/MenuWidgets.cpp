// The board-kind list, the random tip and the pattern background.
#include "menu/view/MenuWidgets.h"

#include "board/PatternLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/util/DebugHelper.h"
#include "core/util/MathHelper.h"
#include "core/widgets/LocalizedText.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "menu/view/PatternPictures.h"
#include "progress/GameCompletion.h"

#include <cstdio>

namespace odlet {

namespace {

// The menu's looks draw from a stream of their own, so a tip or a theme
// never shifts the random choices of the games that follow.
engine::Random& Decor() { return engine::Random::Stream("menu_decor"); }

} // namespace

// --- the board-kind list -----------------------------------------------------------------------

void GameListUIController::Start() {
    // A normalized position of 1 is the far right end of a horizontal scroll view. After a game on
    // another board kind the list keeps the position it was built with.
    if (_scrollRect && UserDataManager::LastChosenPatchworkType == PatchworkTypeEnum::Phyllotaxie)
        _scrollRect->SetHorizontalNormalizedPosition(1);
}

// --- the random tip ----------------------------------------------------------------------------

std::vector<std::string> RandomTipDisplayUIController::AuthoredTipKeys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= 10; ++i) {
        // The number is padded to two digits, so 1 gives "tip/random_01" and 10 gives
        // "tip/random_10". That is 13 characters and a terminator, well within the 32 bytes.
        char key[32];
        std::snprintf(key, sizeof key, "tip/random_%02d", i);
        keys.emplace_back(key);
    }
    return keys;
}

// One tip is drawn when the component starts and stays for its lifetime. Without a label the
// method leaves before the draw, so the decor stream does not advance.
void RandomTipDisplayUIController::Start() {
    if (!_textfield) return;
    std::optional<std::string> key = MathHelper::RandomElementFromList(_tipsKeys, Decor());
    if (!key) return; // the helper said the list is empty
    _shownKey = *key;
    // A label may already be bound to another key. That binding goes first, so that two of them do
    // not both write to the same label.
    if (LocalizedText* bound = _textfield->GetComponent<LocalizedText>()) engine::GameObject::Destroy(bound);
    LocalizedText::Bind(_textfield, _shownKey)->Refresh();
}

// --- the pattern background ----------------------------------------------------------------------

float RandomPatternBackgroundUIController::PixelsPerPatternUnit(float screenHeight, float tilingMultiplicator) {
    // A cell of one board unit shows about as large as on a board at its
    // first zoom: 90 reference units.
    constexpr float ReferenceUnitsPerBoardUnit = 90;
    // A screen twice the reference height gives scale 2 and so 180 pixels per board unit; a
    // multiplier of 0.5 brings that back to 90. A height of zero or less counts as scale 1, and a
    // multiplier of zero or less as 1, so the result stays above zero.
    float scale = screenHeight > 0 ? screenHeight / engine::Canvas::ReferenceHeight : 1;
    return ReferenceUnitsPerBoardUnit * scale * (tilingMultiplicator > 0 ? tilingMultiplicator : 1);
}

// Picks a pattern and a theme anew at each enabling. When there is no pattern, or no theme to
// colour it, whatever the image showed before stays in place.
void RandomPatternBackgroundUIController::OnEnable() {
    std::string pattern = UserDataManager::GameCompletion().GetNextShuffledOwnedPatternSO();
    if (pattern.empty()) return;
    const PatternSO* patternSO =
        ConfigRegistry::PatternLibrary ? ConfigRegistry::PatternLibrary->Find(pattern) : nullptr;
    const ThemeLibrarySO* themes = ConfigRegistry::ThemeLibrary;
    // The empty theme list must be caught here, because the draw below needs at least one index to
    // choose from.
    if (!patternSO || !themes || themes->ColorThemes().empty()) {
        DebugHelper::LogWarning(GetGameObject()->Name() + " has no pattern or theme to show for " + pattern);
        return;
    }
    int index = Decor().Range(0, int(themes->ColorThemes().size()));
    const ThemeSO* theme = &themes->ColorThemes()[size_t(index)];

    // The opacity has to be read before the new material replaces the old one. A background left
    // at 0.4 thus comes back at 0.4 with its new pattern; the first material starts at 1.
    float alpha = _material ? Alpha() : 1;
    _material =
        MakePatternPictureMaterial(*patternSO, theme, _referenceCanvas, _tilingMultiplicator, _allowTransparency);
    _material->Name = GetGameObject()->Name() + " " + pattern;
    _material->SetFloat("_Alpha", alpha);
    _shownPattern = pattern;
    if (auto* image = GetComponent<engine::Image>()) image->SetMaterial(_material);
}

// Fade registers its tweens under this component, so this stops one that is still running when the
// panel closes.
void RandomPatternBackgroundUIController::OnDisable() { engine::TweenManager::KillTarget(this); }

bool RandomPatternBackgroundUIController::CanFade(const char* operation) const {
    if (_allowTransparency) return true;
    DebugHelper::LogWarning(GetGameObject()->Name() + " is calling " + operation + " with allowTransparency false");
    return false;
}

// Looks at the material first and the image second, the same order in which SetAlpha and Fade
// choose what to change.
float RandomPatternBackgroundUIController::Alpha() const {
    if (_material) return _material->GetFloat("_Alpha", 1);
    auto* image = GetComponent<engine::Image>();
    return image ? image->GetColor().a : 1;
}

void RandomPatternBackgroundUIController::SetAlpha(float alpha) {
    if (!CanFade("SetAlpha")) return;
    // A fade still running would overwrite the new value at its next step.
    engine::TweenManager::KillTarget(this);
    if (_material) {
        _material->SetFloat("_Alpha", alpha);
    } else if (auto* image = GetComponent<engine::Image>()) {
        engine::Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
    }
}

// The target is an opacity from 0 to 1 despite the parameter's name: half transparent is 0.5, not
// 50. The start value is read from the material or image, so callers need not know it.
void RandomPatternBackgroundUIController::Fade(float percent, float duration) {
    if (!CanFade("Fade")) return;
    engine::TweenManager::KillTarget(this);
    // Without a pattern (a player with no pack yet) the plain image fades.
    if (_material) {
        // The lambdas hold their own reference, so the tween keeps working on this material even
        // if OnEnable puts another one in the field.
        std::shared_ptr<engine::Material> material = _material;
        engine::TweenManager::To([material] { return material->GetFloat("_Alpha", 1); },
                                 [material](float v) { material->SetFloat("_Alpha", v); }, percent, duration)
            ->SetTarget(this);
    } else if (auto* image = GetComponent<engine::Image>()) {
        engine::TweenManager::To([image] { return image->GetColor().a; },
                                 [image](float v) {
                                     // The colour is read afresh at each step and only its alpha
                                     // replaced, so a tint set during the fade survives.
                                     engine::Color c = image->GetColor();
                                     c.a = v;
                                     image->SetColor(c);
                                 },
                                 percent, duration)
            ->SetTarget(this);
    }
}

} // namespace odlet
