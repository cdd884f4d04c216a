// The rays of the found-Odlet effect: each ray starts turned a little further
// than the one before, fades out over most of the found animation, and spins
// a little faster than the one before, so the fan opens as it turns.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace odlet {

class OdletFoundEffectController : public engine::Component {
public:
    // The rays, set by the template that builds the effect.
    std::vector<engine::Transform*> Elements;
    // Degrees a frame of the first ray, and how much faster each next one turns.
    float Speed = 1;
    float SpeedDiff = 1;

    int NbElements() const { return _nbElements; }

protected:
    void Start() override;
    void Update() override;

private:
    int _nbElements = 0;
};

} // namespace odlet
