// The chests' rules that need no window: the look a chest shows, its
// countdown's text, what a press on it does, the open-now price and what the
// pay button does with it, and what an opening refreshes or teaches. The
// menu's chest widgets, popup and buttons only draw and follow them.
#pragma once

#include "menu/ChestStateEnum.h"
#include "progress/ProgressEnums.h"

#include <string>

namespace odlet {

class GameConfigSO;
class ObjectiveCollection;
class Tutorial;

// What a press on a chest does (the gate has already admitted it).
enum class ChestPressEnum {
    // Empty: the error sound and a punch of the chest.
    Refuse,
    // Ready: the money flies into its counter.
    Open,
    // Still counting down: the open-now popup.
    OfferOpenNow,
};

// What the open-now popup's pay button does.
enum class OpenNowPaymentEnum {
    // Counting down and the coins are short: nothing changes, the popup stays.
    Refused,
    // Counting down: the price is taken, then the chest opens.
    PayThenOpen,
    // Ready in the meantime: it opens without payment.
    OpenFree,
};

namespace chest_rules {

// Ready once it holds money and its countdown has run out (below 0);
// waiting while it holds money otherwise; empty without money.
ChestStateEnum LookOf(int content, float secondsLeft);
// "h:mm" while an hour or more is left, else "m:ss" (1:05 for 1 h 5 min,
// 9:07 for 9 min 7 s, 0:09 for 9 s); fractions of a second are dropped and
// a countdown below 0 shows 0:00.
std::string CountdownLabel(float secondsLeft);
ChestPressEnum PressOf(bool isEmpty, bool isReady);

// Whole minutes left for the price: the seconds truncated, then divided by
// 60 with the remainder dropped (119 s is 1 minute, 59 s none).
int MinutesLeftForPrice(float secondsLeft);
// The coins that open that chest at once, from the chest's price curve.
int OpenNowPrice(const GameConfigSO& config, VirtualMoneyTypeEnum chestType, float secondsLeft);
OpenNowPaymentEnum PaymentOf(bool isReady, int price, int coinStock);

// An opening redraws the objective card when the objective in play counts
// openings: the active one decides; with none active, the completed one not
// yet redeemed does.
bool OpeningRefreshesObjectiveCard(const ObjectiveCollection& objectives);
// Opening the gold chest teaches its lesson once the collect-gold
// objective's reward was redeemed and the lesson is not learned yet.
bool GoldOpeningTeachesTheLesson(const Tutorial& tutorial);

} // namespace chest_rules

} // namespace odlet
