// What the game scene owns besides its objects: the two board generators
// and the picker the game controller asks, the end-of-game scoring and the
// rules' sounds. It lives on the game controller's object, so it goes with
// the scene.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace odlet {

class GameEndScoring;
class IPatchworkView;
class PatchworkPickerController;
class PhylloPatchworkController;
class SoundManager;
class SoundManagerGameSound;
class TrianglePatchworkController;

class GameSceneResources : public engine::Component {
public:
    // The boards draw through that view; the screen's proportions shape them.
    GameSceneResources(IPatchworkView* view, float screenRatio, SoundManager* sound);
    ~GameSceneResources() override;

    PatchworkPickerController* Picker() const { return _picker.get(); }
    GameEndScoring* Scoring() const { return _scoring.get(); }
    // Null without a sound facade.
    SoundManagerGameSound* Sound() const { return _sound.get(); }

private:
    std::unique_ptr<TrianglePatchworkController> _triangles;
    std::unique_ptr<PhylloPatchworkController> _phyllo;
    std::unique_ptr<PatchworkPickerController> _picker;
    std::unique_ptr<GameEndScoring> _scoring;
    std::unique_ptr<SoundManagerGameSound> _sound;
};

} // namespace odlet
