// The registered resets and the order they run in.
#include "engine/base/ProcessState.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

struct Registration {
    ResetStageEnum Stage;
    std::string Owner;
    std::function<void()> Reset;
};

// Filled during static initialisation, from any translation unit: built on
// first use so that no order between files matters.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

std::vector<Registration> InRunOrder() {
    std::vector<Registration> sorted = Registrations();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Registration& a, const Registration& b) {
        return std::tie(a.Stage, a.Owner) < std::tie(b.Stage, b.Owner);
    });
    return sorted;
}

} // namespace

bool ProcessState::RegisterReset(ResetStageEnum stage, std::string owner, std::function<void()> reset) {
    auto& all = Registrations();
    auto same = std::find_if(all.begin(), all.end(), [&](const Registration& r) { return r.Owner == owner; });
    if (same != all.end()) {
        *same = {stage, std::move(owner), std::move(reset)};
    } else {
        all.push_back({stage, std::move(owner), std::move(reset)});
    }
    return true;
}

void ProcessState::Reset() {
    // A copy: a reset may register another owner (a module loaded late).
    for (const Registration& registration : InRunOrder())
        if (registration.Reset) registration.Reset();
}

std::vector<std::string> ProcessState::Owners() {
    std::vector<std::string> owners;
    for (const Registration& registration : InRunOrder()) owners.push_back(registration.Owner);
    return owners;
}

} // namespace engine
