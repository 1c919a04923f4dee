#pragma once

#include <QString>

// The one rounding rule for money and quantities: decimal-aware, half away from zero, so
// 1.005 -> 1.01 (as SQLite's round does) and 0.1 + 0.2 - 0.3 -> 0. Also registered as the
// SQL function round2(x [, places]).
double roundTo(double value, int places);
inline double round2(double value) { return roundTo(value, 2); }

// True when a quantity or amount is zero under the rounding rule.
inline bool isZeroAmount(double value) { return round2(value) == 0.0; }

// A number as the database would print it: 12.50 -> "12.5", 3.0 -> "3".
QString numberText(double value);
