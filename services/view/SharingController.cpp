/*
 * Takes a picture with the sharing camera, writes it to a file in the cache folder and passes the
 * path to the share chooser. The work is a routine: it shows the overlays, points the camera at
 * its target, waits for frames to be drawn, then captures, saves and shares. An unsupported
 * quality, an empty picture or a failed save ends it early with a log entry and without sharing.
 * The Capture function is the replaceable step, and Awake sets it to CaptureCamera when it is
 * empty.
 */
#include "services/view/SharingController.h"

#include "core/util/DebugHelper.h"
#include "core/widgets/PleaseWaitUIController.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "services/AnalyticsManager.h"
#include "services/view/ShareChooserUIController.h"

namespace odlet {

namespace {

// Hides both overlays when the routine ends, whichever way it ends.
struct OverlaysShown {
    PleaseWaitUIController* Wait = nullptr;
    engine::GameObject* Parent = nullptr;
    // Both pointers may be null, and then there is nothing to hide for that one.
    ~OverlaysShown() {
        if (Wait) Wait->Hide();
        if (Parent) Parent->SetActive(false);
    }
};

} // namespace

void SharingController::Awake() {
    if (!Capture) Capture = [this] { return CaptureCamera(); };
}

// The name is fixed, so each share uses the same path, and the chooser opens whatever that path
// holds at the time of the click.
std::string SharingController::SharedFilePath() {
    return engine::Files::Join(engine::Paths::TemporaryCachePath(), FileName);
}

// The subject and text are taken by value because the routine goes on after its waits, when a
// caller's temporaries would be gone. The globalControllers object is only pointed to and is used
// again after the waits, so it has to live that long.
engine::Routine SharingController::DoTakeScreenshotAndShare(engine::GameObject* globalControllers,
                                                            SharingQualityEnum quality, bool withWatermark,
                                                            std::string subject, std::string text) {
    // Created before the first exit. As a local of the routine it lives across the waits, and its
    // destructor runs at each co_return as well as at the normal end.
    OverlaysShown overlays{globalControllers ? globalControllers->GetComponent<PleaseWaitUIController>() : nullptr,
                           _sharingParent};
    if (overlays.Wait) overlays.Wait->Show();
    if (_watermark) _watermark->SetActive(withWatermark);
    if (_sharingParent) _sharingParent->SetActive(true);
    // HD is the one quality handled; A4_300_DPI stops here with no picture taken.
    if (quality != SharingQualityEnum::HD) {
        if (SharingCamera) SharingCamera->TargetTexture = nullptr;
        DebugHelper::LogError("(SharingController) Unknown quality : A4_300_DPI");
        co_return;
    }
    if (SharingCamera) {
        // The texture is made at the first share and reused, so HDWidth and HDHeight have to be
        // set before then; later changes don't resize it. The controller owns it and the camera
        // gets a plain pointer.
        if (!_renderTexture_HD && engine::RenderTexture::IsFormatSupported())
            _renderTexture_HD = std::make_unique<engine::RenderTexture>(HDWidth, HDHeight);
        SharingCamera->TargetTexture = engine::RenderTexture::IsFormatSupported() ? _renderTexture_HD.get() : nullptr;
    }
    // The first wait may end a frame that was already under way; the second gives the overlays and
    // the camera's target set above a whole frame to be drawn.
    co_await engine::WaitEndOfFrame();
    co_await engine::WaitEndOfFrame();
    engine::CapturedImage picture = Capture ? Capture() : engine::CapturedImage{};
    if (picture.IsEmpty()) {
        DebugHelper::LogWarning("(SharingController) screenshot is null, file not saved");
        co_return;
    }
    engine::Files::CreateDirectories(engine::Paths::TemporaryCachePath());
    if (!engine::FrameCapture::SavePng(picture, SharedFilePath())) {
        DebugHelper::LogError("(SharingController) Cannot write " + SharedFilePath());
        co_return;
    }
    ShareFile(globalControllers, subject, text);
}

engine::CapturedImage SharingController::CaptureCamera() {
    if (SharingCamera == nullptr) {
        DebugHelper::LogWarning("(SharingController) ScreenshotCamera.activeTexture is null");
        return {};
    }
    // With a target the picture has its size, 1080 by 1920 by default; without one it has the
    // window's size.
    engine::RenderTexture* target = SharingCamera->TargetTexture;
    int width = target ? target->Width() : engine::Screen::Width();
    int height = target ? target->Height() : engine::Screen::Height();
    // The active texture is shared by all rendering code, so the previous one is put back after
    // the read.
    engine::RenderTexture* previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(target);
    engine::CapturedImage picture = engine::FrameCapture::ReadPixels(0, 0, width, height);
    engine::RenderTexture::SetActive(previous);
    return picture;
}

void SharingController::ShareFile(engine::GameObject* globalControllers, const std::string& subject,
                                  const std::string& text) {
    auto* chooser = globalControllers ? globalControllers->GetComponent<ShareChooserUIController>() : nullptr;
    if (chooser) {
        chooser->Share(SharedFilePath(), subject, text);
    } else {
        DebugHelper::LogWarning("(SharingController) No share chooser: the picture stays in " + SharedFilePath());
    }
    // The share is logged once the picture is saved, even without a chooser; what the player then
    // picks isn't known here.
    AnalyticsManager::LogSocialShareEvent(subject, "None");
    AnalyticsManager::SetUserProperty("has_shared", true);
}

} // namespace odlet
