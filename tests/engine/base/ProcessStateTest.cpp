// The one reset of the process's static owners: who registers, and the order
// the resets run in.
#include "engine/base/ProcessState.h"

#include "engine/base/PreferenceStore.h"
#include "engine/base/WallClock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::ProcessState;
using engine::ResetStageEnum;

// The registered resets capture nothing and reach the list through this function. They stay
// registered after their test ends, so the list has to be static to outlive them.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(ProcessState, ResetsRunByStageThenByName) {
    Ran().clear();
    // Registered out of order on purpose.
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "test::c-engine", [] { Ran().push_back("c-engine"); });
    ProcessState::RegisterReset(ResetStageEnum::GameOwners, "test::b-owner", [] { Ran().push_back("b-owner"); });
    ProcessState::RegisterReset(ResetStageEnum::GameOwners, "test::a-owner", [] { Ran().push_back("a-owner"); });
    ProcessState::RegisterReset(ResetStageEnum::Scenes, "test::d-scenes", [] { Ran().push_back("d-scenes"); });
    ProcessState::Reset();
    // Scenes come first, then game owners, then engine services. Within the game owners "a-owner"
    // runs before "b-owner" although it was registered later, so the name decides and not the
    // order of registration.
    EXPECT_EQ(Ran(), (std::vector<std::string>{"d-scenes", "a-owner", "b-owner", "c-engine"}));

    std::vector<std::string> owners = ProcessState::Owners();
    // Gives the position of a name in the list, or the list's size when it is absent.
    auto at = [&](const std::string& name) { return std::find(owners.begin(), owners.end(), name) - owners.begin(); };
    EXPECT_LT(at("test::d-scenes"), at("test::a-owner"));
    EXPECT_LT(at("test::b-owner"), at("test::c-engine"));
}

TEST(ProcessState, RegisteringAnOwnerAgainReplacesItsReset) {
    Ran().clear();
    ProcessState::RegisterReset(ResetStageEnum::GameOwners, "test::twice", [] { Ran().push_back("first"); });
    ProcessState::RegisterReset(ResetStageEnum::GameOwners, "test::twice", [] { Ran().push_back("second"); });
    ProcessState::Reset();
    EXPECT_EQ(std::count(Ran().begin(), Ran().end(), "first"), 0);
    // Resets from other tests may have run as well, so this counts one name instead of comparing
    // the whole list.
    EXPECT_EQ(std::count(Ran().begin(), Ran().end(), "second"), 1);
    std::vector<std::string> owners = ProcessState::Owners();
    EXPECT_EQ(std::count(owners.begin(), owners.end(), "test::twice"), 1);
}

TEST(ProcessState, TheBaseOwnersRegisterThemselves) {
    // Nothing is registered in this test, so the names below must come from the classes' own
    // registration.
    std::vector<std::string> owners = ProcessState::Owners();
    EXPECT_TRUE(Contains(owners, "engine::PreferenceStore"));
    EXPECT_TRUE(Contains(owners, "engine::WallClock"));
}

TEST(ProcessState, TheBaseOwnersGoBackToTheirStart) {
    testing_support::TempFolder temp("process-state");
    // The store reads its file again after the reset, and a folder of the test's own keeps
    // preferences from elsewhere out of the answer.
    temp.UseAsDataFolder();
    // The source is stuck at the epoch, where Now gives 0 milliseconds. Any other value after the
    // reset shows that the source was dropped.
    engine::WallClock::SetSource([] { return engine::WallClock::FromUnixMillis(0); });
    // Set without a Save, so the value exists in memory alone and the reset has to lose it.
    engine::PreferenceStore::SetInt("unsaved", 7);
    ProcessState::Reset();
    EXPECT_NE(engine::WallClock::ToUnixMillis(engine::WallClock::Now()), 0) << "the system clock again";
    EXPECT_FALSE(engine::PreferenceStore::HasKey("unsaved")) << "what was never saved is gone, as after a restart";
}

} // namespace
