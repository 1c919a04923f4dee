#pragma once

class QWidget;

// Small helpers of the manufacturing windows.

// A read-only total box with the light grey background of computed figures.
void makeComputedBox(QWidget* box);
