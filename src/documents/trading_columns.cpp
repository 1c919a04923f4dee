/*
 * Gives the trading columns of a document's line grid their headings and widths: every column the
 * grid has is copied first, so the others keep their settings, and the whole list is set back in
 * one call.
 */
#include "documents/trading_columns.h"

#include "documents/document_lines.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it

#include <vector>

void showTradingColumns(DataGrid* grid)
{
    struct Shown {
        int col;
        const char* caption;
        int width;
    };
    const Shown shown[] = {{LineColumn::ItemCode, "     Item Code", 1395},
                           {LineColumn::Description, "  Description", 4215},
                           {LineColumn::Quantity, "     Quantity", 1200},
                           {LineColumn::Unit, "  Unit", 600},
                           {LineColumn::Rate, "         Rate", 1395},
                           {LineColumn::Amount, "      Gross Amount", 1800},
                           {LineColumn::DiscRate, "Disc %", 705},
                           {LineColumn::Discount, "  Discount", 1005},
                           {LineColumn::ValueExcl, "         Net Amount", 1995}};
    std::vector<GridColumn> columns;
    for (int col = 0; col < grid->columnCount(); ++col)
        columns.push_back(grid->column(col));
    for (const Shown& s : shown) {
        // Columns are indexed by their LineColumn value, so each of these nine must be below the
        // grid's column count.
        columns[size_t(s.col)].caption = QString::fromLatin1(s.caption);
        columns[size_t(s.col)].width = s.width;
    }
    grid->setColumns(std::move(columns));
}
