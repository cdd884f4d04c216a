// The menu's flying money: small currency icons pop out of an origin (a
// chest, a gift panel), swing out to a turning point and land on a
// destination (a counter, a chest), each with a rising gain sound, while
// both ends play their own animations over the same time. The icons are
// world objects seen by an orthographic effect camera whose world units are
// screen pixels (origin bottom left, like the menu's canvas); it draws into
// a render texture at half the screen's size that a full-screen raw image
// shows above the menu. The camera and the texture follow the window's size.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "menu/MoneyFlowRules.h"
#include "progress/ProgressEnums.h"

#include <memory>
#include <string_view>

namespace engine {
class Camera;
class GameObject;
class RawImage;
class Transform;
} // namespace engine

namespace odlet {

class IVirtualMoneyFlowDestination;
class IVirtualMoneyFlowOrigin;
class SoundManager;
class TemplateLibrarySO;

class MenuEffectsUIController : public engine::Component {
public:
    // The object layer of the icons: only the effect camera draws it.
    static constexpr int EffectLayer = 9;

    MenuEffectsUIController(engine::Camera* camera, engine::RawImage* rawImage)
        : _camera(camera), _rawImage(rawImage) {}
    ~MenuEffectsUIController() override;

    // The flow: n icons, one every duration / n seconds (see money_flow).
    engine::Routine DoPopVirtualMoneyFlow(VirtualMoneyTypeEnum vmType, IVirtualMoneyFlowOrigin* origin,
                                          IVirtualMoneyFlowDestination* destination, int offsetValue, float duration,
                                          float angleX, float angleY);

    // The flow icon templates, by their library names; RegisterTemplates
    // puts them into the library, and the effect builds them itself when the
    // library has none.
    static void RegisterTemplates(TemplateLibrarySO& library);
    static engine::GameObject* InstantiateFlowIcon(VirtualMoneyTypeEnum vmType, engine::Transform* parent);

    // For tests and the screenshot: the texture, once a flow has made it.
    engine::RenderTexture* RenderTexture() const { return _renderTexture.get(); }
    engine::Camera* EffectCamera() const { return _camera; }
    engine::RawImage* RawImage() const { return _rawImage; }
    // Icons still in flight.
    int NbIconsInFlight() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetupCamera();
    void SetupRenderTexture();
    void DropRenderTexture();
    void LaunchIcon(engine::GameObject* icon, engine::Vec3 origin, engine::Vec3 turn, engine::Vec3 destination);

    SoundManager* _soundManager = nullptr;
    engine::Camera* _camera;
    engine::RawImage* _rawImage;
    money_flow::IconCountRule _nbToPop;
    engine::EaseEnum _moneyFlowEaseToAngle = engine::EaseEnum::Linear;
    float _moneyFlowMoveDurationFromOriginToAngle = 0.35f;
    engine::EaseEnum _moneyFlowEaseToDestination = engine::EaseEnum::Linear;
    float _moneyFlowMoveDurationFromAngleToDestination = 0.45f;
    money_flow::GainPitches _soundPitches;
    std::unique_ptr<engine::RenderTexture> _renderTexture;
    // The window size the camera and the texture were made for.
    int _resolutionVersion = -1;
    bool _hasReportedNoPicture = false;
};

} // namespace odlet
