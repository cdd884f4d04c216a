// The tutorial's finger-dot demonstrations: a pair, and a wrong claim.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class TutorialDemonstrationTest : public GameTest {};

TEST_F(TutorialDemonstrationTest, TheDotShowsAPairOrAWrongClaimOnTheFirstDoublon) {
    // Shape i is centred at x = 2i + 1, which the dot's moves name.
    struct Case {
        bool mistake;
        std::vector<std::string> dot;
        std::string after;
        float seconds;
    } cases[] = {
        {false, {"appear 3", "touch", "touch at 5", "disappear"}, "OffDDDD", 6},
        {true, {"appear 3", "touch", "touch", "disappear"}, "OsFDDDD", 3.4f},
    };
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::Fresh(3));
        engine::RoutineHandle demonstration =
            _game->StartRoutine(c.mistake ? _game->DoAttemptInputStartMistakeDemonstration()
                                          : _game->DoAttemptInputStartFlipDemonstration());
        Seconds(c.seconds - 0.1f);
        EXPECT_TRUE(demonstration.IsRunning());
        Seconds(0.2f);
        EXPECT_FALSE(demonstration.IsRunning());
        EXPECT_EQ(_board->Shown().TutorialDot, c.dot);
        EXPECT_EQ(States(), c.after);
    }
}

} // namespace
} // namespace odlet
