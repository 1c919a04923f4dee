/*
 * Lays out the opening balances of one location. The report header holds the company, title, date
 * and location. A category group has a boxed header with the name over the column captions, and a
 * footer that sums quantity and amount. Each level3 opening line gets one detail line. Below come
 * the page footer and a report footer with the grand total. initializeCaptions fills the texts
 * taken from AppState and from the window's location list when the layout initialises.
 */
#include "layouts/inv_ob.h"

#include "layouts/list_page_footer.h"
#include "ui/app_state.h"
#include "ui/formats.h"

#include <QComboBox>
#include <QWidget>

namespace {

const QString ValueFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Lines = QStringLiteral("level3");
constexpr int Width = 10080;
// The height of every cell, whether caption, line or total.
constexpr int Row = 260;

// The columns: left edge and width in twips.
struct Column {
    int left;
    int width;
};
constexpr Column Code{120, 1300};
constexpr Column Name{1480, 3700};
constexpr Column Quantity{5240, 1300};
constexpr Column Unit{6600, 600};
constexpr Column Cost{7240, 1300};
constexpr Column Amount{8600, 1400};

// For example, at(Code, 420) gives {120, 420, 1300, 260}.
QRect at(Column c, int top)
{
    return {c.left, top, c.width, Row};
}

}  // namespace

InvOB::InvOB(Recordset& iob, const QWidget* window)
    : FormRecordsetLayout(QStringLiteral("Inventory Opening Balances"), iob), m_window(window)
{
    leftMargin = rightMargin = 900;
    reportWidth = Width;

    ReportSection& head = reportHeader();
    head.height = 1400;
    head.addLabel(QStringLiteral("CoName"), {0, 0, Width, 400}).bold().fontSize(14).align(TextAlign::Center);
    head.addLabel(QStringLiteral("ReportLabel"), {0, 430, Width, 300}, QStringLiteral("Inventory Opening Balances"))
        .bold()
        .fontSize(11)
        .align(TextAlign::Center);
    // ReportDate and LocLbl are added empty and filled in initializeCaptions.
    head.addLabel(QStringLiteral("ReportDate"), {0, 760, Width, Row}).align(TextAlign::Center);
    head.addLabel(QStringLiteral("LocLbl"), {0, 1060, Width, Row}).bold();

    ReportGroup& category = addGroup();
    ReportSection& cat = *category.header;
    cat.height = 760;
    // The box runs from 60 to 700. It encloses the category name at 110 and the captions from 420
    // to 680.
    cat.addBox(QStringLiteral("CatBox"), {0, 60, Width, 640});
    cat.addField(QStringLiteral("CatName"), {Code.left, 110, 8000, Row}, QStringLiteral("CatName")).bold();
    const int captions = 420;
    cat.addLabel(QStringLiteral("CodeLbl"), at(Code, captions), QStringLiteral("Item Code")).bold();
    cat.addLabel(QStringLiteral("NameLbl"), at(Name, captions), QStringLiteral("Item Name")).bold();
    cat.addLabel(QStringLiteral("QtyLbl"), at(Quantity, captions), QStringLiteral("Quantity"))
        .bold()
        .align(TextAlign::Right);
    // These captions are added empty, because their text carries the currency symbol set in
    // initializeCaptions. The Unit column has no caption.
    cat.addLabel(QStringLiteral("CLbl"), at(Cost, captions)).bold().align(TextAlign::Right);
    cat.addLabel(QStringLiteral("VLbl"), at(Amount, captions)).bold().align(TextAlign::Right);

    // Set before the detail fields are added, because they are bound to the same member.
    detailMember = Lines;
    ReportSection& line = detail();
    line.height = 270;
    line.addField(QStringLiteral("ItemCode"), at(Code, 0), QStringLiteral("ItemCode"), {}, Lines);
    line.addField(QStringLiteral("ItemName"), at(Name, 0), QStringLiteral("ItemName"), {}, Lines);
    line.addField(QStringLiteral("StockIn"), at(Quantity, 0), QStringLiteral("StockIn"), ValueFormat, Lines)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("Unit"), at(Unit, 0), QStringLiteral("Unit"), {}, Lines);
    line.addField(QStringLiteral("Rate"), at(Cost, 0), QStringLiteral("Rate"), ValueFormat, Lines)
        .align(TextAlign::Right);
    line.addField(QStringLiteral("ItemValue"), at(Amount, 0), QStringLiteral("ItemValue"), ValueFormat, Lines)
        .align(TextAlign::Right);

    ReportSection& totals = *category.footer;
    totals.height = 420;
    // The rule starts at the Quantity column and runs 10080 − 5240 = 4840 twips to the band's
    // right edge, over the quantity, unit, cost and amount columns.
    totals.addLine(QStringLiteral("TotalsRule"), {Quantity.left, 30, Width - Quantity.left, 0});
    totals.addLabel(QStringLiteral("TotalsLbl"), at(Name, 80), QStringLiteral("Totals")).bold();
    // Placed in the category footer, so these sums total the lines of one category.
    totals.addSum(QStringLiteral("QtyTotal"), at(Quantity, 80), QStringLiteral("StockIn"), ValueFormat, Lines)
        .bold()
        .align(TextAlign::Right);
    totals.addSum(QStringLiteral("ValueTotal"), at(Amount, 80), QStringLiteral("ItemValue"), ValueFormat, Lines)
        .bold()
        .align(TextAlign::Right);

    // The shared footer supplies the PrintByLbl that initializeCaptions fills.
    addListPageFooter(pageFooter(), Width, QStringLiteral("FooterLine"), Qt::black);

    ReportSection& end = reportFooter();
    end.height = 560;
    end.addBox(QStringLiteral("TotalBox"), {0, 80, Width, 400});
    end.addLabel(QStringLiteral("TtlLbl"), {Code.left, 150, 6000, Row}).bold();
    // The same sum of ItemValue as in the category footer, placed in the report footer for the
    // grand total.
    end.addSum(QStringLiteral("GrandTotal"), at(Amount, 150), QStringLiteral("ItemValue"), ValueFormat, Lines)
        .bold()
        .align(TextAlign::Right);
}

void InvOB::initializeCaptions()
{
    const AppState& state = AppState::instance();
    control(QStringLiteral("CoName")).caption = state.BizName;
    control(QStringLiteral("ReportDate")).caption =
        QStringLiteral("As On ") + formatDate(state.OpenDate, QStringLiteral("mmm dd, yyyy"));
    // If the window is null or has no LocationList combo box, the caption below prints only its
    // prefix.
    const auto* location = m_window ? m_window->findChild<QComboBox*>(QStringLiteral("LocationList")) : nullptr;
    control(QStringLiteral("LocLbl")).caption =
        QStringLiteral("Inventory Location: ") + (location ? location->currentText() : QString());
    // The currency symbol is appended to each caption that shows money.
    control(QStringLiteral("VLbl")).caption = QStringLiteral("Amount ") + state.CurrencySymbol;
    control(QStringLiteral("CLbl")).caption = QStringLiteral("Cost ") + state.CurrencySymbol;
    control(QStringLiteral("TtlLbl")).caption = QStringLiteral("Total Value of Opening Inventory  ") + state.CurrencySymbol;
    control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
}
