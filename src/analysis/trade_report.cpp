/*
 * Shows the purchase or sale report on screen and prints its four registers; the settings passed
 * in choose the side. Construction builds the controls, then Form_Load places the window, resets
 * the selection and runs LoadReport. LoadReport queries reportRows, rebinds the grid and two
 * hidden boxes to the new set, and refreshes the five totals. Display validates and reloads. Each
 * print button builds its set into AppState::DetailRepRst, reloads the list and shows the matching
 * layout. A double click opens the document whose number and kind the hidden boxes hold.
 */
#include "analysis/trade_report.h"

#include "analysis/register_builders.h"
#include "analysis/report_query.h"
#include "data/database.h"
#include "documents/document_types.h"
#include "layouts/sale_purch_layouts.h"
#include "report/report_runner.h"
#include "ui/app_state.h"
#include "ui/column_totals.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// The grid shows a negative figure in brackets.
const QString GridAmount = QStringLiteral("#,##0.00;(#,##0.00)");
// Differs from GridAmount only by the space before a bracketed negative total.
const QString TotalAmount = QStringLiteral("#,##0.00; (#,##0.00)");

// Text1 is the grid's third column and TotGross its fifth. Both follow the column list in
// buildControls and must move with it.
enum ReportColumn { PartyColumn = 2, AmountColumn = 4 };

} // namespace

const TradeReportSettings& purchaseReportSettings()
{
    // Built on first call and kept for the program's run, so each window can hold a reference. The
    // purchase grid shows the vendor's number D1 as its reference.
    static const TradeReportSettings settings{&purchaseSide(), QStringLiteral("Purchase Report"),
                                              QStringLiteral("Vendor"), QStringLiteral("D1"),
                                              QStringLiteral("Purchase Register")};
    return settings;
}

const TradeReportSettings& saleReportSettings()
{
    static const TradeReportSettings settings{
        &saleSide(), QStringLiteral("Sale Report"), QStringLiteral("Customer"),
        QStringLiteral("TranRefShort"), QStringLiteral("Sale Register")};
    return settings;
}

TradeReport::TradeReport(const TradeReportSettings& settings, QWidget* parent)
    : SelectionWindow(settings.partyCaption, parent), m_settings(settings)
{
    // The controls must exist before Form_Load fills them.
    buildControls();
    Form_Load();
}

TradeReport::~TradeReport() = default;

const Recordset& TradeReport::ReportRst() const
{
    // Valid only once buildControls has created m_source.
    return m_source->recordset();
}

void TradeReport::buildControls()
{
    setWindowTitle(m_settings.caption);
    Label5 = makeHeading(m_settings.caption, QStringLiteral("Label5"), this);
    ViewBttn = makeButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    const QString prints[4] = {QStringLiteral("Invoices Summary"), QStringLiteral("Party Summary"),
                               m_settings.registerCaption, QStringLiteral("Items Summary")};
    for (int i = 0; i < 4; ++i) {
        // A button's index, not its place on screen, is what registerBuilder and
        // saleOrPurchaseLayout receive.
        PrintBttn[size_t(i)] = makeButton(prints[i], QStringLiteral("PrintBttn_%1").arg(i), this);
        connect(PrintBttn[size_t(i)], &QPushButton::clicked, this,
                [this, i] { PrintBttn_Click(i); });
    }
    DetailGrid = named(new DataGrid(this), QStringLiteral("DetailGrid"));
    LTranNo = named(new QLineEdit(this), QStringLiteral("LTranNo"));
    LTranType = named(new QLineEdit(this), QStringLiteral("LTranType"));
    // These carry the current row's TranNo and TranType for the double click, which is why they
    // stay bound though never shown.
    LTranNo->hide();
    LTranType->hide();
    DetailTotals = named(new ColumnTotals(this), QStringLiteral("DetailTotals"));
    TotLbl = named(new QLabel(QStringLiteral("Totals"), DetailTotals), QStringLiteral("TotLbl"));
    TGr = makeBox(QStringLiteral("TGr"), 0, DetailTotals);
    TD = makeBox(QStringLiteral("TD"), 0, DetailTotals);
    TEx = makeBox(QStringLiteral("TEx"), 0, DetailTotals);
    TFr = makeBox(QStringLiteral("TFr"), 0, DetailTotals);
    TIn = makeBox(QStringLiteral("TIn"), 0, DetailTotals);
    for (QLineEdit* box : {TGr, TD, TEx, TFr, TIn}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }

    // Display, Invoices Summary, the register, Party Summary, Items Summary.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {ViewBttn, PrintBttn[0], PrintBttn[2], PrintBttn[1], PrintBttn[3]})
        buttons->addWidget(button);
    auto* choices = new QHBoxLayout;
    // The options take the spare width, and the buttons keep their own.
    choices->addLayout(selectionLayout(), 1);
    choices->addLayout(buttons);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label5);
    page->addLayout(choices);
    page->addWidget(DetailGrid, 1);
    page->addWidget(DetailTotals);

    m_source = new DataSource(this);
    DetailGrid->setReadOnly(true);
    // The first column's field comes from the settings, while its caption reads "Invoice No." on
    // both sides.
    DetailGrid->setColumns({
        {m_settings.referenceField, "   Invoice No.", 1200, Qt::AlignCenter, {}},
        {"TranDate", "      Date", 1005, Qt::AlignCenter, "dd-MM-yy"},
        {"Text1", m_settings.partyCaption, 2060, Qt::AlignLeft, {}},
        {"EmpName", "Employee", 2295, Qt::AlignLeft, {}},
        {"TotGross", "        Amount", 1455, Qt::AlignRight, GridAmount},
        {"TotDiscount", "    Discount", 1170, Qt::AlignRight, GridAmount},
        {"TotExTax", "Amount After Disc", 1455, Qt::AlignRight, GridAmount},
        {"TotCarriage", " Carriage / Fr.", 1170, Qt::AlignRight, GridAmount},
        {"TotAmount", "     Net Amount", 1455, Qt::AlignRight, GridAmount},
    });
    // Every caption whole; the party's name takes what is left, at 1024 pixels too.
    DetailGrid->widenColumnsToCaptions();
    DetailGrid->setFillColumn(PartyColumn);
    // The five amount columns, in order, each with its total under it.
    int column = AmountColumn;
    // Columns 4 to 8, TotGross to TotAmount, pair with TGr, TD, TEx, TFr and TIn in that order.
    for (QLineEdit* box : {TGr, TD, TEx, TFr, TIn})
        DetailTotals->addBox(box, column++);
    DetailTotals->setCaption(TotLbl);
    DetailTotals->follow(DetailGrid);

    connect(ViewBttn, &QPushButton::clicked, this, &TradeReport::ViewBttn_Click);
    connect(DetailGrid, &DataGrid::DblClick, this, &TradeReport::DetailGrid_DblClick);
}

void TradeReport::Form_Load()
{
    placeAtTopLeft();
    // loadSelection clears every option, so the first list holds the side's documents unfiltered.
    loadSelection();
    LoadReport();
}

DocumentFilter TradeReport::reportFilter() const
{
    DocumentFilter f = filter();
    // Wildcards in the party text apply to this window's list and prints alike.
    f.partyWildcards = true;
    return f;
}

void TradeReport::LoadReport()
{
    Recordset rows;
    try {
        rows = reportRows(*m_settings.side, reportFilter());
    } catch (const DbError& error) {
        // The previous list stays on screen.
        Messages::information(error.message(), QStringLiteral("Cannot Display"), this);
        // Returning before the unbinding leaves the grid and boxes on the old set.
        return;
    }
    // The boxes and the grid are unbound before the set is closed and replaced, then bound again,
    // so none of them stays tied to a closed set.
    m_source->unbind(LTranNo);
    m_source->unbind(LTranType);
    DetailGrid->unbind();
    m_source->close();
    m_source->setRecordset(rows);
    DetailGrid->setDataSource(m_source);
    m_source->bind(LTranNo, QStringLiteral("TranNo"));
    m_source->bind(LTranType, QStringLiteral("TranType"));
    // The totals are taken from the new set after the grid shows it.
    ShowReportTotals();
}

void TradeReport::ShowReportTotals()
{
    // The totals are all zero when the bound set is not open.
    const ReportTotals totals = reportTotals(m_source->recordset());
    TGr->setText(formatNumber(totals.gross, TotalAmount));
    TD->setText(formatNumber(totals.discount, TotalAmount));
    TEx->setText(formatNumber(totals.exTax, TotalAmount));
    TFr->setText(formatNumber(totals.carriage, TotalAmount));
    TIn->setText(formatNumber(totals.amount, TotalAmount));
}

void TradeReport::ViewBttn_Click()
{
    if (!validSelection(QStringLiteral("Select a valid party to view report"),
                        QStringLiteral("Select a valid employee to view report")))
        return;
    LoadReport();
}

void TradeReport::PrintBttn_Click(int index)
{
    // An index with no builder does nothing, not even a validation message.
    const RegisterBuilder build = registerBuilder(index);
    if (!build)
        return;
    if (!validSelection(QStringLiteral("Select a valid party to print report"),
                        QStringLiteral("Select a valid employee to print report")))
        return;
    AppState& state = AppState::instance();
    // The side code and DetailRepRst stay in the shared state for the print to read.
    state.SaleOrPurchase = m_settings.side->sideCode;
    // On a failed build, the old set is not left behind; an empty set takes its place.
    state.DetailRepRst.close();
    try {
        state.DetailRepRst = build(*m_settings.side, reportFilter());
    } catch (const DbError& error) {
        state.DetailRepRst = Recordset();
        Messages::information(error.message(), QStringLiteral("Cannot Print"), this);
        return;
    }
    // The list is reloaded with the same filter, so the screen matches the print.
    LoadReport();
    // The period counts only when its option is ticked, though both dates are passed either way.
    const ReportPeriod period{SelectionOpt.value(3)->isChecked(), DateFrom->date(), DateTo->date()};
    std::unique_ptr<ReportLayout> layout = saleOrPurchaseLayout(index, period);
    ReportRunner::show(*layout, this);
}

void TradeReport::DetailGrid_DblClick()
{
    const TradeSide& side = *m_settings.side;
    // Only the side's invoice and return kinds may be opened. The number and kind come from the
    // hidden boxes bound to the current row.
    OpenDocumentFromList(LTranNo->text(), LTranType->text(), {side.invoiceType, side.returnType});
}
