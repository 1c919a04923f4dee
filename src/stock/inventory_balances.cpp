/*
 * Builds and runs the stock-balances window. buildControls creates the widgets, lays them out,
 * sets the grid's columns, binds the hidden BalCode box and connects the signals. Form_Load then
 * fills the category, brand and location lists and sets the default dates and disabled inputs.
 * Display checks the choices with passes, reads the rows for choice() into the grid and shows the
 * total value. Print checks them again, fills StockBalances2 and picks one of four layouts. A
 * double-click passes the row's item code to a fresh ledger window through AppState.
 */
#include "stock/inventory_balances.h"

#include "data/database.h"
#include "documents/item_lookup.h"
#include "layouts/stock_balances_rpt.h"
#include "report/report_runner.h"
#include "stock/item_range_lookup.h"
#include "stock/ledger_windows.h"
#include "ui/app_state.h"
#include "ui/column_totals.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/rights.h"
#include "ui/window_registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <memory>

namespace {

// Two-section pattern: the part after the semicolon is the bracketed form used for negative
// amounts. The total box uses its own pattern, with a space before the bracket.
const QString AmountFormat = QStringLiteral("0.00;(0.00)");

// Zero-based positions in the column list given to DetailGrid: ItemName is second (1) and
// ItemValues ninth (8). They must move if the columns are reordered.
enum BalanceColumn { NameColumn = 1, ValueColumn = 8 };

} // namespace

InventoryBalances::InventoryBalances(QWidget* parent) : QWidget(parent)
{
    buildControls();
    Form_Load();
}

// Rows of the last load. Print also ends by reloading, so after printing this holds the rows of
// the printed choice.
const Recordset& InventoryBalances::balances() const
{
    return m_balances->recordset();
}

void InventoryBalances::buildControls()
{
    setWindowTitle(QStringLiteral("Inventory Balances"));
    auto* title = new QLabel(QStringLiteral("Inventory Balances"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont big = title->font();
    big.setPointSize(14);
    big.setBold(true);
    title->setFont(big);

    AllOpt = namedChild<QRadioButton>(this, "AllOpt", QStringLiteral("All Inventory Items"));
    SelectOpt = namedChild<QRadioButton>(this, "SelectOpt", QStringLiteral("Select Category"));
    RangeOpt = namedChild<QRadioButton>(this, "RangeOpt", QStringLiteral("Range"));
    // The three options share one exclusive QButtonGroup, so checking one unchecks the other two.
    auto* options = new QButtonGroup(this);
    for (QRadioButton* option : {AllOpt, SelectOpt, RangeOpt})
        options->addButton(option);
    Cat = namedChild<DataCombo>(this, "Cat");
    SubTypeOpt = namedChild<QCheckBox>(this, "SubTypeOpt", QStringLiteral("Sub Category"));
    SubList = namedChild<DataCombo>(this, "SubList");
    SelectSub = namedChild<QCheckBox>(this, "SelectSub", QStringLiteral("Brand Name"));
    SubCat = namedChild<DataCombo>(this, "SubCat");
    LocationOpt = namedChild<QCheckBox>(this, "LocationOpt", QStringLiteral("Location"));
    LocationList = namedChild<DataCombo>(this, "LocationList");
    // BalDt[0] is the start of the period and BalDt[1] its end; both go into choice() and the
    // print header.
    for (int i = 0; i < 2; ++i)
        BalDt[size_t(i)] = datePicker(this, QStringLiteral("BalDt_%1").arg(i));
    ViewBttn = namedChild<QPushButton>(this, "ViewBttn", QStringLiteral("Display"));
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    const QString prints[] = {QStringLiteral("Print (Quantities)"),
                              QStringLiteral("Print (With Values)")};
    for (int i = 0; i < 2; ++i) {
        // Index 0 prints quantities only and index 1 prints with values. The index reaches
        // PrintBttn_Click through the lambda connected below.
        PrintBttn[size_t(i)] = new QPushButton(prints[i], this);
        PrintBttn[size_t(i)]->setObjectName(QStringLiteral("PrintBttn_%1").arg(i));
        PrintBttn[size_t(i)]->setToolTip(QStringLiteral("Print Balances"));
    }
    DetailGrid = namedChild<DataGrid>(this, "DetailGrid");
    BalCode = namedChild<QLineEdit>(this, "BalCode");
    // Stays hidden. Once bound to the itemcode field it holds the current row's item code, which
    // OpenItemLedger reads.
    BalCode->hide();
    LedgerTotals = namedChild<ColumnTotals>(this, "LedgerTotals");
    // The caption label and the total box are children of LedgerTotals, which places the total
    // under the Value column.
    TtlLbl = namedChild<QLabel>(LedgerTotals, "TtlLbl");
    InvValLbl = namedChild<QLineEdit>(LedgerTotals, "InvValLbl");
    InvValLbl->setReadOnly(true);
    InvValLbl->setAlignment(Qt::AlignRight);

    // The range boxes' validation list: the stock items as the window opens.
    m_range = new ItemRangeLookup(this, itemListValidator(stockItemEntries()));
    // The four boxes belong to m_range. The form keeps pointers to lay them out and to read them:
    // AccFrom/AccTo must be non-empty, while CodeFrom/CodeTo give the range bounds.
    CodeFrom = m_range->CodeFrom;
    AccFrom = m_range->AccFrom;
    CodeTo = m_range->CodeTo;
    AccTo = m_range->AccTo;

    // Columns 0–2 hold the item choice (all, category, sub-category, range). Columns 3–5 hold
    // brand, location, period and the buttons.
    auto* choices = new QGridLayout;
    choices->addWidget(AllOpt, 0, 0, 1, 2);
    choices->addWidget(SelectOpt, 1, 0);
    choices->addWidget(Cat, 1, 1, 1, 2);
    choices->addWidget(SubTypeOpt, 2, 0);
    choices->addWidget(SubList, 2, 1, 1, 2);
    choices->addWidget(RangeOpt, 3, 0);
    choices->addWidget(new QLabel(QStringLiteral("From"), this), 3, 1);
    choices->addWidget(CodeFrom, 4, 1);
    choices->addWidget(AccFrom, 4, 2);
    choices->addWidget(new QLabel(QStringLiteral("To"), this), 5, 1);
    choices->addWidget(CodeTo, 6, 1);
    choices->addWidget(AccTo, 6, 2);
    choices->addWidget(SelectSub, 0, 3);
    choices->addWidget(SubCat, 0, 4, 1, 2);
    choices->addWidget(LocationOpt, 1, 3);
    choices->addWidget(LocationList, 1, 4, 1, 2);
    choices->addWidget(new QLabel(QStringLiteral("For Period          From"), this), 2, 3);
    choices->addWidget(BalDt[0], 2, 4);
    choices->addWidget(new QLabel(QStringLiteral("To"), this), 3, 3, Qt::AlignRight);
    choices->addWidget(BalDt[1], 3, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ViewBttn);
    buttons->addWidget(PrintBttn[0]);
    buttons->addWidget(PrintBttn[1]);
    choices->addLayout(buttons, 5, 3, 2, 3);
    // Only the two name columns (2 and 5) take spare width, so the code boxes and date pickers
    // keep their size.
    choices->setColumnStretch(2, 1);
    choices->setColumnStretch(5, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(title);
    page->addLayout(choices);
    page->addWidget(DetailGrid, 1);
    page->addWidget(LedgerTotals);

    // One source feeds both the grid and the hidden BalCode box, so a row change updates the code
    // the ledger opens.
    m_balances = new DataSource(this);
    DetailGrid->setReadOnly(true);
    DetailGrid->setColumns({
        {"ItemCode", "       Item Code", 1300, Qt::AlignLeft, {}},
        {"ItemName", " Item Name", 3000, Qt::AlignLeft, {}},
        {"OPBal", " Opening Balance", 1300, Qt::AlignRight, AmountFormat},
        {"QtyIn", "   Quantity In", 1200, Qt::AlignRight, AmountFormat},
        {"QtyOut", " Quantity Out", 1200, Qt::AlignRight, AmountFormat},
        {"CLBal", " Closing Balance", 1300, Qt::AlignRight, AmountFormat},
        {"unit", "  Unit", 700, Qt::AlignLeft, {}},
        {"valuationCost2", "        Cost", 1100, Qt::AlignRight, AmountFormat},
        {"ItemValues", "          Value", 1300, Qt::AlignRight, AmountFormat},
    });
    // The captions keep their leading blanks whatever the screen's font.
    DetailGrid->widenColumnsToCaptions();
    // Item Name takes whatever width the other columns leave.
    DetailGrid->setFillColumn(NameColumn);
    LedgerTotals->addBox(InvValLbl, ValueColumn);
    LedgerTotals->setCaption(TtlLbl);
    LedgerTotals->follow(DetailGrid);
    DetailGrid->setDataSource(m_balances);
    m_balances->bind(BalCode, QStringLiteral("itemcode"));

    connect(AllOpt, &QRadioButton::clicked, this, &InventoryBalances::AllOpt_Click);
    connect(SelectOpt, &QRadioButton::clicked, this, &InventoryBalances::SelectOpt_Click);
    connect(RangeOpt, &QRadioButton::clicked, this, &InventoryBalances::RangeOpt_Click);
    connect(SubTypeOpt, &QCheckBox::clicked, this, &InventoryBalances::SubTypeOpt_Click);
    connect(SelectSub, &QCheckBox::clicked, this, &InventoryBalances::SelectSub_Click);
    connect(LocationOpt, &QCheckBox::clicked, this, &InventoryBalances::LocationOpt_Click);
    connect(Cat, &QComboBox::currentTextChanged, this, &InventoryBalances::Cat_Change);
    connect(ViewBttn, &QPushButton::clicked, this, &InventoryBalances::ViewBttn_Click);
    // i is captured by value, so each button passes its own index rather than the loop's final
    // value.
    for (int i = 0; i < 2; ++i)
        connect(PrintBttn[size_t(i)], &QPushButton::clicked, this,
                [this, i] { PrintBttn_Click(i); });
    connect(DetailGrid, &DataGrid::DblClick, this, &InventoryBalances::DetailGrid_DblClick);
}

void InventoryBalances::Form_Load()
{
    AppState& state = AppState::instance();
    Database& db = Database::instance();
    placeAtTopLeft(this);
    // Each list shows the name and binds the id. The category list leaves out the 'Service'
    // category.
    Cat->setRowSource(
        db.query(QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> 'Service' "
                                "ORDER BY CatName")),
        QStringLiteral("CatName"), QStringLiteral("CatID"));
    SubCat->setRowSource(
        db.query(QStringLiteral("SELECT BrandID AS brandID, BrandName AS brandName FROM Brands "
                                "ORDER BY BrandName")),
        QStringLiteral("brandName"), QStringLiteral("brandID"));
    LocationList->setRowSource(
        db.query(QStringLiteral("SELECT LocationID AS locationid, LocationName AS locationname "
                                "FROM StockLocation ORDER BY LocationName")),
        QStringLiteral("locationname"), QStringLiteral("locationid"));
    // Clearing the text leaves no entry preselected, so a list counts as chosen only after the
    // user picks a matching entry.
    for (DataCombo* list : {Cat, SubList, SubCat, LocationList})
        list->setText(QString());
    TtlLbl->setText(QStringLiteral("Total Value of Inventory in Hand  ") + state.CurrencySymbol);
    // The period starts at AppState's OpenDate, or at today when that date is not valid.
    BalDt[0]->setDate(state.OpenDate.isValid() ? state.OpenDate : QDate::currentDate());
    BalDt[1]->setDate(QDate::currentDate());

    // Starts in the "all items" state with every list and both range boxes disabled. The tick
    // boxes and options enable them later.
    AllOpt->setChecked(true);
    SubTypeOpt->setChecked(false);
    SubTypeOpt->setEnabled(false);
    for (QWidget* list : std::initializer_list<QWidget*>{Cat, SubList, SubCat, LocationList})
        list->setEnabled(false);
    m_range->setBoxesEnabled(false);
    state.enableTimer(QStringLiteral("CostTimer"));
}

// Leaves SubTypeOpt and SubList as they are. choice() only reads them while SelectOpt is checked.
void InventoryBalances::AllOpt_Click()
{
    Cat->setEnabled(false);
    m_range->setBoxesEnabled(false);
}

// The sub-category list stays disabled until SubTypeOpt is clicked, even if it is already ticked.
void InventoryBalances::SelectOpt_Click()
{
    Cat->setEnabled(true);
    SubTypeOpt->setEnabled(true);
    SubList->setEnabled(false);
    m_range->setBoxesEnabled(false);
}

void InventoryBalances::RangeOpt_Click()
{
    Cat->setEnabled(false);
    m_range->setBoxesEnabled(true);
}

void InventoryBalances::SubTypeOpt_Click()
{
    SubList->setEnabled(SubTypeOpt->isChecked());
}

void InventoryBalances::SelectSub_Click()
{
    SubCat->setEnabled(SelectSub->isChecked());
}

void InventoryBalances::LocationOpt_Click()
{
    LocationList->setEnabled(LocationOpt->isChecked());
}

// Runs on every text change of Cat, so SubList is refilled from whatever Cat now holds.
void InventoryBalances::Cat_Change()
{
    fillSubCategories(SubList, Cat);
}

// Checks run in list order. The first failure shows its message, focuses its widget if one is
// given, and stops the rest. Example: category mode with no category and an unmatched brand shows
// only the category message.
bool InventoryBalances::passes(std::initializer_list<Check> checks)
{
    for (const Check& check : checks) {
        if (!check.failed)
            continue;
        Messages::information(check.message, check.title, this);
        if (check.focus)
            check.focus->setFocus();
        return false;
    }
    return true;
}

void InventoryBalances::ViewBttn_Click()
{
    const bool category = SelectOpt->isChecked();
    const bool range = RangeOpt->isChecked();
    // In category mode only one of Cat or SubList is required, depending on SubTypeOpt. The
    // location check has no widget to focus.
    if (!passes({
            {category && !SubTypeOpt->isChecked() && !Cat->matchedEntry(),
             QStringLiteral("Select an inventory category to view balances."),
             QStringLiteral("Select Category"), Cat},
            {category && SubTypeOpt->isChecked() && !SubList->matchedEntry(),
             QStringLiteral("Select sub inventory category to view balances."),
             QStringLiteral("Select Sub Inventory Category"), SubList},
            {range && AccFrom->text().isEmpty(), QStringLiteral("Select item code to start from."),
             QStringLiteral("Select Item Code"), CodeFrom},
            {range && AccTo->text().isEmpty(), QStringLiteral("Select item code to end at."),
             QStringLiteral("Select Item Code"), CodeTo},
            {SelectSub->isChecked() && !SubCat->matchedEntry(),
             QStringLiteral("Select brand name to view balances."),
             QStringLiteral("Select Brand Name"), SubCat},
            {LocationOpt->isChecked() && !LocationList->matchedEntry(),
             QStringLiteral("Select a correct location of inventory."),
             QStringLiteral("Select Location"), nullptr},
        }))
        return;
    LoadBalances();
}

// With AllOpt checked, items keeps BalanceChoice's default. In category mode both ids are filled
// whatever SubTypeOpt says. location is 0 when its tick is clear, and brandId is read even when
// brand is false.
BalanceChoice InventoryBalances::choice() const
{
    BalanceChoice chosen;
    if (SelectOpt->isChecked()) {
        chosen.items =
            SubTypeOpt->isChecked() ? BalanceChoice::SubCategory : BalanceChoice::Category;
        chosen.catId = Cat->boundText();
        chosen.subCatId = SubList->boundText();
    } else if (RangeOpt->isChecked()) {
        chosen.items = BalanceChoice::Range;
        chosen.codeFrom = CodeFrom->text();
        chosen.codeTo = CodeTo->text();
    }
    chosen.brand = SelectSub->isChecked();
    chosen.brandId = SubCat->boundValue();
    chosen.location = LocationOpt->isChecked() ? LocationList->boundValue().toInt() : 0;
    chosen.from = BalDt[0]->date();
    chosen.to = BalDt[1]->date();
    return chosen;
}

void InventoryBalances::LoadBalances()
{
    // The grid's rows are replaced before the total is worked out from them, so the total always
    // matches the rows shown.
    m_balances->setRecordset(loadBalanceRows(choice()));
    ShowInventoryValue();
}

void InventoryBalances::ShowInventoryValue()
{
    // The value comes from inventoryValue over the rows now in the grid's source.
    InvValLbl->setText(
        formatNumber(inventoryValue(m_balances->recordset()), QStringLiteral("0.00; (0.00)")));
}

void InventoryBalances::BuildGroupedBalances()
{
    // The previous print rows are closed before the new ones replace them.
    StockBalances2.close();
    StockBalances2 = loadGroupedBalances(choice());
}

void InventoryBalances::BuildRangeBalances()
{
    StockBalances2.close();
    StockBalances2 = loadBalanceRows(choice());
}

// Print checks differ from Display's: in category mode Cat must match even when the sub-category
// tick is set, and SubList is not checked.
void InventoryBalances::PrintBttn_Click(int index)
{
    const bool category = SelectOpt->isChecked();
    const bool range = RangeOpt->isChecked();
    if (!passes({
            {category && !Cat->matchedEntry(),
             QStringLiteral("Select an inventory category to print balances."),
             QStringLiteral("Select Category"), Cat},
            {range && AccFrom->text().isEmpty(), QStringLiteral("Select item code to start from."),
             QStringLiteral("Select Item Code"), CodeFrom},
            {range && AccTo->text().isEmpty(), QStringLiteral("Select item code to end at."),
             QStringLiteral("Select Item Code"), CodeTo},
            {SelectSub->isChecked() && !SubCat->matchedEntry(),
             QStringLiteral("Select brand name to print balances."),
             QStringLiteral("Select Brand Name"), SubCat},
            {LocationOpt->isChecked() && !LocationList->matchedEntry(),
             QStringLiteral("Select a correct location of inventory."),
             QStringLiteral("Select Location"), nullptr},
        }))
        return;

    // The header repeats the period, brand and location choices as the report prints them. The
    // names come from the lists' texts.
    StockBalancesHeader header;
    header.from = BalDt[0]->date();
    header.to = BalDt[1]->date();
    header.brand = SelectSub->isChecked();
    header.brandName = SubCat->text();
    header.location = LocationOpt->isChecked();
    header.locationName = LocationList->text();
    std::unique_ptr<StockBalancesReport> layout;
    // Range mode uses flat rows and the Range layouts. Every other mode uses the grouped rows.
    // index picks quantities (0) or values (1).
    if (range) {
        BuildRangeBalances();
        if (index == 0)
            layout = std::make_unique<StockBalRptRange>(header, StockBalances2);
        else
            layout = std::make_unique<StockBalRptRange2>(header, StockBalances2);
    } else {
        BuildGroupedBalances();
        if (index == 0)
            layout = std::make_unique<StockBalRpt>(header, StockBalances2);
        else
            layout = std::make_unique<StockBalRpt2>(header, StockBalances2);
    }
    ReportRunner::show(*layout, this);
    // Reloads the grid with the same choice, so the screen matches what was printed.
    LoadBalances();
}

void InventoryBalances::DetailGrid_DblClick()
{
    OpenItemLedger();
}

void InventoryBalances::OpenItemLedger()
{
    // An empty code means no row is current, so nothing is opened.
    if (BalCode->text().isEmpty())
        return;
    if (!CheckUserRight(232))
        return;
    AppState& state = AppState::instance();
    // The ledger window's Form_Load reads BalCodeRef when BOpen is set, loads that item, and
    // clears BOpen itself.
    state.BalCodeRef = BalCode->text();
    state.BOpen = true;
    // A window that fails to open leaves no hand-over for the next one.
    const auto handedOver = qScopeGuard([&state] { state.BOpen = false; });
    // A fresh ledger window takes the hand-over as it loads.
    WindowRegistry& registry = WindowRegistry::instance();
    // Closing first means any ledger window already open cannot keep its old item. Activating then
    // opens one that runs Form_Load, and the guard clears BOpen only when this method returns.
    registry.close(QStringLiteral("InventoryLedgers"));
    registry.activate(QStringLiteral("InventoryLedgers"));
}
