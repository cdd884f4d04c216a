// Filling a board's pattern pool from the deck, and drawing from it.
#include "BoardFixture.h"
#include "board/AvailableMaterialsController.h"
#include "board/ThemedPattern.h"
#include "engine/base/Log.h"

#include <map>
#include <set>

namespace odlet {
namespace {

class PatternPoolTest : public BoardTest {
protected:
    // Every pattern name the pool gives, in draw order, until it is empty.
    static std::vector<std::string> DrawAll(AvailableMaterialsController& pool) {
        std::vector<std::string> names;
        while (std::unique_ptr<ThemedPattern> pattern = pool.PopNextRandomAvailablePattern())
            names.push_back(pattern->Pattern.Pattern()->Name());
        return names;
    }
    static std::set<std::string> PackIds(const std::vector<std::string>& patternNames) {
        std::set<std::string> ids;
        for (const std::string& name : patternNames) ids.insert(name.substr(0, name.find('_')));
        return ids;
    }
};

TEST_F(PatternPoolTest, LockedAndEmptySlotsPoolNothing) {
    AvailableMaterialsController pool(_random);
    pool.Setup(Deck({Locked(), Empty(), Locked()}, {"a", "b"}), false, true);
    EXPECT_EQ(pool.AvailableMaterialCount(), 0);
    EXPECT_EQ(pool.PopNextRandomAvailablePattern(), nullptr);
}

TEST_F(PatternPoolTest, PackedAndRandomizedSlotsNeverShareAPack) {
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        _random.Seed(seed);
        AvailableMaterialsController pool(_random);
        // The free list of a real deck never holds a pack that stands in a slot.
        pool.Setup(Deck({Packed("a"), Randomized(), Randomized(), Locked()}, {"b", "c", "d"}), false, true);
        ASSERT_EQ(pool.AvailableMaterialCount(), 15);
        std::vector<std::string> drawn = DrawAll(pool);
        EXPECT_EQ(drawn.size(), 15u);
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 15u) << "every pattern once";
        std::set<std::string> packs = PackIds(drawn);
        EXPECT_EQ(packs.size(), 3u);
        EXPECT_TRUE(packs.count("a"));
    }
}

TEST_F(PatternPoolTest, ARandomSlotWithoutAFreePackPoolsNothing) {
    engine::LogCapture log;
    AvailableMaterialsController pool(_random);
    pool.Setup(Deck({Packed("a"), Randomized(), Randomized()}, {"b"}), false, true);
    EXPECT_EQ(pool.AvailableMaterialCount(), 10);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "(AvailableMaterialsController) No free owned pack left"));
}

TEST_F(PatternPoolTest, AnUnknownPackBringsNoPatternAndOneLineNamingIt) {
    engine::LogCapture log;
    AvailableMaterialsController pool(_random);
    pool.Setup(Deck({Packed("a"), Packed("pack.gone")}), false, true);
    EXPECT_EQ(pool.AvailableMaterialCount(), 5);
    EXPECT_EQ(PackIds(DrawAll(pool)), std::set<std::string>{"a"});
    int lines = 0;
    for (const engine::LogEntry& entry : log.Entries()) lines += entry.Message.find("pack.gone") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(PatternPoolTest, APatternTheCatalogueLacksIsLeftOut) {
    PatternPackSO pack = PatternPackLibrarySO::MakePack("e", PackTypeEnum::Wood, 5);
    _packs.Add(pack); // "e_0" ... "e_4": only "e_0" is defined
    _patterns.Add(MakePattern("e_0"));
    engine::LogCapture log;
    AvailableMaterialsController pool(_random);
    pool.Setup(Deck({Packed("e")}), false, true);
    EXPECT_EQ(pool.AvailableMaterialCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "e_1"));
}

TEST_F(PatternPoolTest, DrawingKeepsThePooledCountAndGivesThePacksTheme) {
    AvailableMaterialsController pool(_random);
    pool.Setup(Deck({Packed("a"), Packed("b")}), false, true);
    const ThemeSO* theme = pool.AvailablePacks().front().Theme();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pool.PopNextRandomAvailablePattern()->Theme, theme);
    EXPECT_EQ(pool.AvailableMaterialCount(), 10);
}

TEST_F(PatternPoolTest, EveryPackHasTheSameChanceAtEachDraw) {
    _packs.Add(PatternPackLibrarySO::MakePack("e", PackTypeEnum::Wood, 1));
    _patterns.Add(MakePattern("e_0"));
    int firstFromSmallPack = 0;
    for (int seed = 0; seed < 400; ++seed) {
        _random.Seed(seed);
        AvailableMaterialsController pool(_random);
        pool.Setup(Deck({Packed("a"), Packed("e")}), false, true);
        firstFromSmallPack += pool.PopNextRandomAvailablePattern()->Pattern.Pattern()->Name() == "e_0";
    }
    // One draw in two, not one in six as a draw among patterns would give.
    EXPECT_GT(firstFromSmallPack, 150);
    EXPECT_LT(firstFromSmallPack, 250);
}

TEST_F(PatternPoolTest, StarterFriendlyBoardsDrawOnlyStarterFriendlyThemes) {
    std::map<std::string, int> starter, any;
    for (int seed = 0; seed < 60; ++seed) {
        _random.Seed(seed);
        AvailableMaterialsController forStarter(_random), forAnyone(_random);
        forStarter.Setup(Deck({Packed("a")}), false, true);
        forAnyone.Setup(Deck({Packed("a")}), false, false);
        ++starter[forStarter.AvailablePacks().front().Theme()->Name];
        ++any[forAnyone.AvailablePacks().front().Theme()->Name];
    }
    EXPECT_EQ(starter.size(), 1u);
    EXPECT_EQ(starter.count("Starter"), 1u);
    EXPECT_EQ(any.size(), 3u) << "every colour theme, the starter-friendly one included";
}

TEST_F(PatternPoolTest, MultithemeSlotsTakeDistinctThemesUntilTheListRunsOut) {
    for (int seed = 0; seed < 20; ++seed) {
        _random.Seed(seed);
        AvailableMaterialsController pool(_random);
        pool.Setup(Deck({Packed("a"), Packed("b"), Packed("c"), Packed("d")}), true, false);
        ASSERT_EQ(pool.AvailablePacks().size(), 4u);
        std::set<const ThemeSO*> firstThree;
        for (int i = 0; i < 3; ++i) firstThree.insert(pool.AvailablePacks()[i].Theme());
        EXPECT_EQ(firstThree.size(), 3u);
    }
}

TEST_F(PatternPoolTest, TheSameSeedPoolsAndDrawsTheSame) {
    auto run = [this] {
        _random.Seed(1234);
        AvailableMaterialsController pool(_random);
        pool.Setup(Deck({Randomized(), Randomized()}, {"a", "b", "c", "d"}), false, false);
        return DrawAll(pool);
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace odlet
