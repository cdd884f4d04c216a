// The advertising stand-in.
#include "services/AdsManager.h"

#include "core/util/DebugHelper.h"

namespace odlet {

void AdsManager::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    DebugHelper::Log("(AdsManager) Stand-in: no advertising network, rewarded videos are never available", true);
}

void AdsManager::Exit() { DebugHelper::Log("(AdsManager) Exit"); }

} // namespace odlet
