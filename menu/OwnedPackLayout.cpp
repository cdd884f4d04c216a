// Where the owned packs sit in the pattern panel's collection.
#include "menu/OwnedPackLayout.h"

namespace odlet {

// Keeps owned packs in columns of string places, where an empty string marks a free one. Add scans
// the columns from the left through NextFreePlace, so filler columns are used up before a new one
// is made. Find and PackAt read the same places back.
int OwnedPackLayout::NbFillerColumns(float viewWidth, float columnWidth,
                                     const std::function<float(int)>& contentWidth) {
    float presumed = 0;
    int added = 0;
    while (added < MaxFillerColumns && viewWidth > contentWidth(added) + presumed) {
        ++added;
        // Set only after the first column: with a width of 100 it is 77.33, so a view of 300 whose
        // columns add 77.33 each gets 3.
        if (presumed == 0) presumed = columnWidth * ColumnWidthShare;
    }
    return added;
}

int OwnedPackLayout::AddColumn() {
    _columns.emplace_back();
    return int(_columns.size()) - 1;
}

int OwnedPackLayout::NextFreePlace(int column) const {
    if (column < 0 || column >= NbColumns()) return -1;
    for (int i = 0; i < PlacesPerColumn; ++i)
        if (_columns[column][i].empty()) return i;
    return -1;
}

OwnedPackLayout::Place OwnedPackLayout::Add(const std::string& packID) {
    if (packID.empty()) return {};
    for (int c = 0; c < NbColumns(); ++c) {
        int item = NextFreePlace(c);
        if (item < 0) continue;
        _columns[c][item] = packID;
        return {c, item};
    }
    int c = AddColumn();
    _columns[c][0] = packID;
    return {c, 0};
}

OwnedPackLayout::Place OwnedPackLayout::Find(const std::string& packID) const {
    // Free places hold empty strings, so an empty ID would match one.
    if (packID.empty()) return {};
    for (int c = 0; c < NbColumns(); ++c)
        for (int i = 0; i < PlacesPerColumn; ++i)
            if (_columns[c][i] == packID) return {c, i};
    return {};
}

const std::string& OwnedPackLayout::PackAt(Place place) const {
    // Static, because a reference to it is returned.
    static const std::string none;
    if (place.Column < 0 || place.Column >= NbColumns() || place.Item < 0 || place.Item >= PlacesPerColumn) return none;
    return _columns[place.Column][place.Item];
}

} // namespace odlet
