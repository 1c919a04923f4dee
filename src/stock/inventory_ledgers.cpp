/*
 * Builds and runs the item-ledger window for one item. buildControls creates the widgets, grid
 * columns and totals row, ties ICode and IName through an ItemLookup, and connects the signals.
 * Form_Load fills the location list and sets default dates, and when AppState carries a hand-over
 * it loads that item at once. LoadLedger reads the rows for the current choices into m_ledger and
 * shows them with the brought-forward amount and totals. The hidden transaction boxes bound to the
 * grid let a double-click open the line's document. Print reloads and passes the header and rows
 * to the bin-card layout.
 */
#include "stock/inventory_ledgers.h"

#include "data/database.h"
#include "documents/document_types.h"
#include "layouts/stock_bin_rpt.h"
#include "report/report_runner.h"
#include "documents/item_lookup.h"
#include "stock/ledger_windows.h"
#include "stock/print_bins.h"
#include "ui/app_state.h"
#include "ui/column_totals.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"
#include "ui/rights.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Same two-section amount pattern as the balances window; the bracketed section is for negatives.
const QString AmountFormat = QStringLiteral("0.00;(0.00)");

// Grid columns that take the extra width or have a total under them.
enum LedgerColumn { PartyColumn = 3, InColumn = 4, OutColumn = 5, BalanceColumn = 11 };

} // namespace

InventoryLedgers::InventoryLedgers(QWidget* parent) : QWidget(parent)
{
    buildControls();
    Form_Load();
}

InventoryLedgers::~InventoryLedgers() = default;

// Rows held by the grid's source; empty until LoadLedger first runs.
const Recordset& InventoryLedgers::bin() const
{
    return m_binSource->recordset();
}

void InventoryLedgers::buildControls()
{
    setWindowTitle(QStringLiteral("Inventory Ledgers"));
    auto* title = new QLabel(QStringLiteral("Inventory Ledgers"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont big = title->font();
    big.setPointSize(14);
    big.setBold(true);
    title->setFont(big);

    ICode = namedChild<QLineEdit>(this, "ICode");
    IName = namedChild<QLineEdit>(this, "IName");
    DateOpt = namedChild<QCheckBox>(this, "DateOpt", QStringLiteral("Period From"));
    for (int i = 0; i < 2; ++i)
        LedgerDt[size_t(i)] = datePicker(this, QStringLiteral("LedgerDt_%1").arg(i));
    LocationOpt = namedChild<QCheckBox>(this, "LocationOpt", QStringLiteral("Inventory Location"));
    LocationList = namedChild<DataCombo>(this, "LocationList");
    DetailGrid = namedChild<DataGrid>(this, "DetailGrid");
    LTranNo = namedChild<QLineEdit>(this, "LTranNo");
    LTranType = namedChild<QLineEdit>(this, "LTranType");
    // Kept hidden; bound to TranNo and TranType so they always hold the current row's document,
    // which the double-click opens.
    LTranNo->hide();
    LTranType->hide();
    // Caption and amount of the brought-forward balance, filled only when the ledger has one.
    OBLbl1 = namedChild<QLabel>(this, "OBLbl1");
    OBLbl2 = namedChild<QLabel>(this, "OBLbl2");
    DetailTotals = namedChild<ColumnTotals>(this, "DetailTotals");
    TotalIn = namedChild<QLineEdit>(DetailTotals, "TotalIn");
    TotalOut = namedChild<QLineEdit>(DetailTotals, "TotalOut");
    Balance = namedChild<QLineEdit>(DetailTotals, "Balance");
    for (QLineEdit* box : {TotalIn, TotalOut, Balance}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }
    ViewBttn = namedChild<QPushButton>(this, "ViewBttn", QStringLiteral("Display"));
    PrintBttn = namedChild<QPushButton>(this, "PrintBttn", QStringLiteral("Print"));
    MultiBttn =
        namedChild<QPushButton>(this, "MultiBttn", QStringLiteral("Print Multiple Ledgers"));
    TrialBttn = namedChild<QPushButton>(this, "TrialBttn", QStringLiteral("Inventory Balance"));
    ViewBttn->setToolTip(QStringLiteral("View Inventory Ledger"));
    PrintBttn->setToolTip(QStringLiteral("Print Inventory Ledger"));

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Select Item"), this), 0, 0);
    choices->addWidget(ICode, 0, 1);
    choices->addWidget(IName, 0, 2, 1, 3);
    choices->addWidget(DateOpt, 1, 0);
    choices->addWidget(LedgerDt[0], 1, 1);
    choices->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2, Qt::AlignCenter);
    choices->addWidget(LedgerDt[1], 1, 3);
    choices->addWidget(LocationOpt, 2, 0);
    choices->addWidget(LocationList, 2, 1, 1, 3);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {ViewBttn, PrintBttn, MultiBttn, TrialBttn})
        buttons->addWidget(button);
    choices->addLayout(buttons, 0, 5, 3, 1);
    choices->setColumnStretch(4, 1);

    auto* forward = new QHBoxLayout;
    forward->addWidget(OBLbl1);
    forward->addWidget(OBLbl2);
    forward->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addWidget(title);
    page->addLayout(choices);
    page->addLayout(forward);
    page->addWidget(DetailGrid, 1);
    page->addWidget(DetailTotals);

    // ICode and IName work as a pair. An empty IName is taken as "no valid item" by choicesValid.
    m_lookup = new ItemLookup(this, QStringLiteral("ItemCodeList"), QStringLiteral("InvCodeTxt"),
                              sharedItemListValidator());
    m_lookup->addBox(ICode, IName);

    m_binSource = new DataSource(this);
    m_binSource->setObjectName(QStringLiteral("bin"));
    DetailGrid->setReadOnly(true);
    // Zero-based, Text1 is at 3, StockIn at 4, StockOut at 5 and Balance at 11, matching
    // LedgerColumn.
    DetailGrid->setColumns({
        {"TranDate", "      Date", 1000, Qt::AlignCenter, "dd-MM-yy"},
        {"TranRefShort", "  Tran. No.", 1500, Qt::AlignCenter, {}},
        {"D1", "   Ref. No.", 1000, Qt::AlignCenter, {}},
        {"Text1", "Party Name", 1380, Qt::AlignLeft, {}},
        {"StockIn", "      Qty In", 1000, Qt::AlignRight, AmountFormat},
        {"StockOut", "     Qty Out", 1000, Qt::AlignRight, AmountFormat},
        {"Unit", "   Unit", 700, Qt::AlignCenter, {}},
        {"Rate", "        Rate", 1000, Qt::AlignRight, AmountFormat},
        {"GrossAmt", "Gross Amount", 1200, Qt::AlignRight, AmountFormat},
        {"DiscAmt", "    Discount", 1000, Qt::AlignRight, AmountFormat},
        {"ItemValue", "  Net Amount", 1200, Qt::AlignRight, AmountFormat},
        {"Balance", "  Balance Qty", 1200, Qt::AlignRight, AmountFormat},
    });
    // Every caption whole; the party's name takes what is left, at 1024 pixels too.
    DetailGrid->widenColumnsToCaptions();
    DetailGrid->setFillColumn(PartyColumn);
    // "Balance" names the closing balance only; the other two read as their columns' totals.
    DetailTotals->addBox(TotalIn, InColumn);
    DetailTotals->addBox(TotalOut, OutColumn);
    DetailTotals->addBox(Balance, BalanceColumn);
    DetailTotals->setCaption(new QLabel(QStringLiteral("Balance"), DetailTotals), Balance);
    DetailTotals->follow(DetailGrid);

    connect(ViewBttn, &QPushButton::clicked, this, &InventoryLedgers::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &InventoryLedgers::PrintBttn_Click);
    connect(MultiBttn, &QPushButton::clicked, this, &InventoryLedgers::MultiBttn_Click);
    connect(TrialBttn, &QPushButton::clicked, this, &InventoryLedgers::TrialBttn_Click);
    connect(DetailGrid, &DataGrid::DblClick, this, &InventoryLedgers::DetailGrid_DblClick);
    connect(DateOpt, &QCheckBox::clicked, this, &InventoryLedgers::DateOpt_Click);
    connect(LocationOpt, &QCheckBox::clicked, this, &InventoryLedgers::LocationOpt_Click);
}

// The list is filled before the boxes are synced, so the location list starts empty and disabled.
void InventoryLedgers::Form_Load()
{
    AppState& state = AppState::instance();
    placeAtTopLeft(this);
    LocationList->setRowSource(
        Database::instance().query(QStringLiteral("SELECT LocationID AS Locationid, LocationName "
                                                  "FROM StockLocation ORDER BY LocationName")),
        QStringLiteral("LocationName"), QStringLiteral("Locationid"));
    LocationList->setText(QString());
    LedgerDt[0]->setDate(state.OpenDate.isValid() ? state.OpenDate : QDate::currentDate());
    LedgerDt[1]->setDate(QDate::currentDate());
    // Calling the handlers directly makes the pickers and list follow the boxes' initial unticked
    // state.
    DateOpt_Click();
    LocationOpt_Click();

    // A hand-over from the balances window shows the whole ledger: period and location are
    // cleared, and the item is loaded without choicesValid. BOpen is then cleared so later windows
    // open empty.
    if (state.BOpen) {
        ICode->setText(state.BalCodeRef);
        LocationOpt->setChecked(false);
        DateOpt->setChecked(false);
        DateOpt_Click();
        LocationOpt_Click();
        OBLbl1->clear();
        OBLbl2->clear();
        LoadLedger();
        state.BOpen = false;
    }
    state.LOpen = false;
}

// Both pickers follow the tick. Their dates are kept while disabled, and LoadLedger passes the
// period flag so the dates are ignored then.
void InventoryLedgers::DateOpt_Click()
{
    for (QDateEdit* picker : LedgerDt)
        picker->setEnabled(DateOpt->isChecked());
}

void InventoryLedgers::LocationOpt_Click()
{
    LocationList->setEnabled(LocationOpt->isChecked());
}

// The item is checked before the location. Example: no item and an unmatched location shows only
// the item message. The location message has no widget to focus.
bool InventoryLedgers::choicesValid(const QString& itemMessage)
{
    if (IName->text().isEmpty()) {
        Messages::information(itemMessage, QStringLiteral("Invalid Item"), this);
        ICode->setFocus();
        return false;
    }
    if (LocationOpt->isChecked() && !LocationList->matchedEntry()) {
        Messages::information(QStringLiteral("Select a correct location of inventory."),
                              QStringLiteral("Invalid Location"), this);
        return false;
    }
    return true;
}

void InventoryLedgers::LoadLedger()
{
    LedgerChoice choice;
    choice.itemCode = ICode->text();
    choice.period = DateOpt->isChecked();
    choice.from = LedgerDt[0]->date();
    choice.to = LedgerDt[1]->date();
    // Location 0 when the tick is clear, the same way as in the balances window.
    choice.location = LocationOpt->isChecked() ? LocationList->boundValue().toInt() : 0;
    // Read first: a failed read leaves the ledger shown as it was.
    LedgerResult rows = loadLedgerRows(choice);
    // The grid is detached before m_ledger, whose rows it shows, is overwritten. It is attached
    // again once the source holds the new rows.
    DetailGrid->unbind();
    m_ledger = std::move(rows);

    // Without a brought-forward balance both labels are cleared, so an earlier period's amount
    // never stays on screen.
    if (m_ledger.broughtForward) {
        OBLbl1->setText(QStringLiteral("Balance Brought Forward"));
        OBLbl2->setText(formatNumber(m_ledger.opening, AmountFormat));
    } else {
        OBLbl1->clear();
        OBLbl2->clear();
    }
    TotalIn->setText(formatNumber(m_ledger.totalIn, AmountFormat));
    TotalOut->setText(formatNumber(m_ledger.totalOut, AmountFormat));
    Balance->setText(formatNumber(m_ledger.closing, AmountFormat));

    // The hidden boxes are unbound while the rows are swapped and bound again afterwards, so they
    // follow the new current row.
    m_binSource->unbind(LTranNo);
    m_binSource->unbind(LTranType);
    m_binSource->setRecordset(m_ledger.bin);
    DetailGrid->setDataSource(m_binSource);
    m_binSource->bind(LTranNo, QStringLiteral("TranNo"));
    m_binSource->bind(LTranType, QStringLiteral("TranType"));
}

void InventoryLedgers::ViewBttn_Click()
{
    if (!choicesValid(QStringLiteral("Select a valid inventory item to view ledger.")))
        return;
    LoadLedger();
    m_lookup->hideList();
}

StockBinHeader InventoryLedgers::binHeader() const
{
    StockBinHeader header;
    header.itemCode = ICode->text();
    header.itemName = IName->text();
    header.period = DateOpt->isChecked();
    header.from = LedgerDt[0]->date();
    header.to = LedgerDt[1]->date();
    header.location = LocationOpt->isChecked();
    header.locationName = LocationList->text();
    // The caption is empty when no balance was brought forward. broughtForward is then left at the
    // header's default.
    header.broughtForwardCaption = OBLbl1->text();
    if (m_ledger.broughtForward)
        header.broughtForward = m_ledger.opening;
    header.closing = m_ledger.closing;
    return header;
}

void InventoryLedgers::PrintBttn_Click()
{
    if (!choicesValid(QStringLiteral("Select a valid inventory item to print ledger.")))
        return;
    // Reloading first means the bin card shows the current choices, not what was last displayed.
    LoadLedger();
    m_lookup->hideList();
    StockBinRpt layout(binHeader(), bin());
    ReportRunner::show(layout, this);
}

void InventoryLedgers::MultiBttn_Click()
{
    // The multiple-ledger dialog runs modally and is destroyed when this method returns.
    PrintBins bins(this);
    ModalRunner::exec(bins);
}

void InventoryLedgers::TrialBttn_Click()
{
    if (!CheckUserRight(236))
        return;
    // Only runs after CheckUserRight accepts 236.
    ActivateWindow(QStringLiteral("InventoryBalances"));
}

void InventoryLedgers::DetailGrid_DblClick()
{
    // Opens the document of the current row, using the number and type held in the hidden bound
    // boxes.
    OpenDocumentFromList(LTranNo->text(), LTranType->text());
}
