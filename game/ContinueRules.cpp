/*
 * Decides how a game can go on once time is over, from values passed in and without state of its
 * own. OffersAtDisplay fixes the offers and a first readiness, RefreshReadiness can then turn
 * waiting into a refill, and ContinueAfterTimeOver translates the readiness into an effect that
 * the caller has to apply. The tier in the offers is an index into the sorted list behind
 * CoinContinuePurchase.
 */
#include "game/ContinueRules.h"

#include "core/config/SettingsSO.h"
#include "progress/SkipperStock.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include <algorithm>

namespace odlet::game_rules {

NoSkipperOffers OffersAtDisplay(const SettingsSO& settings, int videosWatched, bool hasAskedAFriendToday,
                                int coinContinues, int nbCoinTiers, const SkipperStock& stock) {
    NoSkipperOffers offers;
    offers.VideoOffered = videosWatched < settings.MaxNumberOfRewardedVideoAdsWatchPerGame;
    offers.FriendOffered = !hasAskedAFriendToday;
    // With 3 tiers, a fifth earlier coin continue still gives tier 2. With none, the inner max
    // keeps the upper bound at 0.
    offers.CoinTier = std::clamp(coinContinues, 0, std::max(nbCoinTiers - 1, 0));
    // Starts from waiting so that the stock is consulted at once: the panel may open already
    // refilled.
    offers.Readiness = RefreshReadiness(ContinueReadinessEnum::WaitingForSkipperRefill, stock);
    return offers;
}

ContinueReadinessEnum RefreshReadiness(ContinueReadinessEnum readiness, const SkipperStock& stock) {
    if (readiness != ContinueReadinessEnum::WaitingForSkipperRefill) return readiness;
    return stock.HasAtLeast(SkippersToContinueAfterWaiting) ? ContinueReadinessEnum::SkipperRefilled : readiness;
}

ContinueEffect ContinueAfterTimeOver(ContinueReadinessEnum readiness, GameModeEnum mode, const SettingsSO& settings) {
    ContinueEffect effect;
    switch (readiness) {
    case ContinueReadinessEnum::HasJustWatchedAnAds:
    case ContinueReadinessEnum::HasJustPaidCoins:
        // Without a time limit the gauge is neither filled nor started, but the continue still
        // counts.
        effect.FillGauge = mode != GameModeEnum::UnlimitedTime;
        effect.StartsGauge = effect.FillGauge;
        effect.CountsContinue = true;
        break;
    case ContinueReadinessEnum::HasJustAskedAFriend:
        effect.AddSeconds = settings.NbSecondsOfferedWhenAskingFriend;
        effect.StartsGauge = true;
        break;
    case ContinueReadinessEnum::SkipperRefilled: effect.Skips = true; break;
    case ContinueReadinessEnum::WaitingForSkipperRefill: effect.Refused = true; break;
    }
    return effect;
}

std::vector<const VirtualMoneyPurchaseSO*> CoinContinueTiers(const VirtualMoneyPurchaseLibrarySO& library) {
    std::vector<const VirtualMoneyPurchaseSO*> tiers;
    for (const VirtualMoneyPurchaseSO& purchase : library.Purchases())
        if (library.IsContinueWithCoinPurchase(purchase) && !purchase.IsObsolete()) tiers.push_back(&purchase);
    // "….10" comes after "….9": shorter ids first, then by id.
    std::sort(tiers.begin(), tiers.end(), [](const VirtualMoneyPurchaseSO* a, const VirtualMoneyPurchaseSO* b) {
        if (a->ID().size() != b->ID().size()) return a->ID().size() < b->ID().size();
        return a->ID() < b->ID();
    });
    return tiers;
}

const VirtualMoneyPurchaseSO* CoinContinuePurchase(const VirtualMoneyPurchaseLibrarySO& library, int tier) {
    std::vector<const VirtualMoneyPurchaseSO*> tiers = CoinContinueTiers(library);
    // Has to come before the clamp, whose upper bound would be -1 for an empty list.
    if (tiers.empty()) return nullptr;
    return tiers[size_t(std::clamp(tier, 0, int(tiers.size()) - 1))];
}

} // namespace odlet::game_rules
