// Seconds of real time since start-up, for the countdowns of the skipper stock
// and the chests: unaffected by the game's time scale and by changes of the
// device's date, time zone or daylight saving. Start-up may point it at the
// engine's own real-time clock; tests replace it to let time pass.
#pragma once

#include <functional>

namespace odlet {

class RealTimeClock {
public:
    // Seconds since the first call (or whatever the source says).
    static double Now();
    // Replace the source; an empty function restores the device's clock.
    static void SetSource(std::function<double()> source);
};

} // namespace odlet
