// The fixture the window tests share: a fresh data folder, a seeded player,
// the game started in a hidden window on its loading scene, and a
// photographer that saves chosen frames into the build folder's screenshots/.
// Also the pixel checks made on those photographs.
#pragma once

#include "app/GameScenes.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/SceneNames.h"
#include "engine/base/Files.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Vector.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewPlatform.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/view/GameUIController.h"
#include "menu/view/MenuUIController.h"
#include "progress/GameCompletion.h"
#include "progress/Tutorial.h"
#include "services/AchievementsManager.h"
#include "tests/app/WindowRun.h"
#include "tests/support/SeededRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace window_run {

// Photographs the frame at its end, after it has been drawn and before it is
// shown (the back buffer is gone after the swap), as screenshots/<prefix><name>.png.
// It can also count the pixels a camera drew into a render texture that frame
// (the flying money's picture, say).
class Photographer : public engine::Component {
public:
    explicit Photographer(std::string prefix) : _prefix(std::move(prefix)) {}

    std::string Pending;
    engine::CapturedImage Last;
    engine::RenderTexture* EffectPicture = nullptr;
    int EffectPixelsDrawn = -1;

protected:
    void Start() override { StartRoutine(DoWatch()); }

private:
    engine::Routine DoWatch() {
        while (true) {
            co_await engine::WaitEndOfFrame();
            if (Pending.empty()) continue;
            Last = engine::FrameCapture::ReadPixels(0, 0, engine::Screen::Width(), engine::Screen::Height());
            std::string folder = std::string(ODLET_BUILD_DIR) + "/screenshots";
            engine::Files::CreateDirectories(folder);
            EXPECT_TRUE(engine::FrameCapture::SavePng(Last, folder + "/" + _prefix + Pending + ".png")) << Pending;
            if (EffectPicture) CountEffectPixels();
            Pending.clear();
        }
    }

    void CountEffectPixels() {
        engine::RenderTexture* previous = engine::RenderTexture::Active();
        engine::RenderTexture::SetActive(EffectPicture);
        engine::CapturedImage picture =
            engine::FrameCapture::ReadPixels(0, 0, EffectPicture->Width(), EffectPicture->Height(), true);
        engine::RenderTexture::SetActive(previous);
        EffectPixelsDrawn = 0;
        for (size_t i = 3; i < picture.Pixels.size(); i += 4)
            if (picture.Pixels[i] > 0) ++EffectPixelsDrawn;
        EffectPicture = nullptr;
    }

    std::string _prefix;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb ToRgb(engine::Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

// The colour at a window pixel (from the bottom left), the nearest edge for a point outside.
inline Rgb PixelAt(const engine::CapturedImage& image, engine::Vec2 at) {
    int x = std::clamp(int(at.x), 0, image.Width - 1);
    int y = std::clamp(image.Height - 1 - int(at.y), 0, image.Height - 1);
    const uint8_t* p = &image.Pixels[(size_t(y) * image.Width + x) * image.Channels];
    return {p[0], p[1], p[2]};
}

inline ::testing::AssertionResult PixelNear(const engine::CapturedImage& image, engine::Vec2 at, Rgb expected,
                                            int tolerance = 10) {
    if (image.IsEmpty()) return ::testing::AssertionFailure() << "no picture was read back";
    int x = int(at.x), row = image.Height - 1 - int(at.y);
    if (x < 0 || row < 0 || x >= image.Width || row >= image.Height)
        return ::testing::AssertionFailure() << "outside the picture";
    const uint8_t* p = &image.Pixels[(size_t(row) * image.Width + x) * image.Channels];
    if (std::abs(p[0] - expected.r) <= tolerance && std::abs(p[1] - expected.g) <= tolerance &&
        std::abs(p[2] - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << at.x << ", " << at.y << ") is (" << int(p[0]) << ", "
                                         << int(p[1]) << ", " << int(p[2]) << "), expected (" << expected.r << ", "
                                         << expected.g << ", " << expected.b << ")";
}

// A window test's set-up, in the order each test needs: a fresh folder, the
// player's preferences and record, then the game started. Base is the
// GoogleTest fixture (a parameterized one for the scripted games).
template <typename Base = ::testing::Test>
class WindowTest : public Base {
protected:
    // The test's own data folder, quiet audio, and every static owner at its start.
    void UseFreshFolder(const std::string& name) {
        _temp.emplace(name);
        _temp->UseAsDataFolder();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::ProcessState::Reset();
    }

    // A player who accepted the terms and declined the games service once:
    // no consent and no sign-in prompt before the menu.
    static void AcceptTermsAndDeclineGamesService() {
        engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000);
        engine::PreferenceStore::SetInt(odlet::AchievementsManager::GAMES_SERVICE_AUTH_PREFERENCE_KEY, 0);
        engine::PreferenceStore::Save();
    }

    // A player past the tutorial with that many packs in the deck, then the
    // test's own changes; the folder is read again for the start to come.
    ::testing::AssertionResult SeedPlayer(const std::function<void(odlet::GameCompletion&)>& adjust = {},
                                          int packsInDeck = 3) {
        std::string problem;
        if (!testing_support::SeedRecord(adjust, odlet::Tutorial::LastStep, packsInDeck, &problem))
            return ::testing::AssertionFailure() << problem;
        _temp->UseAsDataFolder();
        return ::testing::AssertionSuccess();
    }

    // A fixed step keeps the game's clock steady whatever the machine's
    // speed; the window still draws every frame.
    static engine::AppConfig SteadyClock() {
        engine::AppConfig config;
        config.Headless = true;
        config.FixedDeltaTime = 1.0 / 60.0;
        return config;
    }

    // The game in a hidden window of the default phone shape (540 x 960), its scenes registered.
    void OpenWindow(engine::AppConfig config = {}) {
        engine::WindowOptions window;
        window.Hidden = true;
        window.VSync = false;
        app = engine::ViewPlatform::CreateApp(config, window);
        odlet::GameScenes::Register();
    }

    // The loading scene, then the photographer's, loaded after it so that
    // the loading scene stays the active one.
    void LoadTheGame(const std::string& photoPrefix) {
        engine::SceneManager::LoadScene(odlet::SceneNames::Loading);
        engine::SceneManager::Register("Photographer", [this, photoPrefix](engine::Scene& scene) {
            _photographer = scene.CreateObject("Photographer")->AddComponent<Photographer>(photoPrefix);
        });
        engine::SceneManager::LoadScene("Photographer", true);
    }

    void StartTheGame(const std::string& photoPrefix, engine::AppConfig config = {}) {
        OpenWindow(config);
        LoadTheGame(photoPrefix);
    }

    void TearDown() override {
        app.reset();
        engine::ProcessState::Reset();
        _temp.reset();
    }

    // One frame, photographed.
    const engine::CapturedImage& Photograph(const std::string& name) {
        _photographer->Pending = name;
        app->Step();
        return _photographer->Last;
    }

    // The same, failing when the frame's end came without the picture.
    const engine::CapturedImage& CheckedPhotograph(const std::string& name) {
        _photographer->Pending = name;
        app->Step();
        EXPECT_TRUE(_photographer->Pending.empty()) << name << " was not photographed";
        return _photographer->Last;
    }

    const engine::CapturedImage& LastPhotograph() const { return _photographer->Last; }

    static std::string ActiveScene() { return window_run::ActiveScene(); }
    static bool IsShown(const char* name) { return window_run::IsShown(name); }
    static engine::Vec2 CentreOf(const char* objectName) { return window_run::CentreOf(objectName); }
    static engine::Vec2 CentreOf(engine::GameObject* object) { return window_run::CentreOf(object); }

    void TapAt(engine::Vec2 at) { window_run::TapAt(*app, at); }
    void Tap(const char* objectName) { TapAt(CentreOf(objectName)); }

    static odlet::MenuUIController* Menu() {
        engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
        return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
    }
    static odlet::GameUIController* Screen() {
        engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
        return object ? object->GetComponent<odlet::GameUIController>() : nullptr;
    }

    std::unique_ptr<engine::App> app;
    Photographer* _photographer = nullptr;
    std::optional<testing_support::TempFolder> _temp;
};

} // namespace window_run
