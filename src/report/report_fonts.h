#pragma once

#include "report/report_layout.h"

#include <QFont>

// The layouts name Arial, Times New Roman and Courier New; this machine carries their
// metric-compatible Liberation fonts instead. Installs the substitutions once (the runtime
// calls it before it measures or paints anything).
void installReportFonts();

// The font of a report text at one twip per unit: its pixel size is its height in twips, so
// it measures and paints in the page model's coordinates.
QFont reportQFont(const ReportFont& font);
