#pragma once

class DataGrid;
class QGridLayout;
class QLabel;
class QWidget;

// Small helpers of the manufacturing windows.

// Hides a box of a header grid together with the caption of its row.
void hideHeaderRow(QGridLayout* header, QWidget* box);
// The caption at the start of the header row that holds `box` (nullptr when there is none).
QLabel* rowCaption(QGridLayout* header, QWidget* box);
// A read-only total box with the light grey background of computed figures.
void makeComputedBox(QWidget* box);

// The shipped non-stock item "Service" is no component or product of a run or a bill: their
// grids refuse it as a code, in any letter case. True when the edited text of `col` is it.
bool refusesServiceCode(const DataGrid* grid, int col);
