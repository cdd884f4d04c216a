// Window events, the frame's passes and idle pacing.
#include "engine/render/ViewPlatform.h"

#include "engine/animator/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

ViewPlatform::ViewPlatform(const WindowOptions& options)
    : _window(Window::Create(options)), _capFrameRate(options.VSync) {
    // The browser hand-off is SDL's, so the headless runtime needs no SDL.
    Application::SetSystemUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("(Application) Could not open " + url + ": " + SDL_GetError());
            return false;
        }
        return true;
    });
    if (!_window->IsHeadless()) {
        // Touches drive the mouse position ourselves; SDL's copies are ignored.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_StartTextInput();
        // Work posted from another thread wakes a loop that waits for events.
        static const Uint32 wakeEvent = SDL_RegisterEvents(1);
        if (wakeEvent != Uint32(-1))
            MainThreadDispatcher::SetWakeUp([] {
                SDL_Event e{};
                e.type = wakeEvent;
                SDL_PushEvent(&e);
            });
    }
}

ViewPlatform::~ViewPlatform() {
    MainThreadDispatcher::SetWakeUp(nullptr);
    // What the caches made belongs to this platform's context, which goes with it.
    Shader::ReleaseAll();
    Font::ReleaseAll();
    SpriteLoader::ReleaseAll();
}

std::unique_ptr<App> ViewPlatform::CreateApp(AppConfig config, const WindowOptions& options) {
    auto platform = std::make_unique<ViewPlatform>(options);
    ViewPlatform* view = platform.get();
    auto app = std::make_unique<App>(config, std::move(platform));
    view->InstallHooks(*app);
    return app;
}

void ViewPlatform::InstallHooks(App& app) {
    app.AddHook(AppPhaseEnum::Animate, [] {
        Animator::UpdateAll(Time::DeltaTime());
        ParticleSystem::UpdateAll(Time::DeltaTime());
    });
    app.AddHook(AppPhaseEnum::Layout, [] {
        const bool moved = UISystem::Layout(Time::UnscaledDeltaTime());
        const bool pressed = UISystem::ProcessPointer();
        // Handlers may have moved or shown things, and a pass that moved
        // something may have left a fit to content one step behind: lay out
        // again before drawing. A still screen's pass changed nothing, and a
        // second one would not either.
        if (moved || pressed) UISystem::Layout(0);
    });
}

void ViewPlatform::PollEvents(std::vector<AppEvent>& events) {
    if (_window->IsHeadless()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (_window->HandleEvent(e)) _invalidated = true;
        switch (e.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: NotePause(true, events); break;
        case SDL_APP_DIDENTERFOREGROUND: NotePause(false, events); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back({AppEventKindEnum::Focus, true}); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back({AppEventKindEnum::Focus, false}); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: NotePause(true, events); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED: NotePause(false, events); break;
            default: break;
            }
            break;
        default: break;
        }
        Input::HandleEvent(e, _window->PixelHeight(), Screen::PixelDensity());
    }
}

void ViewPlatform::NotePause(bool paused, std::vector<AppEvent>& events) {
    // Minimising reports "minimised" and "hidden", coming back "shown" and
    // "restored", and a window can be hidden and shown without ever being
    // minimised: the game hears each change once (each pause saves) and
    // always hears the way back.
    if (paused == _isPaused) return;
    _isPaused = paused;
    events.push_back({AppEventKindEnum::Pause, paused});
}

void ViewPlatform::BuildFrame(Renderer& renderer) {
    renderer.BeginFrame();
    renderer.SetShaderTime(float(Time::TimeSinceLevelLoad()));
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::AllCameras())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });

    bool screenCleared = false;
    for (Camera* camera : cameras) {
        RenderTexture* target = camera->TargetTexture;
        if (target && !target->IsValid()) continue;
        OrthographicView view = camera->View();
        RenderPass pass;
        pass.Target = target;
        pass.PixelWidth = view.PixelWidth;
        pass.PixelHeight = view.PixelHeight;
        // The first camera on the window clears it whatever its setting.
        pass.ClearColor = camera->ClearsColor || (!target && !screenCleared);
        pass.Clear = camera->BackgroundColor;
        pass.ViewProjection = view.ViewProjection();
        if (!target) screenCleared = true;
        for (MeshRenderer* r : MeshRenderer::AllRenderers()) {
            if (!r->IsActiveAndEnabled() || !r->SharedMesh || !r->SharedMaterial) continue;
            GameObject* object = r->GetGameObject();
            if (!(camera->CullingMask & (1u << (object->Layer() & 31)))) continue;
            DrawItem item;
            item.MeshData = r->SharedMesh.get();
            item.Mat = r->SharedMaterial.get();
            item.Block = r->PropertyBlock().IsEmpty() ? nullptr : &r->PropertyBlock();
            item.Model = LocalToWorldMatrix(*object->GetTransform());
            item.Queue = r->SharedMaterial->RenderQueue();
            item.SortingLayer = r->SortingLayer;
            item.SortingOrder = r->SortingOrder;
            item.Depth = item.Model.MultiplyPoint({0, 0, 0}).z;
            item.Sequence = r->Sequence();
            pass.Items.push_back(item);
        }
        ParticleSystem::AddDrawItems(*camera, pass);
        RenderPass copy = pass;
        copy.Items.clear();
        renderer.AddPass(std::move(pass));
        UISystem::AddCanvasPasses(renderer, camera, &copy);
    }
    if (!screenCleared) {
        RenderPass clear;
        clear.PixelWidth = Screen::Width();
        clear.PixelHeight = Screen::Height();
        renderer.AddPass(std::move(clear));
    }
    UISystem::AddCanvasPasses(renderer, nullptr, nullptr);
}

void ViewPlatform::Render() {
    BuildFrame(_renderer);
    bool force = _alwaysDraw || _invalidated;
    _invalidated = false;
    _drew = _renderer.EndFrame(force) && !_window->IsHeadless();
}

void ViewPlatform::Present() {
    // The next frame's input starts here, so input scripted between two frames
    // (tests, the bot) lands in the next one like real events do.
    Input::BeginFrame();
    if (_window->IsHeadless()) return;
    if (_drew) {
        uint64_t since = SDL_GetTicks64() - _lastPresentTicks;
        if (_capFrameRate && _lastPresentTicks != 0 && since < MinPresentIntervalMs)
            SDL_Delay(Uint32(MinPresentIntervalMs - since));
        _window->Present();
        _lastPresentTicks = SDL_GetTicks64();
    }
}

void ViewPlatform::WaitForEvents(double seconds) {
    if (_window->IsHeadless() || seconds <= 0) return;
    // SDL counts whole milliseconds and can come back a little before the
    // timeout. Woken before what was due, the loop would find nothing to do
    // and run a frame more just to sleep again, so the wait goes on to its end
    // unless an event came.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        const double left = std::chrono::duration<double>(end - Clock::now()).count();
        if (left <= 0) return;
        // Leaves the event queued for the next frame's PollEvents.
        if (SDL_WaitEventTimeout(nullptr, std::max(1, int(std::ceil(left * 1000.0)))) == 1) return;
    }
}

} // namespace engine
