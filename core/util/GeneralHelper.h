// Text helpers for countdowns shown to the player.
#pragma once

#include <chrono>
#include <string>

namespace odlet {

class GeneralHelper {
public:
    // A short countdown text. Under an hour (hours component 0): minutes and
    // seconds, "4'05". Otherwise hours and minutes, "3:07". Only the hours,
    // minutes and seconds components are used, never the days, so a wait of
    // one day and one hour reads "1:00". A span below zero reads "0'00": a
    // countdown that has just run out must not show a minus sign.
    static std::string DisplayTimeLeftFormatter(std::chrono::seconds timeLeft);
    // The same for a countdown kept in float seconds; fractions are dropped.
    static std::string DisplayTimeLeftFormatter(double secondsLeft);
};

} // namespace odlet
