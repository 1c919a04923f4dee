/*
 * Runs a report layout with a preview, as bare pages, or into a PDF. Each entry point creates a
 * LayoutRun and then lays the report out while it lives. The LayoutRun's destructor terminates the
 * layout and drops its recordset on the way out, even when laying out throws. preview records its
 * pages in s_shown while its dialog is open.
 */
#include "report/report_runner.h"

#include "report/report_engine.h"
#include "report/report_painter.h"
#include "ui/modal_runner.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QtDebug>
#include <exception>
#include <utility>

namespace {

// Initialises the layout and terminates it when the run ends, however it ends.
class LayoutRun {
public:
    explicit LayoutRun(ReportLayout& layout) : m_layout(layout)
    {
        m_layout.DataReport_Initialize();
    }
    ~LayoutRun()
    {
        // An exception must not leave a destructor, since during unwinding that would end the
        // program, so a failing terminate is only logged.
        try {
            m_layout.DataReport_Terminate();
        } catch (const std::exception& e) {
            qWarning() << "Report terminate failed:" << e.what();
        }
        // The layout's own hold on the rows goes too: the recordset is released.
        m_layout.setDataSource(Recordset());
    }
    LayoutRun(const LayoutRun&) = delete;
    LayoutRun& operator=(const LayoutRun&) = delete;

private:
    ReportLayout& m_layout;
};

} // namespace

PageModel ReportRunner::show(ReportLayout& layout, QWidget* parent)
{
    // run lives until show returns, so the layout is terminated only after the preview is closed.
    LayoutRun run(layout);
    PageModel model = layOutReport(layout);
    preview(model, parent);
    return model;
}

PageModel ReportRunner::render(ReportLayout& layout)
{
    LayoutRun run(layout);
    return layOutReport(layout);
}

bool ReportRunner::exportPdf(ReportLayout& layout, const QString& path)
{
    LayoutRun run(layout);
    return ReportPainter::writePdf(layOutReport(layout), path);
}

namespace {

const PageModel* s_shown = nullptr;

} // namespace

const PageModel* ReportRunner::shownPages()
{
    return s_shown;
}

int ReportRunner::preview(const PageModel& model, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(model.pageLayout());
    printer.setFullPage(true);
    printer.setDocName(model.caption);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(model.caption);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&model](QPrinter* target) { ReportPainter::print(model, *target); });
    struct Shown {
        const PageModel* outer;
        ~Shown() { s_shown = outer; }
    } shown{std::exchange(s_shown, &model)};
    return ModalRunner::exec(dialog);
}
