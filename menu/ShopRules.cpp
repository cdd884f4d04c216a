// The shop's views.
#include "menu/ShopRules.h"

namespace odlet::shop_rules {

// Maps a shop filter to the sections it shows and to a fixed name, and a skipper stock to the look
// of the refill, all without state.
ShopLayout LayoutOf(ShopFilterEnum filter) {
    ShopLayout layout;
    switch (filter) {
    case ShopFilterEnum::NoFilter: break;
    case ShopFilterEnum::SkippersOnly:
        layout.HeaderShown = false;
        layout.BoosterSectionShown = false;
        layout.SkipperCloseShown = true;
        layout.ListScrolls = false;
        layout.BackdropAlpha = 0.6f;
        break;
    case ShopFilterEnum::Boosters: layout.SkipperSectionShown = false; break;
    }
    return layout;
}

const char* NameOf(ShopFilterEnum filter) {
    switch (filter) {
    case ShopFilterEnum::NoFilter: return "NoFilter";
    case ShopFilterEnum::SkippersOnly: return "SkippersOnly";
    case ShopFilterEnum::Boosters: return "Boosters";
    }
    // Reached only by a value outside the enumeration, which LayoutOf also treats as no filter.
    return "NoFilter";
}

RefillLook RefillLookOf(int currentSkipperStock) {
    RefillLook look;
    // Exact opposites for whole numbers: a stock of 1 enables the refill, a stock of 2 shows the
    // tip.
    look.Enabled = currentSkipperStock < 2;
    look.TipShown = currentSkipperStock > 1;
    return look;
}

} // namespace odlet::shop_rules
