// Summing up bot games.
#include "tools/bot/BotBalance.h"

#include "core/config/ConfigRegistry.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

namespace odlet::bot {

namespace {

// The XP a scored game kept before the perfect factor, as a share of its base.
double XPKept(const EndOfGameScore& score) {
    // A base of 0 or less cannot be divided by, so such a game counts as having kept nothing.
    if (score.BaseXP <= 0) return 0;
    // A perfect game's XP already holds the perfect factor, so its ratio to the base would not
    // show losses; it counts as the full base instead.
    if (score.IsPerfect) return 1;
    // Negative booster XP is taken as 0. With a base of 200, XP of 130 and booster XP of 20 the
    // share is 150 / 200 = 0.75.
    return (score.XP + std::max(score.BoosterXP, 0.0f)) / score.BaseXP;
}

// True only for one payout of quantity one, so that the purchase's price is the price of one
// booster. The size is tested first, which keeps the access to payout 0 valid.
bool IsSingleBooster(const VirtualMoneyPurchaseSO& purchase) {
    if (purchase.Payouts().size() != 1 || purchase.Payouts()[0].Quantity() != 1) return false;
    switch (purchase.Payouts()[0].PayoutType()) {
    case VirtualMoneyPayoutType::Booster_TimeFreeze:
    case VirtualMoneyPayoutType::Booster_Hint:
    case VirtualMoneyPayoutType::Booster_OdletBomb:
    case VirtualMoneyPayoutType::Booster_FlipBunch: return true;
    default: return false;
    }
}

// Here 0 means no price yet: the first positive price replaces it, and prices of 0 or less are
// ignored. Prices 300, 0, 200 leave 300, 300, 200.
void KeepCheapest(int& cheapest, int price) {
    if (price > 0 && (cheapest == 0 || price < cheapest)) cheapest = price;
}

} // namespace

BotPrices BotPrices::FromCatalogue() {
    BotPrices prices;
    const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary;
    // Without a library both prices stay 0, and the figures computed from them come out as 0 too.
    if (!library) return prices;
    for (const VirtualMoneyPurchaseSO& purchase : library->Purchases()) {
        // ComputeBotBalance divides these prices by coins per game, so a price in another money
        // would give a meaningless figure.
        if (purchase.VirtualMoneyType() != VirtualMoneyTypeEnum::Coin) continue;
        // The continue test comes first, so a purchase counts for at most one of the two prices.
        if (library->IsContinueWithCoinPurchase(purchase))
            KeepCheapest(prices.Continue, purchase.Price());
        else if (IsSingleBooster(purchase))
            KeepCheapest(prices.Booster, purchase.Price());
    }
    return prices;
}

// The figures have different denominators: finished games, Odlets, rushes, or scored games after
// the first. A new figure must be summed at the right point of the loop and divided by the
// matching count.
BotBalance ComputeBotBalance(const std::vector<BotGameResult>& results, int levelXPBound, const BotPrices& prices) {
    BotBalance balance;
    double seconds = 0, kept = 0, xp = 0, coins = 0, wood = 0, gold = 0, rushFound = 0;
    int scored = 0, perfect = 0, odlets = 0, timeOvers = 0, found = 0, runOuts = 0, flawless = 0;
    for (const BotGameResult& result : results) {
        ++balance.Games;
        // An unfinished game counts in Games and Unfinished and in no sum or mean.
        if (!result.Ended) {
            ++balance.Unfinished;
            continue;
        }
        seconds += result.Seconds;
        odlets += result.Odlets;
        timeOvers += result.TimeOvers;
        found += result.Outcome.Counts.Found;
        // A game counts once here, however many panels it showed.
        if (result.NoSkipperPanels > 0) ++runOuts;
        if (result.Outcome.HasReachedOdletRush) {
            ++balance.Rushes;
            rushFound += result.Outcome.OdletRushFound;
            if (result.Outcome.OdletRushMissed == 0) ++flawless;
        }
        // A first game still counts in the time, Odlet and rush figures above, but is left out of
        // the XP and reward means below.
        if (!result.Scored || result.IsFirstGame) continue;
        ++scored;
        kept += XPKept(result.Score);
        xp += result.Score.XP;
        if (result.Score.IsPerfect) ++perfect;
        coins += result.Score.CoinGain;
        wood += result.Score.Wood;
        gold += result.Score.Gold;
    }
    int finished = balance.Games - balance.Unfinished;
    // The part is a double, so integer counts are not cut by integer division: 3 of 4 gives 0.75.
    // An empty group gives 0 instead of a division by zero.
    auto share = [](double part, int whole) { return whole > 0 ? part / whole : 0.0; };
    balance.MeanMinutes = share(seconds / 60, finished);
    balance.TimeOverRate = share(timeOvers, odlets);
    balance.FoundRate = share(found, odlets);
    balance.SkipperRunOutShare = share(runOuts, finished);
    balance.MeanRushFound = share(rushFound, balance.Rushes);
    balance.FlawlessRushShare = share(flawless, balance.Rushes);
    balance.MeanXPKept = share(kept, scored);
    balance.PerfectShare = share(perfect, scored);
    balance.MeanCoins = share(coins, scored);
    balance.MeanWood = share(wood, scored);
    balance.MeanGold = share(gold, scored);
    double meanXP = share(xp, scored);
    // A level of 1000 XP at a mean of 125 XP takes 8 games. A mean of 0 gives 0, which stands for
    // no figure.
    balance.GamesPerLevel = meanXP > 0 ? levelXPBound / meanXP : 0;
    // A price of 300 at a mean of 120 coins gives 2.5 games. A price of 0 gives 0.
    if (balance.MeanCoins > 0) {
        balance.GamesPerBooster = prices.Booster / balance.MeanCoins;
        balance.GamesPerContinue = prices.Continue / balance.MeanCoins;
    }
    return balance;
}

void PrintBotBalance(const BotBalance& b, std::ostream& out) {
    // These settings stay on the caller's stream after the function returns.
    out << std::fixed << std::setprecision(3);
    out << "games                      " << b.Games << " (" << b.Unfinished << " unfinished)\n";
    out << "minutes per game           " << b.MeanMinutes << "\n";
    out << "XP kept (share of base)    " << b.MeanXPKept << "\n";
    out << "perfect games              " << b.PerfectShare << "\n";
    out << "coins per game             " << b.MeanCoins << "\n";
    out << "wood, gold per game        " << b.MeanWood << ", " << b.MeanGold << "\n";
    out << "time overs per Odlet       " << b.TimeOverRate << "\n";
    out << "Odlets found per Odlet     " << b.FoundRate << "\n";
    out << "games out of skippers      " << b.SkipperRunOutShare << "\n";
    out << "rushes                     " << b.Rushes << "\n";
    out << "Odlets found per rush      " << b.MeanRushFound << "\n";
    out << "flawless rushes            " << b.FlawlessRushShare << "\n";
    out << "games to fill the level    " << b.GamesPerLevel << "\n";
    out << "games per coin booster     " << b.GamesPerBooster << "\n";
    out << "games per coin continue    " << b.GamesPerContinue << "\n";
}

namespace {

// The smallest and largest value of a figure over the decks that have it.
struct Range {
    double Low = 0, High = 0;
    bool Empty = true;
    void Add(double value) {
        // The first value sets both ends; without Empty the initial 0 would remain as the low end
        // of positive figures.
        Low = Empty ? value : std::min(Low, value);
        High = Empty ? value : std::max(High, value);
        Empty = false;
    }
};

// Over the decks that played finished games (with a rush, for the rush's figures).
template <typename Figure>
Range RangeOver(const std::vector<BotBalance>& decks, Figure figure, bool rushOnly = false) {
    // If no deck passes the tests the range stays Empty, and Format prints it as "-".
    Range range;
    // The first game's award fills the first level: deck sizes from 2 on.
    for (size_t i = 1; i < decks.size(); ++i)
        if (decks[i].Games > decks[i].Unfinished && (!rushOnly || decks[i].Rushes > 0)) range.Add(figure(decks[i]));
    return range;
}

// Formatting in a stream of its own leaves the settings of the output stream alone.
std::string Fixed(double value, int digits) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << value;
    return text.str();
}

std::string Format(const Range& range, int digits, double scale = 1, const char* unit = "") {
    if (range.Empty) return "-";
    std::string low = Fixed(range.Low * scale, digits), high = Fixed(range.High * scale, digits);
    // The rounded texts are compared, not the values: 0.701 and 0.704 as whole percentages print
    // as "70%", while 0.70 and 0.78 print as "70-78%". The parentheses make the unit follow either
    // form.
    return (low == high ? low : low + "-" + high) + unit;
}

// Deck sizes count from 1, so size 2 reads element 1, and deck must be at least 1. A size beyond
// the list gives 0.
double MinutesAt(const BotProgressionBalance& b, int deck) {
    return deck <= static_cast<int>(b.ByDeck.size()) ? b.ByDeck[static_cast<size_t>(deck - 1)].MeanMinutes : 0;
}

void Row(std::ostream& out, const std::string& figure, const std::string& target, const std::string& measured) {
    // A width holds only for the next text, so it is set for each column. Longer texts are not cut
    // and push the rest to the right.
    out << std::left << std::setw(40) << figure << std::setw(22) << target << measured << "\n";
}

} // namespace

// The targets are plain text and nothing here tests a figure against them; that is left to the
// reader.
void PrintBotBalanceTargets(const BotProgressionBalance& b, std::ostream& out) {
    out << "--- the balance figures against their targets (deck sizes 2 to 12)\n";
    Row(out, "figure", "target", "measured");
    Row(out, "first game", "60-120 s", Fixed(b.FirstGameSeconds, 0) + " s");
    Row(out, "normal games, first rank to platinum", "130-180", Fixed(b.GamesToPlatinum, 0));
    Row(out, "games at a level", "7 rising to 18",
        Format(RangeOver(b.ByDeck, [](auto& d) { return d.GamesPerLevel; }), 1));
    Row(out, "minutes a game at 2, 6, 12 slots", "about 2, <= 6, <= 10",
        Fixed(MinutesAt(b, 2), 1) + ", " + Fixed(MinutesAt(b, 6), 1) + ", " + Fixed(MinutesAt(b, 12), 1));
    Row(out, "XP kept", "70-80%", Format(RangeOver(b.ByDeck, [](auto& d) { return d.MeanXPKept; }), 0, 100, "%"));
    Row(out, "Odlets timed out", "5-15%",
        Format(RangeOver(b.ByDeck, [](auto& d) { return d.TimeOverRate; }), 0, 100, "%"));
    // Decks without hard mode have 0 games, so RangeOver skips them and they cannot pull the low
    // end to 0.
    Row(out, "Odlets timed out in hard mode", "<= 25%",
        Format(RangeOver(b.HardByDeck, [](auto& d) { return d.TimeOverRate; }), 0, 100, "%"));
    Row(out, "games out of skippers", "< 10%",
        Format(RangeOver(b.ByDeck, [](auto& d) { return d.SkipperRunOutShare; }), 0, 100, "%"));
    Row(out, "careless player: Odlets timed out", "about 25%",
        Format(RangeOver(b.CarelessByDeck, [](auto& d) { return d.TimeOverRate; }), 0, 100, "%"));
    Row(out, "careless player: games out of skippers", "<= 33%",
        Format(RangeOver(b.CarelessByDeck, [](auto& d) { return d.SkipperRunOutShare; }), 0, 100, "%"));
    // The last argument keeps out decks that never reached a rush, whose mean of 0 would otherwise
    // become the low end.
    Row(out, "Odlets found in the rush (of 5)", ">= 3",
        Format(RangeOver(
                   b.ByDeck, [](auto& d) { return d.MeanRushFound; }, true),
               1));
    Row(out, "flawless rushes", "25-40%",
        Format(RangeOver(
                   b.ByDeck, [](auto& d) { return d.FlawlessRushShare; }, true),
               0, 100, "%"));
    Row(out, "games per coin booster", "2-3",
        Format(RangeOver(b.ByDeck, [](auto& d) { return d.GamesPerBooster; }), 1));
    Row(out, "games per coin continue", "4-5",
        Format(RangeOver(b.ByDeck, [](auto& d) { return d.GamesPerContinue; }), 1));
}

} // namespace odlet::bot
