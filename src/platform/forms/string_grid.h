#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/control.h"

namespace lingotrove {

/// The data of a grid. Windows has no such control, so there is no window.
class TStringGrid : public TControl {
public:
    std::string_view ClassName() const override { return "TStringGrid"; }

    /// A cell that was never set is empty.
    std::string Cell(int column, int row) const {
        const auto cell = m_cells.find({column, row});
        return cell == m_cells.end() ? std::string() : cell->second;
    }
    void SetCell(int column, int row, std::string_view text) { m_cells[{column, row}] = text; }

    int ColCount = 5;
    int RowCount = 5;
    int FixedCols = 1;
    int FixedRows = 1;

private:
    std::map<std::pair<int, int>, std::string> m_cells;
};

}  // namespace lingotrove
