// Countdown text.
#include "core/util/GeneralHelper.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace odlet {

std::string GeneralHelper::DisplayTimeLeftFormatter(std::chrono::seconds timeLeft) {
    long long total = timeLeft.count();
    if (total < 0) total = 0;
    long long hours = (total / 3600) % 24;
    long long minutes = (total / 60) % 60;
    long long seconds = total % 60;
    char text[32];
    if (hours <= 0) {
        std::snprintf(text, sizeof text, "%lld'%02lld", minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", hours, minutes);
    }
    return text;
}

std::string GeneralHelper::DisplayTimeLeftFormatter(double secondsLeft) {
    // NaN and absurd values become 0 rather than an undefined conversion.
    if (!(secondsLeft > 0)) secondsLeft = 0;
    constexpr double kLargest = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    if (secondsLeft > kLargest) secondsLeft = kLargest;
    return DisplayTimeLeftFormatter(std::chrono::seconds(static_cast<long long>(std::trunc(secondsLeft))));
}

} // namespace odlet
