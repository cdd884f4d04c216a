// The tutorial card.
#include "progress/view/TutorialStartOrContinuePanelUIController.h"

#include "audio/SoundManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/SlideInPanel.h"
#include "core/widgets/UIBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace odlet {

namespace {

// Builds the tutorial card, with one sub-panel per mode and a shared button, and slides it in and
// out. Create makes every sub-panel up front; DoDisplayPanel then activates the one of the current
// mode and raises the card, and DoHidePanel sends it away and deactivates it. The two may overlap:
// each display raises _displayCounter, and a hide that finds the number changed after its slide
// leaves the card alone. The colours and sizes below are shared by the building code.
constexpr engine::Color Ink{0.16f, 0.14f, 0.24f, 1};
constexpr engine::Color Paper{0.99f, 0.97f, 0.93f, 1};
constexpr engine::Color Coral{0.95f, 0.42f, 0.36f, 1};
constexpr engine::Color Mint{0.27f, 0.78f, 0.62f, 1};
constexpr float CardWidth = 940;
constexpr float CardHeight = TutorialStartOrContinuePanelUIController::CardHeight;

// The English texts the labels carry until the table is loaded.
struct CardTexts {
    const char* Title;
    const char* Text;
};
// Indexed by the mode's integer value, so the rows must follow the order of the enum. If the count
// grows without a new row here, the last entries hold null texts.
constexpr CardTexts EnglishTexts[NbTutorialStartOrContinuePanelModes] = {
    {"Find the Odlet", "Every shape has a twin except one: the Odlet. Find it!"},
    {"Mistakes happen", "Claim a shape that has a twin, and its twin becomes a false Odlet."},
    {"Against the clock", "Now a timer runs. Find each Odlet before it runs out!"},
    {"Flips", "Tap a shape, then its twin, to clear the pair."},
    {"Boosters", "Here are some free boosters. Use them when the going gets tough!"},
    {"Unlimited Flips", "In this mode, flip as many pairs as you like."},
};

// ModeName gives the object name, the picture name and both text keys: "with_flip" leads to
// "tutocard_with_flip" and "ui/tutocard_with_flip_title". Changing a name there means renaming the
// picture and the table entries too.
engine::GameObject* BuildSubPanel(engine::Transform* card, TutorialStartOrContinuePanelModeEnum mode) {
    std::string name = TutorialStartOrContinuePanelUIController::ModeName(mode);
    const CardTexts& english = EnglishTexts[int(mode)];
    engine::RectTransform* panel = UIBuilder::CreateRect("SubPanel_" + name, card, UIPlacement::FullScreen());
    engine::Transform* p = panel->GetTransform();
    // The ribbon's centre lies 20 below the card's top edge and it is 150 high, so it sticks out
    // 55 above the card.
    engine::Image* ribbon = UIBuilder::CreateImage(
        "Ribbon", p, UIPlacement::Centered({0, CardHeight / 2 - 20}, {CardWidth - 140, 150}), Coral, "round_panel");
    ribbon->RaycastTarget = false;
    engine::TextLabel* title =
        UIBuilder::CreateLabel("Title", ribbon->GetTransform(), UIPlacement::Centered({0, 0}, {CardWidth - 200, 120}),
                               english.Title, 60, engine::TextAnchorEnum::MiddleCenter, {1, 1, 1, 1});
    LocalizedText::Bind(title, "ui/tutocard_" + name + "_title");
    // The picture spans y from -10 to 390 and the text below from -365 to -35, which leaves a gap
    // of 25 between them. A taller box for either one closes it.
    engine::Image* picture = UIBuilder::CreateImage("Picture", p, UIPlacement::Centered({0, 190}, {640, 400}),
                                                    {1, 1, 1, 1}, "tutocard_" + name);
    picture->PreserveAspect = true;
    picture->RaycastTarget = false;
    engine::TextLabel* text =
        UIBuilder::CreateLabel("Text", p, UIPlacement::Centered({0, -200}, {CardWidth - 120, 330}), english.Text, 50,
                               engine::TextAnchorEnum::MiddleCenter, Ink);
    LocalizedText::Bind(text, "ui/tutocard_" + name + "_text");
    return panel->GetGameObject();
}

} // namespace

const char* TutorialStartOrContinuePanelUIController::ModeName(TutorialStartOrContinuePanelModeEnum mode) {
    switch (mode) {
    case TutorialStartOrContinuePanelModeEnum::FirstStart: return "first_start";
    case TutorialStartOrContinuePanelModeEnum::ExplainMistake: return "explain_mistake";
    case TutorialStartOrContinuePanelModeEnum::FirstStartWithTimer: return "with_timer";
    case TutorialStartOrContinuePanelModeEnum::FirstStartWithFlip: return "with_flip";
    case TutorialStartOrContinuePanelModeEnum::FirstStartWithBooster: return "with_booster";
    case TutorialStartOrContinuePanelModeEnum::FirstStartWithCrazyFlip: return "with_crazy_flip";
    }
    // Reached only by a value outside the cases above. The result is never null, which
    // BuildSubPanel needs to make a string of it.
    return "first_start";
}

TutorialStartOrContinuePanelUIController* TutorialStartOrContinuePanelUIController::Create(engine::Transform* parent) {
    engine::RectTransform* slide = UIBuilder::CreateRect("TutorialStartOrContinuePanel", parent,
                                                         UIPlacement::Centered({0, 0}, {CardWidth, CardHeight}));
    engine::Transform* s = slide->GetTransform();
    UIBuilder::CreateImage("Shadow", s, UIPlacement::Centered({0, -14}, {CardWidth, CardHeight}), {0, 0, 0, 0.35f},
                           "round_panel")
        ->RaycastTarget = false;
    engine::Image* card = UIBuilder::CreateImage("Card", s, UIPlacement::FullScreen(), Paper, "round_panel");
    Views views;
    views.Panel = slide;
    // The sub-panels all start active, one over the other; DoDisplayPanel is what leaves a single
    // one on.
    for (int m = 0; m < NbTutorialStartOrContinuePanelModes; ++m)
        views.Panels[size_t(m)] = BuildSubPanel(card->GetTransform(), TutorialStartOrContinuePanelModeEnum(m));
    // Placed on the card and not in a sub-panel, so the same button serves every mode. Its centre
    // is 150 above the card's bottom edge and it is 170 high, which leaves 65 below it.
    views.GoButton = UIBuilder::CreateButton("GoButton", card->GetTransform(),
                                             UIPlacement::Centered({0, -CardHeight / 2 + 150}, {560, 170}),
                                             "Let\u2019s go!", nullptr);
    if (auto* image = views.GoButton->GetComponent<engine::Image>()) image->SetColor(Mint);
    LocalizedText::Bind(views.GoButton, "ui/tutocard_go");
    auto* controller = slide->GetGameObject()->AddComponent<TutorialStartOrContinuePanelUIController>(views);
    slide->GetGameObject()->SetActive(false);
    return controller;
}

TutorialStartOrContinuePanelUIController::TutorialStartOrContinuePanelUIController(const Views& views)
    : _panelTransform(views.Panel), _panels(views.Panels), _goButton(views.GoButton) {}

void TutorialStartOrContinuePanelUIController::Awake() {
    _soundManager = PersistenceManager::SoundManager();
    // Without a panel in the views, the component slides the rectangle of its own object.
    if (!_panelTransform) _panelTransform = GetComponent<engine::RectTransform>();
    if (!_panelTransform) return;
    // Needs the final height and place of the card. The parked y is saved after the shift, as the
    // hide puts the card back there.
    _offsetYOutOfScreen = slide_in::OffsetOutOfScreen(_panelTransform->SizeDelta.y);
    _panelTransform->AnchoredPosition.y += _offsetYOutOfScreen;
    _initialPosY = _panelTransform->AnchoredPosition.y;
}

// A card on its way out is still active but no longer counts as shown.
bool TutorialStartOrContinuePanelUIController::IsShown() const {
    return GetGameObject()->ActiveInHierarchy() && !_isHiding;
}

engine::Routine TutorialStartOrContinuePanelUIController::DoDisplayPanel(TutorialStartOrContinuePanelModeEnum mode,
                                                                         float delay) {
    // These three are set before the wait, so a display takes effect at once even with a delay: a
    // hide still sliding sees the new counter and will not deactivate the card.
    _mode = mode;
    ++_displayCounter;
    // The interrupted hide returns early without clearing this flag, so the display has to do it;
    // otherwise IsShown would stay false.
    _isHiding = false;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    // Comes after the wait, so an inactive card stays unseen during the delay.
    GetGameObject()->SetActive(true);
    // The mode is read after the wait: a later display's mode wins.
    for (size_t m = 0; m < _panels.size(); ++m)
        if (_panels[m]) _panels[m]->SetActive(m == size_t(_mode));
    if (_soundManager) _soundManager->PlayTutorialToastAppearSound();
    if (!_panelTransform) co_return;
    co_await engine::WaitTween{slide_in::SlideY(_panelTransform, ShownY(), ShowDuration, engine::EaseEnum::OutExpo)};
}

engine::Routine TutorialStartOrContinuePanelUIController::DoHidePanel() {
    if (_soundManager) _soundManager->PlayButtonSound();
    // Read before the slide: if it is 3 here and a display makes it 4 meanwhile, the hide stops
    // below and the card rises from wherever it stands.
    int counter = _displayCounter;
    _isHiding = true;
    // The slide aims one more offset beyond the parked y, not at the parked y itself.
    if (_panelTransform)
        co_await engine::WaitTween{slide_in::SlideY(_panelTransform, _initialPosY + _offsetYOutOfScreen, HideDuration,
                                                    engine::EaseEnum::InExpo)};
    // A display asked for meanwhile keeps the card.
    if (counter != _displayCounter) co_return;
    _isHiding = false;
    // Undoes that extra offset, so the next display starts from the parked place. Without it the
    // card would have a longer way to rise in the same time.
    if (_panelTransform) _panelTransform->AnchoredPosition.y = _initialPosY;
    GetGameObject()->SetActive(false);
}

} // namespace odlet
