// The game in a real window (under Xvfb), played by script the way a player
// would: it starts on the loading bar, passes the terms consent, reaches the
// menu, goes into a game, leaves its mode choice with the back key, and quits. Each step is photographed into
// the build folder's screenshots/ and checked at a few known pixels.
#include "core/config/ConfigRegistry.h"
#include "core/localization/LocalizationTerms.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/widgets/MessageBoxUIController.h"
#include "core/widgets/UIBuilder.h"
#include "engine/base/Paths.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "services/AchievementsManager.h"
#include "services/AdsManager.h"
#include "services/NotificationsManager.h"
#include "services/view/AchievementsListUIController.h"
#include "services/view/AdvertPlayerUIController.h"
#include "services/view/ShareChooserUIController.h"
#include "services/view/SignInPromptUIController.h"
#include "services/view/UserFeedbackUIController.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::Vec2;

using window_run::PixelNear;
using window_run::Rgb;
using window_run::ToRgb;

class ScriptedRunTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("scripted-run");
        _folder = _temp->FsPath();
        // A player past the tutorial, whose menu stays until Play, who has
        // not yet accepted these terms.
        ASSERT_TRUE(SeedPlayer());
        StartTheGame("startup-");
    }

    bool ReachScene(const char* name) { return window_run::ReachScene(*app, name, 600); }

    template <typename T>
    static T* Global() {
        return odlet::PersistenceManager::GlobalControllers()->GetComponent<T>();
    }

    // The advert, the achievements list and the share chooser over the menu,
    // each photographed and closed by a tap.
    void PhotographTheServicesViews() {
        auto* ads = Global<odlet::AdsManager>();
        ASSERT_TRUE(app->RunUntil([ads] { return ads->IsRewardedVideoAdAvailable(); }, 600));
        ads->ShowRewardedVideoAd();
        auto* player = Global<odlet::AdvertPlayerUIController>();
        app->RunFrames(30);
        CheckedPhotograph("03-advert");
        TapAt(CentreOf(player->CloseButton()->GetGameObject()));
        EXPECT_FALSE(player->IsPlaying());

        odlet::AchievementsManager::DisplayAchievementsList();
        auto* list = Global<odlet::AchievementsListUIController>();
        ASSERT_TRUE(list->IsDisplayed());
        CheckedPhotograph("03-achievements-list");
        TapAt(CentreOf(list->GetViews().CloseButton->GetGameObject()));
        EXPECT_FALSE(list->IsDisplayed());

        auto* chooser = Global<odlet::ShareChooserUIController>();
        chooser->Share((_folder / "cache" / "sharing-img.png").string(), "Help me!", "Five more seconds, please");
        CheckedPhotograph("03-share-chooser");
        TapAt(CentreOf(chooser->GetViews().CancelButton->GetGameObject()));
        EXPECT_FALSE(chooser->IsDisplayed());

        auto* form = Global<odlet::UserFeedbackUIController>();
        form->Show();
        engine::Input::InjectText("Le jeu s'est figé après la troisième partie.\nÀ réessayer ?");
        app->Step();
        form->GetViews().EmailInputField->Focus();
        engine::Input::InjectText("joueuse@exemple.fr");
        app->Step();
        CheckedPhotograph("03-feedback-form");
        TapAt(CentreOf(form->GetViews().CancelButton->GetGameObject()));
        EXPECT_FALSE(form->IsDisplayed());

        // A push message's toast, as the notifications show it.
        Global<odlet::NotificationsManager>()->ShowToast("A new pattern pack is waiting for you!");
        auto* box = odlet::PersistenceManager::MessageBoxUIController();
        // Frames here last what the machine takes: wait for the toast itself.
        ASSERT_TRUE(app->RunUntil(
            [box] { return box->ToastState() == odlet::MessageBoxUIController::ToastStateEnum::Toasted; }, 2000));
        CheckedPhotograph("03-push-toast");
        ASSERT_TRUE(app->RunUntil([box] { return !box->IsCanvasActive(); }, 5000));

        // The update box, with its own texts (the real one quits when closed).
        box->Show(::LocalizationTerms::error::update_required(), ::LocalizationTerms::error::please_update());
        app->RunFrames(30);
        CheckedPhotograph("03-update-box");
        box->Hide();
        ASSERT_TRUE(app->RunUntil([box] { return !box->IsCanvasActive(); }, 5000));
    }

    std::filesystem::path _folder;
};

TEST_F(ScriptedRunTest, StartsPassesTheConsentPlaysAGameComesBackAndQuits) {
    const Rgb background = ToRgb(odlet::UIColors::Background);
    const Rgb accent = ToRgb(odlet::UIColors::Accent);
    const Vec2 corner{10, 10};

    // The very first frame already shows the loading bar.
    const engine::CapturedImage& loading = CheckedPhotograph("01-loading");
    EXPECT_TRUE(PixelNear(loading, corner, background));
    // The bar sits 560 reference units below the centre, at half scale on this window.
    Vec2 bar{270, 480 - 280};
    EXPECT_FALSE(PixelNear(loading, bar, background, 3)) << "the bar's track shows over the background";

    // A first start asks for the terms before anything else: as soon as Main
    // has loaded, the frames after the first picture.
    ASSERT_TRUE(app->RunUntil(
        [] {
            engine::GameObject* object = engine::SceneManager::Find("LoadingScreen");
            auto* loading = object ? object->GetComponent<odlet::LoadingScreen>() : nullptr;
            return loading && loading->IsDisplayingConsentDialog();
        },
        10));
    EXPECT_NE(ActiveScene(), odlet::SceneNames::Menu);
    const engine::CapturedImage& consent = CheckedPhotograph("02-consent");
    EXPECT_TRUE(PixelNear(consent, CentreOf("AcceptTOSButton") + Vec2{0, 25}, accent, 16));
    Tap("AcceptTOSButton");

    ASSERT_TRUE(ReachScene(odlet::SceneNames::Menu));
    // The local games service asks once whether to sign in.
    auto* prompt = Global<odlet::SignInPromptUIController>();
    ASSERT_TRUE(app->RunUntil([prompt] { return prompt->IsDisplayed(); }, 120));
    CheckedPhotograph("03-sign-in-prompt");
    TapAt(CentreOf(prompt->GetViews().NoButton->GetGameObject()));
    EXPECT_FALSE(prompt->IsDisplayed());
    PhotographTheServicesViews();
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 600));
    const engine::CapturedImage& menu = CheckedPhotograph("03-menu");
    EXPECT_TRUE(PixelNear(menu, corner, background));
    EXPECT_TRUE(PixelNear(menu, CentreOf("PlayButton") + Vec2{0, 30}, accent, 16));
    Tap("PlayButton");
    // Half-way through the fade the cover dims the menu.
    Vec2 play = CentreOf("PlayButton") + Vec2{0, 30};
    ASSERT_TRUE(
        app->RunUntil([] { return odlet::PersistenceManager::TransitionUIController()->CoverAlpha() > 0.5f; }, 120));
    const engine::CapturedImage& covered = CheckedPhotograph("04-transition");
    EXPECT_FALSE(PixelNear(covered, play, accent, 16)) << "the cover is over the menu";

    ASSERT_TRUE(ReachScene(odlet::SceneNames::Game));
    const engine::CapturedImage& game = CheckedPhotograph("05-game");
    EXPECT_FALSE(PixelNear(game, corner, background, 3)) << "the game scene has its own background";
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(odlet::SceneNames::Menu)) << "the menu made way";

    // The game opens on the mode choice; the back key leaves it for the menu.
    ASSERT_TRUE(app->RunUntil(
        [] {
            engine::GameObject* choice = engine::SceneManager::Find("ChooseGameModePanel");
            return choice && choice->ActiveInHierarchy();
        },
        600));
    app->RunFrames(60);
    CheckedPhotograph("05b-mode-choice");
    engine::Input::InjectBackKey();
    app->Step();
    ASSERT_TRUE(ReachScene(odlet::SceneNames::Menu));
    const engine::CapturedImage& back = CheckedPhotograph("06-menu-again");
    EXPECT_TRUE(PixelNear(back, CentreOf("PlayButton") + Vec2{0, 30}, accent, 16));
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(odlet::SceneNames::Game));

    // Quitting runs the quit callbacks and the saves, then tears everything down.
    app->Quit();
    EXPECT_FALSE(app->Step());
    EXPECT_FALSE(app->IsRunning());
    EXPECT_FALSE(odlet::SaveGameHelper::IsInitialized()) << "the save system was closed";
    EXPECT_TRUE(std::filesystem::exists(_folder / "Dailies.bin"));
    EXPECT_TRUE(std::filesystem::exists(_folder / "StatData.bin"));
}

} // namespace
