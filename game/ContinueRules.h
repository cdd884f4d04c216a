// The no-skipper panel's rules, as plain functions the game screen and the
// tests drive: which ways to continue it offers when it shows, when waiting
// turns into a skip, which price tier a coin continue costs, and what each
// continue does to the gauge and the per-game counters.
#pragma once

#include "game/GameEnums.h"
#include "progress/ProgressEnums.h"

#include <string>
#include <vector>

namespace odlet {

class SkipperStock;
class VirtualMoneyPurchaseLibrarySO;
class VirtualMoneyPurchaseSO;
struct SettingsSO;

namespace game_rules {

// Waiting on the panel ends once the stock holds two skippers, whatever the
// mode's skip cost.
constexpr int SkippersToContinueAfterWaiting = 2;

// The offers of one display of the panel.
struct NoSkipperOffers {
    bool VideoOffered = false;
    bool FriendOffered = false;
    // The price tier of the coin continue: one per earlier coin continue of
    // this game, held at the last tier.
    int CoinTier = 0;
    ContinueReadinessEnum Readiness = ContinueReadinessEnum::WaitingForSkipperRefill;
};

// videosWatched and coinContinues count this game's; nbCoinTiers is the
// catalogue's number of coin-continue purchases.
NoSkipperOffers OffersAtDisplay(const SettingsSO& settings, int videosWatched, bool hasAskedAFriendToday,
                                int coinContinues, int nbCoinTiers, const SkipperStock& stock);

// While waiting, the stock decides; any other readiness stays until the next display.
ContinueReadinessEnum RefreshReadiness(ContinueReadinessEnum readiness, const SkipperStock& stock);

// What the continue control does for a readiness.
struct ContinueEffect {
    // Whether the gauge is filled to its capacity, or given AddSeconds.
    bool FillGauge = false;
    float AddSeconds = 0;
    bool StartsGauge = false;
    bool CountsContinue = false;
    // The stock has refilled: the Odlet is skipped instead.
    bool Skips = false;
    // Waiting: the control does nothing.
    bool Refused = false;
};

ContinueEffect ContinueAfterTimeOver(ContinueReadinessEnum readiness, GameModeEnum mode, const SettingsSO& settings);

// The coin-continue purchases of the catalogue, cheapest tier first (by id),
// and the one a tier costs (none when the catalogue has none).
std::vector<const VirtualMoneyPurchaseSO*> CoinContinueTiers(const VirtualMoneyPurchaseLibrarySO& library);
const VirtualMoneyPurchaseSO* CoinContinuePurchase(const VirtualMoneyPurchaseLibrarySO& library, int tier);

} // namespace game_rules

} // namespace odlet
