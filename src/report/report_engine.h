#pragma once

#include "report/page_model.h"
#include "report/report_layout.h"

// Lays the layout's sections out over its data source into pages. Runs no hook of the layout
// (ReportRunner does); the data source is read through a cursor of its own.
PageModel layOutReport(const ReportLayout& layout);
