// Sharing the board: a capture of the sharing camera saved as
// "sharing-img.png" (24-bit RGB, rows top-down) in the cache folder and
// handed, with a subject and a text, to the share chooser on "Global
// Controllers". The please-wait overlay and the sharing overlay are hidden
// again whatever happens on the way.
#pragma once

#include "engine/render/FrameCapture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
} // namespace engine

namespace odlet {

enum class SharingQualityEnum { HD = 0, A4_300_DPI = 1 };

class SharingController : public engine::Component {
public:
    static constexpr const char* FileName = "sharing-img.png";

    engine::Camera* SharingCamera = nullptr;
    engine::GameObject* _sharingParent = nullptr;
    engine::GameObject* _watermark = nullptr;
    // The off-screen target's size (the HD picture).
    int HDWidth = 1080;
    int HDHeight = 1920;

    // Reads the camera's picture; by default the render texture (or the
    // window, where that format cannot be drawn into). Tests replace it.
    std::function<engine::CapturedImage()> Capture;

    engine::Routine DoTakeScreenshotAndShare(engine::GameObject* globalControllers, SharingQualityEnum quality,
                                             bool withWatermark, std::string subject, std::string text);
    static std::string SharedFilePath();
    engine::RenderTexture* RenderTextureHD() const { return _renderTexture_HD.get(); }

protected:
    void Awake() override;

private:
    engine::CapturedImage CaptureCamera();
    void ShareFile(engine::GameObject* globalControllers, const std::string& subject, const std::string& text);

    std::unique_ptr<engine::RenderTexture> _renderTexture_HD;
};

} // namespace odlet
