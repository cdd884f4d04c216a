// The skipper strip's cells.
#include "game/SkipperGaugeRules.h"

#include <algorithm>

namespace odlet::skipper_gauge {

// Integer division drops a remainder: a stock of 10 at 3 a skip needs 3 cells.
int NbCellsFor(int stockSize, int perSkip) {
    if (perSkip <= 0 || stockSize <= 0) return 0;
    return stockSize / perSkip;
}

// A stock of 7 out of 10 at 2 a skip, on 5 cells, gives three full cells and InProgressIndex 3. If
// the stock's current cell lies past the gauge's end, the loop never meets it and the index stays
// -1.
GaugeFrame FrameOf(int stock, int stockSize, int perSkip, int nbGaugeCells) {
    GaugeFrame frame;
    int gaugeCells = std::max(nbGaugeCells, 0);
    frame.Cells.assign(size_t(gaugeCells), SkipperCellEnum::Empty);
    int used = std::min(NbCellsFor(stockSize, perSkip), gaugeCells);
    if (stock >= stockSize) {
        frame.IsFull = true;
        std::fill_n(frame.Cells.begin(), used, SkipperCellEnum::Full);
        return frame;
    }
    frame.ShowTimer = true;
    int full = perSkip > 0 ? std::max(stock, 0) / perSkip : 0;
    for (int i = 0; i < used; ++i) {
        if (i < full) {
            frame.Cells[size_t(i)] = SkipperCellEnum::Full;
        } else if (i == full) {
            frame.Cells[size_t(i)] = SkipperCellEnum::InProgress;
            frame.InProgressIndex = i;
        }
    }
    return frame;
}

} // namespace odlet::skipper_gauge
