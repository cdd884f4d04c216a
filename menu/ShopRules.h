// The shop's rules that need no window: what each view shows, how its
// booster counters and its skipper refill look, and the name analytics gives
// each view.
#pragma once

#include "progress/ProgressEnums.h"

namespace odlet::shop_rules {

// What the shop shows in one view.
struct ShopLayout {
    bool HeaderShown = true;
    bool BoosterSectionShown = true;
    bool SkipperSectionShown = true;
    // The skipper section's own close control (the view without a header).
    bool SkipperCloseShown = false;
    bool ListScrolls = true;
    float BackdropAlpha = 1;
};
// Every section; the skipper section alone, over a lighter backdrop; the
// boosters alone. A value outside the enumeration shows every section.
ShopLayout LayoutOf(ShopFilterEnum filter);
// "NoFilter", "SkippersOnly" or "Boosters".
const char* NameOf(ShopFilterEnum filter);

// A booster stock of 0 or less pulses its counter.
constexpr bool BoosterCounterPulses(int stock) { return stock <= 0; }

// The skipper refill is sold below two skippers; from two on its tip says why not.
struct RefillLook {
    bool Enabled = false;
    bool TipShown = false;
};
RefillLook RefillLookOf(int currentSkipperStock);

} // namespace odlet::shop_rules
