/*
 * Builds and runs the item purchase or sale analysis window; the settings it is given decide which
 * one. The constructor lays out and connects the controls, then Form_Load restores the saved
 * selection. View and Print check the item and the selection; LoadAnalysis then reads the rows
 * through itemAnalysisRows into AnalysisRst, binds them to the grid and to two hidden boxes, and
 * fills the totals. Print then hands AnalysisRst to the printed layout. A double-click reads the
 * current line's TranNo and TranType from the hidden boxes to open its document.
 */
#include "analysis/item_analysis.h"

#include "analysis/item_analysis_query.h"
#include "analysis/party_lookup.h"
#include "data/database.h"
#include "documents/document_types.h"
#include "layouts/purch_sale_analysis.h"
#include "report/report_runner.h"
#include "documents/item_lookup.h"
#include "ui/app_state.h"
#include "ui/column_totals.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/message_service.h"
#include "ui/rights.h"
#include "ui/widget_helpers.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString GridAmount = QStringLiteral("0.00;(0.00)");
const QString TotalAmount = QStringLiteral("0.00; (0.00)");

// Grid column indexes in the order setColumns lists them, counting from 0: Text1 is 2, Quantity 3,
// GrossAmount 6, DiscAmount 7 and AmtExclTax 8. Reordering the columns means changing these too.
enum AnalysisColumn {
    PartyColumn = 2,
    QuantityColumn = 3,
    GrossColumn = 6,
    DiscountColumn = 7,
    NetColumn = 8
};

// A stock window brought up by name after its right, with nothing handed over.
void bringUp(int right, const QString& window)
{
    // Without the right nothing happens; with it, a window name the registry does not know is
    // skipped rather than passed to ActivateWindow.
    if (!CheckUserRight(right))
        return;
    if (WindowRegistry::instance().isRegistered(window))
        ActivateWindow(window);
}

} // namespace

const ItemAnalysisSettings& purchaseAnalysisSettings()
{
    // Static, because each ItemAnalysis keeps a reference to its settings, so they must outlive
    // every window; the purchase side shows the vendor's number D1 in the first column.
    static const ItemAnalysisSettings settings{&purchaseSide(),
                                               QStringLiteral("Item Purchase Analysis"),
                                               QStringLiteral("Vendor"), QStringLiteral("D1")};
    return settings;
}

const ItemAnalysisSettings& saleAnalysisSettings()
{
    static const ItemAnalysisSettings settings{&saleSide(), QStringLiteral("Item Sale Analysis"),
                                               QStringLiteral("Customer"),
                                               QStringLiteral("TranRefShort")};
    return settings;
}

ItemAnalysis::ItemAnalysis(const ItemAnalysisSettings& settings, QWidget* parent)
    : SelectionWindow(settings.partyCaption, parent), m_settings(settings)
{
    buildControls();
    Form_Load();
}

ItemAnalysis::~ItemAnalysis() = default;

void ItemAnalysis::buildControls()
{
    setWindowTitle(m_settings.caption);
    Label5 = makeHeading(m_settings.caption, QStringLiteral("Label5"), this);
    auto* label1 = new QLabel(QStringLiteral("Select Item"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ICode = makeBox(QStringLiteral("ICode"), 0, this);
    IName = makeBox(QStringLiteral("IName"), 0, this);
    ViewBttn = makeButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    PrintBttn = makeButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    LedgerBttn =
        makeButton(QStringLiteral("Inventory Ledgers"), QStringLiteral("LedgerBttn"), this);
    TrialBttn = makeButton(QStringLiteral("Inventory Balances"), QStringLiteral("TrialBttn"), this);
    DetailGrid = named(new DataGrid(this), QStringLiteral("DetailGrid"));
    LTranNo = named(new QLineEdit(this), QStringLiteral("LTranNo"));
    LTranType = named(new QLineEdit(this), QStringLiteral("LTranType"));
    // Kept hidden: LoadAnalysis binds them to the current row's TranNo and TranType, and they
    // carry the line that a double-click opens.
    LTranNo->hide();
    LTranType->hide();
    DetailTotals = named(new ColumnTotals(this), QStringLiteral("DetailTotals"));
    TotLbl = named(new QLabel(DetailTotals), QStringLiteral("TotLbl"));
    QTtl = makeBox(QStringLiteral("QTtl"), 0, DetailTotals);
    GTtl = makeBox(QStringLiteral("GTtl"), 0, DetailTotals);
    DTtl = makeBox(QStringLiteral("DTtl"), 0, DetailTotals);
    ExTtl = makeBox(QStringLiteral("ExTtl"), 0, DetailTotals);
    // The totals are computed, so their boxes take no typing.
    for (QLineEdit* box : {QTtl, GTtl, DTtl, ExTtl}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }

    auto* item = new QHBoxLayout;
    item->addWidget(label1);
    item->addWidget(ICode);
    item->addWidget(IName, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(ViewBttn, 0, 0);
    buttons->addWidget(PrintBttn, 0, 1);
    buttons->addWidget(LedgerBttn, 1, 0);
    buttons->addWidget(TrialBttn, 1, 1);
    auto* choices = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(item);
    left->addLayout(selectionLayout());
    choices->addLayout(left, 1);
    choices->addLayout(buttons);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label5);
    page->addLayout(choices);
    page->addWidget(DetailGrid, 1);
    page->addWidget(DetailTotals);
    setTabOrder(ICode, IName);
    // The tab order runs from ICode to IName and then on into the selection controls.
    setSelectionTabOrder(IName);

    m_items = new ItemLookup(this, QStringLiteral("ItemCodeList"), QStringLiteral("InvCodeTxt"),
                             sharedItemListValidator());
    m_items->addBox(ICode, IName);

    m_source = new DataSource(this);
    DetailGrid->setReadOnly(true);
    DetailGrid->setColumns({
        {m_settings.referenceField, "    Tran. No.", 1200, Qt::AlignCenter, {}},
        {"TranDate", "        Date", 1200, Qt::AlignCenter, "dd/MM/yyyy"},
        {"Text1", m_settings.partyCaption, 3600, Qt::AlignLeft, {}},
        {"Quantity", "     Quantity", 1200, Qt::AlignCenter, GridAmount},
        {"Unit", "  Unit", 700, Qt::AlignCenter, {}},
        {"Rate", "       Rate", 1100, Qt::AlignRight, GridAmount},
        {"GrossAmount", "  Gross Amount", 1400, Qt::AlignRight, GridAmount},
        {"DiscAmount", "    Discount", 1100, Qt::AlignRight, GridAmount},
        {"AmtExclTax", "    Net Amount", 1400, Qt::AlignRight, GridAmount},
    });
    // The captions keep their leading blanks whatever the screen's font.
    DetailGrid->widenColumnsToCaptions();
    DetailGrid->setFillColumn(PartyColumn);
    // Each totals box is tied to its grid column by the indexes above.
    DetailTotals->addBox(QTtl, QuantityColumn);
    DetailTotals->addBox(GTtl, GrossColumn);
    DetailTotals->addBox(DTtl, DiscountColumn);
    DetailTotals->addBox(ExTtl, NetColumn);
    DetailTotals->setCaption(TotLbl);
    DetailTotals->follow(DetailGrid);

    connect(ViewBttn, &QPushButton::clicked, this, &ItemAnalysis::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &ItemAnalysis::PrintBttn_Click);
    connect(LedgerBttn, &QPushButton::clicked, this, &ItemAnalysis::LedgerBttn_Click);
    connect(TrialBttn, &QPushButton::clicked, this, &ItemAnalysis::TrialBttn_Click);
    connect(DetailGrid, &DataGrid::DblClick, this, &ItemAnalysis::DetailGrid_DblClick);
}

void ItemAnalysis::Form_Load()
{
    placeAtTopLeft();
    loadSelection();
    m_items->hideList();
    TotLbl->setText(QStringLiteral("Totals ") + AppState::instance().CurrencySymbol);
}

bool ItemAnalysis::validRequest(const QString& verb)
{
    // An empty item name stops the request here: focus goes back to the code box, and the party
    // and employee checks are not reached.
    if (IName->text().isEmpty()) {
        Messages::information(
            QStringLiteral("Select a valid inventory item to %1 analysis.").arg(verb),
            QStringLiteral("Invalid Item"), this);
        ICode->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return validSelection(QStringLiteral("Select a valid party to %1 analysis").arg(verb),
                          QStringLiteral("Select a valid employee to %1 analysis").arg(verb));
}

bool ItemAnalysis::LoadAnalysis()
{
    Recordset rows;
    try {
        // The rows are read into a local first, so that a failed query leaves AnalysisRst and the
        // grid as they were.
        rows = itemAnalysisRows(*m_settings.side, ICode->text(), filter());
    } catch (const DbError& error) {
        // The previous result stays on screen.
        Messages::information(error.message(), QStringLiteral("Cannot Display"), this);
        return false;
    }
    // The old bindings are dropped before the old recordset is closed and replaced, then rebuilt
    // on the new one, so that nothing stays bound to a closed recordset.
    m_source->unbind(LTranNo);
    m_source->unbind(LTranType);
    DetailGrid->unbind();
    AnalysisRst.close();
    AnalysisRst = rows;
    m_source->setRecordset(AnalysisRst);
    DetailGrid->setDataSource(m_source);
    m_source->bind(LTranNo, QStringLiteral("TranNo"));
    m_source->bind(LTranType, QStringLiteral("TranType"));
    ShowAnalysisTotals();
    return true;
}

// Added up on a copy, so that the grid's current line stays; an empty value adds nothing.
void ItemAnalysis::ShowAnalysisTotals()
{
    // sums, fields and boxes share their index: 0 quantity, 1 gross, 2 discount, 3 net.
    double sums[4] = {0, 0, 0, 0};
    const char* const fields[4] = {"Quantity", "GrossAmount", "DiscAmount", "AmtExclTax"};
    Recordset copy = AnalysisRst.clone();
    for (copy.moveFirst(); !copy.eof(); copy.moveNext())
        for (int i = 0; i < 4; ++i)
            sums[i] += copy.number(QLatin1String(fields[i]));
    copy.close();
    QLineEdit* boxes[4] = {QTtl, GTtl, DTtl, ExTtl};
    for (int i = 0; i < 4; ++i)
        boxes[i]->setText(formatNumber(sums[i], TotalAmount));
}

void ItemAnalysis::ViewBttn_Click()
{
    if (!validRequest(QStringLiteral("view")))
        return;
    // A failed load has already told the user, so View has nothing more to do.
    LoadAnalysis();
    m_items->hideList();
}

void ItemAnalysis::PrintBttn_Click()
{
    if (!validRequest(QStringLiteral("print")))
        return;
    const bool loaded = LoadAnalysis();
    m_items->hideList();
    // Never a preview of an earlier result under the new heading.
    if (!loaded)
        return;
    // The side code (1 purchase, 3 sale) goes into the shared application state before the layout
    // is built from the header and AnalysisRst.
    AppState::instance().SaleOrPurchase = m_settings.side->sideCode;
    ItemAnalysisHeader header{IName->text(), SelectionOpt.value(3)->isChecked(), DateFrom->date(),
                              DateTo->date()};
    PurchSaleAnalysis layout(header, AnalysisRst);
    ReportRunner::show(layout, this);
}

void ItemAnalysis::LedgerBttn_Click()
{
    // Opens the ledger window empty: the item chosen here is not handed over.
    bringUp(232, QStringLiteral("InventoryLedgers"));
}

void ItemAnalysis::TrialBttn_Click()
{
    bringUp(236, QStringLiteral("InventoryBalances"));
}

void ItemAnalysis::DetailGrid_DblClick()
{
    const TradeSide& side = *m_settings.side;
    // The line's number and kind are passed with the side's invoice and return kinds, e.g. 22 and
    // 25 on the purchase side; the tax kind, whose lines the query also lists, is not among them.
    OpenDocumentFromList(LTranNo->text(), LTranType->text(), {side.invoiceType, side.returnType});
}
