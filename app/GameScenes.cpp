// Building the game's scenes.
#include "app/GameScenes.h"

#include "app/GameAssets.h"
#include "app/ServiceWiring.h"
#include "app/UserPreferencesSoundSwitchStore.h"
#include "app/WindowGameLog.h"
#include "audio/MusicGenerator.h"
#include "audio/SoundHelper.h"
#include "audio/SoundManager.h"
#include "board/view/GameViewController.h"
#include "board/view/GameZoneBackgroundController.h"
#include "board/view/PatchworkView.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/Main.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/MessageBoxUIController.h"
#include "core/widgets/PleaseWaitUIController.h"
#include "core/widgets/UIBuilder.h"
#include "engine/localization/Localization.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/GameController.h"
#include "game/GameEndScoring.h"
#include "game/view/BoardCameraGameView.h"
#include "game/view/GameSceneResources.h"
#include "game/view/GameScreenBuilder.h"
#include "game/view/GameUIController.h"
#include "game/view/SoundManagerGameSound.h"
#include "menu/view/MenuScreenBuilder.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/ShopBuilder.h"
#include "services/AdsManager.h"
#include "services/BackendManager.h"
#include "services/CrashReporter.h"
#include "services/NotificationsManager.h"
#include "services/RemoteConfigManager.h"
#include "services/view/AchievementsListUIController.h"
#include "services/view/AdvertPlayerUIController.h"
#include "services/view/ShareChooserUIController.h"
#include "services/view/SharingController.h"
#include "services/view/SignInPromptUIController.h"
#include "services/view/UserFeedbackUIController.h"

namespace odlet {

namespace {

using engine::TextAnchorEnum;

// One store for the whole program, made on the first call. It belongs to no scene, so the
// reference given to the sound manager stays valid when the global scene goes.
UserPreferencesSoundSwitchStore& SoundSwitches() {
    static UserPreferencesSoundSwitchStore store;
    return store;
}

// A screen's canvas with its full-screen background.
engine::Transform* ScreenCanvas(engine::Transform* parent, engine::Color background) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("Canvas", parent, UISortOrder::Screen);
    UIBuilder::CreateImage("Background", canvas->GetTransform(), UIPlacement::FullScreen(), background);
    return canvas->GetTransform();
}

void GameTitle(engine::Transform* canvas, float y) {
    UIBuilder::CreateLabel("Title", canvas, UIPlacement::Centered({0, y}, {1000, 260}), "Odlet", 200,
                           TextAnchorEnum::MiddleCenter, UIColors::LightText);
}

// The terms panel; the buttons are bound once the loading screen exists.
engine::GameObject* ConsentPanel(engine::Transform* canvas, engine::Button*& readButton,
                                 engine::Button*& acceptButton) {
    // The children are placed from the panel's centre, whose height of 880 leaves 440 each way.
    // The title at 320, 120 high, spans 260 to 380; the text spans -60 to 240; the buttons span
    // -195 to -65 and -375 to -245. A taller text would run into its neighbours.
    engine::Image* panel = UIBuilder::CreateImage(
        "AcceptTOSPanel", canvas, UIPlacement::Centered({0, -200}, {940, 880}), UIColors::Panel, "round_panel");
    engine::Transform* p = panel->GetTransform();
    LocalizedText::Bind(UIBuilder::CreateLabel("Title", p, UIPlacement::Centered({0, 320}, {840, 120}),
                                               "Terms of service", 64, TextAnchorEnum::MiddleCenter,
                                               UIColors::DarkText),
                        "ui/consent_title");
    LocalizedText::Bind(UIBuilder::CreateLabel("Text", p, UIPlacement::Centered({0, 90}, {840, 300}),
                                               "To play Odlet, please read and accept our terms of service.", 46,
                                               TextAnchorEnum::MiddleCenter, UIColors::DarkText),
                        "ui/consent_text");
    // The empty handler is deliberate: the button goes back to the caller through the reference,
    // and the caller adds the listener.
    readButton =
        UIBuilder::CreateButton("TOSLinkButton", p, UIPlacement::Centered({0, -130}, {600, 130}), "Read the terms", {});
    LocalizedText::Bind(readButton, "ui/read_terms");
    acceptButton =
        UIBuilder::CreateButton("AcceptTOSButton", p, UIPlacement::Centered({0, -310}, {600, 130}), "Accept", {});
    LocalizedText::Bind(acceptButton, "ui/accept");
    return panel->GetGameObject();
}

} // namespace

void GameScenes::Register() {
    // Start-up loads the configuration of every subsystem: this is where it
    // learns of them.
    GameAssets::Register();
    // The builders are handed over as functions and not called here, so registering creates no
    // objects.
    engine::SceneManager::Register(SceneNames::Loading, BuildLoadingScene);
    engine::SceneManager::Register(SceneNames::Global, BuildGlobalScene);
    engine::SceneManager::Register(SceneNames::Menu, BuildMenuScene);
    engine::SceneManager::Register(SceneNames::Game, BuildGameScene);
}

void GameScenes::BuildLoadingScene(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("LoadingScreen");
    engine::Transform* canvas = ScreenCanvas(root->GetTransform(), UIColors::Background);
    GameTitle(canvas, 420);
    UIPlacement barPlacement = UIPlacement::Centered({0, -560}, {760, 48});
    engine::Slider* bar = UIBuilder::CreateProgressBar("ProgressBar", canvas, barPlacement);
    // Null only until ConsentPanel fills them in through its reference parameters; the listeners
    // below rely on that.
    engine::Button* read = nullptr;
    engine::Button* accept = nullptr;
    engine::GameObject* panel = ConsentPanel(canvas, read, accept);

    // The component takes the bar and the panel when it is constructed, so both have to be built
    // before it, and the button listeners, which need the component, come after it.
    auto* screen = root->AddComponent<LoadingScreen>(LoadingScreen::Views{bar, panel});
    // The captured pointer stays good for as long as the buttons can be clicked, since the canvas
    // hangs under the same root object that owns the component.
    read->OnClick.AddListener([screen] { screen->OnTOSLinkButtonClick(); });
    accept->OnClick.AddListener([screen] { screen->OnAcceptTOSButtonClick(); });
}

void GameScenes::BuildGlobalScene(engine::Scene& scene) {
    // Everything global sits on this one object, because other code reaches it by asking
    // PersistenceManager::GlobalControllers() for a component, as the feedback opener below does.
    // A controller put on another object would not be found that way.
    engine::GameObject* controllers = scene.CreateObject(SceneNames::GlobalControllers);
    controllers->AddComponent<Main>();
    TransitionUIController::AddTo(*controllers);
    MessageBoxUIController::AddTo(*controllers);
    PleaseWaitUIController::AddTo(*controllers);
    // Virtual-money purchases and the shop, for the menu and the game screen.
    ShopBuilder::AddTo(*controllers);
    auto* sound = controllers->AddComponent<SoundManager>();
    // Handed over as soon as the manager exists, because the switches must have their store before
    // the manager's Init reads them.
    sound->UseSwitchStore(SoundSwitches());
    controllers->AddComponent<SoundHelper>();
    controllers->AddComponent<MusicGenerator>();
    controllers->AddComponent<BackendManager>();
    controllers->AddComponent<RemoteConfigManager>();
    // Both components are added while the arguments are evaluated, and C++ leaves the order of the
    // two open. Nothing may depend on which comes first; both exist by the time ConfigureAds runs.
    ServiceWiring::ConfigureAds(*controllers->AddComponent<AdsManager>(),
                                *AdvertPlayerUIController::AddTo(*controllers));
    ShareChooserUIController::AddTo(*controllers);
    ServiceWiring::ConfigureFeedback(*UserFeedbackUIController::AddTo(*controllers, true));
    // The menu's settings open the form that lives here.
    SettingsPanelUIController::FeedbackFormOpener = [] {
        engine::GameObject* global = PersistenceManager::GlobalControllers();
        if (auto* form = global ? global->GetComponent<UserFeedbackUIController>() : nullptr) form->Show();
    };
    ServiceWiring::ConfigureNotifications(*controllers->AddComponent<NotificationsManager>());
    // A desktop build mirrors its log into the data folder.
    ServiceWiring::ConfigureCrashReporter(*controllers->AddComponent<CrashReporter>(true));
    ServiceWiring::ConfigureAchievements(*SignInPromptUIController::AddTo(*controllers),
                                         *AchievementsListUIController::AddTo(*controllers));
}

void GameScenes::BuildMenuScene(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("MenuScreen");
    // The builder's parts go into the controller's constructor, and Bind then needs the finished
    // controller, so these steps cannot be swapped. The builder is a local and is gone when the
    // function returns.
    MenuScreenBuilder builder(root->GetTransform());
    auto* screen = root->AddComponent<MenuUIController>(builder.Parts());
    builder.Bind(screen);
}

namespace {

// The one place the path is kept, shared by the setter and the getter. As a function's static it
// is created on first use, so it can be set before a scene exists.
std::string& GameLogPathSetting() {
    static std::string path;
    return path;
}

} // namespace

// BuildGameScene reads the path while it builds, so a change takes effect with the next game scene
// and leaves a running log alone.
void GameScenes::SetGameLogPath(const std::string& path) { GameLogPathSetting() = path; }

const std::string& GameScenes::GameLogPath() { return GameLogPathSetting(); }

void GameScenes::BuildGameScene(engine::Scene& scene) {
    // The board camera, the game zone's background behind the board, and the board.
    engine::GameObject* cameraObject = scene.CreateObject("BoardCamera");
    // The background is a child of the camera at local depth 60, which puts it at -10 + 60 = 50 in
    // the world. Moving the camera carries the background along but not the zone, which is an
    // object of its own.
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->IsMain = true;
    camera->BackgroundColor = {0.09f, 0.08f, 0.16f, 1};
    auto* gameView = cameraObject->AddComponent<GameViewController>();
    GameZoneBackgroundController* background = GameZoneBackgroundController::Create(cameraObject->GetTransform());
    background->GetTransform()->SetLocalPosition({0, 0, 60});
    engine::GameObject* zone = scene.CreateObject("GameZone");
    engine::Transform* shapes = engine::GameObject::Create("ShapeContainer", zone->GetTransform())->GetTransform();
    auto* patchwork = zone->AddComponent<PatchworkView>();
    patchwork->SetShapeContainer(shapes);
    // Comes last of the board's part, since it takes the zone and the background made above.
    gameView->SetUp(zone->GetTransform(), background, engine::Canvas::ReferenceHeight);

    // The screen's interface, then the controllers on one object: the screen
    // and the camera first, so the game controller finds them when it is made.
    engine::GameObject* root = scene.CreateObject("GameScreen");
    GameScreenBuilder builder(root->GetTransform());
    engine::GameObject* controllers = scene.CreateObject("Game Controllers");
    // Width over height: a 1080 by 1920 window gives 0.5625, the same as the 540 by 960 fallback.
    // The fallback avoids a division by zero when the screen reports no height, and the casts keep
    // a portrait ratio from being cut to 0 by integer division.
    float ratio = engine::Screen::Height() > 0 ? float(engine::Screen::Width()) / float(engine::Screen::Height())
                                               : 540.0f / 960.0f;
    // Made before the other controllers because the sound, the scoring and the picker used further
    // down all come from it.
    auto* resources =
        controllers->AddComponent<GameSceneResources>(patchwork, ratio, PersistenceManager::SoundManager());
    auto* screen = controllers->AddComponent<GameUIController>(builder.Panels(), &UserDataManager::GameCompletion(),
                                                               ConfigRegistry::Settings);
    builder.Bind(screen);
    // Asking a friend shares a picture of the board through the share sheet.
    auto* sharing = controllers->AddComponent<SharingController>();
    sharing->SharingCamera = camera;
    // The routine runs on the sharing component, which sits on the same object as the screen, so
    // the captured pointer lives as long as its caller. The global object and both texts are
    // fetched at each call, so a change of language shows in the next share.
    screen->ShareScreenshot = [sharing] {
        sharing->StartRoutine(
            sharing->DoTakeScreenshotAndShare(PersistenceManager::GlobalControllers(), SharingQualityEnum::HD, true,
                                              engine::Localization::Main().Translate("general/sharing_title"),
                                              engine::Localization::Main().Translate("desc/sharing_content")));
    };
    controllers->AddComponent<BoardCameraGameView>(gameView);
    // The observer has to be in the context before the game controller is constructed from it, or
    // the log could miss the start of the game. With an empty path the context keeps the observer
    // that FromGame gave it.
    GameContext context = GameContext::FromGame(resources->Sound());
    if (!GameLogPath().empty())
        context.Observer = controllers->AddComponent<WindowGameLog>(GameLogPath(), resources->Scoring())->Observer();
    auto* game = controllers->AddComponent<GameController>(context);
    game->SetPatchworkPicker(resources->Picker());
    // The same scoring object that the log was given above: the log hooks its OnScored, so it
    // hears of the score worked out for this game. Passing a different object here would leave the
    // log without its results.
    game->SetEndOfGameScoring(resources->Scoring());
}

} // namespace odlet
