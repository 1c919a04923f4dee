#pragma once

class DataGrid;
class QWidget;

// Small helpers of the manufacturing windows.

// A read-only total box with the light grey background of computed figures.
void makeComputedBox(QWidget* box);

// The shipped non-stock item "Service" is no component or product of a run or a bill: their
// grids refuse it as a code, in any letter case. True when the edited text of `col` is it.
bool refusesServiceCode(const DataGrid* grid, int col);
