#pragma once

#include "report/page_model.h"
#include "report/report_layout.h"

class QWidget;

// Runs a layout as the system does: DataReport_Initialize, the pages laid out once, then the
// preview or the file, and DataReport_Terminate (also when laying out fails), after which the
// layout lets go of its data source: each run binds its source in DataReport_Initialize.
class ReportRunner {
public:
    // The modal preview from which the user prints; returns when it is closed. Tests answer
    // it with a ModalRunner handler. Returns the pages it showed.
    static PageModel show(ReportLayout& layout, QWidget* parent = nullptr);
    // The pages without a window.
    static PageModel render(ReportLayout& layout);
    // The pages written into a PDF file; false when it cannot be written.
    static bool exportPdf(ReportLayout& layout, const QString& path);

    // The modal preview of pages already laid out: it paints them as they are.
    static int preview(const PageModel& model, QWidget* parent = nullptr);
    // The pages of the preview up now (nullptr when none): what a test's modal handler sees.
    static const PageModel* shownPages();
};
