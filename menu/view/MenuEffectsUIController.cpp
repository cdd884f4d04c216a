// The menu's flying money.
#include "menu/view/MenuEffectsUIController.h"

#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/TemplateLibrarySO.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "menu/view/IVirtualMoneyFlow.h"

#include <array>
#include <string>

namespace odlet {

namespace {

// An icon's side in reference units (1920 high), and its growth as it pops.
constexpr float IconSide = 96;
// PopScale multiplies the icon's own scale, so a 96-unit icon swells to 192 before it shrinks
// back.
constexpr float PopScale = 2;
constexpr float PopDuration = 0.3f;
// Counted from the launch, like the pop itself. With flight legs of 0.35 and 0.45 seconds the icon
// lands at 0.8, so the shrink has run for 0.1 seconds when the icon is destroyed.
constexpr float ShrinkDelay = 0.7f;

// Ties a currency to the name its icon template has in the library and to the sprite that is drawn
// for it.
struct FlowIconLook {
    VirtualMoneyTypeEnum Type;
    const char* TemplateName;
    const char* Sprite;
    // The icon's colour when its sprite cannot be drawn.
    engine::Color Fallback;
};

// The table has to live as long as the program: RegisterTemplates hands the library factories that
// hold references to these entries, and LookOf returns pointers into it. A currency without a row
// here gets no icon.
constexpr std::array<FlowIconLook, 3> Looks{{
    {VirtualMoneyTypeEnum::Wood, "WoodFlowTemplate", "menu_money_wood", {0.78f, 0.52f, 0.3f, 1}},
    {VirtualMoneyTypeEnum::Gold, "GoldFlowTemplate", "menu_money_gold", {1.0f, 0.76f, 0.23f, 1}},
    {VirtualMoneyTypeEnum::Coin, "CoinFlowTemplate", "menu_money_coin", {1.0f, 0.85f, 0.3f, 1}},
}};

// Returns nullptr for a currency without a row, which InstantiateFlowIcon passes on as "no icon".
const FlowIconLook* LookOf(VirtualMoneyTypeEnum type) {
    for (const FlowIconLook& look : Looks)
        if (look.Type == type) return &look;
    return nullptr;
}

// A square icon of the currency's sprite, sized for the screen it flies on.
engine::GameObject* BuildFlowIcon(const FlowIconLook& look, engine::Transform* parent) {
    engine::GameObject* icon = engine::GameObject::Create(std::string(look.TemplateName), parent);
    if (!icon) return nullptr;
    icon->SetLayer(MenuEffectsUIController::EffectLayer);
    // The effect camera's world units are screen pixels, so the side follows the screen's height:
    // 96 on a screen 1920 high, 48 on one 960 high. An icon keeps the size it was built with if
    // the window changes during its flight.
    float pixels = IconSide * float(engine::Screen::Height()) / 1920.0f;
    // The corners lie around the object's own origin, so the pop scales the icon about its middle
    // and its position is its centre.
    float half = pixels / 2;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}});
    auto material = std::make_shared<engine::Material>("UnlitTransparent");
    material->Name = look.TemplateName;
    // The sprite is asked for at the icon's size, but at no less than 16 pixels: a screen 240 high
    // gives a 12-pixel square that still uses a 16-pixel picture.
    std::shared_ptr<engine::Sprite> sprite = engine::SpriteLoader::Get(look.Sprite, std::max(16, int(pixels)));
    if (sprite && sprite->GetTexture()) {
        engine::PixelRect r = sprite->Rect();
        // The sprite may fill only part of its texture, so the coordinates come from the two
        // opposite corners of its rectangle. They follow the order of the vertices: bottom left,
        // bottom right, top right, top left.
        engine::Vec2 lo = sprite->UV({0, 0}), hi = sprite->UV({r.width, r.height});
        mesh->SetUVs({{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}});
        material->SetTexture("_MainTex", sprite->GetTexture());
    } else {
        // Without a picture the square is drawn in the currency's flat colour, so the flow can
        // still be seen.
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        material->SetColor("_Color", look.Fallback);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2 make up the square.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* renderer = icon->AddComponent<engine::MeshRenderer>();
    renderer->SharedMesh = std::move(mesh);
    renderer->SharedMaterial = std::move(material);
    return icon;
}

} // namespace

// The camera keeps a bare pointer to the texture, which is freed with this component's members
// right after this body. A target that is not this texture is left alone.
MenuEffectsUIController::~MenuEffectsUIController() {
    // The camera may outlive this component for the rest of the frame.
    if (_camera && _renderTexture && _camera->TargetTexture == _renderTexture.get()) _camera->TargetTexture = nullptr;
}

void MenuEffectsUIController::Awake() {
    _soundManager = PersistenceManager::SoundManager();
    if (_camera) {
        // Bit 9 alone, the layer BuildFlowIcon puts its icons on; an icon on another layer would
        // not reach the texture.
        _camera->CullingMask = 1u << EffectLayer;
        _camera->ClearsColor = true;
        // The texture is cleared to transparent, so the menu shows through the raw image wherever
        // no icon is drawn.
        _camera->BackgroundColor = engine::Color::Clear();
        // Drawing starts with the first flow, into its texture.
        _camera->SetEnabled(false);
    }
    // The image covers the whole screen and would otherwise take the taps meant for the menu under
    // it.
    if (_rawImage) _rawImage->RaycastTarget = false;
    SetupCamera();
}

void MenuEffectsUIController::SetupCamera() {
    // Noted before the camera check, so that Update does not come back here each frame when there
    // is no camera.
    _resolutionVersion = engine::Screen::ResolutionVersion();
    if (!_camera) return;
    money_flow::CameraFrame frame = money_flow::EffectCameraFrame(engine::Screen::Width(), engine::Screen::Height());
    _camera->OrthographicSize = frame.OrthographicSize;
    _camera->GetTransform()->SetPosition(frame.Position);
}

void MenuEffectsUIController::Update() {
    // A new window size: the camera frames the new screen, and a texture made
    // for the old one is made again at the new size.
    if (engine::Screen::ResolutionVersion() == _resolutionVersion) return;
    SetupCamera();
    // Before the first flow there is no texture to replace; that flow will make one at the size
    // the screen has by then.
    if (_renderTexture) {
        // The old texture has to go first, because SetupRenderTexture returns at once while one
        // exists.
        DropRenderTexture();
        SetupRenderTexture();
    }
}

// The camera and the image let go of the texture before its owner frees it, so neither is left
// with a dead picture.
void MenuEffectsUIController::DropRenderTexture() {
    if (_camera) _camera->TargetTexture = nullptr;
    if (_rawImage) _rawImage->TextureToShow.reset();
    _renderTexture.reset();
}

// Each flow calls this, but only the first makes the texture; later flows draw into the same one
// until the window's size changes.
void MenuEffectsUIController::SetupRenderTexture() {
    if (_renderTexture) return;
    // A device that cannot draw into a picture still runs the flows: both
    // ends animate and the counters roll, only the icons stay unseen.
    if (!engine::RenderTexture::IsFormatSupported()) {
        // Each flow passes here again on such a device, so the flag keeps the warning to one per
        // component.
        if (!_hasReportedNoPicture)
            DebugHelper::LogWarning("No render texture on this device: the flying money is not drawn",
                                    "MenuEffectsUIController");
        _hasReportedNoPicture = true;
        return;
    }
    money_flow::TextureSize size = money_flow::EffectTextureSize(engine::Screen::Width(), engine::Screen::Height());
    _renderTexture = std::make_unique<engine::RenderTexture>(size.Width, size.Height);
    if (_camera) {
        // The target is set before the camera is switched on, so that its first picture goes into
        // the texture and not onto the screen.
        _camera->TargetTexture = _renderTexture.get();
        _camera->SetEnabled(true);
    }
    if (_rawImage) _rawImage->TextureToShow = _renderTexture->ColorTexture();
}

void MenuEffectsUIController::RegisterTemplates(TemplateLibrarySO& library) {
    for (const FlowIconLook& look : Looks)
        library.Register(look.TemplateName, [&look](engine::Transform* parent) { return BuildFlowIcon(look, parent); });
}

engine::GameObject* MenuEffectsUIController::InstantiateFlowIcon(VirtualMoneyTypeEnum vmType,
                                                                 engine::Transform* parent) {
    const FlowIconLook* look = LookOf(vmType);
    if (!look) return nullptr;
    const TemplateLibrarySO* library = ConfigRegistry::TemplateLibrary;
    // A registered template takes precedence over the built-in icon, so an icon can be replaced
    // through the library without a change here.
    if (library && library->IsRegistered(look->TemplateName)) return library->Instantiate(look->TemplateName, parent);
    return BuildFlowIcon(*look, parent);
}

// Counts this object's children, which works only as long as nothing but flow icons is parented
// here. Icons that have landed and are marked as destroyed are left out.
int MenuEffectsUIController::NbIconsInFlight() const {
    int count = 0;
    for (engine::Transform* child : GetTransform()->Children())
        if (!child->GetGameObject()->IsDestroyed()) ++count;
    return count;
}

void MenuEffectsUIController::LaunchIcon(engine::GameObject* icon, engine::Vec3 origin, engine::Vec3 turn,
                                         engine::Vec3 destination) {
    engine::Transform* t = icon->GetTransform();
    t->SetPosition(origin);
    engine::Vec3 local = t->LocalPosition();
    // Drops the depth that came with the origin, so the icon starts in its parent's plane; x and y
    // stay as they were.
    t->SetLocalPosition({local.x, local.y, 0});

    // It pops to twice its size, and shrinks back near the end of its flight.
    engine::Vec3 scale = t->LocalScale();
    auto getScale = [t] { return t->LocalScale(); };
    auto setScale = [t](engine::Vec3 s) { t->SetLocalScale(s); };
    // The two scale tweens do not overlap: growth ends at 0.3 seconds, the icon holds its full
    // size until 0.7, then shrinks. Both targets come from the scale read before the first tween,
    // so the second leads back to exactly that scale.
    engine::TweenManager::To(getScale, setScale, scale * PopScale, PopDuration)->SetTarget(t);
    engine::TweenManager::To(getScale, setScale, scale, PopDuration)->SetDelay(ShrinkDelay)->SetTarget(t);

    // Out to the turning point, then onto the destination, where it goes.
    auto getPosition = [t] { return t->Position(); };
    auto setPosition = [t](engine::Vec3 p) { t->SetPosition(p); };
    engine::SequencePtr flight = engine::TweenManager::NewSequence();
    flight->Append(engine::TweenManager::To(getPosition, setPosition, turn, _moneyFlowMoveDurationFromOriginToAngle)
                       ->SetEase(_moneyFlowEaseToAngle));
    flight->Append(
        engine::TweenManager::To(getPosition, setPosition, destination, _moneyFlowMoveDurationFromAngleToDestination)
            ->SetEase(_moneyFlowEaseToDestination));
    flight->SetTarget(icon);
    // The flight owns the icon's end: nothing else in this component destroys it once it is
    // launched.
    flight->OnComplete([icon] { engine::GameObject::Destroy(icon); });
}

// Both ends are used only before the first wait, so a flow that is already popping icons no longer
// touches them. This component must last until the routine is done.
engine::Routine MenuEffectsUIController::DoPopVirtualMoneyFlow(VirtualMoneyTypeEnum vmType,
                                                               IVirtualMoneyFlowOrigin* origin,
                                                               IVirtualMoneyFlowDestination* destination,
                                                               int offsetValue, float duration, float angleX,
                                                               float angleY) {
    // A value that is no currency has no icon and no pitch: nothing flies.
    std::optional<float> pitch = money_flow::PitchOf(vmType, _soundPitches);
    // Checked before anything starts, so a bad value leaves both ends still and makes no texture.
    if (!pitch) {
        DebugHelper::LogError("Unknown Virtual Money Type : " + std::to_string(static_cast<int>(vmType)),
                              "MenuEffectsUIController");
        co_return;
    }
    if (!origin || !destination) {
        DebugHelper::LogError("A money flow needs an origin and a destination", "MenuEffectsUIController");
        co_return;
    }

    SetupRenderTexture();
    if (_rawImage && _renderTexture) _rawImage->GetGameObject()->SetActive(true);

    int nbToPop = money_flow::NbIconsToPop(duration, _nbToPop);
    float delay = money_flow::DelayBetweenIcons(duration, nbToPop);
    // Both ends get the time the popping really takes, delay times count. If 2 seconds gave 8
    // icons, one would leave every 0.25 seconds and both animations would last 2 seconds, while
    // the last icon, launched at 1.75, would land at about 2.55.
    origin->PlayFlowOriginAnimation(offsetValue, delay * float(nbToPop));
    destination->PlayFlowDestinationAnimation(offsetValue, delay * float(nbToPop));

    // Both ends are read once: the icons fly to where the destination was.
    engine::Vec3 from = origin->FlowOriginPosition();
    engine::Vec3 to = destination->FlowDestinationPosition();
    engine::Vec3 turn = money_flow::TurningPoint(from, angleX, angleY);

    engine::WaitSeconds betweenIcons{delay};
    for (int i = 0; i < nbToPop; ++i) {
        if (_soundManager) _soundManager->PlayGainSound(*pitch);
        // A missing icon does not stop the flow: the sound has played and the wait follows, so the
        // timing stays the same.
        if (engine::GameObject* icon = InstantiateFlowIcon(vmType, GetTransform())) LaunchIcon(icon, from, turn, to);
        // The wait also follows the last icon, so the routine ends together with the animations of
        // both ends, while the last icons may still be in the air.
        co_await betweenIcons;
    }
}

} // namespace odlet
