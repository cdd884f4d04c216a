// What the skipper strip draws, without a window: a row of cells, each the
// skippers one skip costs, filled from the left, the cell being refilled in
// progress, and the timer to the next full cell while the stock is not full.
#pragma once

#include <vector>

namespace odlet::skipper_gauge {

enum class SkipperCellEnum { Empty, InProgress, Full };

// The number of cells a stock of that size needs (0 for a cost of 0 or less).
int NbCellsFor(int stockSize, int perSkip);

struct GaugeFrame {
    std::vector<SkipperCellEnum> Cells;
    // The index of the cell in progress, -1 when none.
    int InProgressIndex = -1;
    bool ShowTimer = false;
    bool IsFull = false;
};

// The cells of a gauge that has nbGaugeCells of them: a stock that needs more
// is drawn on those only, one that needs fewer leaves the rest empty.
GaugeFrame FrameOf(int stock, int stockSize, int perSkip, int nbGaugeCells);

} // namespace odlet::skipper_gauge
