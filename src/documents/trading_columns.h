#pragma once

class DataGrid;

// The trading documents' line grid (bills, returns, sale invoices): item code, description,
// quantity, unit, rate, gross amount, Disc %, discount and net amount, under their own headings
// and widths; the other columns stay as the grid has them.
void showTradingColumns(DataGrid* grid);
