/*
 * Builds the achievements overlay under an owner object and switches it on and off. AddTo creates
 * the widgets once, collects the pointers needed later in a Views bundle and gives that to the new
 * component. Show sets each row's mark and then turns the canvas on; Hide, also reached through
 * the close button, turns it off. No separate state is kept: IsDisplayed and IsMarked read the
 * active flags of the canvas and the marks.
 */
#include "services/view/AchievementsListUIController.h"

#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "services/AchievementEnum.h"

namespace odlet {

AchievementsListUIController* AchievementsListUIController::AddTo(engine::GameObject& owner) {
    engine::Canvas* canvas =
        UIBuilder::CreateCanvas("AchievementsListCanvas", owner.GetTransform(), UISortOrder::MessageBox - 5);
    engine::Transform* c = canvas->GetTransform();
    UIBuilder::CreateImage("Backdrop", c, UIPlacement::FullScreen(), UIColors::Backdrop);
    engine::Transform* panel =
        UIBuilder::CreateImage("Panel", c, UIPlacement::Centered({0, 0}, {980, 1760}), UIColors::Panel, "round_panel")
            ->GetTransform();
    UIBuilder::CreateImage("Picture", panel, UIPlacement::Centered({-380, 790}, {110, 110}), UIColors::LightText,
                           "games_service");
    LocalizedText::Bind(UIBuilder::CreateLabel("Title", panel, UIPlacement::Centered({40, 790}, {700, 110}),
                                               "Achievements", 64, engine::TextAnchorEnum::MiddleLeft,
                                               UIColors::DarkText),
                        "ui/achievements");
    Views views;
    views.Canvas = canvas->GetGameObject();
    constexpr float RowHeight = 70;
    for (size_t i = 0; i < AchievementNames.size(); ++i) {
        // Rows step down by their full height: row 0 is at 680, row 1 at 610, row 19 at -650. Row
        // 20 would be at -720 and reach down to -755, past the close button's upper edge at -730,
        // so more than 20 names need another layout.
        float y = 680 - RowHeight * static_cast<float>(i);
        Row row;
        row.Mark = UIBuilder::CreateImage("Mark", panel, UIPlacement::Centered({-400, y}, {44, 44}), UIColors::Accent,
                                          "circle");
        std::string name(AchievementNames[i]);
        row.Title = UIBuilder::CreateLabel("Row " + name, panel, UIPlacement::Centered({60, y}, {820, RowHeight}), name,
                                           40, engine::TextAnchorEnum::MiddleLeft, UIColors::DarkText);
        LocalizedText::Bind(row.Title, "achievement/" + name);
        views.Rows.push_back(row);
    }
    views.CloseButton =
        UIBuilder::CreateButton("CloseButton", panel, UIPlacement::Centered({0, -790}, {520, 120}), "Close", {});
    LocalizedText::Bind(views.CloseButton, "ui/close");
    auto* list = owner.AddComponent<AchievementsListUIController>(views);
    // The listener captures the component, so the button can only be wired once the component
    // exists.
    views.CloseButton->OnClick.AddListener([list] { list->Hide(); });
    return list;
}

void AchievementsListUIController::Awake() { _views.Canvas->SetActive(false); }

void AchievementsListUIController::Show(const std::set<std::string>& unlocked,
                                        const std::function<std::optional<std::string>(size_t row)>& idOf) {
    for (size_t i = 0; i < _views.Rows.size(); ++i) {
        // Without idOf, or where it has no id for a row, the row is unmarked. Every row is set one
        // way or the other, so marks from an earlier Show don't linger.
        std::optional<std::string> id = idOf ? idOf(i) : std::nullopt;
        _views.Rows[i].Mark->GetGameObject()->SetActive(id && unlocked.contains(*id));
    }
    _views.Canvas->SetActive(true);
}

void AchievementsListUIController::Hide() { _views.Canvas->SetActive(false); }

bool AchievementsListUIController::IsDisplayed() const { return _views.Canvas->ActiveSelf(); }

// A row past the end answers false. The answer is the one left by the last Show, whether or not
// the list is displayed now.
bool AchievementsListUIController::IsMarked(size_t row) const {
    return row < _views.Rows.size() && _views.Rows[row].Mark->GetGameObject()->ActiveSelf();
}

} // namespace odlet
