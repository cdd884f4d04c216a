// Where the owned packs sit in the pattern panel's scrolling collection:
// columns of three places, top-aligned and bottom-aligned in turn (a
// staggered row), first empty columns enough to fill the visible width,
// then the packs in the order they were acquired, top to bottom, each in the
// first column with a free place (a new column when every one is full).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace odlet {

class OwnedPackLayout {
public:
    static constexpr int PlacesPerColumn = 3;
    // The set-up never adds more empty columns than this.
    static constexpr int MaxFillerColumns = 8;
    // The staggered columns overlap: each adds about this share of its width.
    static constexpr float ColumnWidthShare = 0.7733f;

    struct Place {
        int Column = -1;
        int Item = -1;
        bool IsValid() const { return Column >= 0 && Item >= 0; }
    };

    // How many empty columns fill a view this wide: columns are added while the
    // view is wider than the content plus one presumed column, at most eight.
    // contentWidth gives the content's width with that many columns.
    static int NbFillerColumns(float viewWidth, float columnWidth, const std::function<float(int)>& contentWidth);
    static bool IsTopAligned(int columnIndex) { return columnIndex % 2 == 0; }

    int NbColumns() const { return int(_columns.size()); }
    // Adds an empty column and returns its index.
    int AddColumn();
    // The first free place of a column (0, 1, 2), or -1 when it is full or unknown.
    int NextFreePlace(int column) const;
    // Puts the pack in the first free place, adding a column when none is free.
    Place Add(const std::string& packID);
    // The place that shows the pack; invalid when none does.
    Place Find(const std::string& packID) const;
    const std::string& PackAt(Place place) const;

private:
    std::vector<std::array<std::string, PlacesPerColumn>> _columns;
};

} // namespace odlet
