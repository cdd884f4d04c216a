// The real start-up, headless, up to the menu of a player whose record the
// test writes first: by default a returning player past the tutorial with
// three packs in the deck. Helpers find the menu's controller and objects.
#pragma once

#include "menu/view/MenuUIController.h"
#include "tests/core/startup/StartupFixture.h"

#include <functional>
#include <string>

namespace menu_test {

class MenuSceneTest : public startup_test::StartupTest {
protected:
    // Starts the game with the terms accepted and runs until the menu's gate
    // opens (false when it does not within the frames given).
    bool StartAtMenu(int maxFrames = 900) {
        RememberTermsAccepted();
        StartApp();
        return RunUntil([] { return Menu() && Menu()->ListenToUserInput(); }, maxFrames);
    }

    static odlet::MenuUIController* Menu() {
        engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
        return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
    }

    void RunSeconds(float seconds) { app->RunFrames(int(seconds * 60 + 0.5f)); }
};

} // namespace menu_test
