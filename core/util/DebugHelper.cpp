// Routes the game's developer messages into the engine log.
#include "core/util/DebugHelper.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#include <atomic>

namespace odlet {

namespace {

#ifdef NDEBUG
constexpr bool kCompiledAsDebug = false;
#else
constexpr bool kCompiledAsDebug = true;
#endif

// Read from any thread that logs, hence atomic.
std::atomic<bool>& DebugBuildFlag() {
    static std::atomic<bool> flag{kCompiledAsDebug};
    return flag;
}

} // namespace

void DebugHelper::Log(const std::string& message, bool forceLog, const std::string& context) {
    if (!forceLog && !IsDebugBuild()) return;
    engine::Log::Write(engine::LogKind::Log, message, context);
}

void DebugHelper::LogWarning(const std::string& message, const std::string& context) {
    engine::Log::Write(engine::LogKind::Warning, message, context);
}

void DebugHelper::LogError(const std::string& message, const std::string& context) {
    engine::Log::Write(engine::LogKind::Error, message, context);
}

void DebugHelper::LogException(const std::exception& exception, const std::string& context) {
    engine::Log::Write(engine::LogKind::Exception, exception.what(), context);
}

bool DebugHelper::IsDebugBuild() { return DebugBuildFlag().load(std::memory_order_relaxed); }

void DebugHelper::SetDebugBuild(bool isDebugBuild) { DebugBuildFlag().store(isDebugBuild, std::memory_order_relaxed); }

namespace {

// Tests switch the debug behaviour on; a new run starts as compiled.
[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::DebugHelper", [] { DebugHelper::SetDebugBuild(kCompiledAsDebug); });

} // namespace

} // namespace odlet
