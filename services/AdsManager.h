// The advertising facade: rewarded videos as one way to continue a game. A
// component of "Global Controllers", started by Main whatever the backend's
// outcome.
//
// Stand-in: no advertising network is wired on this platform, so no video is
// ever available; Init and Exit only say so in the log.
#pragma once

#include "engine/scene/Component.h"

namespace odlet {

class AdsManager : public engine::Component {
public:
    void Init();
    void Exit();
    bool IsInitialized() const { return _isInitialized; }
    // Whether a rewarded video could be shown now.
    bool IsRewardedVideoAvailable() const { return false; }

private:
    bool _isInitialized = false;
};

} // namespace odlet
