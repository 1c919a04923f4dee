/*
 * Runs the bill of materials window on top of DocumentForm. windowSettings configures the shared
 * document machinery: two cost boxes, the lines' quantity and rate fields, lookup behaviour and
 * the find list. The constructor adds the product rows, and the overrides clear, show, fill, check
 * and total the header. The product box ICode shares the grid's ItemCodeList: on focus it swaps in
 * a product query and sets ProductLookupActive, and the grid's GotFocus clears the flag, so the
 * list's signals touch the product box only while it owns the list. eventFilter handles ICode's
 * keys and records the key that closed the list, which ItemCodeList_Done uses to decide where
 * focus goes.
 */
#include "production/billof_material.h"

#include "data/database.h"
#include "data/number.h"
#include "documents/document_lines.h"
#include "production/production_header.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString TotalFormat = QStringLiteral("0.00; (0.00)");
// The list's "activeGrid" names the box it serves (see GridItemLookup).
const char* const ActiveGrid = "activeGrid";

// The product set: every item outside the category "Service", active or not, with its unit;
// those whose entry contains `text` when one is given.
Recordset productItems(const QString& text)
{
    // COALESCE keeps a product with no name listed, since joining a NULL with || makes the whole
    // entry NULL; code A1 named Bolt reads "A1  (Bolt)".
    const QString entry = QStringLiteral("(ItemCode || '  (' || COALESCE(ItemName, '') || ')')");
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, %1 AS InvItem, Unit FROM StockLevel3 "
                                 "WHERE COALESCE(CatID, '') <> 'Service'")
                      .arg(entry);
    QVariantList params;
    if (!text.isEmpty()) {
        // The text is a bound parameter wrapped in % on both sides, so it matches anywhere in the
        // entry, in the code or the name.
        sql += QStringLiteral(" AND %1 LIKE '%' || ? || '%'").arg(entry);
        params << text;
    }
    return Database::instance().query(sql + QStringLiteral(" ORDER BY ItemCode"), params);
}

double boxNumber(const QLineEdit* box)
{
    // Text that does not parse as a number counts as 0.
    return parseNumber(box->text()).value_or(0.0);
}

QLineEdit* makeBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

DocumentSettings BillofMaterial::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("BillofMaterial");
    s.caption = QStringLiteral("Bill of Materials");
    s.title = QStringLiteral("BILL OF MATERIALS");
    s.tranType = 95;
    s.browseRight = 0;  // browsing bills asks no right
    // Labour is stored in the header column Tax1; overheads copies every setting and changes only
    // its name, label and column (Tax2), so both boxes are right-side amounts that allow minus and
    // count in the totals.
    HeaderText labour{QStringLiteral("Labour"), QStringLiteral("Estimated Labour Cost"), QStringLiteral("Tax1"), 14};
    labour.kind = HeaderText::Amount;
    labour.allowMinus = true;
    labour.format = QStringLiteral("#0.00; (#0.00)");
    labour.side = HeaderSide::Right;
    labour.inTotals = true;
    HeaderText overheads = labour;
    overheads.name = QStringLiteral("FOH");
    overheads.label = QStringLiteral("Estimated Factory Overheads");
    overheads.column = QStringLiteral("Tax2");
    s.headerTexts = {labour, overheads};
    s.printButton = false;
    s.refusedCode = QStringLiteral("Service");
    s.remarksLines = 3;
    // Never in a ledger, a balance or a cost.
    s.invledger = [] { return 1; };
    s.keepConversionMarks = false;
    s.quantityField = QStringLiteral("StockOut");
    s.defaultRateField = QStringLiteral("ValuationCost2");
    s.initialListActiveOnly = true;
    s.gridFrame = {QStringLiteral("GridFrame"),
                   QStringLiteral("Details of Process Inputs to produce given units of above product.")};
    s.emptyListShown = true;
    // Leaving the code column gives the list every active item again.
    s.listResetOnLeave = true;
    s.listAboveFromRow = s.lineRows;  // the list opens under the cell on every row
    s.totalBoxName = QStringLiteral("TExc");
    s.find = FindBillMaterial();
    s.timersOnLoad = {QStringLiteral("CostTimer")};
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

BillofMaterial::BillofMaterial(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    // Labour and FOH are the boxes the base built from headerTexts, found by the names given in
    // windowSettings.
    Labour = headerBox(QStringLiteral("Labour"));
    FOH = headerBox(QStringLiteral("FOH"));
    // TExc is the base form's TInc under another name, so computeTotals writes the materials total
    // into the box the base treats as its total.
    TExc = TInc;
    TLbl->setText(QStringLiteral("Total Cost of Materials"));
    makeComputedBox(TExc);

    if (QLabel* number = headerCaption(DocNo))
        number->setText(QStringLiteral("Combination No."));
    hideHeaderRow(TrDate);
    hideHeaderRow(EmpList);
    CancelOption->hide();

    ICode = makeBox(this, "ICode");
    ICode->setMaxLength(25);
    IName = makeBox(this, "IName");
    IName->setReadOnly(true);
    UnitBox = makeBox(this, "UnitBox");
    UnitBox->setReadOnly(true);
    QtyBox = makeBox(this, "QtyBox");
    QtyBox->setReadOnly(true);
    TotalCost = makeBox(this, "TotalCost");
    makeComputedBox(TotalCost);
    auto* product = new QHBoxLayout;
    product->addWidget(ICode, 1);
    product->addWidget(IName, 3);
    addHeaderRow(QStringLiteral("Product"), product);
    addHeaderRow(QStringLiteral("Unit"), UnitBox);
    addHeaderRow(QStringLiteral("Quantity"), QtyBox);
    addHeaderRow(QStringLiteral("Total Cost"), TotalCost, HeaderSide::Right);

    // ICode and QtyBox select their whole text on focus.
    for (QLineEdit* box : {ICode, QtyBox})
        selectAllOnFocus(box);
    // textChanged also fires on setText, so IName follows the code after typing, a list pick or
    // showHeader.
    connect(ICode, &QLineEdit::textChanged, this, &BillofMaterial::ICode_Change);
    // The window already watches every event of the application (DocumentForm).
    connect(Grid, &DataGrid::GotFocus, this, [this] { ProductLookupActive = false; });
    connect(ItemCodeList, &LookupList::taken, this, &BillofMaterial::ItemCodeList_Take);
    connect(ItemCodeList, &LookupList::backToBox, this, &BillofMaterial::ItemCodeList_Done);
    // Form_Load runs last, once the product boxes exist and the signals are connected.
    Form_Load();
}

void BillofMaterial::clearHeader()
{
    // Clearing the code also empties IName through ICode_Change.
    ICode->clear();
    UnitBox->clear();
    Labour->setText(QStringLiteral("0.00"));
    FOH->setText(QStringLiteral("0.00"));
    // A new bill starts with a quantity of 1, which passes the positive-quantity check.
    QtyBox->setText(QStringLiteral("1"));
}

// The name follows from the code; the totals are computed again from the lines.
void BillofMaterial::showHeader(const Recordset& header)
{
    ICode->setText(header.text(QStringLiteral("text1")));
    UnitBox->setText(header.text(QStringLiteral("text3")));
    QtyBox->setText(valueText(header.value(QStringLiteral("AdditionalTax"))));
}

void BillofMaterial::fillHeader(HeaderRow& row)
{
    // The date row is hidden, so each save stamps today's date.
    row.set(QStringLiteral("TranDate"), dbDate(QDate::currentDate()));
    row.set(QStringLiteral("text1"), ICode->text());
    row.set(QStringLiteral("text2"), IName->text());
    row.set(QStringLiteral("text3"), UnitBox->text());
    // The quantity is rounded to two places; text that is not a number is stored as 0, though
    // saveChecks refuses it first.
    row.set(QStringLiteral("AdditionalTax"), round2(boxNumber(QtyBox)));
    row.set(QStringLiteral("Discount"), lines()->sum(QStringLiteral("GrossAmt")));
    // Cancel is always 1, and the employee and locations are 0, matching the hidden rows.
    row.set(QStringLiteral("Cancel"), 1);
    row.set(QStringLiteral("EmpID"), 0);
    row.set(QStringLiteral("LocationFrom"), 0);
    row.set(QStringLiteral("LocationTo"), 0);
}

std::vector<DocumentForm::SaveCheck> BillofMaterial::saveChecks()
{
    // The checks cover, in order, a repeated number, a number that is not numeric, the product and
    // the quantity.
    return {duplicateNumberCheck(),
            numericNumberCheck(),
            {[this] { return !IName->text().isEmpty(); },
             QStringLiteral("Select a correct product name from inventory."), nullptr},
            {[this] {
                 const std::optional<double> quantity = parseNumber(QtyBox->text());
                 // Empty or non-numeric text fails, as does 0 or a negative number; 0.5 passes.
                 return quantity && *quantity > 0.0;
             },
             QStringLiteral("Give a positive value for quantity."), nullptr}};
}

// Materials + labour + overheads; a cost box that holds no number reads 0.00 at once.
double BillofMaterial::computeTotals()
{
    // With materials of 150, Labour reading "abc" and FOH of 25, Labour is reset to 0.00 and the
    // total is 175.00; TExc shows 150.00.
    const double materials = lines()->sum(QStringLiteral("GrossAmt"));
    TExc->setText(formatNumber(materials, TotalFormat));
    for (QLineEdit* box : {Labour, FOH}) {
        if (box && !parseNumber(box->text()))
            box->setText(QStringLiteral("0.00"));
    }
    const double total = materials + (Labour ? boxNumber(Labour) : 0.0) + (FOH ? boxNumber(FOH) : 0.0);
    if (TotalCost)
        TotalCost->setText(formatNumber(total, TotalFormat));
    return total;
}

void BillofMaterial::ICode_Change()
{
    ChosenItem item;
    // An empty code skips the lookup; a code that is not listed leaves IName empty, which blocks
    // the save and makes ICode_LostFocus clear the code.
    const bool listed = !ICode->text().isEmpty() &&
                        listedItem(ICode->text(), QStringLiteral("ValuationCost2"), item);
    IName->setText(listed ? item.name.toString() : QString());
}

void BillofMaterial::ICode_GotFocus()
{
    // The flag and the list's activeGrid are set before boxGotFocus, so the list serves ICode from
    // its first use.
    ProductLookupActive = true;
    ItemCodeList->setProperty(ActiveGrid, QVariant::fromValue<QObject*>(ICode));
    // The list now queries productItems, showing InvItem and keeping ItemCode, in place of the
    // grid's item query.
    ItemCodeList->setQuery(productItems, QStringLiteral("InvItem"), QStringLiteral("ItemCode"));
    ItemCodeList->boxGotFocus();
}

// A text that is no item code does not stay.
void BillofMaterial::ICode_LostFocus()
{
    if (IName->text().isEmpty())
        ICode->clear();
    // The list is told of the lost focus after the code is checked.
    ItemCodeList->boxLostFocus();
}

void BillofMaterial::ItemCodeList_Take()
{
    if (!ProductLookupActive)
        return;
    // Setting the code fills IName through ICode_Change; the unit comes straight from the list's
    // current record.
    ICode->setText(ItemCodeList->sourceValue(QStringLiteral("ItemCode")).toString());
    UnitBox->setText(ItemCodeList->sourceValue(QStringLiteral("Unit")).toString());
}

void BillofMaterial::ItemCodeList_Done()
{
    if (!ProductLookupActive)
        return;
    // Return, Enter or Tab move on to IName; a double-click (m_listKey 0), Escape or any other key
    // send focus back to ICode.
    const bool byKey = m_listKey == Qt::Key_Return || m_listKey == Qt::Key_Enter || m_listKey == Qt::Key_Tab;
    ItemCodeList->hideList();
    (byKey ? IName : ICode)->setFocus(Qt::OtherFocusReason);
}

bool BillofMaterial::eventFilter(QObject* watched, QEvent* event)
{
    // Only the list's key presses and double-clicks are recorded here; they are still passed on
    // below.
    if (watched == ItemCodeList) {
        if (event->type() == QEvent::KeyPress)
            m_listKey = static_cast<QKeyEvent*>(event)->key();
        else if (event->type() == QEvent::MouseButtonDblClick)
            m_listKey = 0;
    } else if (watched == ICode) {
        switch (event->type()) {
        case QEvent::FocusIn:
            ICode_GotFocus();
            break;
        case QEvent::FocusOut:
            ICode_LostFocus();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Up or Down moves into the list only when enterList accepts it; otherwise the key
            // goes on to the box.
            if ((key == Qt::Key_Down || key == Qt::Key_Up) && ItemCodeList->enterList())
                return true;
            if (key == Qt::Key_Escape) {
                ICode->clear();
                ItemCodeList->hideList();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ItemCodeList->hideList();
                IName->setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Release of any other key, typed while the box itself has focus, requeries the list
            // with the current text.
            if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Escape || ItemCodeList->hasFocus())
                break;
            ItemCodeList->requery(ICode->text());
            if (ICode->text().isEmpty())
                ItemCodeList->hideList();
            else
                ItemCodeList->showAt(ICode->mapTo(this, QPoint(0, ICode->height())));
            break;
        }
        default:
            break;
        }
    }
    // Events not consumed above also reach DocumentForm's filter, which watches the grid and other
    // controls.
    return DocumentForm::eventFilter(watched, event);
}
