// The game scene's boards, scoring and sounds.
#include "game/view/GameSceneResources.h"

#include "board/PatchworkPickerController.h"
#include "board/PhylloPatchworkController.h"
#include "board/TrianglePatchworkController.h"
#include "game/GameEndScoring.h"
#include "game/view/SoundManagerGameSound.h"

namespace odlet {

// The picker takes raw pointers to both boards, so they must exist first. Members are built in the
// header's declaration order and destroyed in reverse, which also takes the picker down before the
// boards; keep that order.
GameSceneResources::GameSceneResources(IPatchworkView* view, float screenRatio, SoundManager* sound)
    : _triangles(std::make_unique<TrianglePatchworkController>()),
      _phyllo(std::make_unique<PhylloPatchworkController>()),
      _picker(std::make_unique<PatchworkPickerController>(_triangles.get(), _phyllo.get())),
      _scoring(std::make_unique<GameEndScoring>(GameScoringContext::FromUserData())) {
    _triangles->SetView(view);
    _phyllo->SetView(view);
    _triangles->SetScreenRatio(screenRatio);
    _phyllo->SetScreenRatio(screenRatio);
    if (sound) _sound = std::make_unique<SoundManagerGameSound>(*sound);
}

// Defaulted here because unique_ptr needs the complete types to delete them, and the header only
// forward-declares them.
GameSceneResources::~GameSceneResources() = default;

} // namespace odlet
