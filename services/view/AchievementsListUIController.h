// The local games service's achievements list: an overlay over the game with
// every achievement's title, the unlocked ones marked.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class AchievementsListUIController : public engine::Component {
public:
    struct Row {
        engine::TextLabel* Title = nullptr;
        engine::Image* Mark = nullptr;
    };
    struct Views {
        engine::GameObject* Canvas = nullptr;
        engine::Button* CloseButton = nullptr;
        std::vector<Row> Rows; // one per achievement, in their order
    };
    explicit AchievementsListUIController(Views views) : _views(std::move(views)) {}
    static AchievementsListUIController* AddTo(engine::GameObject& owner);

    // Shows the list with these ids unlocked; idOf gives each row's id.
    void Show(const std::set<std::string>& unlocked, const std::function<std::optional<std::string>(size_t row)>& idOf);
    void Hide();
    bool IsDisplayed() const;
    bool IsMarked(size_t row) const;
    const Views& GetViews() const { return _views; }

protected:
    void Awake() override;

private:
    Views _views;
};

} // namespace odlet
