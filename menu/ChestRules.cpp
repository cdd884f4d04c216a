// The chests' rules.
#include "menu/ChestRules.h"

#include "progress/GameConfigSO.h"
#include "progress/ObjectiveCollection.h"
#include "progress/Tutorial.h"

#include <cmath>
#include <cstdio>

namespace odlet::chest_rules {

namespace {

// Whole seconds of a countdown; a countdown that has run out is none.
long long WholeSeconds(float secondsLeft) {
    if (!(secondsLeft > 0)) return 0;
    return static_cast<long long>(std::trunc(double(secondsLeft)));
}

std::string TwoParts(long long major, long long minor) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", major, minor);
    return text;
}

} // namespace

ChestStateEnum LookOf(int content, float secondsLeft) {
    if (content <= 0) return ChestStateEnum::Empty;
    return secondsLeft < 0 ? ChestStateEnum::Ready : ChestStateEnum::Waiting;
}

std::string CountdownLabel(float secondsLeft) {
    long long seconds = WholeSeconds(secondsLeft);
    // All the hours count: a wait of a day or more shows 24:00 and up rather
    // than starting again from 0:00.
    long long hours = seconds / 3600;
    long long minutes = (seconds / 60) % 60;
    if (hours > 0) return TwoParts(hours, minutes);
    return TwoParts(minutes, seconds % 60);
}

ChestPressEnum PressOf(bool isEmpty, bool isReady) {
    if (isEmpty) return ChestPressEnum::Refuse;
    if (isReady) return ChestPressEnum::Open;
    return ChestPressEnum::OfferOpenNow;
}

int MinutesLeftForPrice(float secondsLeft) { return static_cast<int>(WholeSeconds(secondsLeft) / 60); }

int OpenNowPrice(const GameConfigSO& config, VirtualMoneyTypeEnum chestType, float secondsLeft) {
    return config.GetAccelerateChestPriceInCoin(chestType, MinutesLeftForPrice(secondsLeft));
}

OpenNowPaymentEnum PaymentOf(bool isReady, int price, int coinStock) {
    if (isReady) return OpenNowPaymentEnum::OpenFree;
    // A negative price would hand out coins: the record refuses it too.
    if (price < 0 || coinStock < price) return OpenNowPaymentEnum::Refused;
    return OpenNowPaymentEnum::PayThenOpen;
}

bool OpeningRefreshesObjectiveCard(const ObjectiveCollection& objectives) {
    if (const IObjective* active = objectives.ActiveObjective())
        return active->ObjectiveType() == ObjectiveTypeEnum::OpenAChest;
    const IObjective* completed = objectives.CompletedObjective();
    return completed && !completed->IsRedeemed() && completed->ObjectiveType() == ObjectiveTypeEnum::OpenAChest;
}

bool GoldOpeningTeachesTheLesson(const Tutorial& tutorial) {
    return !tutorial.HasLearnedToOpenGoldChest && tutorial.HasRedeemedCollectGoldObjective;
}

} // namespace odlet::chest_rules
