// Claims and pairs on small fixed boards: what each does to the shapes,
// false Odlets, the end of a board and the rush trigger.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class ClaimsAndPairsTest : public GameTest {};

TEST_F(ClaimsAndPairsTest, AClaimChangesTheBoardByTheStateOfTheClaimedShape) {
    // Board: 0 Odlet, 1-2 pair, 3-4 false Odlet 3 with its source 4,
    // 5-6 temporary false Odlet 5 with its half-turned twin 6, 7-8 pair.
    SetRush(false);
    struct Case {
        int claimed;
        std::string after; // right after the claim
    } cases[] = {
        {3, "ODDfqTtDD"}, // a false Odlet leaves play, its source is spoiled
        {5, "ODDFsDDDD"}, // a temporary false Odlet is repaired with its twin
        {1, "OsFFsTtDD"}, // a doublon becomes the source of a new false Odlet
    };
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::FromText("ODDFsTtDD"));
        Claim(c.claimed);
        EXPECT_EQ(States(), c.after) << "claim of " << c.claimed;
    }
}

} // namespace
} // namespace odlet
