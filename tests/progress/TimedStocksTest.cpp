// Skipper stock and chests: refilling on real time, spending, and the end
// dates that carry them across a restart, a time-zone or a daylight-saving change.
#include "tests/progress/ProgressFixture.h"

#include <cereal/archives/portable_binary.hpp>

#include <cstdlib>
#include <ctime>
#include <sstream>

namespace odlet {
namespace {

class TimedStocksTest : public ProgressTest {
protected:
    SkipperStock& Skippers() { return Record().SkipperStock(); }
    // Bring the stock to a count with a given countdown (T is 60 s).
    void SetStock(int current, float countdown) {
        Skippers().RefillSkippers();
        Skippers().ConsumeSkippers(Skippers().StockSize() - current); // countdown starts at 60
        Advance(60 - countdown);
        Skippers().UpdateSkipperStock();
    }
    // A save and load of an end-date record through the binary format.
    template <class T>
    static T RoundTrip(const T& record) {
        std::stringstream bytes;
        {
            cereal::PortableBinaryOutputArchive out(bytes);
            T copy = record;
            out(copy);
        }
        T loaded;
        cereal::PortableBinaryInputArchive in(bytes);
        in(loaded);
        return loaded;
    }
};

TEST_F(TimedStocksTest, SkippersRefillOnePerPeriod) {
    SetStock(15, 20);
    ASSERT_EQ(Skippers().CurrentStock(), 15);
    ASSERT_FLOAT_EQ(Skippers().NbSecondsLeftBeforeNext(), 20);
    Advance(100);
    Skippers().UpdateSkipperStock();
    EXPECT_EQ(Skippers().CurrentStock(), 17);
    EXPECT_FLOAT_EQ(Skippers().NbSecondsLeftBeforeNext(), 40);
    Advance(40);
    Skippers().UpdateSkipperStock();
    EXPECT_EQ(Skippers().CurrentStock(), 18);
    EXPECT_LT(Skippers().NbSecondsLeftBeforeNext(), 0);
}

TEST_F(TimedStocksTest, GroupedGaugesCountToTheNextPair) {
    // Skippers go two at a time: with an even stock the next pair is one more period away.
    struct Case {
        int stock;
        double span, groupedSpan;
        float progress, groupedProgress;
    } cases[] = {{15, 20, 20, 40 / 60.0f, 100 / 120.0f}, {16, 20, 80, 40 / 60.0f, 40 / 120.0f}};
    for (const Case& c : cases) {
        SetStock(c.stock, 20);
        EXPECT_DOUBLE_EQ(Skippers().GetTimeSpanLeftBeforeNext(false).count(), c.span) << c.stock;
        EXPECT_DOUBLE_EQ(Skippers().GetTimeSpanLeftBeforeNext(true).count(), c.groupedSpan) << c.stock;
        EXPECT_FLOAT_EQ(Skippers().GetCurrentProgress(false), c.progress) << c.stock;
        EXPECT_FLOAT_EQ(Skippers().GetCurrentProgress(true), c.groupedProgress) << c.stock;
    }
    EXPECT_FALSE(Skippers().AcceptRefill());
    SetStock(1, 20);
    EXPECT_TRUE(Skippers().AcceptRefill());
    Skippers().RefillSkippers();
    EXPECT_EQ(Skippers().CurrentStock(), 18);
    EXPECT_FALSE(Skippers().GetDateTimesBeforeSaving().FullyRestockDateTime);
}

TEST_F(TimedStocksTest, SpendingSkippers) {
    struct Case {
        int stock;
        float countdown; // of the running period, 60 when none ran before
        int consume;
        int expectedStock;
        float expectedCountdown;
    } cases[] = {
        {18, 60, 2, 16, 60}, // a full stock starts its refill
        {1, 10, 2, 0, 60},   // too few: empty, and the period starts over
        {10, 25, 2, 8, 25},  // a running period goes on
    };
    for (const Case& c : cases) {
        if (c.stock == 18)
            Skippers().RefillSkippers();
        else
            SetStock(c.stock, c.countdown);
        Skippers().ConsumeSkippers(c.consume);
        EXPECT_EQ(Skippers().CurrentStock(), c.expectedStock) << c.stock;
        EXPECT_FLOAT_EQ(Skippers().NbSecondsLeftBeforeNext(), c.expectedCountdown) << c.stock;
    }
}

TEST_F(TimedStocksTest, SkipperStockCarriesAcrossARestart) {
    SetStock(14, 30);
    SkipperStockDateTimes saved = RoundTrip(Skippers().GetDateTimesBeforeSaving());
    ASSERT_TRUE(saved.FullyRestockDateTime);
    EXPECT_NEAR(engine::WallClock::SecondsBetween(engine::WallClock::Now(), *saved.FullyRestockDateTime), 210, 0.01);

    // Quit, and start again 100 s later: the real-time clock starts over.
    _wallTime = engine::WallClock::AddSeconds(_wallTime, 100);
    _realTime = 0;
    GameCompletion restarted;
    restarted.InitializeOnLoad(&saved, nullptr);
    EXPECT_EQ(restarted.SkipperStock().CurrentStock(), 16);
    EXPECT_FLOAT_EQ(restarted.SkipperStock().NbSecondsLeftBeforeNext(), 50);

    // An end date already past gives a full stock; no record gives one too.
    _wallTime = engine::WallClock::AddSeconds(_wallTime, 500);
    GameCompletion later;
    later.InitializeOnLoad(&saved, nullptr);
    EXPECT_EQ(later.SkipperStock().CurrentStock(), 18);
    EXPECT_LT(later.SkipperStock().NbSecondsLeftBeforeNext(), 0);
}

TEST_F(TimedStocksTest, ARestoredCountdownOfZeroIsCreditedAtTheFirstUpdate) {
    SkipperStockDateTimes saved;
    saved.FullyRestockDateTime = engine::WallClock::AddSeconds(engine::WallClock::Now(), 120.4);
    GameCompletion restarted;
    restarted.InitializeOnLoad(&saved, nullptr);
    EXPECT_EQ(restarted.SkipperStock().CurrentStock(), 15); // 18 - 2 - 1
    EXPECT_FLOAT_EQ(restarted.SkipperStock().NbSecondsLeftBeforeNext(), 0);
    Advance(5);
    restarted.SkipperStock().UpdateSkipperStock();
    EXPECT_EQ(restarted.SkipperStock().CurrentStock(), 16);
    EXPECT_FLOAT_EQ(restarted.SkipperStock().NbSecondsLeftBeforeNext(), 55);
}

TEST_F(TimedStocksTest, ASettingsFileWithoutARefillPeriodStillRefillsTheStock) {
    // A broken period must not divide the refill by zero: the stock keeps the
    // game's own period and says so when it is loaded.
    for (float period : {0.0f, -5.0f}) {
        _settings.NbSecondsToRefillOneSkipper = period;
        engine::LogCapture log;
        SkipperStockDateTimes saved;
        saved.FullyRestockDateTime = engine::WallClock::AddSeconds(engine::WallClock::Now(), 150);
        GameCompletion restarted;
        restarted.InitializeOnLoad(&saved, nullptr);
        EXPECT_TRUE(log.Contains("Skipper refill period")) << period;
        EXPECT_EQ(restarted.SkipperStock().CurrentStock(), 15) << period; // 150 s at 60 s a skipper
        EXPECT_FLOAT_EQ(restarted.SkipperStock().NbSecondsLeftBeforeNext(), 30) << period;

        restarted.SkipperStock().ConsumeSkippers(4);
        Advance(130);
        restarted.SkipperStock().UpdateSkipperStock();
        EXPECT_EQ(restarted.SkipperStock().CurrentStock(), 13) << period;
        EXPECT_FLOAT_EQ(restarted.SkipperStock().NbSecondsLeftBeforeNext(), 20) << period;
    }
}

TEST_F(TimedStocksTest, ALongPauseFillsTheStockWithoutOverflowing) {
    // A tiny period over a long pause counts more periods than an int holds.
    _settings.NbSecondsToRefillOneSkipper = 1e-6f;
    Skippers().ConsumeSkippers(16);
    Advance(1e7);
    Skippers().UpdateSkipperStock();
    EXPECT_EQ(Skippers().CurrentStock(), Skippers().StockSize());
    EXPECT_LT(Skippers().NbSecondsLeftBeforeNext(), 0);
}

TEST_F(TimedStocksTest, ATimeZoneOrDaylightSavingChangeMovesNoWait) {
    // Save in one zone, load in another an hour away on the other side of a
    // daylight-saving change: the waits are instants, so nothing moves.
    const char* oldZone = std::getenv("TZ");
    std::string restoreZone = oldZone ? oldZone : "";
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    SetStock(10, 30);
    Give(With([](CompletionOffset& o) { o.WoodInChestOffset = 5; }));
    Advance(100);
    SkipperStockDateTimes skippers = RoundTrip(Skippers().GetDateTimesBeforeSaving());
    ChestDateTimes chests = RoundTrip(Record().ChestCollection().GetDateTimesBeforeSaving());
    float woodLeft = Record().ChestCollection().NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Wood);

    setenv("TZ", "America/New_York", 1);
    tzset();
    GameCompletion restarted;
    restarted.ChestCollection() = Record().ChestCollection();
    restarted.InitializeOnLoad(&skippers, &chests);
    EXPECT_EQ(restarted.SkipperStock().CurrentStock(), Skippers().CurrentStock());
    EXPECT_NEAR(restarted.SkipperStock().NbSecondsLeftBeforeNext(), Skippers().NbSecondsLeftBeforeNext(), 1);
    EXPECT_NEAR(restarted.ChestCollection().NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Wood), woodLeft, 1);

    if (oldZone)
        setenv("TZ", restoreZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TimedStocksTest, ChestsFillUpToTheirSizeAndWait) {
    // Rank 0: wood size 20 + 20, gold size 45.
    ChestCollection& chests = Record().ChestCollection();
    Give(With([](CompletionOffset& o) { o.WoodInChestOffset = 30; }));
    EXPECT_EQ(chests.NbWoodInChest(), 30);
    EXPECT_FLOAT_EQ(chests.NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Wood), 600);
    Give(With([](CompletionOffset& o) {
        o.WoodInChestOffset = 30;
        o.GoldInChestOffset = 50;
    }));
    EXPECT_EQ(chests.NbWoodInChest(), 40); // the rest is lost
    EXPECT_EQ(chests.NbGoldInChest(), 45);
    Advance(300);
    Give(With([](CompletionOffset& o) { o.GoldInChestOffset = 1; }));
    // A chest that holds money keeps its running wait.
    EXPECT_FLOAT_EQ(chests.NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Wood), 300);
    EXPECT_FALSE(chests.IsChestReady(VirtualMoneyTypeEnum::Wood));
    Advance(300);
    chests.UpdateNbSecondsLeft();
    EXPECT_TRUE(chests.IsChestReady(VirtualMoneyTypeEnum::Wood));
    EXPECT_FALSE(chests.IsChestReady(VirtualMoneyTypeEnum::Gold));
    EXPECT_FALSE(chests.IsChestReady(VirtualMoneyTypeEnum::Coin));
}

TEST_F(TimedStocksTest, OnlyAWaitingChestSavesAnEndDate) {
    ChestCollection& chests = Record().ChestCollection();
    EXPECT_FALSE(chests.GetDateTimesBeforeSaving().WoodChestDateTime); // empty
    Give(With([](CompletionOffset& o) {
        o.WoodInChestOffset = 5;
        o.GoldInChestOffset = 5;
    }));
    Advance(700); // the wood chest (600 s) is ready, the gold one (1200 s) waits 500 s more
    ChestDateTimes dates = chests.GetDateTimesBeforeSaving();
    EXPECT_FALSE(dates.WoodChestDateTime);
    ASSERT_TRUE(dates.GoldChestDateTime);
    EXPECT_NEAR(engine::WallClock::SecondsBetween(engine::WallClock::Now(), *dates.GoldChestDateTime), 500, 0.01);

    // Loading: a past date is ready, a date on an empty chest is ignored.
    ChestDateTimes past;
    past.WoodChestDateTime = engine::WallClock::AddSeconds(engine::WallClock::Now(), -30);
    past.GoldChestDateTime = engine::WallClock::AddSeconds(engine::WallClock::Now(), 90.7);
    chests.InitializeOnLoad(&past);
    EXPECT_TRUE(chests.IsChestReady(VirtualMoneyTypeEnum::Wood));
    EXPECT_FLOAT_EQ(chests.NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Gold), 90);
    chests.EmptyChests(false, true);
    chests.InitializeOnLoad(&past);
    EXPECT_TRUE(chests.IsChestEmpty(VirtualMoneyTypeEnum::Gold));
    EXPECT_LT(chests.NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Gold), 0);
    chests.InitializeOnLoad(nullptr);
    EXPECT_TRUE(chests.IsChestReady(VirtualMoneyTypeEnum::Wood));
}

TEST_F(TimedStocksTest, AChestHalfASecondFromReadyIsReadyAfterTheNextUpdate) {
    Give(With([](CompletionOffset& o) { o.GoldInChestOffset = 10; }));
    ChestDateTimes dates;
    dates.GoldChestDateTime = engine::WallClock::AddSeconds(engine::WallClock::Now(), 0.5);
    Record().ChestCollection().InitializeOnLoad(&dates);
    EXPECT_FLOAT_EQ(Record().ChestCollection().NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Gold), 0);
    EXPECT_FALSE(Record().ChestCollection().IsChestReady(VirtualMoneyTypeEnum::Gold));
    Record().ChestCollection().UpdateNbSecondsLeft();
    EXPECT_TRUE(Record().ChestCollection().IsChestReady(VirtualMoneyTypeEnum::Gold));
}

TEST_F(TimedStocksTest, TokenStocksStayWithinTheirBounds) {
    Give(With([](CompletionOffset& o) { o.UnlimitedFlipOffset = 1; }));
    Give(With([](CompletionOffset& o) { o.UnlimitedFlipOffset = -3; }));
    EXPECT_EQ(Record().GameModeTokenCollection().TokenStock(GameModeTokenEnum::UnlimitedFlip), 0);
    Give(With([](CompletionOffset& o) { o.UnlimitedTimeOffset = 50; }));
    EXPECT_EQ(Record().GameModeTokenCollection().TokenStock(GameModeTokenEnum::UnlimitedTime), 10);
    EXPECT_TRUE(Record().GameModeTokenCollection().HasUnlimitedGameModeForever(GameModeTokenEnum::UnlimitedFlip));
}

} // namespace
} // namespace odlet
