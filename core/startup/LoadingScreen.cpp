// The loading routine: global scene, Main's load, consent, menu.
#include "core/startup/LoadingScreen.h"

#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/startup/Main.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/util/DebugHelper.h"
#include "core/util/view/ApplicationHelper.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/render/Shader.h"
#include "engine/routine/Waits.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"

namespace odlet {

namespace {
// A load held back reports this once it is ready to be activated.
constexpr float ReadyToActivate = 0.9f;
// What the menu draws with as it opens: its interface, its texts and its
// pattern backgrounds.
const char* const MenuPrograms[] = {"UIDefault", "Text", "Pattern"};
} // namespace

LoadingScreen::LoadingScreen(const Views& views)
    : _progressBar(views.ProgressBar), _acceptTOSPanel(views.AcceptTOSPanel) {}

void LoadingScreen::Awake() { _acceptTOSPanel->SetActive(false); }

void LoadingScreen::Start() { StartRoutine(DoLoad()); }

void LoadingScreen::Update() {
    // The consent cannot be dismissed; backing out of it leaves the game.
    if (_isDisplayingConsentDialog && engine::Input::IsBackKeyReleased()) {
        if (engine::App* app = engine::App::Current()) app->Quit();
    }
}

engine::TweenPtr LoadingScreen::TweenBarTo(float value, float seconds) {
    _progressTargets.push_back(value);
    engine::Slider* bar = _progressBar;
    return engine::TweenManager::To([bar] { return bar->Value(); }, [bar](float v) { bar->SetValueWithoutNotify(v); },
                                    value, seconds)
        ->SetTarget(bar);
}

engine::Routine LoadingScreen::DoLoad() {
    TweenBarTo(0.25f, 0.5f);
    ApplicationHelper::LoadScene(SceneNames::Global, true, false);
    engine::GameObject* globalControllers = engine::SceneManager::Find(SceneNames::GlobalControllers);
    while (globalControllers == nullptr) {
        co_await engine::WaitEndOfFrame();
        globalControllers = engine::SceneManager::Find(SceneNames::GlobalControllers);
    }
    PersistenceManager::SetGlobalControllers(globalControllers);
    TweenBarTo(0.5f, 0.5f);

    Main* main = PersistenceManager::Main();
    if (main == nullptr) {
        DebugHelper::LogError("(LoadingScreen) \"Global Controllers\" has no Main: the game cannot start");
        engine::Application::SetExitStatus(1);
        engine::Application::Quit();
        co_return;
    }
    // The first picture is the loading screen: the configuration, the
    // records, the services and the rest of start-up come after it is shown.
    co_await engine::NextFrame();
    co_await StartRoutine(main->DoWaitLoad());
    // Main has put up a box saying what is missing; closing it quits.
    if (!main->IsLoaded()) co_return;

    _latestTermsOfServiceVersion = ConfigRegistry::Settings->LatestTermsOfServiceVersion;
    int accepted = engine::PreferenceStore::GetInt(LatestTermsOfServiceVersionAcceptedKey, -1);
    if (accepted < _latestTermsOfServiceVersion) {
        _isDisplayingConsentDialog = true;
        _acceptTOSPanel->SetActive(true);
        _progressBar->GetGameObject()->SetActive(false);
    } else {
        TweenBarTo(0.75f, 0.5f);
    }

    std::shared_ptr<engine::AsyncOperation> menuLoad = ApplicationHelper::LoadSceneAsync(SceneNames::Menu, true, false);
    if (menuLoad == nullptr || menuLoad->HasFailed()) {
        DebugHelper::LogError("(LoadingScreen) The menu could not be loaded: the game cannot go on");
        engine::Application::SetExitStatus(1);
        engine::Application::Quit();
        co_return;
    }
    menuLoad->SetAllowSceneActivation(false);
    // The programs the menu draws from its first frame are linked now, one a
    // frame, so the bar keeps moving; any other is linked when first drawn,
    // and one never drawn costs nothing.
    int failed = 0;
    for (const char* name : MenuPrograms) {
        if (!engine::Shader::WarmUp(name)) ++failed;
        co_await engine::NextFrame();
    }
    if (failed) DebugHelper::LogError("(LoadingScreen) Shaders that failed to build: " + std::to_string(failed));
    while (menuLoad->Progress() < ReadyToActivate) co_await engine::WaitEndOfFrame();
    // The clips are made on worker threads meanwhile; the menu plays its
    // jingle as it starts, so it waits for them.
    SoundManager* sound = PersistenceManager::SoundManager();
    while (sound && sound->IsMakingClips()) co_await engine::WaitEndOfFrame();
    while (_isDisplayingConsentDialog) co_await engine::WaitEndOfFrame();

    // Queued behind the held menu load, so it runs once the menu is in.
    ApplicationHelper::UnloadCurrentSceneAsync();
    co_await engine::WaitTween(TweenBarTo(1.0f, 0.1f));
    menuLoad->SetAllowSceneActivation(true);
}

void LoadingScreen::OnTOSLinkButtonClick() {
    // A web address goes to the browser; anything else names a page shipped
    // in the assets folder (the terms until the services bring their links).
    const std::string& url = ConfigRegistry::Settings->TermsOfServiceURL;
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) {
        engine::Application::OpenURL(url);
    } else {
        engine::Application::OpenLocalPage(engine::Paths::AssetsPath() + "/" + url);
    }
}

void LoadingScreen::OnAcceptTOSButtonClick() {
    _acceptTOSPanel->SetActive(false);
    engine::PreferenceStore::SetInt(LatestTermsOfServiceVersionAcceptedKey, _latestTermsOfServiceVersion);
    // Written now: the acceptance must not be lost if the game stops before its next save.
    engine::PreferenceStore::Save();
    _isDisplayingConsentDialog = false;
}

float LoadingScreen::ProgressBarValue() const { return _progressBar->Value(); }

bool LoadingScreen::IsProgressBarShown() const { return _progressBar->GetGameObject()->ActiveSelf(); }

} // namespace odlet
