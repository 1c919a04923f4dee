/*
 * Checks two things in the report output: that designer font families map to the bundled
 * Liberation fonts, and that finished layouts reach the user through the runner. The preview test
 * fills enough rows to force several pages. It then intercepts the modal preview dialog through
 * ModalRunner, paints it, and compares the dialog's page count with the laid-out PageModel. The
 * PDF test draws a barcode, a box and an image into a real file, then checks that a folder that
 * cannot be written gives a plain false. LoggedLayout's log records when the layout's lifecycle
 * hooks fire relative to the preview.
 */
#include "data/database.h"
#include "report/report_fonts.h"
#include "report/report_runner.h"
#include "report_fixture.h"
#include "ui/modal_runner.h"

#include <QFile>
#include <QFontInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

TEST(ReportFonts, DesignerFontsResolveToLiberation)
{
    // The fonts are installed first so that the Liberation families exist for Qt to match against.
    installReportFonts();
    const struct {
        const char* family;
        const char* resolved;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        ReportFont font;
        font.family = c.family;
        font.bold = true;
        // QFontInfo reports the family Qt actually matched, not the one requested, so this checks
        // the real substitution; bold is set so a styled request must also resolve.
        EXPECT_EQ(QFontInfo(reportQFont(font)).family(), c.resolved);
    }
}

// A layout that records its life cycle.
class LoggedLayout : public CatalogueLayout {
public:
    void DataReport_Initialize() override { log << "initialize"; }
    void DataReport_Terminate() override { log << "terminate"; }
    // Both lifecycle hooks and the preview callback append to this list, so one comparison checks
    // the order of all three.
    QStringList log;
};

TEST_F(ReportTest, PreviewIsModalThroughTheRunnerAndPaintsTheLaidOutPages)
{
    addCategory("A", "Anchors");
    Transaction rows(Database::instance());
    for (int i = 0; i < 90; ++i)
        addItem(QStringLiteral("A-%1").arg(i), "Anchor", "A", 1);
    // Committing inside one Transaction writes the 90 inserts together, before the data source is
    // opened.
    rows.commit();
    LoggedLayout layout;
    layout.setDataSource(categoriesWithItems());

    int previewPages = -1;
    // The lambda receives each dialog the runner would show modally; what it returns is used as
    // that dialog's result, so the test runs without user input.
    ModalRunner::Scope runner([&](QDialog& dialog) {
        layout.log << "preview";
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        EXPECT_NE(preview, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Catalogue");
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
            // updatePreview lays out every page in the preview widget, so pageCount reflects what
            // was painted rather than zero.
            widget->updatePreview(); // paints every page through the printer's preview
            previewPages = widget->pageCount();
        }
        // Returning Rejected ends the preview, which lets ReportRunner::show go on to Terminate
        // and return its model.
        return int(QDialog::Rejected);
    });
    const PageModel model = ReportRunner::show(layout);

    // "preview" sits between the two hooks, so the dialog runs after DataReport_Initialize and
    // before DataReport_Terminate.
    EXPECT_EQ(layout.log, QStringList({"initialize", "preview", "terminate"}));
    EXPECT_GE(model.pageCount(), 2);
    // The painted page count must equal the model's, so the preview shows the same pages the
    // layout produced.
    EXPECT_EQ(previewPages, model.pageCount());
}

TEST_F(ReportTest, PdfExportWritesTheFileAndReportsAFolderItCannotWriteTo)
{
    addCategory("A", "Anchors");
    addItem("A-1", "Anchor", "A", 1);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString path = out.filePath("catalogue.pdf");

    LoggedLayout layout;
    layout.setDataSource(categoriesWithItems());
    // One barcode, one filled box and one image are added to the header so that the export must
    // draw each of these kinds.
    layout.reportHeader().addBarcode("Bars", {6000, 0, 3000, 400}, {}).caption = "*A-1*";
    layout.reportHeader().addBox("Frame", {0, 0, 9000, 600}).fillColor = QColor(0xE0E0E0);
    layout.reportHeader().addImage("Logo", {0, 0, 600, 600}).picture =
        QImage(8, 4, QImage::Format_RGB32);
    ASSERT_TRUE(ReportRunner::exportPdf(layout, path));
    // No "preview" entry appears, so a PDF export runs the lifecycle hooks without opening any
    // dialog.
    EXPECT_EQ(layout.log, QStringList({"initialize", "terminate"}));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Every PDF file starts with the "%PDF" signature; the size floor rules out an empty or
    // truncated document.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);

    // The parent folders do not exist, so the export must return false instead of creating them or
    // throwing.
    EXPECT_FALSE(ReportRunner::exportPdf(layout, out.filePath("missing/folder/x.pdf")));
}
