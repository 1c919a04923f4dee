/*
 * Builds the production and assembly window on the shared document form: its settings give it two
 * grids, components going in and one finished product coming out, plus three typed cost boxes.
 * computeTotals turns the component amounts and those boxes into the cost of production, which the
 * save checks compare with the product's value. Import Components fills both grids from the
 * product's bills of material. After a save, the print step runs through a one-second timer that
 * prints the voucher and then opens a new document.
 */
#include "production/production.h"

#include "data/database.h"
#include "data/number.h"
#include "documents/document_lines.h"
#include "documents/serials_popup.h"
#include "layouts/prod_assembly.h"
#include "production/production_header.h"
#include "report/report_layout.h"
#include "report/report_runner.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/one_shot_timer.h"
#include "ui/widget_helpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Negative figures appear in brackets.
const QString TotalFormat = QStringLiteral("0.00; (0.00)");
const QString CostFormat = QStringLiteral("#0.00; (#0.00)");
// Also passed in the finished-product grid's settings.
constexpr int ComponentRows = 100;

// A right-hand amount box counted in the totals and stored in the header column named by column;
// it takes TotalFormat when left and CostFormat otherwise.
HeaderText costBox(const char* name, const char* label, const char* column)
{
    HeaderText box{QString::fromLatin1(name), QString::fromLatin1(label), QString::fromLatin1(column), 14};
    box.kind = HeaderText::Amount;
    box.side = HeaderSide::Right;
    box.inTotals = true;
    box.formatOnLeave = TotalFormat;
    box.format = CostFormat;
    return box;
}

// A missing box or text that does not parse reads as 0, so an empty cost box adds nothing to the
// cost.
double boxNumber(const QLineEdit* box)
{
    return box ? parseNumber(box->text()).value_or(0.0) : 0.0;
}

// A read-only figure box owned by parent, filled by the code and not typed in.
QLineEdit* computedBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    makeComputedBox(box);
    return box;
}

}  // namespace

DocumentSettings Production::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("Production");
    s.caption = QStringLiteral("Production & Assembly");
    s.title = QStringLiteral("PRODUCTION & ASSEMBLY");
    s.tranType = 99;
    s.browseRight = 134;
    s.locations = {inventoryLocationBox()};
    // The labour, overhead and outsourcing boxes are stored in the carriage, Received and Balance
    // columns of the header.
    s.headerTexts = {costBox("TotL", "Labour Cost", "carriage"), costBox("TotFOH", "Factory Overhead", "Received"),
                     costBox("TotOS", "Outsourcing Charges", "Balance")};
    s.keepConversionMarks = false;
    s.refusedCode = QStringLiteral("Service");
    s.printKey = true;
    s.cancelCaption = QStringLiteral("Cancel");
    // The components: at most a hundred rows, the item list opening above the row.
    s.gridName = QStringLiteral("GridIn");
    s.gridFrame = {QStringLiteral("FrameIn"), QStringLiteral("PROCESS COMPONENTS")};
    s.quantityField = QStringLiteral("StockOut");
    // Component lines are read back as the saved lines without StockIn, and product lines as those
    // without StockOut.
    s.lineCondition = QStringLiteral("StockIn IS NULL");
    s.lineRows = ComponentRows;
    s.listAboveFromRow = 0;
    // The finished product: one row, the list opening below it.
    s.moreGrids = {{QStringLiteral("GridOut"), QStringLiteral("StockIn"), QStringLiteral("StockOut IS NULL"), 1,
                    false, ComponentRows, {QStringLiteral("FrameOut"), QStringLiteral("FINISHED PRODUCT")}, true}};
    // Rows default to the item's ValuationCost2 as their rate.
    s.defaultRateField = QStringLiteral("ValuationCost2");
    s.serialsOnItemCode = true;
    // The list offers the active items from the start, and again on leaving the code column.
    s.initialListActiveOnly = true;
    s.listResetOnLeave = true;
    s.totalBoxName = QStringLiteral("TotCGM");
    s.find = FindProduction();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<ProdAssembly>(window);
    };
    s.timersOnLoad = {QStringLiteral("CostTimer")};
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

Production::Production(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    // Grid and TInc come from the base form and are kept here under this window's own names;
    // TotCGM is the base total box.
    GridIn = Grid;
    GridOut = moreGrid(0);
    TotL = headerBox(QStringLiteral("TotL"));
    TotFOH = headerBox(QStringLiteral("TotFOH"));
    TotOS = headerBox(QStringLiteral("TotOS"));
    TotCGM = TInc;
    TLbl->setText(QStringLiteral("Total Value of Goods Manufactured"));
    // The serial boxes of the two grids are renamed apart: 1 for components and 2 for the product.
    SerialTxt->setObjectName(QStringLiteral("SerialTxt1"));
    SerialTxt->SerialBox->setObjectName(QStringLiteral("SerialBox1"));
    moreSerials(0)->setObjectName(QStringLiteral("SerialTxt2"));
    moreSerials(0)->SerialBox->setObjectName(QStringLiteral("SerialBox2"));

    PartyList = new DataCombo(this);
    PartyList->setObjectName(QStringLiteral("PartyList"));
    // TotM and TotCOP are written only by computeTotals; ProductTxt and ProductQty are hidden
    // copies of the product row's code and quantity, also written there.
    TotM = computedBox(this, "TotM");
    TotCOP = computedBox(this, "TotCOP");
    ProductTxt = makeHiddenBox(QStringLiteral("ProductTxt"), this);
    ProductQty = makeHiddenBox(QStringLiteral("ProductQty"), this);
    addHeaderRow(QStringLiteral("Production Outsource to Party"), PartyList);
    // The costs stand together on the right.
    addHeaderRow(QStringLiteral("Material Cost"), TotM, HeaderSide::Right);
    addHeaderRow(QStringLiteral("Total Cost of Production"), TotCOP, HeaderSide::Right);

    ImportBttn = makeButton(QStringLiteral("Import Components"), QStringLiteral("ImportBttn"), this);
    addWindowButton(ImportBttn);
    PrintTimer = new OneShotTimer(1000, this);
    PrintTimer->setObjectName(QStringLiteral("PrintTimer"));
    PrintTimer->setCallback([this] { PrintTimer_Timer(); });

    // The two focus handlers record which grid an item pick should fill.
    connect(GridIn, &DataGrid::GotFocus, this, [this] { InputGridActive = true; });
    connect(GridOut, &DataGrid::GotFocus, this, [this] { InputGridActive = false; });
    connect(ImportBttn, &QPushButton::clicked, this, &Production::ImportBttn_Click);
    loadParties();
    Form_Load();
}

// The parties named on documents of every kind.
void Production::loadParties()
{
    // A query error is shown and leaves the list without a row source, but the window still opens.
    try {
        // Shared with the window's next opening while nothing has changed.
        const Recordset parties = Database::instance().sharedQuery(
            QStringLiteral("SELECT text1 FROM Transactions WHERE text1 IS NOT NULL AND text1 <> '' "
                           "GROUP BY text1 ORDER BY text1"));
        PartyList->setRowSource(parties, QStringLiteral("text1"), QStringLiteral("text1"));
    } catch (const DbError& e) {
        Messages::information(e.message(), settings().caption, this);
    }
}

void Production::clearHeader()
{
    // Only the typed cost boxes are reset here; TotM, TotCOP and TotCGM are written again by
    // computeTotals.
    PartyList->setText(QString());
    for (QLineEdit* box : {TotL, TotFOH, TotOS})
        box->setText(QStringLiteral("0.00"));
}

void Production::showHeader(const Recordset& header)
{
    // The outsourced party is kept in text4, while the list itself is drawn from text1 of all
    // transactions.
    PartyList->setText(header.text(QStringLiteral("text4")));
}

void Production::fillHeader(HeaderRow& row)
{
    row.set(QStringLiteral("text4"), PartyList->text());
    // The material cost from the last computeTotals is stored in the Discount column.
    row.set(QStringLiteral("Discount"), m_materials);
}

std::vector<DocumentForm::SaveCheck> Production::saveChecks()
{
    std::vector<SaveCheck> checks = checksBeforeLocation({duplicateNumberCheck(), numericNumberCheck()});
    // A party is required only when outsourcing rounds above zero: 0.004 rounds to 0.00 and needs
    // none, while 0.01 needs a party matched in the list.
    checks.push_back({[this] { return !(round2(boxNumber(TotOS)) > 0.0) || PartyList->matchedEntry(); },
                      QStringLiteral("Select a correct production outsourced party."), nullptr});
    // Both as the two-decimal figures the boxes show.
    checks.push_back({[this] {
                          // Totals are refreshed first, so m_cost and total() reflect the boxes as
                          // they stand at save.
                          UpdateTotals();
                          // For example, a cost of 650.004 and products worth 650.00 both round to
                          // 650.00 and pass.
                          return round2(total()) == round2(m_cost);
                      },
                      QStringLiteral("Total cost of goods produced must be equal to total value of goods "
                                     "manufactured."),
                      nullptr});
    return checks;
}

// Materials, the cost of production and the products' value; a cost box that holds no number
// reads 0.00 at once.
double Production::computeTotals()
{
    // Material cost is the sum of GrossAmt over the component lines.
    m_materials = lines()->sum(QStringLiteral("GrossAmt"));
    if (TotM)
        TotM->setText(formatNumber(m_materials, TotalFormat));
    // A box holding text that does not parse is rewritten to 0.00, so it shows what boxNumber
    // counts.
    for (QLineEdit* box : {TotL, TotFOH, TotOS}) {
        if (box && !parseNumber(box->text()))
            box->setText(QStringLiteral("0.00"));
    }
    // For example, labour 100, materials 500, overhead 50 and outsourcing 0 give a cost of 650.
    m_cost = boxNumber(TotL) + m_materials + boxNumber(TotFOH) + boxNumber(TotOS);
    if (TotCOP)
        TotCOP->setText(formatNumber(m_cost, TotalFormat));
    // The returned value is the product lines' GrossAmt sum, which is also shown in TotCGM.
    const double products = moreLines(0)->sum(QStringLiteral("GrossAmt"));
    TotCGM->setText(formatNumber(products, TotalFormat));
    // The hidden boxes copy row 0 of the product grid.
    if (ProductTxt && GridOut) {
        ProductTxt->setText(GridOut->cellText(0, LineColumn::ItemCode));
        ProductQty->setText(GridOut->cellText(0, LineColumn::Quantity));
    }
    return products;
}

// Print prints through the timer, one second after the save; the window takes no input until
// the preview has closed and a new run is shown.
void Production::printSaved()
{
    // LastSavedTranNo is copied now, because the print runs later from the timer.
    SavedTranNo = LastSavedTranNo;
    // Both the busy callback and the timer call PrintTimer_Timer; m_printing there keeps a call
    // that arrives during a print from starting another.
    beginBusy([this] { PrintTimer_Timer(); });
    PrintTimer->setEnabled(true);
}

void Production::PrintTimer_Timer()
{
    if (m_printing)
        return;
    m_printing = true;
    // The timer is stopped before printing, so it does not fire again while the preview is open.
    PrintTimer->setEnabled(false);
    // Only AfterSaveAction 1 prints; any other value just opens a new document.
    if (AfterSaveAction == 1 && settings().voucher) {
        AppState& state = AppState::instance();
        try {
            // The voucher reads its rows from AppState's VoucherRst, which is closed after the
            // preview whether or not a DbError was raised.
            state.VoucherRst = ProdAssembly::printRows(SavedTranNo);
            if (std::unique_ptr<ReportLayout> layout = settings().voucher(this))
                ReportRunner::show(*layout, this);
        } catch (const DbError& e) {
            Messages::information(e.message(), settings().caption, this);
        }
        state.VoucherRst.close();
    }
    // A new document follows in every case, and only then is the guard lifted.
    NewDocument();
    m_printing = false;
}

void Production::ImportBttn_Click()
{
    const QString product = GridOut->cellText(0, LineColumn::ItemCode);
    const std::optional<double> quantity = parseNumber(GridOut->cellText(0, LineColumn::Quantity));
    // A product code and a quantity above 0 are both needed; an empty quantity or 0 stops here.
    if (product.isEmpty() || !quantity || *quantity <= 0.0) {
        Messages::information(QStringLiteral("Select a correct product with quantity greater than 0 to import "
                                             "components."),
                              QStringLiteral("Select Correct Product"), this);
        return;
    }
    Recordset bill;
    try {
        // The lines of every bill of the product, merged in the order of their numbers.
        bill = Database::instance().query(
            QStringLiteral("SELECT t.Tax1, t.Tax2, f.ItemCode, f.ItemName, f.StockOut, f.Unit, f.Rate, f.GrossAmt, "
                           "f.Serial FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                           "WHERE t.TranType = 95 AND t.text1 = ? COLLATE NOCASE "
                           "ORDER BY f.Serial, t.TranNo, f.FlowId"),
            {product});
    } catch (const DbError& e) {
        Messages::information(e.message(), settings().caption, this);
        return;
    }
    // A product with no bill of material changes nothing and shows no message.
    if (bill.recordCount() == 0)
        return;
    // Lines go in from the current row, or from row 0 when the row is negative.
    const int start = std::max(0, GridIn->row());
    const int room = GridIn->rowCount() - start;
    // The whole bill must fit. With 100 rows and row 95 selected there is room for 5, so a 6-line
    // bill imports nothing.
    if (bill.recordCount() > room) {
        Messages::information(
            QStringLiteral("The bills of material of this product have %1 lines, but only %2 component rows are "
                           "left from the selected row. Nothing was imported.")
                .arg(bill.recordCount())
                .arg(room),
            QStringLiteral("Cannot Import"), this);
        return;
    }
    for (DataGrid* grid : {GridIn, GridOut}) {
        if (grid->isEditing())
            grid->cancelEdit();
    }
    const double q = *quantity;
    bill.moveFirst();
    // Labour and overhead come from Tax1 and Tax2 of the first record only, scaled by the
    // quantity. For example, Tax1 of 5 for 10 units sets TotL to 50.00.
    TotL->setText(formatNumber(bill.value(QStringLiteral("Tax1")).toDouble() * q, CostFormat));
    TotFOH->setText(formatNumber(bill.value(QStringLiteral("Tax2")).toDouble() * q, CostFormat));
    // Each record fills one row, and quantity and amount scale by the product quantity. For
    // example, StockOut 2 and GrossAmt 3.456 for 10 units give 20 and 34.56, with no discount, so
    // ValueExcl equals the amount. A null StockOut leaves the quantity empty.
    for (int row = start; !bill.eof(); bill.moveNext(), ++row) {
        const double amount = round2(bill.value(QStringLiteral("GrossAmt")).toDouble() * q);
        const QVariant out = bill.value(QStringLiteral("StockOut"));
        GridIn->setFieldValue(row, QStringLiteral("Serial"), bill.value(QStringLiteral("Serial")));
        GridIn->setCellValue(row, LineColumn::ItemCode, bill.value(QStringLiteral("ItemCode")));
        GridIn->setCellValue(row, LineColumn::Description, bill.value(QStringLiteral("ItemName")));
        GridIn->setCellValue(row, LineColumn::Quantity, out.isNull() ? QVariant() : QVariant(out.toDouble() * q));
        GridIn->setCellValue(row, LineColumn::Unit, bill.value(QStringLiteral("Unit")));
        GridIn->setCellValue(row, LineColumn::Rate, bill.value(QStringLiteral("Rate")));
        GridIn->setCellValue(row, LineColumn::Amount, amount);
        GridIn->setCellValue(row, LineColumn::DiscRate, 0.0);
        GridIn->setCellValue(row, LineColumn::Discount, 0.0);
        GridIn->setCellValue(row, LineColumn::ValueExcl, amount);
    }
    // The first UpdateTotals sets m_cost from the imported lines. The product row is then priced
    // from it, and totals run again so TotCGM shows the new value.
    UpdateTotals();
    // The product is priced at the cost of production.
    GridOut->setCellValue(0, LineColumn::Rate, m_cost / q);
    // For example, a cost of 650 for 10 units gives a rate of 65, left unrounded, and an amount of
    // 650.00.
    GridOut->setCellValue(0, LineColumn::Amount, round2(m_cost));
    GridOut->setCellValue(0, LineColumn::DiscRate, 0.0);
    GridOut->setCellValue(0, LineColumn::Discount, 0.0);
    GridOut->setCellValue(0, LineColumn::ValueExcl, round2(m_cost));
    UpdateTotals();
    // The cursor returns to the first component row, keeping the current column when one is
    // selected.
    GridIn->setCurrentCell(0, std::max(0, GridIn->col()));
}
